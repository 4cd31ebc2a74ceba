// program_test.cpp: the roamways program run as a user runs it: stopping on break, refusing
// with too little memory, the missing mouse, the command line.
#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

TEST(Program, BreakEndsAHeadlessRunAndRemovesTheScratchFile) {
    TempDir dir;
    dir.write("events.txt", "break\n");
    RunResult r = run_roamways("--headless --data " + dir.path + " --events " + dir.file("events.txt") +
                               " --dump-state " + dir.file("state.json"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(dir.exists("script"));
    EXPECT_NE(dir.read("state.json").find("\"stack\""), std::string::npos);
}

TEST(Program, TooLittleMemoryExitsWithStatusFour) {
    TempDir dir;
    RunResult r = run_roamways("--headless --data " + dir.path, "ROAMWAYS_FAR_MEMORY=300000");
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.output.find("you need 15640 more bytes (15 KB)"), std::string::npos) << r.output;
    r = run_roamways("--headless --data " + dir.path, "ROAMWAYS_FAR_MEMORY=300001");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(Program, MissingMouseIsTheLastLine) {
    TempDir dir;
    RunResult r = run_roamways("--headless --data " + dir.path, "ROAMWAYS_NO_MOUSE=1");
    ASSERT_GE(r.output.size(), 28u);
    EXPECT_EQ(r.output.substr(r.output.size() - 28), "Mouse Driver Not Installed.\n") << r.output;
}

TEST(Program, CommandLineFaults) {
    TempDir dir;
    dir.write("bad.txt", "click 1\n");
    struct { std::string args; int status; const char* says; } cases[] = {
        {"--headless --data " + dir.path + " --events " + dir.file("bad.txt"), 2, "bad.txt:1: 'click' wants X and Y"},
        {"--headless --data " + dir.path + " --events " + dir.file("none.txt"), 2, "cannot read the event script"},
        {"--headless --data " + dir.file("nowhere"), 2, "does not exist"},
        {"--data " + dir.path + " --events x", 2, "--events needs --headless"},
        {"--scale 0", -1, "--scale"},   // -1: any failure status
        {"--help", 0, "--dump-state"},
        {"--version", 0, "roamways "},
    };
    for (const auto& c : cases) {
        RunResult r = run_roamways(c.args);
        if (c.status < 0)
            EXPECT_GT(r.status, 0) << c.args << "\n" << r.output;
        else
            EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(Program, DebugArgumentIsNotAnOption) {
    TempDir dir;
    RunResult r = run_roamways("'!' --headless --data " + dir.path);
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
