// primitives_test.cpp: placing pictures, glyphs and bitmaps at any x with each raster
// operation, the shapes' exact coverage and limits, and the line routine.
#include <cstring>

#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "tests/display/display_fixture.h"

namespace {

struct Prim : DisplayTest {
    // A 1-plane source of width w: rows of `stride` bytes, pixel (x, y) white when f says.
    template <class F>
    static void mono_source(int w, int h, int stride, F f, bool padding_white = false) {
        memset(imgbuf[0], 0, kPlaneAlloc);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < stride * 8; x++) {
                const bool white = x < w ? f(x, y) : padding_white;
                if (white) imgbuf[0][y * stride + x / 8] |= uint8_t(0x80 >> (x % 8));
            }
        nplane = 1;
        imgwidth = int16_t(w);
        imgheight = int16_t(h);
    }
    // The card before a change, and the pixels that differ after it.
    std::vector<int> before;
    void snapshot() {
        before.assign(512 * 342, 0);
        for (int y = 0; y < 342; y++)
            for (int x = 0; x < 512; x++) before[y * 512 + x] = card(x, y);
    }
    int was(int x, int y) const { return before[y * 512 + x]; }
};

int checker(int x, int y) { return (x + y) % 3 != 0; }

// Every pixel of the span takes the operation's result; every other pixel keeps its colour.
TEST_F(Prim, AndXorAndGlyphsAtEveryShift) {
    for (int x = 0; x < 16; x++)
        for (int w : {1, 5, 8, 13, 16, 29, 77, 203}) {
            for (int op = 0; op < 3; op++) {
                fill_card(0);
                for (int y = 0; y < 6; y++)
                    for (int i = 0; i < 512; i += 3)
                        set_card(i, y, 9);   // a pattern to keep or change
                snapshot();
                mono_source(w, 4, op == 2 ? (w + 7) / 8 : (w + 7) / 8, checker, true);
                if (op == 0) putimageand(x, 1, imgbuf);
                if (op == 1) putmaskxor(x, 1, imgbuf);
                if (op == 2) putcharand(x, 1, w, 4, imgbuf, dspbuf, 4);
                for (int y = 0; y < 6; y++)
                    for (int px = 0; px < 240; px++) {
                        const bool inside = y >= 1 && y < 5 && px >= x && px < x + w;
                        int want = was(px, y);
                        if (inside) {
                            const bool white = checker(px - x, y - 1);
                            if (op == 1)
                                want = white ? 15 - want : want;
                            else
                                want = white ? want : 0;
                        }
                        ASSERT_EQ(card(px, y), want)
                            << "op " << op << " x " << x << " w " << w << " at " << px << "," << y;
                    }
            }
        }
}

TEST_F(Prim, CopyKeepsThePixelsAroundThePicture) {
    // x = 3: the three leftmost pixels of the first byte and the pixels after x + w stay.
    for (auto [x, w] : {std::pair{3, 16}, {3, 32}, {0, 16}, {8, 24}, {5, 27}, {5, 150}, {7, 210}}) {
        fill_card(7);
        mono_source(w, 3, (w + 15) / 16 * 2, checker);
        putimagecpy(x, 10, w, 3, imgbuf);
        for (int px = 0; px < 240; px++) {
            const int want = px >= x && px < x + w ? (checker(px - x, 0) ? 15 : 0) : 7;
            ASSERT_EQ(card(px, 10), want) << x << "," << w << " at " << px;
        }
        EXPECT_EQ(card(x, 9), 7);
        EXPECT_EQ(card(x, 13), 7);
    }
}

TEST_F(Prim, CopyAtAnOddPlaceLandsTheRowPaddingRightOfThePicture) {
    // w = 20 is stored in 4 bytes; at x = 3 the row widens to 4 bytes: pixels 23 to 30 take
    // the padding bits (black here), pixel 31 is kept.
    fill_card(7);
    mono_source(20, 1, 4, [](int, int) { return true; });
    putimagecpy(3, 0, 20, 1, imgbuf);
    EXPECT_EQ(card(2, 0), 7);
    EXPECT_EQ(card(3, 0), 15);
    EXPECT_EQ(card(22, 0), 15);
    for (int px = 23; px <= 30; px++) EXPECT_EQ(card(px, 0), 0) << px;
    EXPECT_EQ(card(31, 0), 7);
}

