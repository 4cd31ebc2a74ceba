// startup_test.cpp: start-up and shutdown in their order, the low-memory refusal, the missing
// mouse, the scratch files, the sound fallback and debug mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/config.h"
#include "display/video.h"
#include "engine/startup.h"
#include "events/queue.h"
#include "host/host.h"
#include "stack/stacktab.h"
#include "tests/support/test_support.h"

// Each test starts the program as a process starts it: in a new process of its own, whichever
// tests ran before in this one.
namespace {

const char* const kPlain[] = {"roamways"};

std::vector<std::string> steps_from(const std::string& first) {
    std::vector<std::string> out;
    bool on = false;
    for (const auto& s : startup_steps) {
        if (s == first) on = true;
        if (on) out.push_back(s);
    }
    return out;
}

TEST(Startup, RunsItsStepsInOrderAndShutsDownInOrder) {
    in_new_process([&] {
        TempDir dir;
        link_world(dir);
        dir.write("roamways.cfg", " VGA MICRO-SOFT NONE NONE");
        open_headless(dir);
        EXPECT_EQ(roamways_run(1, kPlain), 0);
        std::vector<std::string> expected = {
            "memory", "configuration", "tables", "switches", "sound index", "sound", "video",
            "keyboard", "mouse", "arena", "stack table", "fonts", "vocabulary", "first card", "game",
            "main loop", "shutdown", "mouse off", "keyboard off", "video off"};
        EXPECT_EQ(startup_steps, expected);
        EXPECT_NE(ctrl_break, 0);   // the used-up event script stopped the loop as Ctrl-Break does
        host_close();
    });
}

TEST(Startup, RefusesToStartWithTooLittleMemory) {
    in_new_process([&] {
        setenv("ROAMWAYS_FAR_MEMORY", "300000", 1);
        TempDir dir;
        open_headless(dir);
        testing::internal::CaptureStderr();
        EXPECT_EQ(roamways_run(1, kPlain), 4);
        std::string out = testing::internal::GetCapturedStderr();
        EXPECT_NE(out.find("\aSorry, but you really don't have enough\nRAM memory to run me\n"), std::string::npos);
        EXPECT_NE(out.find("Try freeing up some: you need 15640 more bytes (15 KB)\n\n"), std::string::npos);
        EXPECT_EQ(startup_steps, std::vector<std::string>{"memory"});
        EXPECT_FALSE(dir.exists("script"));   // nothing is opened or installed
        EXPECT_GE(host_ms(), 4000u);
        host_close();
    });
}

TEST(Startup, OneByteMoreThanTheLeastIsEnough) {
    in_new_process([&] {
        setenv("ROAMWAYS_FAR_MEMORY", "300001", 1);
        TempDir dir;
        link_world(dir);
        open_headless(dir);
        EXPECT_EQ(roamways_run(1, kPlain), 0);
        EXPECT_EQ(steps_from("main loop").front(), "main loop");
        host_close();
    });
}

TEST(Startup, WithoutAMouseStopsAfterTheKeyboardAndSaysSoLast) {
    in_new_process([&] {
        setenv("ROAMWAYS_NO_MOUSE", "1", 1);
        TempDir dir;
        open_headless(dir);
        testing::internal::CaptureStderr();
        roamways_run(1, kPlain);
        std::string out = testing::internal::GetCapturedStderr();
        std::vector<std::string> expected = {"mouse", "shutdown", "mouse off", "keyboard off", "video off"};
        EXPECT_EQ(steps_from("mouse"), expected);
        ASSERT_GE(out.size(), 28u);
        EXPECT_EQ(out.substr(out.size() - 28), "Mouse Driver Not Installed.\n");
        host_close();
    });
}

size_t open_descriptors() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// The fuzz targets and the soak test start the program again and again in one process: a run
// may keep what it took once (fixed tables), never take more each time.
TEST(Startup, ARunAgainInTheSameProcessHoldsNoMoreFilesOrFarMemory) {
    // What the first run keeps counts as taken at the second's memory check: room for both.
    setenv("ROAMWAYS_FAR_MEMORY", "10000000", 1);
    TempDir dir;
    link_world(dir);
    auto run = [&] {
        open_headless(dir);
        ctrl_break = 0;
        hkstart = 0;   // a new program reads the function index and `start` again
        EXPECT_EQ(roamways_run(1, kPlain), 0);
        host_close();
    };
    run();
    const size_t files = open_descriptors();
    const long far_free = host_farcoreleft();
    run();
    EXPECT_EQ(open_descriptors(), files);
    EXPECT_EQ(host_farcoreleft(), far_free);
}

TEST(Startup, ShutdownDeletesTheScratchFiles) {
    in_new_process([&] {
        TempDir dir;
        dir.write("SCREEN.TMP", "menu");
        dir.write("TextRsc1.tmp", "text");
        open_headless(dir);
        roamways_run(1, kPlain);
        EXPECT_FALSE(dir.exists("script"));
        EXPECT_FALSE(dir.exists("SCREEN.TMP"));
        EXPECT_FALSE(dir.exists("TextRsc1.tmp"));
        host_close();
    });
}

TEST(Startup, SoundCardConfiguredButAbsentFallsBackToTheSpeaker) {
    in_new_process([&] {
        TempDir dir;
        dir.write("roamways.cfg", " VGA MICRO-SOFT SOUND-BLASTER NONE");
        open_headless(dir);
        roamways_run(1, kPlain);
        EXPECT_EQ(sound_blaster, 0);
        EXPECT_EQ(ibmsprk, 1);
        host_close();
    });
}

TEST(Startup, UnknownVideoWordFallsBackToVga) {
    in_new_process([&] {
        TempDir dir;
        dir.write("roamways.cfg", " CGA MICRO-SOFT");
        open_headless(dir);
        roamways_run(1, kPlain);
        EXPECT_EQ(current_mode, kModeVGA);
        EXPECT_EQ(host_bios_get_mode(), kModeText);   // and the mode found at start is back
        host_close();
    });
}

struct DebugCase {
    std::vector<const char*> argv;
    int debug;
};
class StartupDebug : public ::testing::TestWithParam<DebugCase> {};

TEST_P(StartupDebug, OnlyTheFirstArgumentTurnsDebugModeOn) {
    in_new_process([&] {
        TempDir dir;
        open_headless(dir);
        roamways_run(int(GetParam().argv.size()), GetParam().argv.data());
        EXPECT_EQ(debugMode, GetParam().debug);
        host_close();
    });
}

INSTANTIATE_TEST_SUITE_P(Arguments, StartupDebug,
                         ::testing::Values(DebugCase{{"roamways", "!"}, 1}, DebugCase{{"roamways", "!x"}, 1},
                                           DebugCase{{"roamways", "x", "!"}, 0}, DebugCase{{"roamways"}, 0}));

}  // namespace
