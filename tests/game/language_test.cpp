// language_test.cpp: the language pages of the bundled world played headless by the program
// (the card on entering, every language, the page turns, with goldens and the state dump), a
// line with empty items, and the region sounds heard in a WAV capture with their captions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "base/config.h"
#include "base/random.h"
#include "display/video.h"
#include "game/gamefile.h"
#include "game/gamefile_format.h"
#include "game/helpers.h"
#include "game/language.h"
#include "game/state.h"
#include "sound/sound.h"
#include "stack/card.h"
#include "stack/field.h"
#include "tests/cards/cards_fixture.h"
#include "tests/game/game_fixture.h"
#include "tests/sound/audio_files.h"
#include "tools/drawcard/card_png.h"

namespace {

// The language card's parts as the world places them (content/stacks/game).
constexpr int kHomeX = 256, kHomeY = 250;          // the title screen's lower half
constexpr int kLanguagesX = 172, kLanguagesY = 206; // the home card's Languages
constexpr int kPreviousX = 276, kNextX = 375, kPageY = 28;
int name_y(int field) { return 84 + 26 * field; }   // background field `field`'s line, x 54

struct Rows {
    int fields = 0, buttons = 0;   // card fields and buttons 1 to 12 (the rows) shown
    std::vector<int> shown;        // the rows shown, as text or picture
};

Rows rows_of(const nlohmann::json& d) {
    Rows r;
    std::vector<bool> shown(kLangRows, false);
    for (const auto& f : d["fields"])
        if (f["layer"] == "card" && f["number"] <= kLangRows && f["visible"])
            ++r.fields, shown[f["number"].get<size_t>() - 1] = true;
    for (const auto& b : d["buttons"])
        if (b["layer"] == "card" && b["number"] <= kLangRows && b["visible"])
            ++r.buttons, shown[b["number"].get<size_t>() - 1] = true;
    for (int i = 0; i < kLangRows; ++i)
        if (shown[size_t(i)]) r.shown.push_back(i);
    return r;
}

struct WorldRun {
    TempDir world;
    WorldRun() {
        copy_world(world);
    }
    // Plays the steps, each a line of events followed by a screenshot and a dump named by its
    // number; returns the dumps.
    std::vector<nlohmann::json> play(const std::vector<std::string>& steps) {
        std::string events = "click " + std::to_string(kHomeX) + " " + std::to_string(kHomeY) +
                             "\nclick " + std::to_string(kLanguagesX) + " " +
                             std::to_string(kLanguagesY) + "\n";
        for (size_t i = 0; i < steps.size(); ++i)
            events += steps[i] + "move 600 470\nshot " + shot(i) + "\ndump " +
                      world.file("d" + std::to_string(i) + ".json") + "\n";
        world.write("events.txt", events);
        const RunResult r = run_roamways("'!' --headless --data " + world.path + " --events " +
                                             world.file("events.txt"),
                                         "timeout 60");
        EXPECT_EQ(r.status, 0) << r.output;
        std::vector<nlohmann::json> dumps;
        for (size_t i = 0; i < steps.size(); ++i) {
            const std::string f = "d" + std::to_string(i) + ".json";
            dumps.push_back(world.exists(f) ? nlohmann::json::parse(world.read(f))
                                            : nlohmann::json::object());
        }
        return dumps;
    }
    std::string shot(size_t i) const { return world.file("s" + std::to_string(i) + ".png"); }
};

std::string click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Every language chosen with its button on page 1: its item number, the words shown as text
// or as pictures, and the golden of the card.
TEST(LanguagePages, EveryLanguageOnTheFirstPage) {
    const struct {
        int field;    // the name's background field (alphabetical)
        int item;     // the language's item in the word lines
        const char* golden;
    } langs[] = {
        {1, 1, "pages_english"},   {0, 6, "pages_arabic"},  {2, 11, "pages_french"},
        {3, 4, "pages_german"},    {4, 10, "pages_hawaiian"}, {5, 9, "pages_hebrew"},
        {6, 8, "pages_japanese"},  {7, 5, "pages_portuguese"}, {8, 3, "pages_spanish"},
        {9, 7, "pages_swahili"},
    };
    WorldRun run;
    std::vector<std::string> steps{""};   // the card as it is entered
    for (const auto& l : langs) steps.push_back(click(54, name_y(l.field)));
    const std::vector<nlohmann::json> d = run.play(steps);
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& l = langs[i == 0 ? 0 : i - 1];
        SCOPED_TRACE(l.golden + std::string(i == 0 ? " on entering" : ""));
        ASSERT_TRUE(d[i].contains("game"));
        EXPECT_EQ(d[i]["card"]["id"], kFirstLanguagePage);
        EXPECT_EQ(d[i]["game"]["activeLangID"], l.item);
        EXPECT_EQ(d[i]["game"]["currentLangPage"], 1);
        EXPECT_EQ(d[i]["game"]["gFreeze"], 0);
        const Rows r = rows_of(d[i]);
        const bool pictures = l.item == 6 || l.item == 8 || l.item == 9;
        EXPECT_EQ(r.fields, pictures ? 0 : kLangRows);
        EXPECT_EQ(r.buttons, pictures ? kLangRows : 0);
        EXPECT_EQ(compare_golden(run.shot(i), l.golden), "");
    }
    // The card on entering is English, the same as English chosen.
    EXPECT_EQ(compare_golden(run.shot(1), "pages_english"), "");
}

