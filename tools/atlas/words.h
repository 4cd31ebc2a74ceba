// Word pictures: a word of a script the game's fonts lack (Arabic, Japanese, Hebrew), shaped
// with HarfBuzz and drawn without smoothing from a FreeType font into a black-on-white icon.
#pragma once
#include <memory>
#include <string>

#include "tools/atlas/pngio.h"

namespace atlas {

inline constexpr int word_icon_height = 32;
inline constexpr int word_icon_min_width = 32;
inline constexpr int word_icon_width_step = 16;  // wider icons grow in steps of this

class WordFont;  // a FreeType face with its HarfBuzz font
struct WordFontDeleter { void operator()(WordFont* f) const; };
using WordFontPtr = std::unique_ptr<WordFont, WordFontDeleter>;

// Opens a font file at a size in pixels. Throws std::runtime_error when it cannot.
WordFontPtr open_word_font(const std::string& path, int pixel_size);

// The word (UTF-8) in its own direction (right to left for Arabic and Hebrew), centred in an
// icon 32 pixels high and 32 wide, or wider in steps of 16 when the word needs it. Throws when
// the font lacks a glyph of the word.
IndexedImage render_word(WordFont& font, const std::string& utf8);

}  // namespace atlas
