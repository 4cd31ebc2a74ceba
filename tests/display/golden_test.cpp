// golden_test.cpp: cards drawn by the scripts of golden/*.draw with the bundled world's fonts
// and icons, compared pixel by pixel with golden/*.png (a person looked at each one). With
// ROAMWAYS_UPDATE_GOLDEN=1 the pictures are written instead; a failure writes the difference.
#include <cmath>
#include <fstream>
#include <sstream>

#include "display/font.h"
#include "display/pcx.h"
#include "display/video.h"
#include "tests/display/display_fixture.h"
#include "tests/support/golden.h"
#include "tools/drawcard/draw_ops.h"

namespace {

// The fixture pictures the scripts name as $FIX/...: made here from formulas by our encoder.
void make_fixtures(const TempDir& dir) {
    auto save = [&](const std::string& name, const std::vector<uint8_t>& b) {
        std::ofstream(dir.file(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    };
    // Sixteen colour bands crossed by rings.
    save("card16.pcx", pcx_bytes(make_image(480, 300,
                                            [](int x, int y) {
                                                const double r = std::hypot(x - 240.0, y - 150.0);
                                                return (x / 30 + (int(r) / 24) % 2 * 8) % 16;
                                            }),
                                 4, 16, 20));
    // A packed card of the colours the packed form has.
    std::vector<uint8_t> packed;
    std::string error;
    picture::encode_packed(make_image(512, 342,
                                      [](int x, int y) {
                                          static const int ok[] = {0,  2,  6,  7,  8, 9,
                                                                   10, 11, 12, 14, 15};
                                          return ok[((x + y) / 40 + (x / 64) * (y / 57)) % 11];
                                      }),
                           false, packed, error);
    save("packed.pcx", packed);
    // A transparent black-and-white picture: white discs on black.
    save("discs.pcx",
         pcx_bytes(make_image(240, 160,
                              [](int x, int y) {
                                  return std::hypot((x % 60) - 30.0, (y % 40) - 20.0) < 16 ? 15 : 0;
                              }),
                   1, 100, 90, true));
    // Small pictures for the primitives: a 16-colour tile and a black-and-white check.
    save("tile.pcx",
         pcx_bytes(make_image(29, 13, [](int x, int y) { return (x + 2 * y) % 16; }), 4));
    save("check.pcx",
         pcx_bytes(make_image(27, 11, [](int x, int y) { return (x / 3 + y / 3) % 2 ? 15 : 0; }),
                   1));
}

struct Golden : ::testing::TestWithParam<const char*> {
    TempDir fixtures;
    void SetUp() override {
        HostOptions o;
        o.headless = true;
        o.data_dir = ROAMWAYS_WORLD;
        ASSERT_TRUE(host_open(o));
        set_video(kModeVGA);
        draw_begin();
        draw_open_world();
        ASSERT_GT(Nfont, 2) << "the world's fonts are not built";
        make_fixtures(fixtures);
    }
    void TearDown() override {
        font_close();   // the world's fonts: the next test in this process opens its own
        host_close();
    }
};

TEST_P(Golden, MatchesItsPicture) {
    const std::string name = GetParam();
    std::ifstream in(std::string(DISPLAY_GOLDEN_DIR) + "/" + name + ".draw");
    ASSERT_TRUE(in) << name << ".draw";
    std::stringstream ss;
    ss << in.rdbuf();
    std::string script = ss.str();
    for (size_t at; (at = script.find("$FIX")) != std::string::npos;)
        script.replace(at, 4, fixtures.path);
    std::string error;
    ASSERT_TRUE(draw_script(script, error)) << error;
    EXPECT_EQ(check_golden_card(dspbuf, {DISPLAY_GOLDEN_DIR, DISPLAY_DIFF_DIR}, name), "");
}

INSTANTIATE_TEST_SUITE_P(Cards, Golden,
                         ::testing::Values("card16", "packed", "xor1", "primitives", "dissolve",
                                           "recolour", "text", "field", "icons"));

}   // namespace