TEST_F(Prim, PicturesStayInsideTheirRowsAndTheCard) {
    // A picture reaching past the right edge does not wrap into the next row, and one
    // reaching past the bottom writes nothing below the card.
    fill_card(15);
    for (int k = 0; k < 4; k++) memset(dspbuf[k] + kPlaneBytes, 0xA5, kPlaneAlloc - kPlaneBytes);
    mono_source(300, 342, 38, [](int, int) { return false; });
    putimagecpy(301, 100, 300, 342, imgbuf);
    putimageand(301, 100, imgbuf);
    EXPECT_EQ(card(0, 101), 15);
    EXPECT_EQ(card(511, 101), 0);
    EXPECT_EQ(card(300, 101), 15);
    for (int k = 0; k < 4; k++)
        for (int i = kPlaneBytes; i < kPlaneAlloc; i++) ASSERT_EQ(dspbuf[k][i], 0xA5);
    putimagecpy(-1, 0, 10, 10, imgbuf);   // refused
    EXPECT_EQ(card(0, 0), 15);
}

TEST_F(Prim, GlyphsRightOfThePlaneDrawNothing) {
    // A font's widths can carry a word past the plane's right edge: nothing of it is drawn,
    // neither in the rows below nor past the plane's end.
    mono_source(16, 12, 2, checker);
    for (int x : {512, 520, 640, 5003})
        for (int copy = 0; copy < 2; copy++) {
            fill_card(9);
            for (int k = 0; k < 4; k++) memset(dspbuf[k] + kPlaneBytes, 0xA5, kPlaneAlloc - kPlaneBytes);
            snapshot();
            if (copy) putcharcpy(x, 3, 16, 12, imgbuf, dspbuf, 4);
            else putcharand(x, 3, 16, 12, imgbuf, dspbuf, 4);
            for (int y = 0; y < 342; y++)
                for (int px = 0; px < 512; px++)
                    ASSERT_EQ(card(px, y), was(px, y)) << "x " << x << (copy ? " copy" : " and");
            for (int k = 0; k < 4; k++)
                for (int i = kPlaneBytes; i < kPlaneAlloc; i++) ASSERT_EQ(dspbuf[k][i], 0xA5);
        }
}

TEST_F(Prim, XorOfBlackChangesNothingOfWhiteInvertsTheRectangle) {
    fill_card(5);
    mono_source(21, 7, 3, [](int, int) { return false; });
    putmaskxor(11, 20, imgbuf);
    for (int y = 18; y < 30; y++)
        for (int x = 0; x < 40; x++) ASSERT_EQ(card(x, y), 5);
    mono_source(21, 7, 3, [](int, int) { return true; });
    putmaskxor(11, 20, imgbuf);
    for (int y = 18; y < 30; y++)
        for (int x = 0; x < 40; x++)
            ASSERT_EQ(card(x, y), x >= 11 && x < 32 && y >= 20 && y < 27 ? 10 : 5);
}

TEST_F(Prim, TransparentColourIconShowsTheCardAroundIt) {
    fill_card(2);
    for (int k = 0; k < 4; k++) memset(icnimgbuf[k], 0xFF, 128);   // white everywhere ...
    for (int y = 8; y < 24; y++)                                   // ... but a red square
        for (int k = 0; k < 4; k++)
            for (int b = 1; b < 3; b++) icnimgbuf[k][y * 4 + b] = k == 2 ? 0xFF : 0x00;
    nplane = 4;
    imgwidth = imgheight = 32;
    putimagetrn(37, 40, icnimgbuf);
    for (int y = 38; y < 76; y++)
        for (int x = 30; x < 75; x++) {
            const bool red = y >= 48 && y < 64 && x >= 45 && x < 61;
            ASSERT_EQ(card(x, y), red ? 4 : 2) << x << "," << y;
        }
}

TEST_F(Prim, GetImageIconRoundTrip) {
    for (int y = 0; y < 60; y++)
        for (int x = 0; x < 80; x++) set_card(x, y, (x * 3 + y) % 16);
    snapshot();
    getimageicon(13, 9, rimgbuf);
    fill_card(0);
    nplane = 4;
    putimagecpy(13, 9, 32, 32, rimgbuf);
    for (int y = 9; y < 41; y++)
        for (int x = 13; x < 45; x++) ASSERT_EQ(card(x, y), was(x, y));
}

