// screen_test.cpp: the screen helpers: saved-screen stack, boxes, clearing, attributes, clipping.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "setup/screen.h"

namespace {

std::string row_text(int row, int col, int len) {
    std::string s;
    for (int c = col; c < col + len; c++) s += static_cast<char>(scrchar(row, c));
    return s;
}

TEST(ScreenStack, PushHoldsTenCopiesAndPopRestoresThem) {
    scrreset();
    for (int i = 0; i < kSavedScreens; i++) {
        scrputs(std::to_string(i).c_str(), kAttrBright, 0, 0);
        EXPECT_EQ(scrpush(), kScrOk);
    }
    EXPECT_EQ(bufidx, kSavedScreens - 1);
    scrputs("X", kAttrBright, 0, 0);
    EXPECT_EQ(scrpush(), kScrStackFull);

    EXPECT_EQ(scrpop(0), kScrOk);   // keeps the copy
    EXPECT_EQ(scrchar(0, 0), '9');
    scrputs("X", kAttrBright, 0, 0);
    EXPECT_EQ(scrpop(1), kScrOk);
    EXPECT_EQ(scrchar(0, 0), '9');
    for (int i = kSavedScreens - 2; i >= 0; i--) {
        EXPECT_EQ(scrpop(1), kScrOk);
        EXPECT_EQ(scrchar(0, 0), '0' + i);
    }
    EXPECT_EQ(bufidx, -1);
    EXPECT_EQ(scrpop(1), kScrStackEmpty);
}

TEST(ScreenBox, EachStyleDrawsItsCharactersAndKeepsAttributes) {
    struct Case { int style; unsigned char ul, ur, ll, lr, h, v; };
    const Case cases[] = {
        {kBoxSingle, 0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3},
        {kBoxDouble, 0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA},
        {kBoxDoubleHorizontal, 0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3},
        {kBoxDoubleVertical, 0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.style);
        scrreset();
        scrputattr(0x1E, 2, 3, 6, 10);
        scrputbox(2, 3, 6, 10, k.style);
        EXPECT_EQ(scrchar(2, 3), k.ul);
        EXPECT_EQ(scrchar(2, 10), k.ur);
        EXPECT_EQ(scrchar(6, 3), k.ll);
        EXPECT_EQ(scrchar(6, 10), k.lr);
        for (int c = 4; c < 10; c++) {
            EXPECT_EQ(scrchar(2, c), k.h);
            EXPECT_EQ(scrchar(6, c), k.h);
        }
        for (int r = 3; r < 6; r++) {
            EXPECT_EQ(scrchar(r, 3), k.v);
            EXPECT_EQ(scrchar(r, 10), k.v);
            EXPECT_EQ(scrchar(r, 4), ' ');   // inside untouched
        }
        EXPECT_EQ(scrattr(2, 3), 0x1E);
        EXPECT_EQ(scrattr(6, 10), 0x1E);
    }
}

TEST(ScreenCells, ClearAndAttributeTouchOnlyTheirRectangle) {
    scrreset();
    for (int r = 0; r < kTextRows; r++)
        scrputs(std::string(kTextCols, '#').c_str(), 0x4F, r, 0);
    scrputattr(0x70, 3, 5, 4, 8);
    scrclear(1, 1, 2, 6);
    EXPECT_EQ(scrchar(1, 1), ' ');
    EXPECT_EQ(scrattr(2, 6), kAttrNormal);
    EXPECT_EQ(scrchar(0, 1), '#');
    EXPECT_EQ(scrchar(1, 7), '#');
    EXPECT_EQ(scrchar(3, 5), '#');   // scrputattr keeps characters
    EXPECT_EQ(scrattr(3, 5), 0x70);
    EXPECT_EQ(scrattr(4, 8), 0x70);
    EXPECT_EQ(scrattr(4, 9), 0x4F);
    EXPECT_EQ(scrattr(5, 5), 0x4F);
}

TEST(ScreenCells, WritesOffTheScreenAreDroppedNotWrapped) {
    scrreset();
    scrputs("ABCDEF", kAttrBright, 3, 77);
    EXPECT_EQ(row_text(3, 77, 3), "ABC");
    EXPECT_EQ(scrchar(4, 0), ' ');   // no wrap into the next row
    scrputs("XY", kAttrBright, -1, 0);
    scrputs("XY", kAttrBright, 24, -1);
    EXPECT_EQ(scrchar(24, 0), 'Y');
    scrputs("Z", kAttrBright, 25, 0);
    scrputbox(-3, -3, 30, 90, kBoxDouble);
    scrputbox(20, 70, 24, 79, 7);   // no such style
    EXPECT_EQ(scrchar(20, 70), ' ');
    scrclear(20, 70, 40, 100);
    scrputattr(0x70, -5, -5, 40, 100);
    EXPECT_EQ(scrattr(0, 0), 0x70);
    EXPECT_EQ(scrattr(24, 79), 0x70);
    scrsetcur(30, 0, 0);   // refused, the cursor stays
    EXPECT_EQ(cursor_row, 0);
    scrsetcur(23, 0, 0);
    EXPECT_EQ(cursor_row, 23);
}

}  // namespace
