// Word pictures through HarfBuzz shaping and FreeType monochrome glyphs.
#include "tools/atlas/words.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <vector>

#include "tools/atlas/palette.h"

namespace atlas {

class WordFont {
 public:
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  ~WordFont() {
    if (font) hb_font_destroy(font);
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
};

void WordFontDeleter::operator()(WordFont* f) const { delete f; }

WordFontPtr open_word_font(const std::string& path, int pixel_size) {
  WordFontPtr f(new WordFont);
  if (FT_Init_FreeType(&f->lib)) throw std::runtime_error("FreeType does not start");
  if (FT_New_Face(f->lib, path.c_str(), 0, &f->face)) throw std::runtime_error(path + ": not a font FreeType reads");
  if (FT_Set_Pixel_Sizes(f->face, 0, FT_UInt(pixel_size))) throw std::runtime_error(path + ": size not available");
  f->font = hb_ft_font_create_referenced(f->face);
  hb_ft_font_set_load_flags(f->font, FT_LOAD_TARGET_MONO);
  return f;
}

namespace {

struct Ink {
  int x, y;  // top-left in the word's own coordinates (y down from the baseline)
  int width, rows, pitch;
  std::vector<uint8_t> bits;
};

}  // namespace

IndexedImage render_word(WordFont& f, const std::string& utf8) {
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf8(buf, utf8.c_str(), int(utf8.size()), 0, int(utf8.size()));
  hb_buffer_guess_segment_properties(buf);  // script, language and direction from the text
  hb_shape(f.font, buf, nullptr, 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);

  // Glyphs come in visual order, left to right, whatever the script's direction.
  std::vector<Ink> inks;
  long pen_x = 0, pen_y = 0;  // 26.6
  for (unsigned i = 0; i < n; ++i) {
    if (info[i].codepoint == 0) {
      hb_buffer_destroy(buf);
      throw std::runtime_error("the font has no glyph for a letter of \"" + utf8 + "\"");
    }
    if (FT_Load_Glyph(f.face, info[i].codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) {
      hb_buffer_destroy(buf);
      throw std::runtime_error("a glyph of \"" + utf8 + "\" does not load");
    }
    FT_GlyphSlot g = f.face->glyph;
    long gx = (pen_x + pos[i].x_offset + 32) >> 6, gy = (pen_y - pos[i].y_offset + 32) >> 6;
    Ink ink{int(gx) + g->bitmap_left, int(gy) - g->bitmap_top, int(g->bitmap.width), int(g->bitmap.rows),
            std::abs(g->bitmap.pitch), {}};
    ink.bits.assign(g->bitmap.buffer, g->bitmap.buffer + size_t(ink.pitch) * ink.rows);
    inks.push_back(std::move(ink));
    pen_x += pos[i].x_advance;
    pen_y -= pos[i].y_advance;
  }
  hb_buffer_destroy(buf);

  // The bounds of the ink itself: glyph boxes may carry blank rows and columns.
  auto lit = [](const Ink& k, int r, int c) { return (k.bits[size_t(r) * k.pitch + c / 8] & (0x80 >> (c % 8))) != 0; };
  int minx = INT_MAX, miny = INT_MAX, maxx = INT_MIN, maxy = INT_MIN;
  for (const Ink& k : inks)
    for (int r = 0; r < k.rows; ++r)
      for (int c = 0; c < k.width; ++c)
        if (lit(k, r, c)) {
          minx = std::min(minx, k.x + c); maxx = std::max(maxx, k.x + c + 1);
          miny = std::min(miny, k.y + r); maxy = std::max(maxy, k.y + r + 1);
        }
  IndexedImage img;
  if (minx == INT_MAX) throw std::runtime_error("\"" + utf8 + "\" draws nothing");
  int ink_w = maxx - minx, ink_h = maxy - miny;
  if (ink_h > word_icon_height) throw std::runtime_error("\"" + utf8 + "\" is taller than an icon");
  img.width = word_icon_min_width;
  while (img.width < ink_w + 2) img.width += word_icon_width_step;
  img.height = word_icon_height;
  img.pixels.assign(size_t(img.width) * img.height, white);
  int ox = (img.width - ink_w) / 2 - minx, oy = (img.height - ink_h) / 2 - miny;
  for (const Ink& k : inks)
    for (int r = 0; r < k.rows; ++r)
      for (int c = 0; c < k.width; ++c)
        if (lit(k, r, c)) img.at(ox + k.x + c, oy + k.y + r) = black;
  return img;
}

}  // namespace atlas
