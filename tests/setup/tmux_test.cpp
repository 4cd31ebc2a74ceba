// tmux_test.cpp: the set-up program in a real terminal (tmux of a fixed size): the keys a person
// presses, the file written, the screens' frame, title and bar, and the terminal given back.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tests/setup/tmux_session.h"

namespace {

constexpr const char* kIntro = "This program will allow you setup the";
constexpr const char* kVideo = "VGA - 640 X 480, 16 colors";
constexpr const char* kMouse = "MICROSOFT COMPATIBLE MOUSE";
constexpr const char* kSound = "IBM internal speaker";
constexpr int kBlack = 0, kWhite = 7;

struct SetupTerminal : ::testing::Test {
    TmuxRun run;
    void start(int cols = 80, int rows = 25, const std::string& term = "screen",
               const std::string& locale = "C.UTF-8") {
        ASSERT_TRUE(tmux_start(run, SETUP_BIN, cols, rows, term, locale));
    }
    void TearDown() override { tmux_stop(run); }

    // Waits for a screen, then presses keys on it.
    void on(const char* text, const std::string& keys) {
        ASSERT_TRUE(tmux_wait_text(run, text)) << "no screen with: " << text;
        tmux_keys(run, keys);
    }
    // Waits for the end and checks the terminal came back as it was.
    void expect_finished(int status) {
        ASSERT_TRUE(tmux_wait_finished(run));
        EXPECT_EQ(std::stoi(run_file(run, "setup.rc")), status);
        EXPECT_EQ(run_file(run, "stty.after"), run_file(run, "stty.before"));
        TmuxScreen s = tmux_capture(run);
        EXPECT_EQ(screen_text(s, 0, 0, 12), "BEFORE-SETUP");   // the screen from before is back
        EXPECT_FALSE(screen_contains(s, "ROAM WAYS SETUP"));
    }
    std::string config() { return run_file(run, "roamways.cfg"); }
};

bool highlighted(const TmuxScreen& s, int row, int first, int last) {
    if (row >= static_cast<int>(s.size()) || static_cast<int>(s[row].size()) <= last) return false;
    for (int c = first; c <= last; c++) {
        const TmuxCell& cell = s[row][c];
        if (cell.fg != kBlack || cell.bg != kWhite) return false;
    }
    return s[row][first - 1].bg != kWhite && s[row][last + 1].bg != kWhite;
}

TEST_F(SetupTerminal, EnterOnEveryScreenWritesTheFirstChoices) {
    start();
    TmuxScreen s;
    ASSERT_TRUE(tmux_wait_text(run, kIntro, &s));
    EXPECT_EQ(screen_text(s, 0, 0, 32), "╔" + std::string() + [] {
        std::string line;
        for (int i = 0; i < 31; i++) line += "═";
        return line;
    }());
    EXPECT_EQ(screen_text(s, 0, 32, 17), " ROAM WAYS SETUP ");
    EXPECT_EQ(screen_text(s, 0, 79, 1), "╗");
    EXPECT_EQ(screen_text(s, 24, 0, 1), "╚");
    EXPECT_EQ(screen_text(s, 24, 79, 1), "╝");
    EXPECT_EQ(screen_text(s, 7, 18, 1), "╔");
    EXPECT_EQ(screen_text(s, 15, 64, 1), "╝");
    EXPECT_EQ(screen_text(s, 13, 20, 43), "Press Enter to continue, press ESC to Abort");
    EXPECT_TRUE(s[0][32].bold);   // the title is bright white

    tmux_keys(run, "Enter");
    ASSERT_TRUE(tmux_wait_text(run, kVideo, &s));
    EXPECT_EQ(screen_text(s, 10, 26, 28), " VGA - 640 X 480, 16 colors ");
    EXPECT_TRUE(highlighted(s, 10, 26, 54));
    EXPECT_EQ(screen_text(s, 16, 63, 1), "╝");
    tmux_keys(run, "Enter");
    on(kMouse, "Enter");
    on(kSound, "Enter");
    expect_finished(0);
    EXPECT_EQ(config(), " VGA MICRO-SOFT SOUND-BLASTER NONE");
}

TEST_F(SetupTerminal, DownTwiceStaysOnEgaAndReachesTheEmptySoundRow) {
    start();
    on(kIntro, "Enter");
    on(kVideo, "Down Down");
    ASSERT_TRUE(tmux_wait(run, [](const TmuxScreen& s) { return highlighted(s, 11, 26, 54); }));
    tmux_keys(run, "Enter");
    on(kMouse, "Enter");
    on(kSound, "Down Down");
    ASSERT_TRUE(tmux_wait(run, [](const TmuxScreen& s) { return highlighted(s, 12, 26, 60); }));
    tmux_keys(run, "Enter");
    expect_finished(0);
    EXPECT_EQ(config(), " EGA MICRO-SOFT NONE");
}

TEST_F(SetupTerminal, EscOnTheSoundScreenLeavesTheFileAlone) {
    start();
    const std::string old = " EGA LOGITECH IBM NONE";
    {
        FILE* f = std::fopen((run.dir + "/roamways.cfg").c_str(), "wb");
        std::fputs(old.c_str(), f);
        std::fclose(f);
    }
    on(kIntro, "Enter");
    on(kVideo, "Enter");
    on(kMouse, "Down Enter");
    on(kSound, "Down Escape");
    expect_finished(2);
    EXPECT_EQ(config(), old);
}

TEST_F(SetupTerminal, SignalsGiveTheTerminalBack) {
    struct Case { const char* name; int sig; };
    for (Case k : {Case{"SIGINT by Ctrl-C", SIGINT}, Case{"SIGTERM", SIGTERM}, Case{"SIGHUP", SIGHUP}}) {
        SCOPED_TRACE(k.name);
        start();
        on(kIntro, "Enter");
        ASSERT_TRUE(tmux_wait_text(run, kVideo));
        if (k.sig == SIGINT) tmux_keys(run, "C-c");
        else ::kill(std::stoi(run_file(run, "setup.pid")), k.sig);
        expect_finished(128 + k.sig);
        EXPECT_FALSE(run_file_exists(run, "roamways.cfg"));
        tmux_stop(run);
    }
}

TEST_F(SetupTerminal, TooSmallTerminalGetsAMessage) {
    start(60, 20);
    ASSERT_TRUE(tmux_wait_finished(run));
    EXPECT_EQ(std::stoi(run_file(run, "setup.rc")), 1);
    EXPECT_TRUE(screen_contains(tmux_capture(run), "this terminal is 60 x 20"));
    EXPECT_FALSE(run_file_exists(run, "roamways.cfg"));
    EXPECT_EQ(run_file(run, "stty.after"), run_file(run, "stty.before"));
}

TEST_F(SetupTerminal, WiderTerminalShowsTheScreenAtItsTopLeft) {
    start(100, 30);
    TmuxScreen s;
    ASSERT_TRUE(tmux_wait_text(run, kIntro, &s));
    EXPECT_EQ(screen_text(s, 0, 32, 17), " ROAM WAYS SETUP ");
    EXPECT_EQ(screen_text(s, 0, 79, 2), "╗ ");
    EXPECT_EQ(screen_text(s, 24, 79, 1), "╝");
    tmux_keys(run, "Escape");
    expect_finished(2);
}

TEST_F(SetupTerminal, ShrinkingTheTerminalHidesTheScreenUntilItGrowsBack) {
    start();
    ASSERT_TRUE(tmux_wait_text(run, kIntro));
    tmux_resize(run, 70, 20);
    on("Enlarge it to go on", "Enter");   // not taken: the screen cannot be seen
    tmux_resize(run, 80, 25);
    on(kIntro, "Enter");
    on(kVideo, "Escape");
    expect_finished(2);
}

TEST_F(SetupTerminal, WithoutColoursTheBarIsReverseVideo) {
    start(80, 25, "vt100");
    on(kIntro, "Enter");
    TmuxScreen s;
    ASSERT_TRUE(tmux_wait_text(run, kVideo, &s));
    for (int c = 26; c <= 54; c++) EXPECT_TRUE(s[10][c].reverse) << c;
    EXPECT_FALSE(s[10][25].reverse);
    EXPECT_FALSE(s[11][26].reverse);
    tmux_keys(run, "Enter");
    on(kMouse, "Enter");
    on(kSound, "Enter");
    ASSERT_TRUE(tmux_wait_finished(run));
    EXPECT_EQ(config(), " VGA MICRO-SOFT SOUND-BLASTER NONE");
}

TEST_F(SetupTerminal, WithoutUnicodeTheFrameUsesLineDrawing) {
    start(80, 25, "screen", "C");
    TmuxScreen s;
    ASSERT_TRUE(tmux_wait_text(run, kIntro, &s));
    EXPECT_EQ(screen_text(s, 0, 32, 17), " ROAM WAYS SETUP ");
    EXPECT_EQ(screen_text(s, 0, 0, 2), "┌─");
    EXPECT_EQ(screen_text(s, 24, 79, 1), "┘");
    tmux_keys(run, "Escape");
    expect_finished(2);
}

}  // namespace
