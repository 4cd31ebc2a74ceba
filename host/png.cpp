// png.cpp: PNG files written and read through libpng.
#include "host/png.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "host/presenter.h"

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

int colour_type(PngColour c) {
    switch (c) {
    case PngColour::palette: return PNG_COLOR_TYPE_PALETTE;
    case PngColour::grey: return PNG_COLOR_TYPE_GRAY;
    case PngColour::rgb: break;
    }
    return PNG_COLOR_TYPE_RGB;
}

// The chunks before the picture data; libpng puts them in the order PNG requires.
void set_header(png_structp png, png_infop info, const PngLayout& l) {
    if (l.compression >= 0) png_set_compression_level(png, l.compression);
    png_set_IHDR(png, info, png_uint_32(l.width), png_uint_32(l.height), l.bit_depth,
                 colour_type(l.colour), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (l.colour == PngColour::palette) {
        png_color colours[256];
        for (int i = 0; i < l.colours; ++i)
            colours[i] = png_color{l.palette[i][0], l.palette[i][1], l.palette[i][2]};
        png_set_PLTE(png, info, colours, l.colours);
    }
    if (l.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    if (l.origin_x >= 0 && l.origin_y >= 0)
        png_set_oFFs(png, info, l.origin_x, l.origin_y, PNG_OFFSET_PIXEL);
}

bool valid(const PngLayout& l) {
    if (l.width <= 0 || l.height <= 0) return false;
    if (l.colour != PngColour::palette) return l.bit_depth == 8;
    return (l.bit_depth == 4 || l.bit_depth == 8) && l.palette != nullptr && l.colours > 0 &&
           l.colours <= (1 << l.bit_depth);
}

png_uint_32 read_format(PngRead as) {
    switch (as) {
    case PngRead::rgba: return PNG_FORMAT_RGBA;
    case PngRead::grey: return PNG_FORMAT_GRAY;
    case PngRead::rgb: break;
    }
    return PNG_FORMAT_RGB;
}

}   // namespace

bool write_png_file(const std::string& path, const PngLayout& layout, const uint8_t* pixels,
                    std::string& error) {
    if (!valid(layout) || pixels == nullptr) {
        error = "empty or malformed picture";
        return false;
    }
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        error = "cannot open";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "write failed";
        return false;
    }
    png_init_io(png, f.get());
    set_header(png, info, layout);
    png_write_info(png, info);
    if (layout.bit_depth < 8) png_set_packing(png);
    const size_t stride = size_t(layout.width) * (layout.colour == PngColour::rgb ? 3 : 1);
    for (int y = 0; y < layout.height; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels + stride * size_t(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(f.release()) != 0) {
        error = "write failed";
        return false;
    }
    return true;
}

bool read_png_file(const std::string& path, PngRead as, int& width, int& height,
                   std::vector<uint8_t>& pixels, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > png_uint_32(kPngMaxSide) ||
        image.height > png_uint_32(kPngMaxSide)) {
        png_image_free(&image);
        error = "picture size out of range";
        return false;
    }
    image.format = read_format(as);
    pixels.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    width = int(image.width);
    height = int(image.height);
    return true;
}

bool write_png(const char* path, const Picture& pic) {
    std::vector<uint8_t> rgb(pic.pixels.size() * 3);
    for (size_t i = 0; i < pic.pixels.size(); ++i) {
        rgb[i * 3] = uint8_t(pic.pixels[i] >> 16);
        rgb[i * 3 + 1] = uint8_t(pic.pixels[i] >> 8);
        rgb[i * 3 + 2] = uint8_t(pic.pixels[i]);
    }
    std::string error;
    return write_png_file(path, {PngColour::rgb, pic.width, pic.height}, rgb.data(), error);
}
