// text_test.cpp: the messages the system prints onto the graphics screens, scrolled at the
// bottom as the BIOS teletype scrolled them.
#include <gtest/gtest.h>

#include <string>

#include "display/video.h"
#include "host/backend.h"
#include "host/host.h"
#include "tests/support/test_support.h"

namespace {

constexpr int kCellH = 16;

// The byte of scan line `line`, column `col` of the screen (Hercules: its interleaved page;
// otherwise plane p).
uint8_t screen_byte(unsigned mode, int p, int line, int col) {
    if (mode == 6) return host_herc_page()[size_t(line & 3) * 0x2000 + size_t(line >> 2) * 90 + col];
    return host_plane(p)[size_t(line) * 80 + col];
}

// Lines past the bottom scroll the screen up: the last lines printed stay, one a row, every
// row's other cells blank, the row under them empty; in the planar modes all four planes
// hold the white glyphs.
TEST(HostText, MessagesPastTheBottomScrollTheScreenUp) {
    struct Case {
        unsigned mode;
        int rows, cols;
    } cases[] = {{0x12, 30, 80}, {0x10, 21, 80}, {6, 21, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TempDir dir;
        open_headless(dir);
        set_video(c.mode);
        host_text_home();
        const int lines = c.rows + 3;
        for (int i = 0; i < lines; ++i) host_puts_screen((std::string(1, char('A' + i)) + "\n").c_str());
        const int planes = c.mode == 6 ? 1 : 4;
        for (int row = 0; row < c.rows; ++row) {
            const int line = lines - (c.rows - 1) + row;   // printed on this row; past the end: none
            const uint8_t* glyph = host_glyph(row < c.rows - 1 ? char('A' + line) : ' ');
            int wrong = 0;
            for (int y = 0; y < kCellH; ++y)
                for (int p = 0; p < planes; ++p) {
                    wrong += screen_byte(c.mode, p, row * kCellH + y, 0) != (row < c.rows - 1 ? glyph[y] : 0);
                    for (int col = 1; col < c.cols; ++col) wrong += screen_byte(c.mode, p, row * kCellH + y, col) != 0;
                }
            EXPECT_EQ(wrong, 0) << "row " << row;
        }
        host_close();
    }
}

}  // namespace
