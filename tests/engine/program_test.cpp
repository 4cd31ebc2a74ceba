// program_test.cpp: the roamways program run as a user runs it: stopping on break, refusing
// with too little memory, the missing mouse, the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/test_support.h"

namespace {

TEST(Program, BreakEndsAHeadlessRunAndRemovesTheScratchFile) {
    TempDir dir;
    link_world(dir);
    dir.write("events.txt", "break\n");
    RunResult r = run_roamways("--headless --data " + dir.path + " --events " + dir.file("events.txt") +
                               " --dump-state " + dir.file("state.json"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(dir.exists("script"));
    EXPECT_NE(dir.read("state.json").find("\"stack\""), std::string::npos);
}

TEST(Program, TooLittleMemoryExitsWithStatusFour) {
    TempDir dir;
    link_world(dir);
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
        {"--headless --data " + dir.file("nowhere"), 2, "nowhere: there is no such folder"},
        {"--data " + dir.path + " --events x", 2, "--events needs --headless"},
        {"--headless --events " + dir.path, 2, "is a folder, not an event script"},
        {"--scale 0", 2, "--scale wants a whole number from 1 to 16, not '0'"},
        {"--scale abc", 2, "--scale wants a whole number from 1 to 16, not 'abc'"},
        {"--volume 101", 2, "--volume wants a whole number from 0 to 100, not '101'"},
        {"--seed -1", 2, "--seed wants a whole number from 0 to 4294967295, not '-1'"},
        {"--data --headless", 2, "--data is missing its value (--headless is the next option)"},
        {"--headless --data", 2, "--data is missing its value"},
        {"--bogus", 2, "not an option it knows: --bogus"},
        {"--help", 0, "--scale N"},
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
    link_world(dir);
    RunResult r = run_roamways("'!' --headless --data " + dir.path);
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace

namespace {

// Each file of the world missing, empty, cut, random or a directory: the run ends by itself,
// without a crash, with status 1 when the world cannot be played at all, and with a line that
// names the file whole whenever the file is missing or is a directory.
TEST(Program, DamagedWorlds) {
    enum Damage { Missing, Empty, Cut, Random, Directory };
    const char* const kDamage[] = {"missing", "empty", "cut", "random", "a directory"};
    struct File {
        const char* name;
        bool fatal;   // the world cannot be played without it
    } files[] = {
        {"stacktab", true},      {"ROAMWAYS.stk", true},  {"ROAMWAYS.cdx", true},
        {"voca.has", false},     {"sysfont.fnt", false},  {"iconlib.icn", false},
        {"ROAMWAYS.nme", false}, {"ROAMWAYS.grp", false}, {"ROAMWAYS.bdx", false},
        {"ROAMWAYS.cgx", false}, {"ROAMWAYS.bgx", false}, {"ROAMWAYS.fun", false},
    };
    std::string world = ROAMWAYS_WORLD;
    for (const File& f : files) {
        std::string original;
        {
            std::ifstream in(world + "/" + f.name, std::ios::binary);
            original.assign(std::istreambuf_iterator<char>(in), {});
        }
        for (Damage d : {Missing, Empty, Cut, Random, Directory}) {
            SCOPED_TRACE(std::string(f.name) + " " + kDamage[d]);
            TempDir dir;
            link_world(dir);
            std::filesystem::remove(dir.file(f.name));
            std::string bytes;
            if (d == Cut) bytes = original.substr(0, original.size() / 2);
            if (d == Random) {
                unsigned x = 12345;
                bytes.resize(original.size() < 64 ? 64 : original.size());
                for (char& c : bytes) c = char((x = x * 1103515245u + 12345u) >> 16);
            }
            if (d == Directory) {
                std::filesystem::create_directory(dir.file(f.name));
            } else if (d != Missing) {
                dir.write(f.name, bytes);
            }
            RunResult r = run_roamways("--headless --data " + dir.path);
            ASSERT_GE(r.status, 0) << r.output;   // not ended by a signal
            EXPECT_LE(r.status, 1) << r.output;
            if (f.fatal && (d == Missing || d == Empty || d == Directory)) {
                EXPECT_EQ(r.status, 1) << r.output;
                EXPECT_NE(r.output.find("roamways: cannot play the world in " + dir.path + ": "),
                          std::string::npos)
                    << r.output;
            }
            if (d == Missing || d == Directory || (f.fatal && d == Empty)) {
                EXPECT_NE(r.output.find(dir.file(f.name)), std::string::npos) << r.output;
            }
            if (r.status == 1) {   // one line says why, and names the file
                size_t at = r.output.find("roamways: cannot play the world in ");
                ASSERT_NE(at, std::string::npos) << r.output;
                EXPECT_NE(r.output.find(dir.path + "/", at + 30), std::string::npos) << r.output;
            }
        }
    }
}

}  // namespace

namespace {

TEST(Program, NoDisplayIsOneLineAndStatusOne) {
    TempDir dir;
    link_world(dir);
    RunResult r = run_roamways("--data " + dir.path,
                               "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "roamways: no display to open a window on (DISPLAY is not set); "
                        "--headless plays without one\n");
}

}  // namespace
