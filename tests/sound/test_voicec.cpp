// test_voicec.cpp: the voice builder as a user runs it: a table becomes snd.idx and voice files
// the player reads; faulty tables are refused with file:line messages.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/voc.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int status;
    std::string output;
};

ToolRun voicec(const std::string& args) {
    ToolRun r{-1, ""};
    FILE* p = popen((std::string(VOICEC_PROGRAM) + " " + args + " 2>&1").c_str(), "r");
    char buf[512];
    while (p && std::fgets(buf, sizeof buf, p)) r.output += buf;
    int st = p ? pclose(p) : -1;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

struct Dir {
    fs::path path = fs::temp_directory_path() / ("roamways-voicec-" + std::to_string(getpid()));
    Dir() { fs::create_directories(path); }
    ~Dir() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
    void write(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST(Voicec, TableBecomesIndexAndVoiceFiles) {
    Dir d;
    d.write("t.txt", "# two voices\n\n3 | Hello there | en-gb | Hello!\n40 | Jambo | sw | Jambo, rafiki.\n");
    ToolRun r = voicec(d.file("t.txt") + " -o " + d.file("a"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(d.read("a/snd.idx"), "2\n3 Hello there\n40 Jambo\n");
    for (const char* name : {"a/3.snd", "a/40.snd"}) {
        std::string bytes = d.read(name);
        VocVoice voice;
        ASSERT_EQ(voc_parse_file(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), voice), "") << name;
        ASSERT_EQ(voice.entries.size(), 1u);
        EXPECT_EQ(voice.entries[0].rate, 11111u);
        EXPECT_EQ(voice.entries[0].bits, 8);
        EXPECT_EQ(voice.entries[0].channels, 1);
        EXPECT_GT(voice.entries[0].frames, 11111u / 4) << name;   // something was said
    }
    ASSERT_EQ(voicec(d.file("t.txt") + " -o " + d.file("b") + " --time-constant 211").status, 0);
    ASSERT_EQ(voicec(d.file("t.txt") + " -o " + d.file("c")).status, 0);
    EXPECT_EQ(d.read("a/3.snd"), d.read("c/3.snd"));   // the same table gives the same bytes
    EXPECT_EQ(uint8_t(d.read("b/3.snd")[0x1A + 4]), 211);
}

TEST(Voicec, FaultyTablesAreRefusedWithTheirLine) {
    struct Case {
        const char* table;
        const char* message;
    } cases[] = {
        {"1 | a | en-gb\n", "t.txt:1: expected: number | name | language | text"},
        {"# c\nx | a | en-gb | hi\n", "t.txt:2: the sound number must be a positive whole number: x"},
        {"0 | a | en-gb | hi\n", "t.txt:1: the sound number must be"},
        {"1 | a | en-gb | hi\n1 | b | en-gb | hi\n", "t.txt:2: sound number used twice: 1"},
        {"1 | Laugh | en-gb | hi\n2 | LAUGH | en-gb | hi\n", "t.txt:2: name used twice: LAUGH"},
        {"1 | " "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" " | en-gb | hi\n",
         "t.txt:1: name longer than 77 characters"},
        {"1 | a | zz-nowhere | hi\n", "t.txt:1: espeak-ng has no voice for language zz-nowhere"},
    };
    for (const Case& c : cases) {
        Dir d;
        d.write("t.txt", c.table);
        ToolRun r = voicec(d.file("t.txt") + " -o " + d.file("out"));
        EXPECT_NE(r.status, 0) << c.table;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(d.file("out/snd.idx")));
    }
    EXPECT_NE(voicec("/nonexistent/t.txt -o /tmp/x").status, 0);
    EXPECT_NE(voicec("").status, 0);
    EXPECT_EQ(voicec("--help").status, 0);
}

}  // namespace
