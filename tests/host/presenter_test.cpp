// presenter_test.cpp: plane bits and palette registers in, the pixels of each mode out.
#include <gtest/gtest.h>

#include "host/backend.h"
#include "host/presenter.h"
#include "tests/support/test_support.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

void write_planes(uint32_t offset, uint8_t mask, uint8_t value) {
    host_outp(0x3C4, 2);
    host_outp(0x3C5, mask);
    host_vga_write(offset, &value, 1);
}

uint32_t at(const Picture& p, int x, int y) { return p.pixels[size_t(y) * p.width + x]; }

class Presenter : public ::testing::Test {
protected:
    void SetUp() override { open_headless(dir); }
    void TearDown() override { host_close(); }
    TempDir dir;
};

TEST_F(Presenter, SixteenColourModesThroughThePaletteRegisters) {
    for (unsigned mode : {0x10u, 0x12u}) {
        host_bios_set_mode(mode);
        write_planes(0, 0x0F, 0x80);        // pixel 0: all four planes: index 15
        write_planes(1, 0x01, 0x01);        // pixel 15: plane 0 only: index 1
        write_planes(80 + 2, 0x0C, 0xFF);   // row 1, pixels 16..23: index 12
        Picture p = present_native();
        EXPECT_EQ(p.width, 640);
        EXPECT_EQ(p.height, mode == 0x10 ? 350 : 480);
        EXPECT_EQ(at(p, 0, 0), kWhite);
        EXPECT_EQ(at(p, 1, 0), kBlack);
        EXPECT_EQ(at(p, 15, 0), 0x0000AAu);   // default register 1: blue
        EXPECT_EQ(at(p, 20, 1), 0xFF5555u);   // default register 12: light red
        host_bios_set_palette(15, 0x04);      // white's register made red
        host_bios_set_palette(1, 0x14);       // and blue's brown
        p = present_native();
        EXPECT_EQ(at(p, 0, 0), 0xAA0000u);
        EXPECT_EQ(at(p, 15, 0), 0xAA5500u);
    }
}

TEST_F(Presenter, McgaShowsPlaneZeroOnly) {
    host_bios_set_mode(0x11);
    write_planes(0, 0x0E, 0xFF);   // planes 1 to 3 set, plane 0 clear: dark
    write_planes(1, 0x01, 0xF0);
    Picture p = present_native();
    EXPECT_EQ(p.height, 480);
    EXPECT_EQ(at(p, 0, 0), kBlack);
    EXPECT_EQ(at(p, 8, 0), kWhite);
    EXPECT_EQ(at(p, 12, 0), kBlack);
}

TEST_F(Presenter, HerculesLightsSetBitsOfTheInterleavedPage) {
    host_outp(0x3B8, 0x0A);
    host_poke_bios_mode(6);
    uint8_t on = 0x81;
    host_herc_write(0, &on, 1);                      // row 0
    host_herc_write(0x2000 + 90 * 2 + 1, &on, 1);   // row 9 (bank 1, line 2), pixels 8 and 15
    Picture p = present_native();
    EXPECT_EQ(p.width, 720);
    EXPECT_EQ(p.height, 348);
    EXPECT_NE(at(p, 0, 0), kBlack);
    EXPECT_EQ(at(p, 1, 0), kBlack);
    EXPECT_NE(at(p, 7, 0), kBlack);
    EXPECT_NE(at(p, 8, 9), kBlack);
    EXPECT_NE(at(p, 15, 9), kBlack);
    EXPECT_EQ(at(p, 8, 1), kBlack);
}

TEST_F(Presenter, ShownSizesKeepTheAspectAtWholeScales) {
    struct { unsigned mode; int scale, w, h; } cases[] = {
        {0x12, 1, 640, 480}, {0x12, 2, 1280, 960}, {0x11, 3, 1920, 1440},
        {0x10, 1, 467, 350}, {0x10, 2, 933, 700}, {6, 2, 928, 696},
    };
    for (const auto& c : cases) {
        int w, h;
        host_shown_size(c.mode, c.scale, &w, &h);
        EXPECT_EQ(w, c.w) << c.mode << " x" << c.scale;
        EXPECT_EQ(h, c.h) << c.mode << " x" << c.scale;
    }
    host_bios_set_mode(0x12);
    write_planes(0, 0x0F, 0x80);
    Picture p = present_scaled(2);
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(at(p, 1, 1), kWhite);   // pixel (0, 0) is two by two
    EXPECT_EQ(at(p, 2, 0), kBlack);
    EXPECT_EQ(at(p, 0, 2), kBlack);
}

TEST_F(Presenter, PointerShowsOnlyWhileTheDriverCounterAllows) {
    host_bios_set_mode(0x12);
    ASSERT_NE(host_mouse_reset(), 0);
    host_input_mouse(100, 100, 0);
    EXPECT_EQ(at(present_native(), 101, 102), kBlack);   // hidden after a reset
    host_mouse_show();
    EXPECT_EQ(at(present_native(), 101, 102), kWhite);   // inside the arrow
    host_mouse_hide();
    host_mouse_hide();
    host_mouse_show();
    EXPECT_EQ(at(present_native(), 101, 102), kBlack);   // two hides need two shows
}

}  // namespace

namespace {

// The 4:3 view keeps every column and blends rows: EGA's 350 rows become 480, and a white row
// between black ones shows grey on the rows that fall across it.
TEST_F(Presenter, AspectViewKeepsColumnsAndBlendsRows) {
    host_bios_set_mode(0x10);
    for (int x = 0; x < 80; ++x) write_planes(uint32_t(100 * 80 + x), 0x0F, 0xFF);   // row 100 white
    Picture p = present_aspect(1);
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.height, 480);
    bool grey = false;
    for (int y = 0; y < p.height; ++y) {
        uint32_t c = at(p, 5, y);
        if (c != kWhite && c != kBlack) grey = true;
        EXPECT_EQ(at(p, 639, y), c) << y;   // the whole row alike: no column lost
    }
    EXPECT_TRUE(grey);
    host_bios_set_mode(0x12);
    EXPECT_EQ(present_aspect(2).height, 960);   // VGA is 4:3 already: only doubled
}

}  // namespace
