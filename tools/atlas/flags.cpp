// Flag reduction: box-wise majority of nearest palette colours.
#include "tools/atlas/flags.h"

#include <array>
#include <stdexcept>

#include "tools/atlas/palette.h"

namespace atlas {

IndexedImage reduce_to_palette(const RgbaImage& src, int width, int height) {
  if (src.width <= 0 || src.height <= 0 || src.pixels.size() != size_t(src.width) * src.height * 4)
    throw std::runtime_error("flag picture is empty or malformed");
  IndexedImage out;
  out.width = width;
  out.height = height;
  out.pixels.resize(size_t(width) * height);
  std::vector<uint8_t> nearest(size_t(src.width) * src.height);
  for (size_t i = 0; i < nearest.size(); ++i) {
    const uint8_t* p = &src.pixels[i * 4];
    // Composite over white first, so soft edges and transparent corners do not turn dark.
    auto over_white = [&](uint8_t c) { return uint8_t((c * p[3] + 255 * (255 - p[3]) + 127) / 255); };
    nearest[i] = uint8_t(nearest_colour({over_white(p[0]), over_white(p[1]), over_white(p[2])}));
  }
  for (int y = 0; y < height; ++y) {
    int y0 = int(long(y) * src.height / height), y1 = std::max(y0 + 1, int(long(y + 1) * src.height / height));
    for (int x = 0; x < width; ++x) {
      int x0 = int(long(x) * src.width / width), x1 = std::max(x0 + 1, int(long(x + 1) * src.width / width));
      std::array<int, 16> votes{};
      for (int v = y0; v < y1 && v < src.height; ++v)
        for (int u = x0; u < x1 && u < src.width; ++u) ++votes[nearest[size_t(v) * src.width + u]];
      int best = 0;
      for (int c = 1; c < 16; ++c)
        if (votes[size_t(c)] > votes[size_t(best)]) best = c;
      out.at(x, y) = uint8_t(best);
    }
  }
  return out;
}

IndexedImage flag_icon(const RgbaImage& flag) {
  IndexedImage icon;
  icon.width = icon.height = icon_size;
  icon.pixels.assign(size_t(icon_size) * icon_size, white);
  IndexedImage body = reduce_to_palette(flag, flag_width, flag_height);
  for (int y = flag_top - 1; y <= flag_top + flag_height; ++y)
    for (int x = flag_left - 1; x <= flag_left + flag_width; ++x) icon.at(x, y) = black;
  for (int y = 0; y < flag_height; ++y)
    for (int x = 0; x < flag_width; ++x) icon.at(flag_left + x, flag_top + y) = body.at(x, y);
  return icon;
}

}  // namespace atlas
