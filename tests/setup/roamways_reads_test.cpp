// roamways_reads_test.cpp: the file the set-up program writes is read by roamways' start-up as the
// configuration chosen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/config.h"
#include "tests/support/test_support.h"

namespace {

TEST(SetupAndRoamways, StartUpReadsTheWordsChosen) {
    struct Case { const char* args; int words; const char* w[4]; int blaster, speaker; };
    const Case cases[] = {
        {"--video VGA --mouse MICRO-SOFT --sound SOUND-BLASTER", 4,
         {"VGA", "MICRO-SOFT", "SOUND-BLASTER", "NONE"}, 1, 0},
        {"--video EGA --mouse LOGITECH --sound IBM", 4, {"EGA", "LOGITECH", "IBM", "NONE"}, 0, 1},
        // The empty sound row: the printer word is read as the sound device, and none is chosen.
        {"--video EGA --mouse MICRO-SOFT --sound NONE", 3, {"EGA", "MICRO-SOFT", "NONE", ""}, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.args);
        TempDir dir;
        std::string cmd = std::string(SETUP_BIN) + " --dir " + dir.path + " " + k.args;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        open_headless(dir);
        EXPECT_EQ(read_config(), k.words);
        EXPECT_STREQ(vmode, k.w[0]);
        EXPECT_STREQ(mouse_type, k.w[1]);
        EXPECT_STREQ(sound_type, k.w[2]);
        EXPECT_STREQ(printer_type, k.w[3]);
        EXPECT_EQ(sound_blaster, k.blaster);
        EXPECT_EQ(ibmsprk, k.speaker);
        host_close();
    }
}

}  // namespace
