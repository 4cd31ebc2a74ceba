// card_png.cpp: card planes to and from PNG files through libpng.
#include "tools/drawcard/card_png.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "display/video.h"

const uint32_t kStandardColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                       0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                       0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

int plane_pixel(uint8_t* const* planes, int nplanes, int stride, int x, int y) {
    int v = 0;
    for (int k = 0; k < nplanes; k++)
        if (planes[k][y * stride + x / 8] & (0x80 >> (x % 8))) v |= 1 << k;
    return nplanes == 1 ? (v ? 15 : 0) : v;
}

std::vector<uint8_t> card_indexes(uint8_t* const* planes) {
    std::vector<uint8_t> out(size_t(kCardWidth) * kCardHeight);
    for (int y = 0; y < kCardHeight; y++)
        for (int x = 0; x < kCardWidth; x++)
            out[size_t(y) * kCardWidth + x] = uint8_t(plane_pixel(planes, 4, kPlaneRowBytes, x, y));
    return out;
}

namespace {

struct FileCloser {
    void operator()(FILE* f) const { fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

bool write_rgb_png(const std::string& path, int width, int height,
                   const std::vector<uint32_t>& rgb) {
    File f(fopen(path.c_str(), "wb"));
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(size_t(width) * 3);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const uint32_t c = rgb[size_t(y) * width + x];
            row[x * 3] = png_byte(c >> 16);
            row[x * 3 + 1] = png_byte(c >> 8);
            row[x * 3 + 2] = png_byte(c);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}   // namespace

bool write_index_png(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& indexes) {
    File f(fopen(path.c_str(), "wb"));
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color pal[16];
    for (int i = 0; i < 16; i++)
        pal[i] = png_color{png_byte(kStandardColours[i] >> 16), png_byte(kStandardColours[i] >> 8),
                           png_byte(kStandardColours[i])};
    png_set_PLTE(png, info, pal, 16);
    png_write_info(png, info);
    for (int y = 0; y < height; y++)
        png_write_row(png, const_cast<png_bytep>(&indexes[size_t(y) * width]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool write_card_png(const std::string& path, uint8_t* const* planes) {
    return write_index_png(path, kCardWidth, kCardHeight, card_indexes(planes));
}

bool read_png_rgb(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels,
                  std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    width = int(image.width);
    height = int(image.height);
    pixels.resize(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = uint32_t(buf[i * 3]) << 16 | uint32_t(buf[i * 3 + 1]) << 8 | buf[i * 3 + 2];
    return true;
}

std::string compare_card_png(uint8_t* const* planes, const std::string& golden_path,
                             const std::string& diff_path) {
    int w, h;
    std::vector<uint32_t> golden;
    std::string error;
    if (!read_png_rgb(golden_path, w, h, golden, error)) return error;
    if (w != kCardWidth || h != kCardHeight) return golden_path + ": not a 512 x 342 card picture";
    const std::vector<uint8_t> ours = card_indexes(planes);
    std::vector<uint32_t> diff(ours.size());
    size_t differ = 0;
    for (size_t i = 0; i < ours.size(); i++) {
        const uint32_t c = kStandardColours[ours[i]];
        if (c != golden[i]) {
            differ++;
            diff[i] = 0xFF0000;
        } else {
            diff[i] = (c >> 2) & 0x3F3F3F;   // faded
        }
    }
    if (!differ) return "";
    write_rgb_png(diff_path, w, h, diff);
    return std::to_string(differ) + " pixels differ from " + golden_path + " (difference in " +
           diff_path + ")";
}
