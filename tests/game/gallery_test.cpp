// gallery_test.cpp: the bundled world as the player sees it, one picture of each thing a region
// shows: the board of every level with its banner, the map card of every region and the world's
// map, every kind of question on three levels (North America, Europe and the world tour), and
// three cards of the stack NATION. Played headless in debug mode on a fixed seed, each level from
// a tour saved at its start; every run must end on the card it was meant for with nothing on
// the standard error stream (no missing picture, voice or card).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/gamefile_format.h"
#include "tests/support/golden.h"
#include "tests/support/test_support.h"
#include "tools/gamec/gamefile_source.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr unsigned kSeed = 5;
constexpr uint32_t kBoard = 90315;
constexpr int kWorldTour = 9;

// The question games by letter, their tile on the saved board and the card each is asked on.
struct Kind {
    char letter;
    int type;    // the tile's game type
    int tile;    // where the saved board of levels 1 to 8 has it
    uint32_t card;
};
constexpr Kind kKinds[] = {
    {'A', 0, 0, 114711}, {'B', 1, 1, 123415}, {'C', 2, 2, 120531}, {'D', 3, 3, 121084},
    {'E', 4, 4, 0},      {'F', 5, 5, 122163}, {'G', 6, 6, 123017}, {'I', 8, 7, 121791},
};
constexpr int kChanceType = 7;

// The map card of the map question (E) on each level, and the region's name for the pictures.
uint32_t map_card(int level) {
    static const std::map<int, uint32_t> cards = {{2, 118775}, {3, 116336}, {4, 116943},
                                                  {5, 117430}, {6, 119463}, {7, 115869},
                                                  {8, 117992}};
    const auto at = cards.find(level);
    return at == cards.end() ? 119953 : at->second;
}
const char* const kRegion[] = {"",     "north_america", "central_america", "south_america", "europe",
                               "asia", "middle_east",   "africa",          "oceania",       "world_tour"};

std::string click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
std::string tile_click(int n) { return click(184 + 54 * (n % 6) + 25, 11 + 54 * (n / 6) + 25); }

// From the title to the board of the tour saved in slot 0: the score card, the slot's check
// box, Restore, and the click the message waits for, which shows the board.
const std::string kRestore = click(300, 60) + "do dogamemisc SG\n" + click(190, 80) +
                             click(170, 200) + click(300, 300) + "wait 40\n";

struct GalleryTest : ::testing::Test {
    TempDir world;
    std::vector<GameFileSection> sections;

    void SetUp() override {
        for (const auto& e : fs::directory_iterator(ROAMWAYS_WORLD))
            fs::copy_file(e.path(), world.file(e.path().filename().string()),
                          fs::copy_options::overwrite_existing);
        std::string error;
        ASSERT_TRUE(gfsrc::read_built(world.read("gamefile.dat"), world.read("gamefile.idx"),
                                      sections, error))
            << error;
        // As setup writes it by default: with the sound card, so that every voice is looked for.
        world.write("roamways.cfg", " VGA MICRO-SOFT SOUND-BLASTER NONE");
    }

    const GameFileSection* section(int id) const {
        for (const GameFileSection& s : sections)
            if (s.id == id) return &s;
        return nullptr;
    }

    // The line a saved board gives a question game: for the free-text games the line with the
    // longest question (the hardest to fit), else the first.
    int line_for(int type, int level) const {
        const int id = gamefile_section_id(type, level);
        const GameFileSection* s = section(id);
        if (!s || !gamefile_free_text(id)) return 1;
        size_t best = 0, longest = 0;
        for (size_t i = 0; i < s->lines.size(); ++i) {
            const size_t q = s->lines[i].find(';');
            if (q != std::string::npos && q > longest) longest = q, best = i;
        }
        return int(best) + 1;
    }

    // A tour saved at the start of `level` in slot 0: the question games on the first tiles,
    // chance tiles after them.
    void save_tour(int level) {
        std::string file(724, '\0');
        file.replace(0, 3, "Gal");
        file[7] = char(level);
        for (int t = 0; t < 30; ++t) {
            file[size_t(13 + 2 * t)] = char(kChanceType);
            file[size_t(14 + 2 * t)] = char(t);
        }
        for (const Kind& k : kKinds) {
            file[size_t(13 + 2 * k.tile)] = char(k.type);
            file[size_t(14 + 2 * k.tile)] = char(line_for(k.type, level));
        }
        world.write("sgame.dat", file);
    }

