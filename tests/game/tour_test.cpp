// tour_test.cpp: the board of the bundled world played as a new user plays it: headless, in
// debug mode, from the title screen through the first level into the second, every tile won or
// lost through its question card's answers; and in the test's own process the last tile of
// the world tour, which ends on the award card with the player's name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "base/random.h"
#include "display/font.h"
#include "display/pcx.h"
#include "events/queue.h"
#include "game/board.h"
#include "game/game.h"
#include "game/gamefile.h"
#include "game/state.h"
#include "host/byteorder.h"
#include "stack/card.h"
#include "stack/hittest.h"
#include "stack/paint.h"
#include "stack/stacktab.h"
#include "tests/game/game_fixture.h"
#include "tests/support/player_start.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Debug mode deals the board unshuffled: A 0-2, B 3-6, C 7-9, D 10-13, E 14-16, F 17-20,
// G 21-23, H (chance) 24-26, I 27-29. D, E, F, G and I are answered by a click on one of
// four answers.
constexpr int kPictureTiles = 10, kMapTiles = 14, kFreeTextTiles = 17, kLastTile = 29;

std::string click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
std::string tile_click(int n) {
    return click(kTileX + 25 + n % kTileColumns * kTileSize, kTileY + 25 + n / kTileColumns * kTileSize);
}

// A tour the program plays from the start every time the test needs to see where it stands:
// the right answer of a question is drawn when its tile is played, so each answer is clicked
// after a run that has shown the question (its state dump names the right answer, `it5`).
struct Tour {
    TempDir& world;
    std::string events;
    std::string output;

    // With `shots` false the screenshots asked for so far are left out: they change nothing the
    // program does (a screenshot takes no time, and none is followed by a step timed from it),
    // so the last run takes them all.
    nlohmann::json run(bool shots = false) {
        std::string played;
        std::istringstream lines(events);
        for (std::string line; std::getline(lines, line);)
            if (shots || (line.rfind("shot ", 0) != 0 && line.find(" shot ") == std::string::npos))
                played += line + "\n";
        world.write("events.txt", played + "dump " + world.file("dump.json") + "\n");
        fs::remove(world.file("dump.json"));
        output = run_roamways("'!' --headless --seed 3 --data " + world.path + " --events " +
                                  world.file("events.txt"),
                              "timeout 120").output;
        if (!world.exists("dump.json")) return nlohmann::json::object();
        return nlohmann::json::parse(world.read("dump.json"));
    }
    void shot(const std::string& file) { events += "move 440 300\nshot " + file + "\n"; }

    // Plays tile n and clicks its right answer, or the one after it; `during` are events taken
    // while the tile is decided.
    void answer(int n, bool right, const std::string& during = "") {
        events += tile_click(n) + "wait 40\n";
        const nlohmann::json d = run();
        ASSERT_FALSE(d.empty()) << output;
        const int it5 = d["game"]["it5"];
        ASSERT_NE(d["card"]["id"], kBoardCard) << "tile " << n << " shows no question";
        ASSERT_TRUE(it5 >= 0 && it5 < 4) << "tile " << n;
        const int chosen = right ? it5 : (it5 + 1) % 4;
        for (const auto& f : d["fields"]) {
            if (f["layer"] != "card" || f["number"] != chosen + 1) continue;
            events += click((f["rect"][0].get<int>() + f["rect"][2].get<int>()) / 2,
                            (f["rect"][1].get<int>() + f["rect"][3].get<int>()) / 2) +
                      during + "wait 400\n";
            return;
        }
        FAIL() << "tile " << n << ": the question card has no answer " << chosen;
    }
};

struct TourTest : GameTest {
    void SetUp() override {
        copy_world(world);
    }
};

