// reduce_test.cpp: picreduce turns a rendering at N times the size into flat 16-colour pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/picreduce/reduce.h"

namespace {

using picreduce::Options;

// A rendering of w x h pixels at scale s, every sample from `colour(x, y)` at sample precision.
template <class F>
atlas::RgbaImage rendering(int w, int h, int s, F colour) {
    atlas::RgbaImage img;
    img.width = w * s;
    img.height = h * s;
    img.pixels.resize(size_t(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::array<uint8_t, 4> c = colour(x, y);
            std::copy(c.begin(), c.end(), &img.pixels[(size_t(y) * img.width + x) * 4]);
        }
    return img;
}

atlas::IndexedImage reduced(const atlas::RgbaImage& in, const Options& o = {}) {
    atlas::IndexedImage out;
    std::string error;
    EXPECT_TRUE(picreduce::reduce(in, o, out, error)) << error;
    return out;
}

TEST(PicReduce, AntiAliasedEdgesLeaveNoFringe) {
    // A yellow disc with a black rim on white, its edges blended: the blend samples must not leave brown,
    // grey or olive pixels; only the three drawn colours remain.
    auto in = rendering(16, 16, 4, [](int x, int y) -> std::array<uint8_t, 4> {
        const double d = std::hypot(x - 32.0, y - 32.0);
        auto mix = [](double t, int a, int b) { return uint8_t(a + (b - a) * std::clamp(t, 0.0, 1.0)); };
        // as a renderer blends: one sample of mixed colour at each edge
        if (d < 26) { const double t = d - 17; return {mix(t, 255, 0), mix(t, 255, 0), 0, 255}; }
        const double t = d - 26;
        return {mix(t, 0, 255), mix(t, 0, 255), mix(t, 0, 255), 255};
    });
    const atlas::IndexedImage out = reduced(in);
    for (uint8_t p : out.pixels) EXPECT_TRUE(p == 0 || p == 14 || p == 15) << int(p);
    EXPECT_EQ(out.at(8, 8), 14);
    EXPECT_EQ(out.at(0, 0), 15);
}

TEST(PicReduce, MajorityOfSamplesTiesToTheLowerIndexAndSeeThroughIsBackground) {
    // Left half of each 2 x 2 pixel black, right half light cyan: a tie, so black (0) wins.
    auto tie = rendering(3, 1, 2, [](int x, int) -> std::array<uint8_t, 4> {
        return x % 2 ? std::array<uint8_t, 4>{85, 255, 255, 255} : std::array<uint8_t, 4>{0, 0, 0, 255};
    });
    EXPECT_EQ(reduced(tie, {.scale = 2}).pixels, (std::vector<uint8_t>{0, 0, 0}));
    // Red samples at alpha 100 count as the background; at alpha 200 they are red over it.
    for (const auto& [alpha, background, want] : {std::tuple{100, 15, 15}, {100, 1, 1}, {200, 15, 12}}) {
        auto in = rendering(1, 1, 1, [a = alpha](int, int) -> std::array<uint8_t, 4> {
            return {255, 0, 0, uint8_t(a)};
        });
        EXPECT_EQ(reduced(in, {.scale = 1, .background = background}).at(0, 0), want)
            << "alpha " << alpha << " over " << background;
    }
}

TEST(PicReduce, ColoursAreMatchedAsTheGameShowsThem) {
    struct Case { uint8_t r, g, b; int game, standard; };
    const Case cases[] = {
        {0x00, 0xAA, 0x55, 2, 2},    // the game's sea green; the standard palette has no such colour
        {0xFF, 0xAA, 0xFF, 13, 13},  // the game's pink
        {0xFF, 0x00, 0x00, 12, 4},   // the game's bright red; against the standard one, dark red
        {0xFF, 0xFF, 0x00, 14, 14},
        {0x55, 0x55, 0xFF, 9, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picreduce::nearest(picreduce::game_palette(), {c.r, c.g, c.b}), c.game);
        EXPECT_EQ(picreduce::nearest(picreduce::standard_palette(), {c.r, c.g, c.b}), c.standard);
    }
}

TEST(PicReduce, RefusesASizeThatIsNotAMultipleOfTheScale) {
    atlas::RgbaImage in;
    in.width = 10;
    in.height = 8;
    in.pixels.assign(10 * 8 * 4, 255);
    atlas::IndexedImage out;
    std::string error;
    EXPECT_FALSE(picreduce::reduce(in, {.scale = 4}, out, error));
    EXPECT_NE(error.find("not a multiple of the scale 4"), std::string::npos) << error;
}

}  // namespace
