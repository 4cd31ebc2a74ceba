// PNG reading and writing through libpng.
#include "tools/atlas/pngio.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "tools/atlas/palette.h"

namespace atlas {
namespace {

struct FileCloser { void operator()(FILE* f) const { if (f) std::fclose(f); } };
using File = std::unique_ptr<FILE, FileCloser>;

File open_or_throw(const std::string& path, const char* mode) {
  File f(std::fopen(path.c_str(), mode));
  if (!f) throw std::runtime_error(path + ": cannot open");
  return f;
}

void write_png(const std::string& path, const IndexedImage& img, bool palette, int ox, int oy) {
  if (img.width <= 0 || img.height <= 0 || img.pixels.size() != size_t(img.width) * img.height)
    throw std::runtime_error(path + ": empty or malformed picture");
  File f = open_or_throw(path, "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error(path + ": out of memory");
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error(path + ": write failed");
  }
  png_init_io(png, f.get());
  png_set_compression_level(png, 9);
  if (palette) {
    png_set_IHDR(png, info, img.width, img.height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i)
      colours[i] = {standard_palette[i].r, standard_palette[i].g, standard_palette[i].b};
    png_set_PLTE(png, info, colours, 16);
    if (ox >= 0 && oy >= 0) png_set_oFFs(png, info, ox, oy, PNG_OFFSET_PIXEL);
  } else {
    png_set_IHDR(png, info, img.width, img.height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  }
  png_write_info(png, info);
  if (palette) png_set_packing(png);
  for (int y = 0; y < img.height; ++y)
    png_write_row(png, const_cast<png_bytep>(&img.pixels[size_t(y) * img.width]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

// Reads the whole file through libpng's simplified interface in the given format.
std::vector<uint8_t> read_simplified(const std::string& path, png_uint_32 format, int& w, int& h,
                                     png_imagep out_image = nullptr) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw std::runtime_error(path + ": " + image.message);
  if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
    png_image_free(&image);
    throw std::runtime_error(path + ": picture size out of range");
  }
  image.format = format;
  std::vector<uint8_t> buf(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) {
    std::string msg = image.message;
    png_image_free(&image);
    throw std::runtime_error(path + ": " + msg);
  }
  w = int(image.width);
  h = int(image.height);
  if (out_image) *out_image = image;
  return buf;
}

}  // namespace

void write_indexed_png(const std::string& path, const IndexedImage& img, int origin_x, int origin_y) {
  for (uint8_t p : img.pixels)
    if (p > 15) throw std::runtime_error(path + ": pixel outside the 16 colours");
  write_png(path, img, true, origin_x, origin_y);
}

void write_grey_png(const std::string& path, const IndexedImage& img) { write_png(path, img, false, -1, -1); }

RgbaImage read_png_rgba(const std::string& path) {
  RgbaImage img;
  img.pixels = read_simplified(path, PNG_FORMAT_RGBA, img.width, img.height);
  return img;
}

IndexedImage read_png_indexes(const std::string& path) {
  // Grey files come back as they are; palette files as RGB, mapped back to their indexes.
  bool grey = false;
  {
    File f = open_or_throw(path, "rb");
    unsigned char head[26] = {};
    grey = std::fread(head, 1, sizeof head, f.get()) == sizeof head && head[25] == PNG_COLOR_TYPE_GRAY;
  }
  IndexedImage img;
  if (grey) {
    img.pixels = read_simplified(path, PNG_FORMAT_GRAY, img.width, img.height);
    return img;
  }
  std::vector<uint8_t> rgb = read_simplified(path, PNG_FORMAT_RGB, img.width, img.height);
  img.pixels.resize(size_t(img.width) * img.height);
  for (size_t i = 0; i < img.pixels.size(); ++i) {
    int c = exact_colour({rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]});
    if (c < 0) throw std::runtime_error(path + ": colour outside the standard palette");
    img.pixels[i] = uint8_t(c);
  }
  return img;
}

}  // namespace atlas
