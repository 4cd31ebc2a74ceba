// test_world_voices.cpp: the bundled world's voices as the player finds them: every name and
// number the game plays is in snd.idx with a voice file that plays, each sound is as long as
// what it is, and the sound card's jukebox has all its numbers.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/startup.h"
#include "host/voc.h"
#include "sound/sound.h"
#include "tests/support/test_support.h"

namespace {

constexpr double kRate = 11111;
constexpr int kJukeboxSounds = 78;   // the sound card's random choice: 0 ("Cough") to 77

struct Sound {
    std::string bytes;   // keeps the samples the entry points at
    VocEntry block;
    double seconds() const { return block.frames / kRate; }
};

Sound voice(int number) {
    std::ifstream in(std::string(ROAMWAYS_WORLD) + "/" + std::to_string(number) + ".snd", std::ios::binary);
    Sound s{{std::istreambuf_iterator<char>(in), {}}, {}};
    VocVoice v;
    if (voc_parse_file(reinterpret_cast<const uint8_t*>(s.bytes.data()), s.bytes.size(), v).empty() &&
        v.entries.size() == 1)
        s.block = v.entries[0];
    return s;
}

// The loudest sample's distance from silence (128), out of 127.
int peak(const Sound& s) {
    int p = 0;
    for (uint32_t i = 0; i < s.block.frames; ++i) p = std::max(p, std::abs(int(s.block.data[i]) - 128));
    return p;
}

class WorldVoices : public ::testing::Test {
protected:
    void SetUp() override {
        HostOptions o;
        o.headless = true;
        o.data_dir = ROAMWAYS_WORLD;
        ASSERT_TRUE(host_open(o));
        rdtexsidx("snd.idx");
    }
    void TearDown() override { host_close(); }
    // The file number the player finds for a name, as it looks it up.
    static int number_of(const char* name) {
        std::string n = name;
        return sndsrh(n.data());
    }
};

TEST_F(WorldVoices, EveryNameTheGamePlaysHasAVoiceThatPlays) {
    const char* names[] = {
        "Laugh", "Full Orchestra", "Hammering", "Clic1", "clic1", "CLICK", "badsmell", "caveblade", "hinge",
        "goodsmell", "wind", "water", "Spaceship", "Tally", "believe", "Success1", "success2", "uhoh", "YESWAY",
        "awele", "Cough", "Spanish", "Croation", "chinese", "French", "Swahili", "Australian",
        "Music of S. America", "Music of Europe", "Acoustic Guitar", "Music of Africa", "Music of Oceania",
        "HARPSICHORD"};
    for (const char* name : names) {
        int n = number_of(name);
        ASSERT_NE(n, kSndNotFound) << name;
        Sound s = voice(n);
        EXPECT_GT(s.block.frames, 0u) << name << " (" << n << ".snd) does not play";
        EXPECT_GT(peak(s), 100) << name << " is levelled";
    }
}

TEST_F(WorldVoices, TheJukeboxAndTheFixedNumbersAllPlay) {
    ASSERT_NE(number_of("Cough"), kSndNotFound);   // what the jukebox's 0 plays
    for (int n = 1; n < kJukeboxSounds; ++n) {     // 5, 7, 37 a lost answer; 15; 30 a missed letter
        Sound s = voice(n);
        EXPECT_GT(s.block.frames, 0u) << n << ".snd";
        EXPECT_LE(s.seconds(), 15) << n << ".snd";
    }
}

TEST_F(WorldVoices, EachSoundIsAsLongAsWhatItIs) {
    struct Length {
        const char* name;
        double min_seconds, max_seconds;
    } lengths[] = {
        {"Clic1", 0, 0.1}, {"CLICK", 0, 0.1},   // a click is a click
        {"Full Orchestra", 1, 4}, {"awele", 1, 4}, {"Hammering", 0.8, 3},
        {"Music of S. America", 5, 15}, {"Music of Europe", 5, 15}, {"Acoustic Guitar", 5, 15},
        {"Music of Africa", 5, 15}, {"Music of Oceania", 5, 15}, {"HARPSICHORD", 5, 15},
    };
    for (const Length& l : lengths) {
        Sound s = voice(number_of(l.name));
        EXPECT_GE(s.seconds(), l.min_seconds) << l.name;
        EXPECT_LE(s.seconds(), l.max_seconds) << l.name;
    }
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The first word of a line after its blanks.
std::string first_word(const std::string& line) {
    size_t a = 0;
    while (a < line.size() && blank(line[a])) ++a;
    size_t b = a;
    while (b < line.size() && !blank(line[b])) ++b;
    return line.substr(a, b - a);
}

// The sound a script line plays: the quoted name or the word after the word PLAY, if any.
bool played(const std::string& line, std::string& name) {
    std::string lower = line;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (size_t at = lower.find("play"); at != std::string::npos; at = lower.find("play", at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(lower[at - 1])) || lower[at - 1] == '_')) continue;
        size_t i = at + 4;
        if (i >= line.size() || !blank(line[i])) continue;
        while (i < line.size() && blank(line[i])) ++i;
        if (i >= line.size()) return false;
        size_t end = line[i] == '"' ? line.find('"', i + 1) : i;
        if (line[i] == '"') name = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
        else {
            while (end < line.size() && !blank(line[end])) ++end;
            name = line.substr(i, end - i);
        }
        return true;
    }
    return false;
}

// PLAY in the scripts of the world's stack sources (the text lines after a `script` line).
TEST_F(WorldVoices, EveryVoiceTheWorldsScriptsPlayIsThere) {
    int plays = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(STACK_SOURCES)) {
        if (e.path().extension() != ".src") continue;
        std::ifstream in(e.path());
        std::string line, name;
        bool in_script = false;
        for (int n = 1; std::getline(in, line); ++n) {
            std::string first = first_word(line);
            if (first.empty() || (first[0] != '|' && first[0] != ':')) {
                in_script = first == "script";
                continue;
            }
            if (!in_script || !played(line, name)) continue;
            ++plays;
            EXPECT_NE(number_of(name.c_str()), kSndNotFound) << e.path().string() << ":" << n << ": PLAY " << name;
        }
    }
    RecordProperty("plays", plays);
}

// A voice is skipped when its file does not fit into the far memory left; with the default figure,
// after start-up, every voice of the world must fit (the longest tunes are the largest).
TEST(WorldVoicesFit, EveryVoiceFitsTheFarMemoryLeftAfterStartUp) {
    in_new_process([&] {   // the far memory of a process's start
        TempDir dir;
        size_t largest = 0;
        for (const auto& e : std::filesystem::directory_iterator(ROAMWAYS_WORLD)) {
            if (!e.is_regular_file()) continue;
            std::filesystem::copy_file(e.path(), dir.file(e.path().filename().string()));
            if (e.path().extension() == ".snd") largest = std::max(largest, size_t(e.file_size()));
        }
        dir.write("roamways.cfg", " VGA MICRO-SOFT SOUND-BLASTER NONE");
        open_headless(dir);
        const char* const debug[] = {"roamways", "!"};
        EXPECT_EQ(roamways_run(2, debug), 0);
        host_close();
        EXPECT_GT(largest, 100000u) << "the tunes are in the world";
        EXPECT_LE(long(largest), host_farcoreleft());
    });
}

}  // namespace
