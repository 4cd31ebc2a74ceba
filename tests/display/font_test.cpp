// font_test.cpp: the resource directory, the font table and its loading limits, SetFont,
// the icon table with its overflow, and icons read and inverted.
#include <cstring>

#include "display/font.h"
#include "display/pcx.h"
#include "display/resfile.h"
#include "display/video.h"
#include "host/byteorder.h"
#include "tests/display/display_fixture.h"

namespace {

struct Fonts : DisplayTest {};

std::vector<uint8_t> with_height(std::vector<uint8_t> font, int height) {
    put_be16(&font[14], uint16_t(height));
    return font;
}

TEST_F(Fonts, DirectoryAndTheThirdFontCurrent) {
    put("sysfont.fnt",
        font_file(
            {{12, box_font(9, 4, 5)}, {396, box_font(12, 5, 6)}, {2828, box_font(14, 6, 8)}}));
    ASSERT_EQ(InitFont("SYSFONT.FNT"), 1);   // names are found whatever their case
    EXPECT_EQ(Nfont, 3);
    EXPECT_EQ(fonttab[1].id, 396);
    EXPECT_EQ(fonttab[1].frectheight, 12);
    EXPECT_EQ(fonttab[2].rowwords, (222 * 6 + 15) / 16);
    EXPECT_EQ(currentfontidx, 2);
    EXPECT_EQ(offwid[2 * 'A' + 1], 8);
    EXPECT_EQ(be16(Loctab + 2 * 34) - be16(Loctab + 2 * 33), 6);
}

TEST_F(Fonts, SetFontWithTheCurrentIdOnlyChangesTheStyle) {
    put("f.fnt",
        font_file({{1, box_font(9, 4, 5)}, {2, box_font(10, 5, 6)}, {3, box_font(11, 6, 7)}}));
    ASSERT_EQ(InitFont("f.fnt"), 1);
    SetFont(1, 0);
    memset(charimg, 0x5A, 16);   // a reload would overwrite this
    SetFont(1, 1);
    EXPECT_EQ(charimg[0], 0x5A);
    EXPECT_EQ(fonttab[0].fontstyle, 1);
    SetFont(2, 0);
    EXPECT_EQ(currentfontidx, 1);
    EXPECT_NE(charimg[0], 0x5A);
    SetFont(999, 3);   // unknown: the current font stays and takes the style
    EXPECT_EQ(currentfontidx, 1);
    EXPECT_EQ(fonttab[1].fontstyle, 3);
}

TEST_F(Fonts, FontsOverTheLoadingLimitsAreNotMadeCurrent) {
    std::vector<uint8_t> wide = box_font(12, 5, 6);
    put_be16(&wide[4], 300);   // lastchar 300: tables of 606 bytes
    put("f.fnt", font_file({{1, with_height(box_font(5, 4, 5), 5)},
                            {2, box_font(10, 5, 6)},
                            {3, box_font(60, 9, 9)},
                            {4, wide}}));
    ASSERT_EQ(InitFont("f.fnt"), 1);
    EXPECT_EQ(currentfontidx, 0);   // the third font's strike is over 7100 bytes
    SetFont(2, 0);
    EXPECT_EQ(currentfontidx, 1);
    for (int id : {1, 3, 4}) {
        SetFont(id, 0);
        EXPECT_EQ(currentfontidx, 1) << id;
    }
}

TEST_F(Fonts, MissingFontFile) {
    EXPECT_EQ(InitFont("sysfont.fnt"), 0);
    EXPECT_EQ(Nfont, 0);
}

std::vector<uint8_t> icon_file(int n) {
    std::vector<ResData> icons;
    for (int i = 0; i < n; i++) {
        ResData r{uint16_t(1000 + i), std::vector<uint8_t>(kIconBytes, 0)};
        r.bytes[0] = 0x80;   // the top-left pixel black
        r.bytes[127] = uint8_t(i);
        icons.push_back(r);
    }
    return res_write_file("ICON", icons);
}

TEST_F(Fonts, IconsReadInvertedIntoPlaneZero) {
    put("iconlib.icn", icon_file(3));
    ASSERT_EQ(InitIcon("iconlib.icn"), 1);
    EXPECT_EQ(Nicon, 2);
    nplane = 4;
    EXPECT_EQ(geticon(1002, 0, icnimgbuf), 1);
    EXPECT_EQ(nplane, 1);
    EXPECT_EQ(icnimgbuf[0][0], 0x7F);
    EXPECT_EQ(icnimgbuf[0][1], 0xFF);
    EXPECT_EQ(icnimgbuf[0][127], 0xFD);
    EXPECT_EQ(geticon(0, 0, icnimgbuf), 0);
    EXPECT_EQ(geticon(5, 0, icnimgbuf), 0);
}

TEST_F(Fonts, IconTableOverflow) {
    put("iconlib.icn", icon_file(667));
    testing::internal::CaptureStderr();
    const uint64_t t0 = host_ms();
    ASSERT_EQ(InitIcon("iconlib.icn"), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\a Icon Overflow:  you have 666 and have allocated only 665 spaces!"),
              std::string::npos)
        << err;
    EXPECT_GE(host_ms() - t0, 4000u);
    EXPECT_EQ(Nicon, 664);
    EXPECT_EQ(geticon(1664, 0, icnimgbuf), 1);
    EXPECT_EQ(geticon(1665, 0, icnimgbuf), 0);
}

TEST_F(Fonts, ExactlyAFullIconTable) {
    put("iconlib.icn", icon_file(665));
    testing::internal::CaptureStderr();
    ASSERT_EQ(InitIcon("iconlib.icn"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Nicon, 664);
}

TEST_F(Fonts, MissingIconFile) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(InitIcon("iconlib.icn"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("iconlib.icn: no icon will be drawn"),
              std::string::npos);
    EXPECT_EQ(geticon(1000, 0, icnimgbuf), 0);
}

}   // namespace
