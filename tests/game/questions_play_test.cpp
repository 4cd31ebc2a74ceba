// questions_play_test.cpp: the question games played by the program on the bundled world,
// headless in debug mode on a fixed seed, from a tile of the dealt board to the game's end.
// Each play first runs up to the game's card and reads the state dump there (the pairs of the
// memory game, the hidden word's tiles, the right answer), then plays the clicks that follow
// from it; what the dump's game key holds at the end, and screenshots of the moments that show
// the rules, are checked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/gamefile_format.h"
#include "game/state.h"
#include "tests/support/golden.h"
#include "tests/support/test_support.h"
#include "tools/gamec/gamefile_source.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The debug deal leaves the board unshuffled: the first tile of each game.
constexpr int kMemoryTile = 0, kLanguageTile = 3, kHiddenTile = 7, kPictureTile = 10,
              kMapTile = 14, kFTile = 17, kGTile = 21, kITile = 27;
constexpr int kBoard = 90315;
constexpr unsigned kSeed = 3;

// From the title screen (its upper half: the board) to a dealt board of level 1, Ana playing.
const char* const kDeal =
    "click 256 80\nwait 60\ndo newgame\nwait 10\nkey A\nkey n\nkey a\nkey Enter\nwait 400\n";

std::string click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
std::string tile(int n) { return click(184 + 54 * (n % 6) + 25, 11 + 54 * (n / 6) + 25); }

// A part of the dump's card by its kind ("buttons", "fields") and number from 1.
const json& part(const json& dump, const char* kind, int number) {
    static const json none;
    for (const json& p : dump[kind])
        if (p["layer"] == "card" && p["number"] == number) return p;
    ADD_FAILURE() << "no card " << kind << " " << number << " in the dump";
    return none;
}
// A click at the middle of a part of the card.
std::string press(const json& dump, const char* kind, int number) {
    const json& r = part(dump, kind, number)["rect"];
    if (!r.is_array()) return "";
    return click((r[0].get<int>() + r[2].get<int>()) / 2, (r[1].get<int>() + r[3].get<int>()) / 2);
}
// Game item n (from 0) as the game numbers it: card button or field n + 1.
std::string memory_card(const json& d, int n) { return press(d, "buttons", n + 1); }
std::string answer_field(const json& d, int n) { return press(d, "fields", n + 1); }

int won_tiles(const json& g) {
    int n = 0;
    for (int t = 0; t < kTiles; ++t) n += g["gtype"][t] == kWonTile;
    return n;
}

// Words of the language question of our own, with pictures and icons of the world (flags) for
// the word's picture and the words written in pictures (Arabic, Japanese, Hebrew).
const std::vector<std::string> kWords = {
    "water,40001,agua,Wasser,água,15001,maji,15002,15003,wai,eau",
    "sun,40002,sol,Sonne,sol,15013,jua,15027,15025,la,soleil",
    "tree,40003,árbol,Baum,árvore,15131,mti,15156,15176,laau,arbre",
    "fish,40013,pez,Fisch,peixe,15115,samaki,15185,15188,ia,poisson",
    "bird,40012,pájaro,Vogel,pássaro,15187,ndege,15192,15028,manu,oiseau",
};

struct QuestionPlayTest : ::testing::Test {
    TempDir world;
    RunResult result;
    std::vector<GameFileSection> sections;

