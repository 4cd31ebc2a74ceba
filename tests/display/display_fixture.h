// display_fixture.h: the display tests' common ground: a headless host over a temporary data
// directory, the plane buffers, reading and setting pixels, and pictures made in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "tools/lib/picture_encode.h"

struct DisplayTest : ::testing::Test {
    TempDir dir;
    void SetUp() override;
    void TearDown() override;

    // Pixel colour of the card (display planes).
    static int card(int x, int y);
    static void set_card(int x, int y, int colour);
    static void fill_card(int colour);
    // A file of the data directory with these bytes; its path.
    std::string put(const std::string& name, const std::vector<uint8_t>& bytes) const;
};

// A picture whose pixel (x, y) is f(x, y).
template <class F>
picture::Image make_image(int w, int h, F f) {
    picture::Image im{w, h, std::vector<uint8_t>(size_t(w) * size_t(h))};
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) im.pixels[size_t(y) * w + x] = uint8_t(f(x, y));
    return im;
}

std::vector<uint8_t> pcx_bytes(const picture::Image& im, int planes, int x = 0, int y = 0,
                               bool transparent = false);

// A 'FONT' resource of fixed-pitch box glyphs: every printable character is a solid box of
// `box` columns and `height` rows advancing `advance` pixels; the space advances too.
std::vector<uint8_t> box_font(int height, int box, int advance);
// A font file holding these (id, resource) pairs.
std::vector<uint8_t> font_file(const std::vector<std::pair<int, std::vector<uint8_t>>>& fonts);
