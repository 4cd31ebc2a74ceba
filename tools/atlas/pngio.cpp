// PNG reading and writing through libpng.
#include "tools/atlas/pngio.h"

#include <fstream>
#include <stdexcept>

#include "host/png.h"
#include "tools/atlas/palette.h"

namespace atlas {
namespace {

void write_png(const std::string& path, const IndexedImage& img, bool palette, int ox, int oy) {
  if (img.pixels.size() != size_t(img.width) * size_t(img.height))
    throw std::runtime_error(path + ": empty or malformed picture");
  uint8_t colours[16][3];
  for (int i = 0; i < 16; ++i)
    colours[i][0] = standard_palette[i].r, colours[i][1] = standard_palette[i].g, colours[i][2] = standard_palette[i].b;
  PngLayout layout{palette ? PngColour::palette : PngColour::grey, img.width, img.height};
  layout.compression = 9;
  if (palette) {
    layout.bit_depth = 4;
    layout.palette = colours;
    layout.colours = 16;
    layout.origin_x = ox;
    layout.origin_y = oy;
  }
  std::string error;
  if (!write_png_file(path, layout, img.pixels.data(), error)) throw std::runtime_error(path + ": " + error);
}

// Reads the whole file converted to `as`.
std::vector<uint8_t> read_as(const std::string& path, PngRead as, int& w, int& h) {
  std::vector<uint8_t> buf;
  std::string error;
  if (!read_png_file(path, as, w, h, buf, error)) throw std::runtime_error(path + ": " + error);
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
  img.pixels = read_as(path, PngRead::rgba, img.width, img.height);
  return img;
}

IndexedImage read_png_indexes(const std::string& path) {
  // Grey files come back as they are; palette files as RGB, mapped back to their indexes.
  bool grey = false;
  {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error(path + ": cannot open");
    char head[26] = {};
    grey = f.read(head, sizeof head) && head[25] == 0;  // the header's colour type: 0 is grey
  }
  IndexedImage img;
  if (grey) {
    img.pixels = read_as(path, PngRead::grey, img.width, img.height);
    return img;
  }
  std::vector<uint8_t> rgb = read_as(path, PngRead::rgb, img.width, img.height);
  img.pixels.resize(size_t(img.width) * img.height);
  for (size_t i = 0; i < img.pixels.size(); ++i) {
    int c = exact_colour({rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]});
    if (c < 0) throw std::runtime_error(path + ": colour outside the standard palette");
    img.pixels[i] = uint8_t(c);
  }
  return img;
}

}  // namespace atlas