// The page turns stop at pages 1 and 4, in the language chosen; the last page has 10 words.
TEST(LanguagePages, PagesTurnWithinOneToFour) {
    WorldRun run;
    const std::string prev = click(kPreviousX, kPageY), next = click(kNextX, kPageY);
    const std::vector<nlohmann::json> d =
        run.play({prev, click(54, name_y(6)), next, next + next, next, prev});
    const struct {
        int page, item, fields, buttons;
        const char* golden;
    } want[] = {
        {1, 1, 12, 0, "pages_english"},   // PP on page 1 stays on page 1
        {1, 8, 0, 12, "pages_japanese"},
        {2, 8, 0, 12, ""},
        {4, 8, 0, 10, "pages_japanese_page_4"},
        {4, 8, 0, 10, "pages_japanese_page_4"},   // PN on page 4 stays on page 4
        {3, 8, 0, 11, ""},
    };
    for (size_t i = 0; i < d.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        ASSERT_TRUE(d[i].contains("game"));
        EXPECT_EQ(d[i]["game"]["currentLangPage"], want[i].page);
        EXPECT_EQ(d[i]["game"]["activeLangID"], want[i].item);
        const Rows r = rows_of(d[i]);
        EXPECT_EQ(r.fields, want[i].fields);
        EXPECT_EQ(r.buttons, want[i].buttons);
        if (*want[i].golden) {
            EXPECT_EQ(compare_golden(run.shot(i), want[i].golden), "");
        }
    }
}

// A word line with empty items: the rows of those words stay hidden, in text and in pictures.
TEST(LanguagePages, AnEmptyItemLeavesItsRowHidden) {
    WorldRun run;
    std::vector<std::string> lines;
    for (int n = 1; n <= 45; ++n) {
        const std::string k = std::to_string(n);
        lines.push_back("w" + k + "," + std::to_string(2200 + n) + ",es" + k + ",de" + k + ",pt" + k + "," +
                        std::to_string(16000 + n) + ",sw" + k + "," + std::to_string(18000 + n) + "," +
                        std::to_string(19000 + n) + ",haw" + k + ",fr" + k);
    }
    lines[1] = "w2,2202,,de2,pt2,16002,sw2,,19002,haw2,fr2";   // no Spanish, no Japanese
    lines[4] = "w5,2205,es5,de5,pt5,16005,sw5,18005,19005,haw5,";   // no French
    std::string dat, idx;
    gamefile_write({GameFileSection{20, "language", lines}}, dat, idx);
    run.world.write("gamefile.dat", dat);
    run.world.write("gamefile.idx", idx);
    const std::vector<nlohmann::json> d = run.play({click(54, name_y(8)), click(54, name_y(6)),
                                                    click(54, name_y(2)), click(54, name_y(1))});
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<int> no1 = all, no4 = all;
    no1.erase(no1.begin() + 1);
    no4.erase(no4.begin() + 4);
    EXPECT_EQ(rows_of(d[0]).shown, no1);   // Spanish
    EXPECT_EQ(rows_of(d[1]).shown, no1);   // Japanese
    EXPECT_EQ(rows_of(d[2]).shown, no4);   // French
    EXPECT_EQ(rows_of(d[3]).shown, all);   // English
    EXPECT_EQ(compare_golden(run.shot(0), "pages_empty_item"), "");
}