    // Plays `events` and dumps the state; the run must have written nothing.
    json play(const std::string& events, bool debug = true) {
        const std::string dump = world.file("dump.json");
        fs::remove(dump);
        world.write("events.txt", events + "dump " + dump + "\n");
        const RunResult r = run_roamways(std::string(debug ? "'!' " : "") + "--headless --seed " + std::to_string(kSeed) +
                                             " --data " + world.path + " --events " +
                                             world.file("events.txt"),
                                         "timeout 60");
        EXPECT_EQ(r.output, "") << events;
        if (!world.exists("dump.json")) {
            ADD_FAILURE() << "no state dump: " << r.output;
            return json::object();
        }
        return json::parse(world.read("dump.json"));
    }
    std::string shot(const std::string& name) const { return world.file(name + ".png"); }
    // The pointer moved off the card, then the screenshot.
    std::string take(const std::string& name) const { return "move 600 460\nshot " + shot(name) + "\n"; }
    static std::string golden(const std::string& shot, const std::string& name) {
        static const GoldenPlace place{GAME_GOLDEN_DIR, GAME_DIFF_DIR};
        return check_golden_shot(shot, place, "gallery_" + name);
    }

    // The tile's question asked, its card shown when the answers are in.
    void question(int level, int tile, uint32_t card, const std::string& name) {
        const json d = play(kRestore + tile_click(tile) + "wait 60\n" + take(name));
        ASSERT_EQ(d["card"]["id"], card) << name;
        EXPECT_EQ(d["game"]["dlevel"], level) << name;
        EXPECT_EQ(golden(shot(name), name), "");
    }
};

struct LevelGallery : GalleryTest, ::testing::WithParamInterface<int> {};

// Every level: its board with the region's banner, and its map question on the region's map.
// North America and Europe also ask every other kind of question.
TEST_P(LevelGallery, BoardMapAndQuestions) {
    const int level = GetParam();
    const std::string region = kRegion[level];
    save_tour(level);
    const json board = play(kRestore + take("board"));
    ASSERT_EQ(board["card"]["id"], kBoard);
    ASSERT_EQ(board["game"]["dlevel"], level);
    EXPECT_EQ(golden(shot("board"), "board_" + region), "");
    const bool every_kind = level == 1 || level == 4;
    for (const Kind& k : kKinds) {
        if (k.letter != 'E' && !every_kind) continue;
        const std::string name = region + "_" + std::string(1, char(std::tolower(k.letter)));
        question(level, k.tile, k.letter == 'E' ? map_card(level) : k.card, name);
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, LevelGallery, ::testing::Range(1, 9),
                         [](const auto& param) { return std::string(kRegion[param.param]); });

// The world tour deals a board of its own (its tiles' questions from the regions at random):
// its board, and the first tile of each kind it deals.
TEST_F(GalleryTest, WorldTourBoardAndQuestions) {
    save_tour(kWorldTour);
    const json board = play(kRestore + take("board"));
    ASSERT_EQ(board["card"]["id"], kBoard);
    ASSERT_EQ(board["game"]["dlevel"], kWorldTour);
    EXPECT_EQ(golden(shot("board"), "board_world_tour"), "");
    const json& g = board["game"];
    int asked = 0;
    for (const Kind& k : kKinds) {
        int t = 0;
        while (t < 30 && g["gtype"][t] != k.type) ++t;
        if (t == 30) continue;
        const int level = g["glevel"][t];
        question(kWorldTour, t, k.letter == 'E' ? map_card(level) : k.card,
                 std::string("world_tour_") + char(std::tolower(k.letter)));
        ++asked;
    }
    EXPECT_EQ(asked, 5) << "the world tour asks B, E, F, G and I";
}

// The world's map from the home card, and four nations by the list: the first line, the
// longest name, a card whose facts run longest and a nation the outlines have no shape for. Played as a player plays, not in debug mode
// (which names SELECT's leaving the list's handler as a handler that stopped early).
TEST_F(GalleryTest, WorldMapAndNations) {
    const std::string home = click(300, 300) + "wait 20\n";
    const json map = play(home + click(172, 154) + "wait 20\n" + take("map"), false);
    EXPECT_EQ(map["card"]["id"], 82571);
    EXPECT_EQ(golden(shot("map"), "map_world"), "");
    struct Nation {
        int line;   // from 0, in the list
        const char* name;
        const char* card;
    } nations[] = {{0, "afghanistan", "AFGHANISTAN"},
                   {43, "congo_democratic_republic", "DEMOCRATIC REPUBLIC OF THE CONGO"},
                   {116, "montenegro", "MONTENEGRO"},
                   {183, "tuvalu", "TUVALU"}};
    for (const Nation& n : nations) {
        // The keyboard walks the list: its focus frame, down to the line, Enter.
        std::string keys = "key Tab\n";
        for (int i = 0; i <= n.line; ++i) keys += "key Down\n";
        const json d = play(home + click(340, 154) + "wait 20\n" + keys + "key Enter\nwait 20\n" +
                            take(n.name), false);
        EXPECT_EQ(d["card"]["name"], std::string(n.card)) << n.name;
        EXPECT_EQ(golden(shot(n.name), "nation_" + std::string(n.name)), "");
    }
}

}  // namespace