TEST_F(TourTest, NewUserPlaysTheFirstLevelIntoTheSecond) {
    Tour tour{world, "", ""};
    tour.events = click(256, 80) + "wait 60\n";   // the title screen's upper half: the board
    tour.shot(shot("prompt"));
    tour.events += click(246, 131) + "wait 10\n";   // New Game
    tour.shot(shot("name"));
    tour.events += "key A\nkey n\nkey a\nkey Enter\nwait 400\n";
    tour.shot(shot("dealt"));
    nlohmann::json g = tour.run()["game"];
    ASSERT_FALSE(g.is_null()) << tour.output;
    EXPECT_EQ(g["playersName"], "Ana");
    EXPECT_EQ(g["dlevel"], 1);
    EXPECT_EQ(g["gameon"], 1);

    // A free-text tile won, a picture tile lost; each animation's last frame is shot while it
    // shows, so many ticks after the answer (the message typed, the way back to the board).
    ASSERT_NO_FATAL_FAILURE(
        tour.answer(kFreeTextTiles, true, "after 41 shot " + shot("win_frame") + "\n"));
    tour.shot(shot("won"));
    ASSERT_NO_FATAL_FAILURE(
        tour.answer(kPictureTiles, false, "after 121 shot " + shot("loss_frame") + "\n"));
    tour.shot(shot("lost"));
    g = tour.run()["game"];
    EXPECT_EQ(g["gtype"][kFreeTextTiles], kWonTile);
    EXPECT_EQ(g["gtype"][kPictureTiles], kLostTile);
    EXPECT_EQ(g["dDoors"], 1);
    EXPECT_EQ(g["xDoors"], 1);
    EXPECT_EQ(g["dScore"], 1277);

    // Tiles 18 to 23 complete the fourth row: its bonus, shot as its message shows and the
    // score rolls. Then the third row, 11 to 16 with 17 won before, pays its own; 27, 28 and 29
    // bring the won tiles to sixteen.
    for (int n = kFreeTextTiles + 1; n < kFreeTextTiles + 6; ++n)
        ASSERT_NO_FATAL_FAILURE(tour.answer(n, true));
    ASSERT_NO_FATAL_FAILURE(
        tour.answer(kFreeTextTiles + 6, true, "after 74 shot " + shot("bonus") + "\n"));
    g = tour.run()["game"];
    EXPECT_EQ(g["dScore"], 7 * 1277 + 7662);
    for (int n : {11, 12, 13, kMapTiles, kMapTiles + 1, kMapTiles + 2, 27, 28, kLastTile})
        ASSERT_NO_FATAL_FAILURE(tour.answer(n, true));
    tour.shot(shot("level_2"));
    g = tour.run(true)["game"];
    EXPECT_EQ(g["dlevel"], 2);
    EXPECT_EQ(g["dScore"], 16 * 1277 + 2 * 7662) << "the score carries over";
    EXPECT_EQ(g["dDoors"], 0);
    EXPECT_EQ(g["xDoors"], 0);
    for (int n = 0; n < kTiles; ++n) EXPECT_LT(g["gtype"][n].get<int>(), kLostTile) << "tile " << n;

    for (const char* name :
         {"prompt", "name", "dealt", "win_frame", "won", "loss_frame", "lost", "bonus", "level_2"})
        EXPECT_EQ(compare_golden(shot(name), std::string("tour_") + name), "");
}

TEST_F(TourTest, PromptChoicesStartATourOrShowTheSavedOnes) {
    // New Game (113) and First Trip (115, after the opening drawing and its click) ask the name
    // and deal level 1; Saved Game (142) goes to the score card with its saved tours.
    const struct {
        int x, y;
        const char* then;
        uint32_t card;
        int dlevel;
    } cases[] = {{246, 131, "", kBoardCard, 1},
                 {444, 157, "click 300 300\n", kBoardCard, 1},
                 {444, 131, "", kScoreCard, 0}};
    for (const auto& c : cases) {
        Tour tour{world, click(256, 80) + "wait 60\n" + click(c.x, c.y) + c.then +
                             "wait 10\nkey Z\nkey o\nkey e\nkey Enter\nwait 400\n",
                  ""};
        const nlohmann::json d = tour.run();
        ASSERT_FALSE(d.empty()) << tour.output;
        EXPECT_EQ(d["card"]["id"], c.card) << c.x << "," << c.y;
        EXPECT_EQ(d["game"]["dlevel"], c.dlevel) << c.x << "," << c.y;
        EXPECT_EQ(d["game"]["playersName"], c.dlevel ? "Zoe" : "") << c.x << "," << c.y;
    }
}

// ---- the last tile of the world tour in the test's own process ----------------------------------

struct WorldBoardTest : ::testing::Test {
    TempDir dir;
    void start(const std::string& events) {
        copy_world(dir);
        open_headless(dir, events);
        ctrl_break = 0;
        ASSERT_TRUE(start_player());
        start_rwgame();
        gameTypes = 0;
        roam_srand(1);
    }
    void TearDown() override {
        if (sbmpf) std::fclose(sbmpf);
        if (cicnf) std::fclose(cicnf);
        sbmpf = cicnf = nullptr;
        font_close();
        host_close();
    }
};

TEST_F(WorldBoardTest, LastTileOfTheWorldTourEndsOnTheAwardCardWithTheName) {
    // The award waits for a click: the screenshot is taken while it waits.
    const std::string shot = dir.file("award.png");
    start("shot " + shot + "\n");
    dlevel = kWorldTour;
    gameon = 1;
    setUpGame(kGameLetters, kDebugDeal, dlevel);
    for (int n = 0; n < kLevelWinTiles - 1; ++n) gtype[n] = kWonTile;
    dDoors = kLevelWinTiles - 1;
    std::snprintf(playersName, sizeof playersName, "%s", "Ana Lee");
    cardidret(&wrkcard, kBoardCard);
    ASSERT_EQ(showcard(0), 1);
    targetnum = kLastTile;
    guess();
    ASSERT_NE(wrkcard.cardid, kBoardCard) << "the tile's question is asked";
    targetnum = it5;
    checkit();
    EXPECT_EQ(dDoors, kLevelWinTiles);
    // Then the tour ends: its score enters the top ten under the player's name, shown on the
    // score card.
    EXPECT_EQ(wrkcard.cardid, kScoreCard);
    EXPECT_EQ(dScore, 0);
    const std::string saved = dir.read("sgame.dat");
    ASSERT_EQ(saved.size(), 724u);
    EXPECT_EQ(saved.substr(584, 8), std::string("Ana Lee\0", 8));
    EXPECT_EQ(uint8_t(saved[584 + 9]), kWorldTour);
    EXPECT_EQ(int32_t(le32(reinterpret_cast<const uint8_t*>(saved.data()) + 584 + 10)),
              1277 * kWorldTour)
        << "a tile of the world tour is worth 1277 x 9";
    EXPECT_EQ(compare_golden(shot, "world_grand_master"), "");
}

}  // namespace
