// solver_test.cpp: the tour of the bundled world played by the solver, headless from the title
// screen: a whole level in debug mode on a fixed seed, a shuffled level with a question missed,
// and a tour lost on purpose.
#include <gtest/gtest.h>

#include <sstream>

#include "game/board.h"
#include "game/state.h"
#include "stack/paint.h"
#include "tests/support/test_support.h"
#include "tools/solver/solver.h"

namespace {

constexpr long kTilePoints = 1277, kRowBonus = 7662;   // a level-1 tile, a won row of six

solver::Result play(const TempDir& dir, bool debug, int seed, int levels,
                    std::set<int> wrong = {}, bool lose = false) {
    solver::Options o;
    o.program = ROAMWAYS_BIN;
    o.world = ROAMWAYS_WORLD;
    o.work = dir.path;
    o.debug = debug;
    o.seed = seed;
    o.levels = levels;
    o.wrong = std::move(wrong);
    o.lose = lose;
    return solver::play(o);
}

std::string log_of(const solver::Result& r) {
    std::string s = r.error + "\n";
    for (const std::string& l : r.log) s += l + "\n";
    return s + r.stderr_text;
}

// What the program wrote on its last run, less what a fresh world without a configuration says
// and the known gap of the language words (section 20, being written).
std::string unexpected_messages(const solver::Result& r) {
    std::istringstream in(r.stderr_text);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("roamways.cfg") == std::string::npos &&
            line.find("section 20 of the game file has 0 lines") == std::string::npos)
            out += line + "\n";
    return out;
}

TEST(Solver, PlaysTheFirstLevelInDebugModeIntoTheSecond) {
    TempDir dir;
    const solver::Result r = play(dir, true, 3, 1);
    ASSERT_TRUE(r.ok) << log_of(r);
    EXPECT_EQ(r.right, kLevelWinTiles);
    EXPECT_EQ(r.wrong, 0);
    const auto& g = r.last["game"];
    EXPECT_EQ(r.last["card"]["id"], kBoardCard);
    EXPECT_EQ(g["dlevel"], 2);
    EXPECT_EQ(g["gameon"], 1);
    EXPECT_EQ(g["playersName"], "Ana");
    EXPECT_EQ(g["dDoors"], 0) << "the new level starts with no tile decided";
    EXPECT_EQ(g["xDoors"], 0);
    for (int n = 0; n < 30; n++) EXPECT_LT(g["gtype"][n].get<int>(), kLostTile) << "tile " << n;
    // The unshuffled board is answered in order, tiles 10 to 23, 27 and 28: the rows of tiles
    // 12 to 17 and 18 to 23 are won whole.
    EXPECT_EQ(g["dScore"], kLevelWinTiles * kTilePoints + 2 * kRowBonus);
    EXPECT_EQ(unexpected_messages(r), "");
}

TEST(Solver, ShuffledLevelsEndWithAQuestionMissed) {
    for (int seed : {5, 11, 23}) {
        TempDir dir;
        const solver::Result r = play(dir, false, seed, 1, {3});
        ASSERT_TRUE(r.ok) << "seed " << seed << ": " << log_of(r);
        EXPECT_EQ(r.wrong, 1) << "seed " << seed;
        EXPECT_EQ(r.right, kLevelWinTiles) << "seed " << seed;
        EXPECT_EQ(r.last["game"]["dlevel"], 2) << "seed " << seed;
        EXPECT_GE(r.last["game"]["dScore"].get<long>(), kLevelWinTiles * kTilePoints);
        EXPECT_EQ(unexpected_messages(r), "") << "seed " << seed;
    }
}

TEST(Solver, ATourLostOnPurposeEndsWithNoGame) {
    TempDir dir;
    const solver::Result r = play(dir, true, 3, 1, {}, true);
    ASSERT_TRUE(r.ok) << log_of(r);
    EXPECT_EQ(r.wrong, 15) << "the tour ends at fifteen lost tiles";
    const auto& g = r.last["game"];
    EXPECT_EQ(g["gameon"], 0);
    EXPECT_EQ(g["dlevel"], 0);
    EXPECT_EQ(g["dScore"], 0);
}

}  // namespace
