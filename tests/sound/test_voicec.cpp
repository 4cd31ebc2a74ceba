// test_voicec.cpp: the voice builder as a user runs it: a table becomes snd.idx and voice files
// the player reads; faulty tables are refused with file:line messages.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// The first sound block of a built voice file; its samples point into `bytes`.
VocEntry sound_of(const std::string& bytes) {
    VocVoice voice;
    std::string e = voc_parse_file(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), voice);
    return e.empty() && voice.entries.size() == 1 ? voice.entries[0] : VocEntry{};
}

// How many of the voice's 8-bit samples stand away from silence (128) by more than `by`.
size_t loud_samples(const VocEntry& s, int by) {
    size_t n = 0;
    for (uint32_t i = 0; i < s.frames; ++i) n += std::abs(int(s.data[i]) - 128) > by;
    return n;
}

// A table with one voice of each kind: speech, a SoX effect, an ABC tune.
constexpr const char* kEachKind =
    "# two voices spoken\n\n3 | Hello there | speech en-gb | Hello!\n40 | Jambo | speech sw | Jambo, rafiki.\n"
    "# a click,\n# short\n5 | Clic1 | effect | synth 0.01 whitenoise fade q 0.0005 0.01 0.009\n"
    "# a tune\n6 | Tune | music | music/tune.abc\n";
constexpr const char* kTune =
    "X:1\nT:Tune\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 0\nC E G c | c G E C |]\n";

TEST(Voicec, EachKindBecomesAVoiceFileTheIndexNames) {
    Dir d;
    d.write("t.txt", kEachKind);
    fs::create_directories(d.file("music"));
    d.write("music/tune.abc", kTune);
    ToolRun r = voicec(d.file("t.txt") + " -o " + d.file("a") + " --markdown " + d.file("a.md"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(d.read("a/snd.idx"), "4\n3 Hello there\n40 Jambo\n5 Clic1\n6 Tune\n");
    struct Expect {
        const char* file;
        double min_seconds, max_seconds;
    } expect[] = {{"a/3.snd", 0.25, 3}, {"a/40.snd", 0.25, 3}, {"a/5.snd", 0.005, 0.05}, {"a/6.snd", 1.8, 4}};
    for (const Expect& e : expect) {
        std::string bytes = d.read(e.file);
        VocEntry s = sound_of(bytes);
        ASSERT_EQ(s.rate, 11111u) << e.file;
        EXPECT_EQ(s.bits, 8);
        EXPECT_EQ(s.channels, 1);
        EXPECT_GE(s.frames, e.min_seconds * 11111) << e.file;
        EXPECT_LE(s.frames, e.max_seconds * 11111) << e.file;
        EXPECT_GT(loud_samples(s, 40), 0u) << e.file << " is levelled, not silent";
    }
    std::string md = d.read("a.md");
    EXPECT_NE(md.find("| 5 | Clic1 | effect | 0.0"), std::string::npos) << md;
    EXPECT_NE(md.find("| a click, short |"), std::string::npos) << md;
    EXPECT_NE(md.find("| 6 | Tune | music | 2."), std::string::npos) << md;
    EXPECT_NE(md.find("| a tune |"), std::string::npos) << md;
    EXPECT_NE(md.find("| 3 | Hello there | speech en-gb | "), std::string::npos) << md;
    EXPECT_NE(md.find("| says \"Jambo, rafiki.\" |"), std::string::npos) << "the comment is the first voice's only";
    EXPECT_FALSE(fs::exists(d.file("a/.voicec-" + std::to_string(getpid())))) << "scratch files are removed";

    ASSERT_EQ(voicec(d.file("t.txt") + " -o " + d.file("b") + " --time-constant 211").status, 0);
    ASSERT_EQ(voicec(d.file("t.txt") + " -o " + d.file("c")).status, 0);
    for (const char* f : {"3.snd", "5.snd", "6.snd"})   // the same table gives the same bytes
        EXPECT_EQ(d.read(std::string("a/") + f), d.read(std::string("c/") + f)) << f;
    EXPECT_EQ(uint8_t(d.read("b/3.snd")[0x1A + 4]), 211);
}

TEST(Voicec, FaultyTablesAreRefusedWithTheirLine) {
    struct Case {
        const char* table;
        const char* message;
    } cases[] = {
        {"1 | a | speech en-gb\n", "t.txt:1: expected: number | name | kind | source"},
        {"# c\nx | a | speech en-gb | hi\n", "t.txt:2: the sound number must be a positive whole number: x"},
        {"0 | a | speech en-gb | hi\n", "t.txt:1: the sound number must be"},
        {"1 | a | speech en-gb | hi\n1 | b | speech en-gb | hi\n", "t.txt:2: sound number used twice: 1"},
        {"1 | Laugh | speech en-gb | hi\n2 | LAUGH | speech en-gb | hi\n", "t.txt:2: name used twice: LAUGH"},
        {"1 | " "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" " | speech en-gb | hi\n",
         "t.txt:1: name longer than 77 characters"},
        {"1 | a | en-gb | hi\n", "t.txt:1: the kind must be \"speech LANGUAGE\", \"effect\" or \"music\": en-gb"},
        {"1 | a | speech | hi\n", "t.txt:1: the kind must be"},
        {"1 | a | speech zz-nowhere | hi\n", "t.txt:1: espeak-ng has no voice for language zz-nowhere"},
        {"1 | a | effect | sine 440\n", "t.txt:1: an effect starts with SoX's synth: sine 440"},
        {"1 | a | effect | synth 1 sine 440 ; rm x\n", "t.txt:1: SoX arguments take no quoting: ;"},
        {"1 | a | effect | synth 1 sine 440 lowpass\n", "t.txt:1: sox failed: "},
        {"1 | a | effect | synth 1 square 200 gain 30\n", "t.txt:1: sox failed: sox WARN gain: gain clipped"},   // a clipped effect is refused
        {"1 | a | music | music/none.abc\n", "t.txt:1: no such tune: "},
        {"1 | a | music | music/bad.abc\n", "t.txt:1: abc2midi failed: "},   // a bar of five beats in 4/4
    };
    for (const Case& c : cases) {
        Dir d;
        d.write("t.txt", c.table);
        fs::create_directories(d.file("music"));
        d.write("music/bad.abc", "X:1\nT:Bad\nM:4/4\nL:1/4\nK:C\nC D E F | C D E F G | C D E F |]\n");
        ToolRun r = voicec(d.file("t.txt") + " -o " + d.file("out"));
        EXPECT_NE(r.status, 0) << c.table;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(d.file("out/snd.idx")));
    }
    Dir d;
    d.write("t.txt", "6 | Tune | music | music/tune.abc\n");
    fs::create_directories(d.file("music"));
    d.write("music/tune.abc", kTune);
    ToolRun r = voicec(d.file("t.txt") + " -o " + d.file("out") + " --soundfont /nonexistent.sf2");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("t.txt:1: no General MIDI sound font at /nonexistent.sf2 (it comes with the package "
                            "fluid-soundfont-gm)"),
              std::string::npos)
        << r.output;
    r = voicec(d.file("t.txt") + " -o " + d.file("out") + " --abc2midi /nonexistent/abc2midi");
    EXPECT_NE(r.output.find("t.txt:1: cannot run /nonexistent/abc2midi (it comes with the package abcmidi)"),
              std::string::npos)
        << r.output;
    EXPECT_NE(voicec("/nonexistent/t.txt -o /tmp/x").status, 0);
    EXPECT_NE(voicec("").status, 0);
    EXPECT_EQ(voicec("--help").status, 0);
}

}  // namespace
