// Tests of the word pictures: right-to-left order, Arabic joining, icon widths, missing glyphs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tools/atlas/palette.h"
#include "tools/atlas/words.h"

using namespace atlas;

namespace {

// Ink pixels of each column, from the first inked column to the last.
std::vector<int> ink_columns(const IndexedImage& img) {
  std::vector<int> cols(size_t(img.width), 0);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) cols[size_t(x)] += img.at(x, y) == black;
  size_t a = 0, b = cols.size();
  while (a < b && cols[a] == 0) ++a;
  while (b > a && cols[b - 1] == 0) --b;
  return {cols.begin() + long(a), cols.begin() + long(b)};
}

WordFontPtr font(const char* path, int size) { return open_word_font(path, size); }

}  // namespace

TEST(WordPicture, HebrewRunsRightToLeft) {
  WordFontPtr f = font(ATLAS_HEBREW_FONT, 16);
  std::vector<int> alef = ink_columns(render_word(*f, "א")), bet = ink_columns(render_word(*f, "ב"));
  std::vector<int> word = ink_columns(render_word(*f, "אב"));  // alef first in reading order
  ASSERT_GT(word.size(), alef.size() + bet.size());
  // The first letter stands on the right, the second on the left.
  EXPECT_EQ(std::vector<int>(word.end() - long(alef.size()), word.end()), alef);
  EXPECT_EQ(std::vector<int>(word.begin(), word.begin() + long(bet.size())), bet);
}

TEST(WordPicture, ArabicLettersJoin) {
  WordFontPtr f = font(ATLAS_ARABIC_FONT, 17);
  // Joined, a word has no blank column between its letters; the same letters apart do.
  for (const char* joined : {"بب", "سلم"}) {
    std::vector<int> cols = ink_columns(render_word(*f, joined));
    for (size_t i = 0; i < cols.size(); ++i) EXPECT_GT(cols[i], 0) << joined << " column " << i;
  }
  std::vector<int> apart = ink_columns(render_word(*f, "ب ب"));
  EXPECT_NE(std::find(apart.begin(), apart.end(), 0), apart.end());
}

TEST(WordPicture, IconsAre32HighAndWidenInSteps) {
  WordFontPtr ja = font(ATLAS_JAPANESE_FONT, 16);
  IndexedImage one = render_word(*ja, "水");
  EXPECT_EQ(one.width, 32);
  EXPECT_EQ(one.height, 32);
  IndexedImage five = render_word(*ja, "こんにちは");
  EXPECT_EQ(five.height, 32);
  EXPECT_GT(five.width, 32);
  EXPECT_EQ(five.width % 16, 0);
  EXPECT_LE(int(ink_columns(five).size()) + 2, five.width);
  for (uint8_t p : five.pixels) EXPECT_TRUE(p == black || p == white);
}

TEST(WordPicture, RefusesWhatTheFontCannotDraw) {
  WordFontPtr ar = font(ATLAS_ARABIC_FONT, 17);
  EXPECT_THROW(render_word(*ar, "水"), std::runtime_error);  // no Japanese in this font
  EXPECT_THROW(render_word(*ar, " "), std::runtime_error);   // nothing to draw
  EXPECT_THROW(open_word_font("/nonexistent/font.ttf", 16), std::runtime_error);
}