// The region sounds, in process on the world's map card with the sound card on.
struct RegionSounds : CardsTest {
    void SetUp() override {
        CardsTest::SetUp();
        dir.write("roamways.cfg", "VGA MICRO-SOFT SOUND-BLASTER NONE");
        audio_capture = dir.file("capture.wav");
        start_game_world();
        read_config();
        rdtexsidx("snd.idx");
        ASSERT_EQ(sound_blaster, 1);
        ASSERT_TRUE(ct_scan_card() & 3);
        sb_start();
        soundOn = 1;
        go(119953);   // a map card on the game background: the info line is there
    }
    // What was heard, once the sound has had `ms` to play.
    Capture finish(unsigned ms) {
        host_delay_ms(ms);
        sb_shutdown();
        host_close();
        return read_capture(audio_capture);
    }
};

// The seconds of sound in a capture, from its first sounding sample to its last.
double heard_seconds(const Capture& c) {
    const std::vector<Run> runs = sounding_runs(c.samples, size_t(c.rate / 10));
    if (runs.empty() || c.rate == 0) return 0;
    return double(runs.back().last - runs.front().first) / c.rate;
}

struct RegionCase {
    int level;
    unsigned seed;
};

struct RegionSound : RegionSounds, ::testing::WithParamInterface<RegionCase> {};

// Levels 1 to 8 play the greeting (a second or two, the caption typed into the info line) or
// the region's music (five seconds or more, no caption), as the generator's draw says; the
// world tour's level 9 plays nothing.
TEST_P(RegionSound, PlaysTheGreetingWithItsCaptionOrTheMusic) {
    const auto [level, seed] = GetParam();
    roam_srand(seed);
    const bool greeting = roam_rand() % 2 == 1;
    roam_srand(seed);
    const fld1& info = Bfield[kInfoField];
    const std::vector<uint8_t> before = card_indexes(dspbuf);
    playLanguageSound(level, 1);
    const int typed = changed(before, info.rectlux, info.rectluy, info.rectrlx, info.rectrly);
    const Capture heard = finish(16000);
    const double seconds = heard_seconds(heard);
    if (level > 8) {
        EXPECT_EQ(seconds, 0);
        EXPECT_EQ(typed, 0);
        return;
    }
    if (greeting) {
        EXPECT_GT(seconds, 0.2);
        EXPECT_LT(seconds, 3.5);
        EXPECT_GT(typed, 40) << "no caption";
    } else {
        EXPECT_GE(seconds, 5.0);
        EXPECT_LE(seconds, 15.5);
        EXPECT_EQ(typed, 0);
    }
}

std::vector<RegionCase> region_cases() {
    std::vector<RegionCase> cases;
    for (int level = 1; level <= 9; ++level)
        for (unsigned seed : {1u, 2u, 3u}) cases.push_back({level, seed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, RegionSound, ::testing::ValuesIn(region_cases()),
                         [](const auto& c) {
                             return "Level" + std::to_string(c.param.level) + "Seed" +
                                    std::to_string(c.param.seed);
                         });

}  // namespace
