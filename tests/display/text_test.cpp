// text_test.cpp: glyph extraction, word measuring, wrapping, field text with scrolling,
// embedded blocks, translation and bold, line counting and entry search, with a font of
// box glyphs whose layout is easy to reckon (every glyph 5 x 10, advancing 6).
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "host/byteorder.h"
#include "display/text.h"
#include "display/video.h"
#include "tests/display/display_fixture.h"

namespace {

struct Text : DisplayTest {
    void SetUp() override {
        DisplayTest::SetUp();
        put("sysfont.fnt",
            font_file({{1, box_font(9, 4, 5)}, {2, box_font(8, 3, 4)}, {396, box_font(10, 5, 6)}}));
        ASSERT_EQ(InitFont("sysfont.fnt"), 1);
        SetFont(396, 0);
        SetLineHeight(12);
        SetActiveRect(10, 10, 70, 100);   // lines start at y 10 to 88
    }
    // The box of a glyph drawn with its top-left at (x, y).
    bool box_at(int x, int y) {
        return card(x, y) == 0 && card(x + 4, y + 9) == 0 && card(x + 5, y) == 15;
    }
    std::string draw_field(std::string text, int vscroll = 0, int style = 0, int* endx = nullptr) {
        fill_card(15);
        int x = 0, y = 10;
        DrawfldText(reinterpret_cast<uint8_t*>(text.data()), x, y, 0, int(text.size()), style,
                    vscroll, dspbuf, 4);
        if (endx) *endx = x;
        return text;
    }
};

TEST_F(Text, Widths) {
    EXPECT_EQ(GetWordWidth("abc def"), 18);
    EXPECT_EQ(GetStringWidth("abc def"), 42);
    EXPECT_EQ(GetWordWidth("a\x01"
                           "b"),
              12);   // control characters take no room
    EXPECT_EQ(GetWordWidth("\x8E"
                           "t\xE9"),
              18);   // nor are upper-half letters lost
    const uint8_t t[] = {'a', 13, 'b', 0, 'c'};
    EXPECT_EQ(GetTextWidth(t, 0, 5), 18);
    EXPECT_EQ(GetTextWidth(t, 2, 3), 12);
}

TEST_F(Text, GlyphExtraction) {
    uint8_t strike[8] = {0b00011111, 0b11111000, 0, 0,
                         0b00010000, 0b00001000, 0, 0};   // 2 rows of 4 bytes
    alignchar(3, 10, 2, strike, 2);
    EXPECT_EQ(charimgbuf[0][0], 0x00);   // 8 pixels of ink
    EXPECT_EQ(charimgbuf[0][1], 0x3F);   // 2 of ink, the rest set past the width
    EXPECT_EQ(charimgbuf[0][2], 0x7F);
    EXPECT_EQ(charimgbuf[0][3], 0xBF);   // ink in column 9
}

// Words drawn in each of the world's fonts leave the planes, the glyph buffer and the globals
// as drawing them glyph by glyph with nothing kept does (whose planes are those of their glyphs
// aligned and placed one by one), at every shift within a byte and at the card's right and
// lower edges: drawn the first time, and drawn again from what was kept of them.
TEST_F(DisplayTest, WordsDrawAsTheirGlyphsPlacedOneByOne) {
    std::ifstream in(std::string(ROAMWAYS_WORLD) + "/sysfont.fnt", std::ios::binary);
    put("sysfont.fnt", std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    ASSERT_EQ(InitFont("sysfont.fnt"), 1);
    std::string every;
    for (int c = 33; c < 256; c += 7) every += char(c);
    const std::string words[] = {every, "Resources", "Wg", "i", "\xD2q\x01x", "mmmmmmmmmmmm"};
    struct Seen {
        std::vector<uint8_t> bytes;
        std::vector<int> globals;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [] {
        Seen s;
        for (uint8_t* p : dspbuf) s.bytes.insert(s.bytes.end(), p, p + kPlaneAlloc);
        s.bytes.insert(s.bytes.end(), charimgbuf[0], charimgbuf[0] + kCharImgBytes);
        s.globals = {imgwidth, imgheight, nplane, lbytecnt};
        return s;
    };
    const auto start = [] {
        fill_card(15);
        for (int i = 0; i < kPlaneAlloc; i += 37) dspbuf[i % 4][i] = uint8_t(i * 13);
        memset(charimgbuf[0], 0xC3, kCharImgBytes);
        imgwidth = imgheight = nplane = -3;
        lbytecnt = 7;
    };
    const struct { int x, y; } places[] = {{0, 0},   {1, 3},   {2, 100}, {3, 7},   {4, 20},
                                           {5, 9},   {6, 40},  {7, 60},  {430, 331}, {445, 338},
                                           {503, 5}, {509, 341}, {511, 200}, {520, 10}};
    for (int i = 0; i < Nfont; i++) {
        SetFont(fonttab[i].id, 0);
        if (currentfontidx != i) continue;   // not loadable
        const fonttab1& f = current_font();
        for (const std::string& word : words)
            for (const auto& at : places) {
                SCOPED_TRACE("font " + std::to_string(f.id) + " at " + std::to_string(at.x) + "," +
                             std::to_string(at.y) + ": " + word);
                start();
                int pen = at.x;
                for (unsigned char c : word) {
                    const int loc = be16(Loctab + 2 * c), wid = be16(Loctab + 2 * c + 2) - loc;
                    alignchar(unsigned(loc), wid, f.frectheight, charimg, f.rowwords);
                    const int k = f.kernmax + offwid[2 * c];
                    putcharand(k > 0 ? pen + k : pen, at.y, std::max(wid, 0), f.frectheight,
                               charimgbuf, dspbuf, 4);
                    pen += offwid[2 * c + 1];
                }
                const std::vector<uint8_t> placed = seen().bytes;
                keep_drawn_words(false);
                start();
                DrawWord(at.x, at.y, word.c_str(), dspbuf, 4);
                const Seen want = seen();
                EXPECT_TRUE(std::equal(placed.begin(), placed.begin() + 4 * kPlaneAlloc,
                                       want.bytes.begin()));
                keep_drawn_words(true);
                for (const char* time : {"first", "again"}) {
                    start();
                    DrawWord(at.x, at.y, word.c_str(), dspbuf, 4);
                    const Seen got = seen();
                    EXPECT_TRUE(got.bytes == want.bytes) << time;
                    EXPECT_EQ(got.globals, want.globals) << time;
                }
            }
    }
}

// A word kept in one font is drawn anew in the glyphs a font of the same number has once
// another font file is read, and kept words stay apart by font.
TEST_F(Text, AKeptWordIsDrawnInTheGlyphsTheFontHasNow) {
    const auto drawn = [this](int font) {
        SetFont(font, 0);
        fill_card(15);
        DrawWord(3, 5, "abc", dspbuf, 4);
        std::vector<uint8_t> all;
        for (uint8_t* p : dspbuf) all.insert(all.end(), p, p + kPlaneBytes);
        return all;
    };
    const auto narrow = drawn(396);
    EXPECT_TRUE(box_at(3, 5));
    const auto small = drawn(2);
    EXPECT_TRUE(drawn(396) == narrow);
    EXPECT_FALSE(small == narrow);
    put("other.fnt", font_file({{2, box_font(8, 3, 4)}, {396, box_font(10, 4, 7)}}));
    ASSERT_EQ(InitFont("other.fnt"), 1);
    const auto wide = drawn(396);
    EXPECT_FALSE(wide == narrow);
    // Boxes 4 wide 7 apart, where the first font's were 5 wide 6 apart.
    EXPECT_EQ(card(7, 5), 15);
    EXPECT_EQ(card(16, 5), 15);
    EXPECT_EQ(card(17, 5), 0);
}

TEST_F(Text, PlainTextWraps) {
    fill_card(15);
    int x = 10, y = 10;
    DrawText(x, y, "aaa bbb ccc", dspbuf, 4);
    EXPECT_TRUE(box_at(10, 10));
    EXPECT_TRUE(box_at(34, 10));
    EXPECT_TRUE(box_at(10, 22));   // ccc would end at 76, past the right edge 70
    EXPECT_EQ(card(58, 10), 15);
    EXPECT_EQ(x, 10);   // the pen stays at the last word
    EXPECT_EQ(y, 22);
}

TEST_F(Text, AWordWiderThanTheRectangleTakesALineOfItsOwn) {
    fill_card(15);
    int x = 10, y = 10;
    DrawText(x, y, "aaaaaaaaaaaaaaa", dspbuf, 4);
    EXPECT_EQ(card(10, 10), 15);
    EXPECT_TRUE(box_at(10, 22));
    EXPECT_TRUE(box_at(94, 22));   // past the right edge
}

TEST_F(Text, TextStopsAtTheLastLineThatFits) {
    SetActiveRect(10, 10, 70, 34);   // lines at 10 and 22
    fill_card(15);
    int x = 10, y = 10;
    DrawText(x, y, "aaa bbb ccc ddd eee fff ggg", dspbuf, 4);
    EXPECT_TRUE(box_at(10, 22));
    EXPECT_EQ(card(10, 34), 15);
    EXPECT_EQ(y, 22);
    draw_field("aaa\rbbb\rccc\rddd");
    EXPECT_TRUE(box_at(10, 22));
    EXPECT_EQ(card(10, 34), 15);
}

TEST_F(Text, LinesAreCountedByReturnsAndWraps) {
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"aaa bbb ccc\rddd", 3},
                 {"aaa\r", 1},
                 {"aaa\r\r", 2},
                 {"aaa", 1},
                 {"", 0},
                 {"\0aaa bbb", 1},
                 {"aaa bbb ccc ddd eee", 3},
                 {"aaa bbb\rccc ddd", 2}};   // the line after a return starts at the left
    for (const auto& c : cases) {
        const size_t n = c.text[0] ? strlen(c.text) : (c.lines ? 8 : 0);
        FindLineNumber(reinterpret_cast<const uint8_t*>(c.text), 0, int(n), nullptr);
        EXPECT_EQ(Nline, c.lines) << c.text;
    }
}

TEST_F(Text, ScrollingStartsAtTheThirdLaidOutLine) {
    const std::string t = "aaa bbb ccc\rddd eee";
    const uint8_t* p = reinterpret_cast<const uint8_t*>(t.data());
    EXPECT_EQ(FindStart(p, 0, int(t.size()), 0), 0);
    EXPECT_EQ(FindStart(p, 0, int(t.size()), 1), 8);    // ccc, after a wrap
    EXPECT_EQ(FindStart(p, 0, int(t.size()), 2), 12);   // ddd, after a return
    EXPECT_EQ(FindStart(p, 0, int(t.size()), 5), int(t.size()));
    draw_field(t, 2);
    EXPECT_TRUE(box_at(10, 10));
    EXPECT_TRUE(box_at(34, 10));
    EXPECT_EQ(card(10, 22), 15);
}

TEST_F(Text, EmbeddedBlocksAreInvisibleAndTakeNoWidth) {
    draw_field("aa bb cc");
    const std::vector<uint8_t> plain(dspbuf[0], dspbuf[0] + kPlaneBytes);
    draw_field(std::string("aa \x80\x05XYZbb cc", 13));
    EXPECT_EQ(0, memcmp(plain.data(), dspbuf[0], kPlaneBytes));
    draw_field(std::string("\x80\x04XYaa bb cc", 12));   // a block at the start
    EXPECT_EQ(0, memcmp(plain.data(), dspbuf[0], kPlaneBytes));
    draw_field("aabb cc");
    const std::vector<uint8_t> joined(dspbuf[0], dspbuf[0] + kPlaneBytes);
    draw_field(std::string("aa\x80\x03Xbb cc", 10));   // inside a word: the word goes on after it
    EXPECT_EQ(0, memcmp(joined.data(), dspbuf[0], kPlaneBytes));
}

TEST_F(Text, TypographicCharactersAreMadePlainInTheText) {
    const std::string after = draw_field("it\xD5s \xD2ok\xD3 \xD1");
    EXPECT_EQ(after, "it's \"ok\" -");
}

TEST_F(Text, BoldDrawsEachWordTwiceAndAdvancesAsPlain) {
    int plain_end, bold_end;
    draw_field("ab cd e", 0, 0, &plain_end);
    EXPECT_EQ(card(15, 10), 15);
    draw_field("ab cd e", 0, 1, &bold_end);
    EXPECT_EQ(card(15, 10), 0);   // the second box one pixel to the right
    EXPECT_EQ(card(16, 10), 0);
    EXPECT_EQ(card(17, 10), 0);
    EXPECT_EQ(card(22, 10), 15);
    EXPECT_EQ(plain_end, bold_end);
}

TEST_F(Text, EntrySearchFindsTheLineAboveTheTopic) {
    const std::string t = "aaa\r\xA5Paris\rbbb\r\xA5Rome\rccc";
    const uint8_t* p = reinterpret_cast<const uint8_t*>(t.data());
    EXPECT_EQ(FindLineNumber(p, 0, int(t.size()), " rome "), 2);
    EXPECT_EQ(Nline, 5);
    EXPECT_EQ(FindLineNumber(p, 0, int(t.size()), "PARIS"), 0);
    EXPECT_EQ(FindLineNumber(p, 0, int(t.size()), "Oslo"), 0);
    EXPECT_EQ(t, "aaa\r\xA5Paris\rbbb\r\xA5Rome\rccc");
}

TEST_F(Text, CaseInsensitiveMatcher) {
    const struct {
        const char *str, *text;
        int want;
    } cases[] = {
        {"rome", "xx ROME yy", 1},
        {"  Rome  ", "Rome\r", 3},
        {"abc", "xyz", 0},
        {"abcdefghijklmnopqrstuvwxyzQ", "abcdefghijklmnopqrstuvwxy", 1},   // cut to 25
        {"  ", "anything", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(isXinYnocase(c.str, c.text), c.want) << c.str;
    EXPECT_EQ(mylower('Q'), 'q');
    EXPECT_EQ(mylower(0xC4), 0xC4);
}

TEST_F(Text, LinesPerPage) {
    FindPage(nullptr, 0, 0);
    EXPECT_EQ(page, (88 - 10) / 12);
    SetLineHeight(0);
    FindPage(nullptr, 0, 0);
    EXPECT_EQ(page, 0);
}

TEST_F(Text, MessageFrame) {
    fill_card(15);
    DrawFrame(396, 20, 20, 256, 123);
    EXPECT_EQ(Lnheight, 10);
    EXPECT_EQ(Arect.lux, 28);
    EXPECT_EQ(Arect.rly, 118 - 10);
    DrawFrameTxt("Nothing to save!", 26, 25);
    EXPECT_TRUE(box_at(28, 25));
    EXPECT_EQ(card(257, 60), 0);   // the drop shadow
}

}   // namespace
