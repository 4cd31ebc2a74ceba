// png_test.cpp: the PNG writer's layouts read back, its refusals, and the reader's guards.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/png.h"
#include "tests/support/golden.h"
#include "tests/support/test_support.h"

namespace {

const uint8_t kFour[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

TEST(Png, EveryLayoutReadsBackAsWritten) {
    TempDir dir;
    // An odd width, so that a packed 4-bit row ends in half a byte.
    const int w = 5, h = 3;
    std::vector<uint8_t> indexes(w * h);
    for (int i = 0; i < w * h; i++) indexes[i] = uint8_t(i % 4);
    std::vector<uint8_t> rgb;
    for (uint8_t i : indexes) rgb.insert(rgb.end(), kFour[i], kFour[i] + 3);
    struct Case {
        const char* name;
        PngLayout layout;
        const std::vector<uint8_t>& pixels;
    };
    PngLayout packed{PngColour::palette, w, h, 4, kFour, 4};
    packed.compression = 9;
    packed.origin_x = 7;
    packed.origin_y = 0;
    packed.srgb = true;
    const Case cases[] = {{"rgb", {PngColour::rgb, w, h}, rgb},
                          {"palette8", {PngColour::palette, w, h, 8, kFour, 4}, indexes},
                          {"palette4", packed, indexes}};
    for (const Case& c : cases) {
        std::string error;
        ASSERT_TRUE(write_png_file(dir.file(c.name), c.layout, c.pixels.data(), error)) << error;
        int rw = 0, rh = 0;
        std::vector<uint8_t> back;
        ASSERT_TRUE(read_png_file(dir.file(c.name), PngRead::rgb, rw, rh, back, error)) << error;
        EXPECT_EQ(rw, w);
        EXPECT_EQ(rh, h);
        EXPECT_EQ(back, rgb) << c.name;
    }
    std::string error;
    std::vector<uint8_t> grey = {0, 50, 100, 150, 200, 250};
    ASSERT_TRUE(write_png_file(dir.file("grey"), {PngColour::grey, 3, 2}, grey.data(), error));
    int rw = 0, rh = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(read_png_file(dir.file("grey"), PngRead::grey, rw, rh, back, error));
    EXPECT_EQ(back, grey);
}

TEST(Png, RefusesWhatItCannotWriteOrRead) {
    TempDir dir;
    const uint8_t px[4] = {};
    std::string error;
    EXPECT_FALSE(write_png_file(dir.file("a"), {PngColour::rgb, 0, 1}, px, error));
    // More colours than four bits index.
    PngLayout many{PngColour::palette, 1, 1, 4, kFour, 17};
    EXPECT_FALSE(write_png_file(dir.file("a"), many, px, error));
    EXPECT_FALSE(write_png_file(dir.file("no/such/dir"), {PngColour::grey, 1, 1}, px, error));
    EXPECT_EQ(error, "cannot open");

    int w, h;
    std::vector<uint8_t> out;
    dir.write("text.png", "not a picture");
    EXPECT_FALSE(read_png_file(dir.file("text.png"), PngRead::rgb, w, h, out, error));
    EXPECT_FALSE(read_png_file(dir.file("missing.png"), PngRead::rgb, w, h, out, error));
    // A header that claims a picture too large to read is refused before anything is allocated.
    std::vector<uint8_t> big(size_t(kPngMaxSide + 1));
    ASSERT_TRUE(write_png_file(dir.file("wide.png"), {PngColour::grey, kPngMaxSide + 1, 1},
                               big.data(), error));
    EXPECT_FALSE(read_png_file(dir.file("wide.png"), PngRead::grey, w, h, out, error));
    EXPECT_EQ(error, "picture size out of range");
}

TEST(Golden, ADifferenceIsCountedAndDrawnInRed) {
    unsetenv("ROAMWAYS_UPDATE_GOLDEN");   // this test compares; it writes no golden
    TempDir dir;
    std::vector<uint8_t> golden(4 * 2 * 3, 0x55), shot = golden;
    shot[3 * 5] = 0xFF;   // pixel (1, 1)
    std::string error;
    ASSERT_TRUE(write_png_file(dir.file("g.png"), {PngColour::rgb, 4, 2}, golden.data(), error));
    ASSERT_TRUE(write_png_file(dir.file("shot.png"), {PngColour::rgb, 4, 2}, shot.data(), error));
    const GoldenPlace place{dir.path, dir.file("diff")};
    EXPECT_EQ(check_golden_shot(dir.file("g.png"), place, "g"), "");
    EXPECT_EQ(check_golden_shot(dir.file("shot.png"), place, "g"),
              "1 pixels differ from " + dir.file("g.png") + " (difference in " +
                  dir.file("diff/g.png") + ")");
    int w, h;
    std::vector<uint8_t> diff;
    ASSERT_TRUE(read_png_file(dir.file("diff/g.png"), PngRead::rgb, w, h, diff, error));
    EXPECT_EQ(diff[3 * 5], 0xFF);
    EXPECT_EQ(diff[3 * 5 + 1], 0);
    EXPECT_EQ(diff[0], 0x55 >> 2);   // the rest faded
}

}   // namespace
