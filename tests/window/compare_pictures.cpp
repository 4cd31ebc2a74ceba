// compare_pictures.cpp: compares a PPM picture (as xwdtopnm writes a window's screenshot) with
// a PNG picture pixel by pixel; exit status 0 when they are the same.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "host/png.h"

namespace {

struct Rgb {
    int width = 0, height = 0;
    std::vector<unsigned char> bytes;
};

bool read_ppm(const char* path, Rgb* out) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    if (!(in >> magic >> out->width >> out->height >> maxval) || magic != "P6") return false;
    if (maxval != 255 && maxval != 65535) return false;
    in.get();
    size_t samples = size_t(out->width) * out->height * 3;
    size_t width = maxval == 255 ? 1 : 2;   // two bytes a sample, most significant first
    std::vector<unsigned char> raw(samples * width);
    if (!in.read(reinterpret_cast<char*>(raw.data()), std::streamsize(raw.size()))) return false;
    out->bytes.resize(samples);
    for (size_t i = 0; i < samples; ++i) out->bytes[i] = raw[i * width];
    return true;
}

bool read_png(const char* path, Rgb* out) {
    std::string error;
    return read_png_file(path, PngRead::rgb, out->width, out->height, out->bytes, error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_pictures WINDOW.ppm EXPECTED.png\n");
        return 2;
    }
    Rgb a, b;
    if (!read_ppm(argv[1], &a) || !read_png(argv[2], &b)) {
        std::fprintf(stderr, "compare_pictures: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    if (a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "compare_pictures: %dx%d against %dx%d\n", a.width, a.height, b.width, b.height);
        return 1;
    }
    size_t differing = 0;
    for (size_t i = 0; i < a.bytes.size(); i += 3)
        if (a.bytes[i] != b.bytes[i] || a.bytes[i + 1] != b.bytes[i + 1] || a.bytes[i + 2] != b.bytes[i + 2])
            ++differing;
    if (differing) {
        std::fprintf(stderr, "compare_pictures: %zu pixels differ\n", differing);
        return 1;
    }
    return 0;
}
