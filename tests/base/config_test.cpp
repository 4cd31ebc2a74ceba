// config_test.cpp: reading roamways.cfg and roamways.swi, short, long and missing.
#include <gtest/gtest.h>

#include <cstring>

#include "base/config.h"
#include "tests/support/test_support.h"

namespace {

TEST(Config, ReadsFourWordsAndChoosesTheSoundDevice) {
    struct { const char* text; int words; const char* w[4]; int blaster, speaker; } cases[] = {
        {" VGA MICRO-SOFT SOUND-BLASTER NONE", 4, {"VGA", "MICRO-SOFT", "SOUND-BLASTER", "NONE"}, 1, 0},
        {" EGA LOGITECH IBM NONE", 4, {"EGA", "LOGITECH", "IBM", "NONE"}, 0, 1},
        {" HERC MICRO-SOFT NONE", 3, {"HERC", "MICRO-SOFT", "NONE", ""}, 0, 0},
        {"vga micro-soft sound-blaster", 3, {"vga", "micro-soft", "sound-blaster", ""}, 0, 0},
        {"", 0, {"", "", "", ""}, 0, 0},
        // Words longer than 15 characters are cut to their buffers.
        {"ABCDEFGHIJKLMNOPQRST MOUSEMOUSEMOUSEMOUSE", 2, {"ABCDEFGHIJKLMNO", "MOUSEMOUSEMOUSE", "", ""}, 0, 0},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("roamways.cfg", c.text);
        open_headless(dir);
        EXPECT_EQ(read_config(), c.words) << c.text;
        EXPECT_STREQ(vmode, c.w[0]);
        EXPECT_STREQ(mouse_type, c.w[1]);
        EXPECT_STREQ(sound_type, c.w[2]);
        EXPECT_STREQ(printer_type, c.w[3]);
        EXPECT_EQ(sound_blaster, c.blaster) << c.text;
        EXPECT_EQ(ibmsprk, c.speaker) << c.text;
        host_close();
    }
}

TEST(Config, MissingFileLeavesEveryWordEmpty) {
    TempDir dir;
    open_headless(dir);
    EXPECT_EQ(read_config(), 0);
    EXPECT_STREQ(vmode, "");
    EXPECT_EQ(config_video_mode(vmode), 0u);
    host_close();
}

TEST(Config, VideoWords) {
    EXPECT_EQ(config_video_mode("VGA"), 0x12u);
    EXPECT_EQ(config_video_mode("EGA"), 0x10u);
    EXPECT_EQ(config_video_mode("MCGA"), 0x11u);
    EXPECT_EQ(config_video_mode("HERC"), 6u);
    EXPECT_EQ(config_video_mode("vga"), 0u);
}

TEST(Config, SwitchesGoByOrderNotByLabel) {
    TempDir dir;
    dir.write("roamways.swi",
              "st 1\nbb 0\nA_LABEL_MUCH_LONGER_THAN_NINETEEN 5\nbf 0\ncd 0\nbg -1\ncb 0\n");
    open_headless(dir);
    set_up_flag();
    EXPECT_EQ(chk_showcbscript(), 1);
    EXPECT_EQ(chk_showbbscript(), 0);
    EXPECT_EQ(chk_showcfscript(), 5);
    EXPECT_EQ(chk_showbfscript(), 0);
    EXPECT_EQ(chk_showbgscript(), -1);
    EXPECT_EQ(chk_showstscript(), 0);
    host_close();
}

TEST(Config, MissingSwitchesFileLeavesAllOff) {
    TempDir dir;
    open_headless(dir);
    set_up_flag();
    EXPECT_EQ(chk_showcbscript() | chk_showstscript() | chk_showcdscript(), 0);
    host_close();
}

}  // namespace
