// video_test.cpp: the card planes transferred to the screen of each mode at the card's origin.
#include <gtest/gtest.h>

#include <cstring>

#include "display/video.h"
#include "host/backend.h"
#include "host/presenter.h"
#include "tests/support/test_support.h"

namespace {

uint32_t at(const Picture& p, int x, int y) { return p.pixels[size_t(y) * p.width + x]; }

class Video : public ::testing::Test {
protected:
    void SetUp() override {
        open_headless(dir);
        ASSERT_TRUE(GraphAlloc());
        for (uint8_t* p : dspbuf) std::memset(p, 0, kPlaneAlloc);
    }
    void TearDown() override { host_close(); }
    // Card pixel (x, y) in colour `index`.
    static void card_pixel(int x, int y, int index) {
        for (int k = 0; k < 4; ++k) {
            uint8_t& b = dspbuf[k][y * kPlaneRowBytes + x / 8];
            if (index & (1 << k)) b |= uint8_t(0x80 >> (x & 7)); else b &= uint8_t(~(0x80 >> (x & 7)));
        }
    }
    TempDir dir;
};

TEST_F(Video, CardLandsAtTheOriginOfEachMode) {
    struct { unsigned mode; int ox, oy; } cases[] = {{0x12, 64, 68}, {0x10, 64, 6}, {0x11, 64, 68}, {6, 0, 0}};
    for (const auto& c : cases) {
        set_video(c.mode);
        EXPECT_EQ(mouse_origin_x, c.ox);
        EXPECT_EQ(mouse_origin_y, c.oy);
        card_pixel(0, 0, 15);
        card_pixel(511, 341, 15);
        card_pixel(1, 0, 0);
        memblt1(0, kCardHeight);
        Picture p = present_native();
        EXPECT_EQ(at(p, c.ox, c.oy), 0xFFFFFFu & (c.mode == 6 ? 0xF0F0F0u : 0xFFFFFFu)) << c.mode;
        EXPECT_EQ(at(p, c.ox + 511, c.oy + 341), at(p, c.ox, c.oy)) << c.mode;
        EXPECT_EQ(at(p, c.ox + 1, c.oy), 0u) << c.mode;
    }
}

TEST_F(Video, RowsUpToButNotIncludingTheEnd) {
    set_video(0x12);
    for (int y = 0; y < kCardHeight; ++y) card_pixel(5, y, 15);
    memblt1(10, 10);
    EXPECT_EQ(at(present_native(), 64 + 5, 68 + 10), 0u);   // an empty range shows nothing
    memblt1(10, 12);
    Picture p = present_native();
    EXPECT_EQ(at(p, 64 + 5, 68 + 9), 0u);
    EXPECT_NE(at(p, 64 + 5, 68 + 10), 0u);
    EXPECT_NE(at(p, 64 + 5, 68 + 11), 0u);
    EXPECT_EQ(at(p, 64 + 5, 68 + 12), 0u);
}

TEST_F(Video, FrozenTransfersLeaveTheScreenAlone) {
    set_video(0x12);
    card_pixel(0, 0, 15);
    gFreeze = 1;
    memblt1(0, kCardHeight);
    memblt2();
    EXPECT_EQ(at(present_native(), 64, 68), 0u);
    EXPECT_EQ(dspbuf[0][0] & 0x80, 0x80);   // the planes are still drawn into
    gFreeze = 0;
    memblt1(0, 1);
    EXPECT_EQ(at(present_native(), 64, 68), 0xFFFFFFu);
}

TEST_F(Video, PicturePlanesGoToTheScreenWithMemblt2) {
    set_video(0x12);
    for (uint8_t* p : imgbuf) std::memset(p, 0, kPlaneAlloc);
    imgbuf[2][0] = 0x80;   // colour 4
    memblt2();
    EXPECT_EQ(at(present_native(), 64, 68), 0xAA0000u);
}

TEST_F(Video, HerculesLightsEveryColourButBlack) {
    set_video(6);
    card_pixel(0, 0, 8);
    card_pixel(1, 0, 1);
    card_pixel(2, 0, 0);
    memblt1(0, 1);
    Picture p = present_native();
    EXPECT_NE(at(p, 0, 0), 0u);
    EXPECT_NE(at(p, 1, 0), 0u);
    EXPECT_EQ(at(p, 2, 0), 0u);
    EXPECT_EQ(dspbuf[0][0], 0x40);   // plane 0 as it was
    set_screen(1);
    setPCol(0, 0x3F);
    EXPECT_EQ(at(present_native(), 300, 345), 0u);   // no effect on Hercules
}

TEST_F(Video, ScreenBackgroundPattern) {
    set_video(0x12);
    set_screen(1);
    Picture p = present_native();
    EXPECT_EQ(at(p, 0, 0), 0x0000AAu);   // alternate pixels in colour 1 and black
    EXPECT_EQ(at(p, 1, 0), 0u);
    set_screen(0);
    EXPECT_EQ(at(present_native(), 0, 0), 0u);
}

}  // namespace