    void SetUp() override {
        copy_world(world);
        std::string error;
        ASSERT_TRUE(gfsrc::read_built(world.read("gamefile.dat"), world.read("gamefile.idx"),
                                      sections, error))
            << error;
        // The language words are always ours, so that the deal does not move with the world's.
        std::erase_if(sections, [](const GameFileSection& s) { return s.id == kLanguageSection; });
        std::string source = "section 20 Words\n";
        for (const std::string& w : kWords) source += w + "\n";
        std::vector<gfsrc::Section> parsed;
        std::vector<std::string> errors;
        gfsrc::parse(source, "words.gf", parsed, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_EQ(parsed.size(), 1u);
        const GameFileSection words = parsed[0].data;
        sections.push_back(words);
        std::sort(sections.begin(), sections.end(),
                  [](const GameFileSection& a, const GameFileSection& b) { return a.id < b.id; });
        std::string dat, idx;
        gamefile_write(sections, dat, idx);
        world.write("gamefile.dat", dat);
        world.write("gamefile.idx", idx);
    }

    // Line `line` (from 1) of section `id` of the test world's game file.
    std::string line_of(int id, int line) const {
        for (const GameFileSection& s : sections)
            if (s.id == id && line >= 1 && size_t(line) <= s.lines.size()) return s.lines[size_t(line - 1)];
        return "";
    }

    // Deals the board and plays `events`; the whole state dump at the end.
    json play(const std::string& events, unsigned seed = kSeed) {
        return play_from_title(kDeal + events, seed);
    }
    // Plays `events` from the title screen.
    json play_from_title(const std::string& events, unsigned seed = kSeed) {
        const std::string dump = world.file("dump.json");
        fs::remove(dump);
        world.write("events.txt", events + "dump " + dump + "\n");
        result = run_roamways("'!' --headless --seed " + std::to_string(seed) + " --data " +
                                  world.path + " --events " + world.file("events.txt"),
                              "timeout 60");
        if (!world.exists("dump.json")) {
            ADD_FAILURE() << "no state dump: " << result.output;
            return json::object();
        }
        return json::parse(world.read("dump.json"));
    }
    std::string shot(const std::string& name) const { return world.file(name + ".png"); }

    // The events from the title screen to the board of a tour saved at `level`, restored from
    // the first of the saved games: the board `dealt` (a dump's), Ana playing, nothing decided.
    std::string restored(const json& dealt, int level) {
        std::string slot(724, '\0');
        slot.replace(0, 3, "Ana");
        slot[7] = char(level);
        for (int t = 0; t < kTiles; ++t) {
            slot[13 + 2 * size_t(t)] = char(dealt["game"]["gtype"][t].get<int>());
            slot[14 + 2 * size_t(t)] = char(dealt["game"]["gnum"][t].get<int>());
        }
        world.write("sgame.dat", slot);
        // The title's Saved Game choice, the first slot's button, Restore, then a click on.
        return "click 256 80\nwait 60\ndo dogamemisc SG\nwait 10\n" + click(190, 81) + "wait 10\n" +
               click(170, 200) + "wait 10\n" + click(300, 300) + "wait 400\n";
    }
    static std::string golden(const std::string& shot, const std::string& name) {
        static const GoldenPlace place{GAME_GOLDEN_DIR, GAME_DIFF_DIR};
        return check_golden_shot(shot, place, name);
    }
};

// ---- A, the memory game -----------------------------------------------------------------------

struct MemoryDeal {
    std::vector<std::pair<int, int>> pairs;   // the cards of each picture
};

MemoryDeal memory_deal(const json& g) {
    std::map<long long, std::vector<int>> at;
    for (int k = 0; k < 8; ++k) at[g["game_icons"][k].get<long long>()].push_back(k);
    MemoryDeal deal;
    for (const auto& [icon, cards] : at) {
        EXPECT_EQ(cards.size(), 2u) << "picture " << icon;
        if (cards.size() == 2) deal.pairs.emplace_back(cards[0], cards[1]);
    }
    return deal;
}

TEST_F(QuestionPlayTest, MemoryWinsATileAPairAndLosesWithNone) {
    const json start = play(tile(kMemoryTile));
    ASSERT_EQ(start["card"]["id"], 114711);
    const json& g0 = start["game"];
    EXPECT_EQ(g0["it3"], 10);
    EXPECT_EQ(g0["it4"], 0);
    EXPECT_EQ(g0["it5"], -1);
    const MemoryDeal deal = memory_deal(g0);
    ASSERT_EQ(deal.pairs.size(), 4u);
    auto pair = [&](int p) {
        return memory_card(start, deal.pairs[size_t(p)].first) +
               memory_card(start, deal.pairs[size_t(p)].second);
    };
    // Two cards of the last two pairs that do not match, turned in turn (the first card of one
    // try cannot begin the next).
    const std::string third = memory_card(start, deal.pairs[2].first);
    const std::string fourth = memory_card(start, deal.pairs[3].first);
    const std::string miss = third + fourth, back = fourth + third;
    struct Case {
        const char* what;
        std::string clicks;
        int pairs, clicks_left, lost;
    } cases[] = {
        {"two pairs in ten clicks", pair(0) + pair(1) + miss + back + miss, 2, 0, 0},
        {"none", miss + back + miss + back + miss, 0, 0, 1},
        {"four pairs end the game at once", pair(0) + pair(1) + pair(2) + pair(3), 4, 2, 0},
    };
    for (const Case& c : cases) {
        const json end = play(tile(kMemoryTile) + c.clicks + "wait 100\n");
        const json& g = end["game"];
        EXPECT_EQ(end["card"]["id"], kBoard) << c.what;
        EXPECT_EQ(g["it4"], c.pairs) << c.what;
        EXPECT_EQ(g["it3"], c.clicks_left) << c.what;
        EXPECT_EQ(g["dDoors"], c.pairs) << c.what;
        EXPECT_EQ(g["xDoors"], c.lost) << c.what;
        EXPECT_EQ(won_tiles(g), c.pairs) << c.what;
        EXPECT_EQ(g["gtype"][kMemoryTile], c.pairs ? kWonTile : kLostTile) << c.what;
    }
    // The last pair found: the message shows on the memory card before the board comes back.
    play(tile(kMemoryTile) + pair(0) + pair(1) + pair(2) + pair(3) + "after 20 shot " +
         shot("four") + "\n");
    EXPECT_EQ(golden(shot("four"), "play_memory_four_pairs"), "");
}

TEST_F(QuestionPlayTest, MemoryTakesNoClickForTheTurnedCardAgain) {
    const json start = play(tile(kMemoryTile));
    const MemoryDeal deal = memory_deal(start["game"]);
    ASSERT_EQ(deal.pairs.size(), 4u);
    const auto [a, b] = deal.pairs[0];
    const std::string twice = memory_card(start, a) + memory_card(start, a);
    const json d = play(tile(kMemoryTile) + twice);
    EXPECT_EQ(d["game"]["it3"], 9);
    EXPECT_EQ(d["game"]["it5"], a);
    const json found = play(tile(kMemoryTile) + twice + memory_card(start, b) + "shot " +
                            shot("pair") + "\n");
    const json& g = found["game"];
    EXPECT_EQ(g["it3"], 8);
    EXPECT_EQ(g["it4"], 1);
    EXPECT_EQ(g["game_icons"][a], 0);
    EXPECT_EQ(g["game_icons"][b], 0);
    EXPECT_EQ(part(found, "buttons", a + 1)["style"], "rectangle") << "a matched card";
    EXPECT_EQ(golden(shot("pair"), "play_memory_pair"), "");
}

// ---- B, how do you write it ---------------------------------------------------------------------

TEST_F(QuestionPlayTest, LanguageQuestionOnLevelOneAnsweredInSpanishWords) {
    const json start = play(tile(kLanguageTile));
    ASSERT_EQ(start["card"]["id"], 123415);
    const int right = start["game"]["it5"];
    ASSERT_TRUE(right >= 0 && right < 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(part(start, "fields", i + 1)["visible"], true) << i;
        EXPECT_EQ(part(start, "buttons", i + 2)["visible"], false) << i;
    }
    const json won = play(tile(kLanguageTile) + answer_field(start, right) + "wait 100\n");
    EXPECT_EQ(won["game"]["gtype"][kLanguageTile], kWonTile);
    const json lost = play(tile(kLanguageTile) + answer_field(start, (right + 3) % 4) +
                           "after 46 shot " + shot("flash") + "\nwait 100\n");
    EXPECT_EQ(lost["game"]["gtype"][kLanguageTile], kLostTile);
    EXPECT_EQ(lost["game"]["xDoors"], 1);
    EXPECT_EQ(golden(shot("flash"), "play_language_wrong"), "");
}

TEST_F(QuestionPlayTest, LanguageQuestionOnLevelsFiveAndSixAnsweredInPictures) {
    // Level 5 asks in Japanese, level 6 in Hebrew or Arabic: the answers are pictures.
    const json dealt = play("");
    for (int level : {5, 6}) {
        const std::string before = restored(dealt, level);
        const json start = play_from_title(before + tile(kLanguageTile));
        ASSERT_EQ(start["game"]["dlevel"], level);
        ASSERT_EQ(start["card"]["id"], 123415) << level;
        const int right = start["game"]["it5"];
        ASSERT_TRUE(right >= 0 && right < 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(part(start, "fields", i + 1)["visible"], false) << level << " " << i;
            EXPECT_EQ(part(start, "buttons", i + 2)["visible"], true) << level << " " << i;
        }
        const json won =
            play_from_title(before + tile(kLanguageTile) + press(start, "buttons", right + 2) + "wait 100\n");
        EXPECT_EQ(won["game"]["gtype"][kLanguageTile], kWonTile) << level;
        const std::string name = "level" + std::to_string(level);
        const json lost = play_from_title(before + tile(kLanguageTile) +
                                          press(start, "buttons", (right + 1) % 4 + 2) + "after 46 shot " +
                                          shot(name) + "\nwait 100\n");
        EXPECT_EQ(lost["game"]["gtype"][kLanguageTile], kLostTile) << level;
        EXPECT_EQ(golden(shot(name), "play_language_wrong_" + name), "");
    }
}

// ---- C, the hidden word -----------------------------------------------------------------------

// The letter tile (card button p + 1) that shows `letter`, or "" when none does.
std::string letter_tile(const json& d, char letter) {
    const json& g = d["game"];
    const std::string offered = g["scrambleString"];
    for (int p = 0; p < 9; ++p) {
        const int i = g["letterTiles"][p];
        if (i >= 0 && size_t(i) < offered.size() && offered[size_t(i)] == letter)
            return press(d, "buttons", p + 1);
    }
    ADD_FAILURE() << "no tile shows " << letter;
    return "";
}

bool has_repeat(const std::string& word) {
    return std::set<char>(word.begin(), word.end()).size() < word.size();
}

TEST_F(QuestionPlayTest, HiddenWordWonWithARepeatedLetterAndLostAtTheThirdMiss) {
    // The first hidden-word tile whose word repeats a letter.
    int t = kHiddenTile;
    json start;
    for (; t < kHiddenTile + 3; ++t) {
        start = play(tile(t));
        if (has_repeat(start["game"]["aline"])) break;
    }
    ASSERT_LT(t, kHiddenTile + 3) << "no word of the three tiles repeats a letter";
    ASSERT_EQ(start["card"]["id"], 120531);
    const std::string word = start["game"]["aline"];
    const std::string offered = start["game"]["scrambleString"];
    EXPECT_EQ(start["game"]["it5"], int(word.size()));
    EXPECT_EQ(start["game"]["quoteFld"], "   " + std::string(word.size(), '?'));
    std::set<int> places(start["game"]["letterTiles"].begin(), start["game"]["letterTiles"].end());
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // Won: each letter of the word once, the repeated one first.
    std::string letters;
    for (char c : word)
        if (std::count(word.begin(), word.end(), c) > 1 && letters.find(c) == std::string::npos) letters += c;
    const char repeated = letters[0];
    for (char c : word)
        if (letters.find(c) == std::string::npos) letters += c;
    const json first = play(tile(t) + letter_tile(start, repeated));
    EXPECT_EQ(first["game"]["it3"], std::count(word.begin(), word.end(), repeated));
    std::string shown = "   " + std::string(word.size(), '?');
    for (size_t j = 0; j < word.size(); ++j)
        if (word[j] == repeated) shown[3 + j] = repeated;
    EXPECT_EQ(first["game"]["quoteFld"], shown);
    std::string all;
    for (char c : letters) all += letter_tile(start, c);
    const json won = play(tile(t) + all + "wait 100\n");
    EXPECT_EQ(won["game"]["it3"], int(word.size()));
    EXPECT_EQ(won["game"]["it4"], 0);
    EXPECT_EQ(won["game"]["gtype"][t], kWonTile);
    EXPECT_EQ(won["game"]["dDoors"], 1);
    EXPECT_EQ(won["card"]["id"], kBoard);

    // Lost: three offered letters the word lacks (case counts).
    std::string misses;
    int n = 0;
    for (char c : offered)
        if (word.find(c) == std::string::npos && n < 3) misses += letter_tile(start, c), ++n;
    ASSERT_EQ(n, 3);
    const std::string right = letter_tile(start, word[0]);
    const json lost = play(tile(t) + right + misses + "after 10 shot " + shot("missed") + "\n" +
                           "wait 100\n");
    EXPECT_EQ(lost["game"]["it4"], 3);
    EXPECT_EQ(lost["game"]["quoteFld"], "   " + word.substr(0, 6));
    EXPECT_EQ(lost["game"]["gtype"][t], kLostTile);
    EXPECT_EQ(lost["game"]["xDoors"], 1);
    EXPECT_EQ(golden(shot("missed"), "play_hidden_word_third_miss"), "");
}

// ---- D, E, F, G and I: four answers ---------------------------------------------------------------

struct Answered {
    const char* what;
    int tile;
    uint32_t card;
};

TEST_F(QuestionPlayTest, FourAnswerQuestionsAnsweredRightAndWrong) {
    const Answered games[] = {
        {"picture", kPictureTile, 121084}, {"map", kMapTile, 119953}, {"F", kFTile, 122163},
        {"G", kGTile, 123017},             {"I", kITile, 121791},
    };
    for (const Answered& q : games) {
        const json start = play(tile(q.tile));
        ASSERT_EQ(start["card"]["id"], q.card) << q.what;
        const int right = start["game"]["it5"];
        ASSERT_TRUE(right >= 0 && right < 4) << q.what;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(part(start, "fields", i + 1)["visible"], true) << q.what << " answer " << i;
        for (bool wrong : {false, true}) {
            const json end = play(tile(q.tile) + answer_field(start, wrong ? (right + 1) % 4 : right) +
                                  "wait 100\n");
            const json& g = end["game"];
            EXPECT_EQ(g["gtype"][q.tile], wrong ? kLostTile : kWonTile) << q.what;
            EXPECT_EQ(g["dDoors"], wrong ? 0 : 1) << q.what;
            EXPECT_EQ(g["xDoors"], wrong ? 1 : 0) << q.what;
            EXPECT_EQ(end["card"]["id"], kBoard) << q.what;
            EXPECT_EQ(g["markerState"], kMarkerOff) << q.what;
        }
    }
}

TEST_F(QuestionPlayTest, MapMarkerFlashesOnThePlaceUntilAnAnswer) {
    const json start = play(tile(kMapTile) + "wait 20\n");
    const json& g = start["game"];
    // The place of the tile's line, less 16 for the marker's corner.
    const std::string line = line_of(51, g["gnum"][kMapTile]);
    const size_t c1 = line.find(','), c2 = line.find(',', c1 + 1);
    EXPECT_EQ(g["markerPosX"], std::stoi(line.substr(c1 + 1)) - 16) << line;
    EXPECT_EQ(g["markerPosY"], std::stoi(line.substr(c2 + 1)) - 16) << line;
    EXPECT_NE(g["markerState"], kMarkerOff);
    // Both of the marker's looks come round while the card waits (a flash each time the
    // program waits for input, once the flash's tick has come).
    std::set<int> looks;
    std::string waits;
    for (int w = 1; w <= 4; ++w) {
        waits += "wait 20\n";
        looks.insert(play(tile(kMapTile) + waits)["game"]["markerState"].get<int>());
    }
    EXPECT_EQ(looks, (std::set<int>{0, 1}));
    play(tile(kMapTile) + "wait 20\nwait 20\nshot " + shot("map") + "\n");   // the dim look
    EXPECT_EQ(golden(shot("map"), "play_map_question"), "");
}

// The map card's own quiz, taken while its map question waits, paints the card anew; the
// question's answers come back into their fields and still answer it.
TEST_F(QuestionPlayTest, AMapQuizTakenDuringAMapQuestionLeavesItsAnswers) {
    const std::string asked = tile(kMapTile) + "wait 20\n";
    const std::string quiz = click(450, 23) + "wait 20\n" + click(61, 300) + "wait 20\n";   // Quit
    const json start = play(asked);
    const json after = play(asked + quiz + "wait 20\nwait 20\nshot " + shot("after_quiz") + "\n");
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(part(after, "fields", n)["visible"], true) << "field " << n;
    EXPECT_EQ(golden(shot("after_quiz"), "play_map_question_after_quiz"), "");
    const json answered = play(asked + quiz + answer_field(start, start["game"]["it5"]) + "wait 100\n");
    EXPECT_EQ(answered["game"]["gtype"][kMapTile], kWonTile);
}

TEST_F(QuestionPlayTest, WrongAnswerFlashesTheRightOne) {
    const json start = play(tile(kFTile));
    const int right = start["game"]["it5"];
    play(tile(kFTile) + answer_field(start, (right + 1) % 4) + "after 46 shot " + shot("wrong") +
         "\n");
    EXPECT_EQ(golden(shot("wrong"), "play_question_f_wrong"), "");
    play(tile(kPictureTile) + "shot " + shot("picture") + "\n");
    EXPECT_EQ(golden(shot("picture"), "play_picture_question"), "");
}

// A click while the question is typed shows it whole at once and is used up: the help it asks
// for does not open.
TEST_F(QuestionPlayTest, AClickWhileTheQuestionIsTypedIsUsedUp) {
    const std::string help = click(54, 288);
    for (int t : {kFTile, kGTile, kITile}) {
        const json typed = play(tile(t) + "after 3 " + help + "shot " + shot("cut") + "\n");
        EXPECT_EQ(part(typed, "fields", 5)["visible"], false) << "tile " << t;
        const json waited = play(tile(t) + help);
        EXPECT_EQ(part(waited, "fields", 5)["visible"], true) << "tile " << t;
        EXPECT_EQ(typed["game"]["gtype"][t], waited["game"]["gtype"][t]);
    }
    play(tile(kFTile) + "shot " + shot("typed") + "\n");
    EXPECT_EQ(golden(shot("cut"), "play_question_i_cut_short"), "");
    EXPECT_EQ(golden(shot("typed"), "play_question_f"), "");
}

}  // namespace
