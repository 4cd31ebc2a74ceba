// effects_test.cpp: the saved card, rectangle transfers, the flash, recolouring, and the
// dissolve, black wipe and screen read-back, on the headless adapter.
#include <array>
#include <cstring>

#include "display/effects.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "host/host.h"
#include "tests/display/display_fixture.h"
#include "tools/drawcard/card_png.h"

namespace {

struct Effects : DisplayTest {
    static int screen(int x, int y) {
        int v = 0;
        for (int k = 0; k < 4; k++) {
            select_read_plane(k);
            if (host_vga_read(card_screen_row(y) + uint32_t(x / 8)) & (0x80 >> (x % 8)))
                v |= pcode[k];
        }
        return v;
    }
    static void pattern() {
        for (int y = 0; y < kCardHeight; y++)
            for (int x = 0; x < kCardWidth; x += 3) set_card(x, y, (x / 3 + y) % 16);
    }
    // Pixels of the rectangle where screen and card differ.
    static int screen_differs(int lux, int luy, int rlx, int rly) {
        int n = 0;
        for (int y = luy; y <= rly; y++)
            for (int x = lux; x <= rlx; x++) n += screen(x, y) != card(x, y);
        return n;
    }
};

TEST_F(Effects, RectangleTransferIsLimitedToTheCard) {
    pattern();
    xmemblt1(0, 0, 600, 400);
    EXPECT_EQ(screen_differs(0, 0, 511, 341), 0);
}

TEST_F(Effects, RectangleTransferShowsItsBytesOnly) {
    pattern();
    xmemblt1(100, 50, 140, 60);
    EXPECT_EQ(screen_differs(96, 50, 151, 60), 0);   // (40 / 8 + 2) bytes from byte 12
    EXPECT_NE(screen_differs(0, 0, 511, 49), 0);
    gFreeze = 1;
    fill_card(0);
    xmemblt1(0, 0, 511, 341);
    EXPECT_NE(screen_differs(0, 0, 511, 341), 0);   // frozen: the screen keeps the old card
    gFreeze = 0;
}

TEST_F(Effects, FlashTwiceRestoresCardAndScreen) {
    pattern();
    memblt1(0, kCardHeight);
    std::vector<uint8_t> saved(dspbuf[0], dspbuf[0] + kPlaneBytes);
    hilidsp(40, 30, 90, 70);
    EXPECT_EQ(card(45, 35), 15 - (45 / 3 + 35) % 16);
    EXPECT_EQ(card(46, 35), 0);
    EXPECT_EQ(card(46, 70), 15);   // rows up to but not including rly
    EXPECT_EQ(screen_differs(0, 0, 511, 341), 0);
    hilidsp(40, 30, 90, 70);
    EXPECT_EQ(0, memcmp(saved.data(), dspbuf[0], kPlaneBytes));
    EXPECT_EQ(screen_differs(0, 0, 511, 341), 0);
}

TEST_F(Effects, BlackoutChangesOnlyTheScreen) {
    pattern();
    memblt1(0, kCardHeight);
    blackout(16, 16, 80, 40);
    EXPECT_EQ(screen(20, 20), 0);
    EXPECT_NE(card(21, 20), 0);
    memblt1(0, kCardHeight);
    EXPECT_EQ(screen_differs(0, 0, 511, 341), 0);
}

TEST_F(Effects, DissolveEndsWithTheWholeRectangleShown) {
    for (auto [l, t, r, b] : {std::array{40, 20, 300, 200}, std::array{0, 0, 511, 341}}) {
        fill_card((l + t) % 16);
        pattern();
        fader1(l, t, r, b);
        EXPECT_EQ(screen_differs(l, t, r, b - 1), 0) << l;
    }
}

TEST_F(Effects, SavedCard) {
    pattern();
    store_mem();
    EXPECT_EQ(restore_imgbuf, 0);
    fill_card(3);
    canvas2mem_blk(16, 10, 48, 20);   // 4 bytes of rows 10 to 19
    EXPECT_EQ(card(18, 10), (18 / 3 + 10) % 16);
    EXPECT_EQ(card(17, 19), 15);
    EXPECT_EQ(card(15, 10), 3);
    EXPECT_EQ(card(48, 10), 3);
    EXPECT_EQ(card(30, 20), 3);
    canvas2mem();
    EXPECT_EQ(card(3, 0), (1 + 0) % 16);
    bufferclr();
    EXPECT_EQ(card(100, 100), 0);
    bufferset();
    EXPECT_EQ(card(100, 100), 15);
}

TEST_F(Effects, Recolouring) {
    fill_card(15);
    DrawBBlock(20, 20, 60, 40, dspbuf, 4);
    fcolor(0, 0, 100, 100, dspbuf, dspbuf, 15);   // white on white: no change
    EXPECT_EQ(card(10, 10), 15);
    fcolor(0, 0, 100, 100, dspbuf, dspbuf, 12);
    EXPECT_EQ(card(10, 10), 12);
    EXPECT_EQ(card(30, 30), 0);
    EXPECT_EQ(card(150, 10), 15);   // columns 0 to 13 bytes
    bcolor(0, 0, 100, 100, dspbuf, dspbuf, 1);
    EXPECT_EQ(card(30, 30), 1);
    EXPECT_EQ(card(10, 10), 12);
    fill_card(15);
    DrawBBlock(20, 20, 60, 40, dspbuf, 4);
    fbcolor(0, 0, 100, 100, dspbuf, dspbuf, 14, 4);
    EXPECT_EQ(card(10, 10), 14);
    EXPECT_EQ(card(30, 30), 4);
    set_video(kModeHerc);
    fcolor(0, 0, 100, 100, dspbuf, dspbuf, 2);   // no colours on the Hercules card
    EXPECT_EQ(card(10, 10), 14);
}

TEST_F(Effects, ReadingABlockBackFromTheScreen) {
    pattern();
    memblt1(0, kCardHeight);
    bltget_blk(37, 20, 40, 10, icnimgbuf);   // rows of 40 / 8 + 1 bytes
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 40; x++)
            ASSERT_EQ(plane_pixel(icnimgbuf, 4, 6, x, y), card(37 + x, 20 + y)) << x;
}

TEST_F(Effects, ReversedRectanglesDoNothing) {
    pattern();
    memblt1(0, kCardHeight);
    const std::vector<uint8_t> saved(dspbuf[2], dspbuf[2] + kPlaneBytes);
    store_mem();
    canvas2mem_blk(300, 200, 100, 100);
    xmemblt1(300, 200, 100, 100);
    hilidsp(300, 200, 100, 100);
    fader1(300, 200, 100, 100);
    blackout(300, 200, 100, 100);
    fcolor(300, 200, 100, 100, dspbuf, dspbuf, 3);
    bltget_blk(500, 330, 64, 400, icnimgbuf);
    EXPECT_EQ(0, memcmp(saved.data(), dspbuf[2], kPlaneBytes));
    EXPECT_EQ(screen_differs(0, 0, 511, 341), 0);
}

}   // namespace
