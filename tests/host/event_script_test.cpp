// event_script_test.cpp: reading the event script, and what a headless run does with it.
#include <gtest/gtest.h>

#include "host/headless/events.h"
#include "host/keys.h"
#include "tests/support/test_support.h"

namespace {

TEST(EventScript, ReadsEveryEventKind) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parse_event_script("# a comment\nclick 10 20\ndown 1 2  # pressed\nup 1 2\nmove 5 6\n"
                                   "key a\nkey ctrl+shift+F3\nkey Enter\nkey Space\nwait 18\n"
                                   "shot out.png\ndump s.json\n\nbreak\n",
                                   "e.txt", &steps, &error)) << error;
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].kind, ScriptStep::Click);
    EXPECT_EQ(steps[0].x, 10);
    EXPECT_EQ(steps[0].y, 20);
    EXPECT_EQ(steps[1].kind, ScriptStep::Down);
    EXPECT_EQ(steps[4].kind, ScriptStep::Key);
    EXPECT_EQ(steps[4].scan, 0x1E);
    EXPECT_FALSE(steps[4].shift);
    EXPECT_EQ(steps[5].scan, kScanF1 + 2);
    EXPECT_TRUE(steps[5].ctrl && steps[5].shift && !steps[5].alt);
    EXPECT_EQ(steps[6].scan, kScanEnter);
    EXPECT_EQ(steps[7].scan, kScanSpace);
    EXPECT_EQ(steps[8].ticks, 18);
    EXPECT_EQ(steps[9].file, "out.png");
    EXPECT_EQ(steps[10].kind, ScriptStep::Dump);
    EXPECT_EQ(steps[11].kind, ScriptStep::Break);
    EXPECT_EQ(steps[11].line, 14);
}

TEST(EventScript, UpperCaseCharacterNeedsShift) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parse_event_script("key A\nkey ?\n", "e", &steps, &error));
    EXPECT_TRUE(steps[0].shift);
    EXPECT_EQ(steps[1].scan, 0x35);
    EXPECT_TRUE(steps[1].shift);
}

TEST(EventScript, FaultsNameFileAndLine) {
    struct { const char* text; const char* error; } cases[] = {
        {"jump 1 2\n", "e.txt:1: unknown event 'jump'"},
        {"\nclick 1\n", "e.txt:2: 'click' wants X and Y"},
        {"key F99\n", "e.txt:1: unknown key 'F99'"},
        {"wait -3\n", "e.txt:1: 'wait' wants a number of ticks"},
        {"shot\n", "e.txt:1: 'shot' wants a file name"},
        {"break now\n", "e.txt:1: unexpected 'now'"},
        {"after x click 1 2\n", "e.txt:1: 'after' wants a number of ticks"},
        {"after 3 wait 5\n", "e.txt:1: 'after' wants a click, down, up, move, key, shot or dump event"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(parse_event_script(c.text, "e.txt", &steps, &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(EventScript, WaitsMoveVirtualTimeOnlyWhenTheProgramIsIdle) {
    TempDir dir;
    open_headless(dir, "wait 182\nbreak\n");
    EXPECT_EQ(host_ms(), 0u);
    host_pump(false);
    EXPECT_EQ(host_ms(), 0u);
    host_pump(true);
    const uint64_t ticks182 = 182ull * 86400000 / kTicksPerDay;   // 18.2065 ticks a second
    EXPECT_EQ(host_ms(), ticks182);
    EXPECT_EQ(ticks182, 9996u);
    EXPECT_FALSE(host_quit_requested());
    host_delay_ms(250);
    EXPECT_EQ(host_ms(), ticks182 + 250);
    host_close();
}

TEST(EventScript, AnEventAfterSomeTicksReachesABusyProgramWhenItIsDue) {
    TempDir dir;
    open_headless(dir, "key a\nafter 10 key b\nafter 10 key c\n");
    host_bios_set_mode(0x12);
    const uint64_t ticks10 = 10ull * 86400000 / kTicksPerDay;
    host_pump(true);                                  // a: taken at 0
    EXPECT_EQ(host_bios_kbd_peek() != 0, true);
    host_bios_kbd_read();
    host_delay_ms(unsigned(ticks10) - 1);              // busy, b not yet due
    EXPECT_EQ(host_bios_kbd_peek(), 0);
    host_delay_ms(1);                                 // due: taken though the program is busy
    EXPECT_EQ(host_bios_kbd_read() & 0xFF, 'b');
    host_pump(true);                                  // idle before c is due: time runs to it
    EXPECT_EQ(host_ms(), 2 * ticks10);
    EXPECT_EQ(host_bios_kbd_read() & 0xFF, 'c');
    host_close();
}

TEST(EventScript, ShotsAndDumpsAreWrittenWhenReached) {
    TempDir dir;
    open_headless(dir, "shot " + dir.file("a.png") + "\ndump " + dir.file("d.json") + "\n");
    host_bios_set_mode(0x12);
    host_pump(true);
    EXPECT_TRUE(dir.exists("a.png"));
    EXPECT_EQ(dir.read("d.json"), "{}\n");
    EXPECT_TRUE(host_quit_requested());   // and the used-up script asks the program to stop
    host_close();
}

}  // namespace
