// window_prefs_test.cpp: window.conf read back as written, and a file that does not read as
// one ignored with a line on stderr.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/sdl/window_prefs.h"
#include "tests/support/test_support.h"

namespace {

TEST(WindowPrefs, KeptAndCorruptFilesIgnored) {
    TempDir home;
    setenv("XDG_CONFIG_HOME", home.path.c_str(), 1);
    open_headless(home);
    EXPECT_EQ(read_window_prefs().scale, 0);   // none yet
    write_window_prefs({3, true});
    WindowPrefs p = read_window_prefs();
    EXPECT_EQ(p.scale, 3);
    EXPECT_TRUE(p.fullscreen);
    for (const char* text : {"scale 99\n", "scale two\n", "fullscreen 1 2\n", "\x01\x02garbage"}) {
        home.write("roamways/window.conf", text);
        testing::internal::CaptureStderr();
        p = read_window_prefs();
        EXPECT_EQ(p.scale, 0) << text;
        EXPECT_FALSE(p.fullscreen) << text;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("window.conf:1: not"), std::string::npos) << text;
    }
    host_close();
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
