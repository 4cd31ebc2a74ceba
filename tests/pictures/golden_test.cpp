// golden_test.cpp: the contact sheets of the title screen and of the board, drawn with the
// game's own routines from the built world, compared pixel by pixel with golden pictures a
// person has looked at. They pin how the pictures lie together on the card: the transparent
// ones (Tin-Tok, the traveller) over what is under them, the tiles on the board's squares, the
// banner under the board. ROAMWAYS_UPDATE_GOLDEN=1 writes the pictures instead.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "display/video.h"
#include "host/host.h"
#include "tests/support/golden.h"
#include "tools/drawcard/draw_ops.h"

namespace {

struct PictureSheet : ::testing::TestWithParam<const char*> {
    void SetUp() override {
        HostOptions o;
        o.headless = true;
        o.data_dir = ROAMWAYS_WORLD;
        ASSERT_TRUE(host_open(o));
        set_video(kModeVGA);
        draw_begin();
        draw_open_world();
    }
    void TearDown() override { host_close(); }
};

TEST_P(PictureSheet, MatchesItsGolden) {
    const std::string name = GetParam();
    std::ifstream in(std::string(SHEETS_DIR) + "/" + name + ".draw");
    ASSERT_TRUE(in) << name << ".draw";
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    ASSERT_TRUE(draw_script(ss.str(), error)) << error;
    EXPECT_EQ(check_golden_card(dspbuf, {PICTURES_GOLDEN_DIR, PICTURES_DIFF_DIR}, name), "");
}

INSTANTIATE_TEST_SUITE_P(Sheets, PictureSheet, ::testing::Values("title", "board", "prompt"));

}  // namespace
