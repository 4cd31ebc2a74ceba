// PNG files of the atlas: 16-colour pictures written with the standard palette, RGBA pictures read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

// A picture of palette indexes, one byte a pixel, rows top to bottom.
struct IndexedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  uint8_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  uint8_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // 4 bytes a pixel
};

// Writes a 4-bit palette PNG with the 16 standard colours; a non-negative origin is recorded
// in an oFFs chunk, the picture's place on the card. Throws std::runtime_error on failure.
void write_indexed_png(const std::string& path, const IndexedImage& img, int origin_x = -1, int origin_y = -1);

// Writes an 8-bit grey PNG (used for the owner masks that the checks read).
void write_grey_png(const std::string& path, const IndexedImage& img);

// Reads any PNG as 8-bit RGBA. Throws std::runtime_error on a file that is not a readable PNG.
RgbaImage read_png_rgba(const std::string& path);

// Reads a PNG written by write_indexed_png or write_grey_png back as one byte a pixel (palette
// index or grey level).
IndexedImage read_png_indexes(const std::string& path);

}  // namespace atlas