TEST_F(Prim, ShapesCoverExactlyTheirInclusiveRectangles) {
    for (int lux = 0; lux < 20; lux++)
        for (int rlx = lux; rlx < lux + 20; rlx++) {
            fill_card(15);
            DrawBBlock(lux, 3, rlx, 5, dspbuf, 4);
            for (int y = 2; y < 7; y++)
                for (int x = 0; x < 48; x++)
                    ASSERT_EQ(card(x, y), y >= 3 && y <= 5 && x >= lux && x <= rlx ? 0 : 15)
                        << lux << "-" << rlx;
        }
}

TEST_F(Prim, WhiteBlockNarrowerThanFourIsTwoColumns) {
    fill_card(0);
    DrawWBlock(9, 4, 12, 8, dspbuf, 4);
    for (int x = 8; x < 15; x++) EXPECT_EQ(card(x, 6), x == 9 || x == 10 ? 15 : 0) << x;
    DrawWBlock(20, 4, 24, 8, dspbuf, 4);
    for (int x = 19; x < 27; x++) EXPECT_EQ(card(x, 6), x >= 20 && x <= 24 ? 15 : 0) << x;
}

TEST_F(Prim, ShapesAreLimitedToTheCard) {
    fill_card(15);
    DrawRECT(500, 330, 600, 400, dspbuf, 4);   // right and bottom edges fall outside
    EXPECT_EQ(card(500, 335), 0);
    EXPECT_EQ(card(511, 330), 0);
    EXPECT_EQ(card(0, 331), 15);   // nothing wrapped into the next row
    DrawBBlock(-5, -5, 3, 3, dspbuf, 4);
    EXPECT_EQ(card(0, 0), 0);
    EXPECT_EQ(card(4, 0), 15);
    ReverseVideo(-10, -10, 1, 1);
    EXPECT_EQ(card(0, 0), 15);
}

TEST_F(Prim, ShadowAndScrollBar) {
    fill_card(15);
    DrawShadow(10, 10, 50, 40, dspbuf, 4);
    EXPECT_EQ(card(30, 10), 0);    // outline
    EXPECT_EQ(card(30, 25), 15);   // inside
    EXPECT_EQ(card(51, 30), 0);    // shadow columns
    EXPECT_EQ(card(52, 30), 0);
    EXPECT_EQ(card(51, 11), 15);   // the shadow starts 2 below the top
    EXPECT_EQ(card(12, 42), 0);
    EXPECT_EQ(card(11, 42), 15);
    DrawScroll(100, 100, 200, 200, dspbuf, 4);
    EXPECT_EQ(card(184, 150), 0);   // the bar's column
    EXPECT_EQ(card(190, 115), 0);   // the row under the up arrow
    EXPECT_EQ(card(192, 102), 0);   // the up arrow's tip (row 1 of uparw: FEFF)
    EXPECT_EQ(card(191, 102), 15);
}

TEST_F(Prim, CursorBitmapsNeedOnePlanePictures) {
    fill_card(15);
    nplane = 4;
    putmark(20, 20, dspbuf, 4);
    EXPECT_EQ(card(20, 20), 15);
    nplane = 1;
    putmark(20, 20, dspbuf, 4);
    EXPECT_EQ(card(20, 20), 0);
    EXPECT_EQ(card(25, 25), 15);
    EXPECT_EQ(card(35, 25), 0);
}

TEST_F(Prim, LineWithoutGaps) {
    fill_card(15);
    DrawXY(10, 10, 200, 12, dspbuf, 4);
    for (int x = 10; x <= 200; x++) {
        bool black = false;
        for (int y = 9; y <= 12; y++) black |= card(x, y) == 0;
        ASSERT_TRUE(black) << x;
    }
    DrawXY(300, 50, 300, 50, dspbuf, 4);   // a point on one row draws nothing
    EXPECT_EQ(card(300, 50), 15);
    DrawXY(400, 60, 350, 60, dspbuf, 4);
    EXPECT_EQ(card(375, 60), 0);
}

TEST_F(Prim, ReverseVOnANarrowBuffer) {
    memset(bkgdbuf[0], 0x0F, 64);
    ReverseV(0, 0, 31, 1, bkgdbuf);   // stride 4, bytes 0 to 2 of rows 0 and 1
    EXPECT_EQ(lbytecnt, 4);
    const uint8_t want[] = {0xF0, 0xF0, 0xF0, 0x0F, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F};
    EXPECT_EQ(0, memcmp(bkgdbuf[0], want, sizeof want));
}

}   // namespace
