// Flag reduction: box-wise majority of nearest palette colours.
#include "tools/atlas/flags.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tools/atlas/palette.h"

namespace atlas {

int flag_colour(Rgb c) {
  constexpr int chroma_keeps_hue = 40;
  int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  if (hi - lo <= chroma_keeps_hue) return nearest_colour(c);
  int best = -1;
  long best_d = 0;
  for (int i = 1; i < 15; ++i) {
    if (i == light_grey || i == dark_grey) continue;
    const Rgb& p = standard_palette[size_t(i)];
    long rmean = (long(c.r) + p.r) / 2;
    long dr = long(c.r) - p.r, dg = long(c.g) - p.g, db = long(c.b) - p.b;
    long d = ((512 + rmean) * dr * dr >> 8) + 4 * dg * dg + ((767 - rmean) * db * db >> 8);
    if (best < 0 || d < best_d) { best = i; best_d = d; }
  }
  return best;
}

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
    nearest[i] = uint8_t(flag_colour({over_white(p[0]), over_white(p[1]), over_white(p[2])}));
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

IndexedImage large_flag(const RgbaImage& flag) {
  IndexedImage pic;
  pic.width = large_flag_width + 2;
  pic.height = large_flag_height + 2;
  pic.pixels.assign(size_t(pic.width) * pic.height, black);
  IndexedImage body = reduce_to_palette(flag, large_flag_width, large_flag_height);
  for (int y = 0; y < large_flag_height; ++y)
    for (int x = 0; x < large_flag_width; ++x) pic.at(1 + x, 1 + y) = body.at(x, y);
  return pic;
}

RgbaImage render_svg(const std::string& path, int width, int height) {
  GError* err = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(path.c_str(), &err);
  if (!svg) {
    std::string msg = err ? err->message : "unreadable";
    if (err) g_error_free(err);
    throw std::runtime_error(path + ": " + msg);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, double(width), double(height)};
  bool ok = rsvg_handle_render_document(svg, cr, &viewport, &err);
  cairo_destroy(cr);
  g_object_unref(svg);
  if (!ok) {
    std::string msg = err ? err->message : "cannot draw";
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    throw std::runtime_error(path + ": " + msg);
  }
  cairo_surface_flush(surface);
  RgbaImage out;
  out.width = width;
  out.height = height;
  out.pixels.resize(size_t(width) * height * 4);
  const unsigned char* d = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t px = *reinterpret_cast<const uint32_t*>(d + size_t(y) * stride + size_t(x) * 4);
      uint8_t a = uint8_t(px >> 24);
      auto unpremultiply = [a](uint32_t c) { return uint8_t(a ? (c * 255 + a / 2) / a : 0); };
      uint8_t* o = &out.pixels[(size_t(y) * width + x) * 4];
      o[0] = unpremultiply((px >> 16) & 255);
      o[1] = unpremultiply((px >> 8) & 255);
      o[2] = unpremultiply(px & 255);
      o[3] = a;
    }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace atlas
