// board_test.cpp: the board game in the test's own process over a headless host: the deals of
// every level, the shuffle, short sections of the game file, and what won and lost tiles do to
// the state dump's game key (points, bonuses, the end of a level and of the tour).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "events/queue.h"
#include "game/board.h"
#include "game/game_dump.h"
#include "game/gamefile.h"
#include "game/state.h"
#include "stack/card.h"
#include "stack/hittest.h"
#include "stack/paint.h"
#include "display/picindex.h"
#include "tests/game/game_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Every section a deal reads, `lines` lines each; the route's lines hold 18 numbers.
std::vector<GameFileSection> sections(int lines) {
    std::vector<GameFileSection> s;
    for (int id : {10, 20, 31, 32, 33, 34, 35, 36, 37, 38, 40, 51, 52, 53, 54, 55, 56, 57, 58, 61,
                   62, 63, 64, 65, 66, 67, 68, 71, 72, 73, 74, 75, 76, 77, 78, 91, 92, 93}) {
        GameFileSection sec{id, "s" + std::to_string(id), {}};
        for (int l = 1; l <= lines; ++l) sec.lines.push_back("line " + std::to_string(l));
        s.push_back(sec);
    }
    GameFileSection route{100, "route", {}};
    for (int l = 0; l < 17; ++l) {
        std::string line;
        for (int k = 0; k < 18; ++k) line += (k ? "," : "") + std::to_string(20 + l + k);
        route.lines.push_back(line);
    }
    s.push_back(route);
    return s;
}

struct BoardTest : ::testing::Test {
    TempDir dir;
    void open(const std::vector<GameFileSection>& game = sections(10)) {
        copy_world(dir);
        std::string dat, idx;
        gamefile_write(game, dat, idx);
        dir.write("gamefile.dat", dat);
        dir.write("gamefile.idx", idx);
        open_headless(dir);
        ctrl_break = 0;
        gameTypes = 0;
        debugMode = 0;
        endtime = 0;   // no question timer and no marker, as a process starts
        markerState = kMarkerOff;
        flush_queue();
        ASSERT_TRUE(start_graphics());
        wrkcard.cardid = kBoardCard;   // the tiles are decided on the board
    }
    // The world's game pictures, and a board on a grey card.
    void pictures() {
        bmpidxrd();
        if (!sbmpf) sbmpf = host_fopen("sbmp", "rb");
        DrawBBlock(0, 0, kCardWidth - 1, kCardHeight - 1, dspbuf, 4);
        bcolor(0, 0, kCardWidth - 1, kCardHeight - 1, dspbuf, dspbuf, 8);
        show_GameBoard(0, 0);
        showgameinfo("");
    }
    void TearDownPictures() {
        if (sbmpf) std::fclose(sbmpf);
        sbmpf = nullptr;
    }
    void TearDown() override {
        TearDownPictures();
        font_close();
        host_close();
    }
    static nlohmann::json game() {
        nlohmann::json d;
        game_dump_state(d);
        return d["game"];
    }
    // A level in progress whose tiles are all undecided, `won` and `lost` of them decided.
    static void level(int l, const std::vector<int>& won = {}, const std::vector<int>& lost = {}) {
        dlevel = l;
        gameon = 1;
        dScore = 0;
        for (int n = 0; n < kTiles; ++n) gtype[n] = n % 7;   // no chance tiles
        for (int n : won) gtype[n] = kWonTile;
        for (int n : lost) gtype[n] = kLostTile;
        dDoors = int(won.size());
        xDoors = int(lost.size());
    }
    static void play(int tile) { gtype[kTileInPlay] = tile; }
};

std::vector<int> counts_of(const char* list) {
    std::vector<int> c;
    for (const char* p = list; *p; ++p)
        if (*p >= '0' && *p <= '9') c.push_back(*p - '0');
    return c;
}

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; ++i) v.push_back(i);
    return v;
}

// ---- the deal ---------------------------------------------------------------------------------

TEST_F(BoardTest, EveryLevelDealsItsCountsWithDistinctLines) {
    open();
    for (int l = 1; l <= 9; ++l) {
        roam_srand(unsigned(l));
        setUpGame(kGameLetters, region_of(l).counts, l);
        std::vector<int> count(kGameKinds, 0);
        std::set<std::pair<int, int>> lines;   // (type, line)
        for (int n = 0; n < kTiles; ++n) {
            ASSERT_GE(gtype[n], 0);
            ASSERT_LT(gtype[n], kGameKinds);
            ++count[size_t(gtype[n])];
            if (l == 9) {
                EXPECT_GE(glevel[n], 2) << "tile " << n;
                EXPECT_LE(glevel[n], 8) << "tile " << n;
            } else {
                EXPECT_EQ(glevel[n], l) << "tile " << n;
            }
            EXPECT_TRUE(lines.insert({gtype[n], gnum[n]}).second)
                << "level " << l << ": two tiles of game " << char('A' + gtype[n]) << " on line "
                << gnum[n];
        }
        EXPECT_EQ(count, counts_of(region_of(l).counts)) << "level " << l;
        if (l >= 4) {
            EXPECT_EQ(count[0], 0) << "A tiles on level " << l;
        }
        if (l == 9) {
            EXPECT_EQ(count[kChanceTile], 0);
        }
    }
    EXPECT_STREQ(region_of(1).counts, "3,4,3,3,5,4,1,3,4");
}

TEST_F(BoardTest, DebugDealIsNotShuffled) {
    open();
    debugMode = 1;
    setUpGame(kGameLetters, kDebugDeal, 3);
    const std::vector<int> c = counts_of(kDebugDeal);
    int n = 0;
    for (int t = 0; t < kGameKinds; ++t)
        for (int k = 0; k < c[size_t(t)]; ++k, ++n) {
            EXPECT_EQ(gtype[n], t) << "tile " << n;
            if (t == kChanceTile) {
                EXPECT_EQ(gnum[n], n);   // the chance tile's line is its number
            }
        }
    EXPECT_EQ(n, kTiles);
}

TEST_F(BoardTest, ShuffleRepeatsWithItsSeed) {
    open();
    auto deal = [](unsigned seed) {
        roam_srand(seed);
        setUpGame(kGameLetters, region_of(2).counts, 2);
        return std::vector<int>(gtype, gtype + kTiles);
    };
    const std::vector<int> a = deal(11);
    EXPECT_EQ(deal(11), a);
    EXPECT_NE(deal(12), a);
}

TEST_F(BoardTest, ShortSectionsRepeatLinesAndSayWhich) {
    // Section 20 (game B) has two lines where four tiles need four; section 40 (D) none.
    std::vector<GameFileSection> s = sections(10);
    for (GameFileSection& sec : s)
        if (sec.id == 20) sec.lines.resize(2);
    std::erase_if(s, [](const GameFileSection& sec) { return sec.id == 40; });
    open(s);
    testing::internal::CaptureStderr();
    setUpGame(kGameLetters, region_of(1).counts, 1);
    setUpGame(kGameLetters, region_of(1).counts, 1);
    const std::string said = testing::internal::GetCapturedStderr();
    std::set<int> b_lines;
    int d_tiles = 0;
    for (int n = 0; n < kTiles; ++n) {
        if (gtype[n] == 1) b_lines.insert(gnum[n]);
        if (gtype[n] == 3) {
            ++d_tiles;
            EXPECT_EQ(gnum[n], 1);
        }
    }
    EXPECT_EQ(b_lines, (std::set<int>{1, 2}));   // both lines dealt, then repeated
    EXPECT_EQ(d_tiles, 3);
    // One message a section and deal.
    auto times = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(times("section 20 "), 2u) << said;
    EXPECT_EQ(times("section 40 "), 2u) << said;
}

TEST_F(BoardTest, NoGameFileStillDeals) {
    open({});
    fs::remove(dir.file("gamefile.idx"));
    testing::internal::CaptureStderr();
    setUpGame(kGameLetters, region_of(9).counts, 9);
    testing::internal::GetCapturedStderr();
    for (int n = 0; n < kTiles; ++n) EXPECT_EQ(gnum[n], 1) << "tile " << n;
}

// ---- won and lost tiles -----------------------------------------------------------------------

TEST_F(BoardTest, WonTileScoresByLevel) {
    open();
    struct Case {
        int level;
        long points;
    } cases[] = {{1, 1277}, {3, 3831}, {9, 11493}};
    for (const Case& c : cases) {
        level(c.level);
        play(7);
        EXPECT_EQ(_success(0), 0);
        const nlohmann::json g = game();
        EXPECT_EQ(g["dScore"], c.points) << "level " << c.level;
        EXPECT_EQ(g["dDoors"], 1);
        EXPECT_EQ(g["gtype"][7], kWonTile);
    }
}

TEST_F(BoardTest, FullColumnOrRowPaysItsBonus) {
    open();
    struct Case {
        const char* what;
        std::vector<int> won, lost;
        int played;
        long points;   // on level 2
    } cases[] = {
        {"column of tile 5", {11, 17, 23, 29}, {}, 5, 2 * (1277 + 6385)},
        {"column of tile 29 wraps", {5, 11, 17, 23}, {}, 29, 2 * (1277 + 6385)},
        {"row", {12, 13, 14, 16, 17}, {}, 15, 2 * (1277 + 7662)},
        {"column and row", {1, 7, 19, 25, 12, 14, 15, 16, 17}, {}, 13, 2 * (1277 + 6385 + 7662)},
        {"column one short", {11, 17, 23}, {}, 5, 2 * 1277},
        {"a lost tile in the row", {12, 13, 14, 16}, {17}, 15, 2 * 1277},
    };
    for (const Case& c : cases) {
        level(2, c.won, c.lost);
        play(c.played);
        _success(0);
        EXPECT_EQ(dScore, c.points) << c.what;
    }
}

TEST_F(BoardTest, SixteenthWonTileEndsTheLevelInsideAChanceWin) {
    open();
    level(1, range(0, 15));
    dScore = 50000;
    play(20);
    EXPECT_EQ(_success(2), 1);   // two further tiles offered; the level ends at the first
    const nlohmann::json g = game();
    EXPECT_EQ(g["dlevel"], 2);
    EXPECT_EQ(g["dScore"], 50000 + 1277);   // one tile's points, carried into level 2
    EXPECT_EQ(g["dDoors"], 0);
    EXPECT_EQ(g["xDoors"], 0);
    EXPECT_EQ(g["gameon"], 1);
    for (int n = 0; n < kTiles; ++n) EXPECT_LT(g["gtype"][n].get<int>(), kLostTile) << n;
}

TEST_F(BoardTest, EndOfLevelOrTour) {
    open();
    struct Case {
        const char* what;
        int won, lost;
        bool win;          // the played tile is won, else lost
        int dlevel;        // afterwards
        bool tour_lost;
    } cases[] = {
        {"15 lost with 15 won", 15, 14, false, 0, true},
        {"16 won with 14 lost", 15, 14, true, 4, false},
        {"14 lost", 10, 13, false, 3, false},
    };
    for (const Case& c : cases) {
        level(3, range(0, c.won), range(c.won, c.won + c.lost));
        dScore = 9999;
        play(29);
        const int ended = c.win ? _success(0) : _fail(0);
        const nlohmann::json g = game();
        EXPECT_EQ(ended, c.dlevel != 3) << c.what;
        EXPECT_EQ(g["dlevel"], c.dlevel) << c.what;
        EXPECT_EQ(g["gameon"], c.tour_lost ? 0 : 1) << c.what;
        if (c.tour_lost) {
            EXPECT_EQ(g["dScore"], 0) << c.what;
        }
        if (!c.win && !c.tour_lost) {
            EXPECT_EQ(g["gtype"][29], kLostTile);
            EXPECT_EQ(g["xDoors"], c.lost + 1);
            EXPECT_EQ(g["dScore"], 9999);
        }
    }
}

// ---- playing a tile ---------------------------------------------------------------------------

TEST_F(BoardTest, GuessPlaysOnlyAnUndecidedTileOfARunningGameWithoutTimer) {
    open();
    struct Case {
        const char* what;
        int gameon, dlevel;
        uint32_t endtime;
        int tile_type;
        bool played;
    } cases[] = {
        {"running", 1, 1, 0, 3, true},  {"no game", 0, 1, 0, 3, false},
        {"no level", 1, 0, 0, 3, false}, {"timer", 1, 1, 500, 3, false},
        {"won tile", 1, 1, 0, kWonTile, false}, {"lost tile", 1, 1, 0, kLostTile, false},
    };
    for (const Case& c : cases) {
        level(1);
        gameon = c.gameon;
        dlevel = c.dlevel;
        endtime = c.endtime;
        gtype[8] = c.tile_type;
        gnum[8] = 5;
        glevel[8] = 1;
        gtype[kTileInPlay] = gtype[kTileCopy] = gnum[kTileCopy] = -1;
        targetnum = 8;
        guess();
        EXPECT_EQ(gtype[kTileInPlay] == 8, c.played) << c.what;
        if (c.played) {
            EXPECT_EQ(gtype[kTileCopy], 3);
            EXPECT_EQ(gnum[kTileCopy], 5);
        }
    }
    endtime = 0;
}

TEST_F(BoardTest, ChanceTileWinsAtMostOneTileFromLevelSix) {
    open();
    int won_more = 0;
    for (int l : {1, 6, 9}) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            roam_srand(seed);
            level(l);
            gtype[4] = kChanceTile;
            targetnum = 4;
            guess();
            EXPECT_GE(gtype[4], kLostTile) << "decided at once, no question";
            EXPECT_EQ(dDoors + xDoors >= 1, true);
            if (l >= 6) {
                EXPECT_LE(dDoors, 1) << "level " << l << " seed " << seed;
            }
            if (dDoors > 1) ++won_more;
        }
    }
    EXPECT_GT(won_more, 0) << "on level 1 a chance win takes further tiles";
}

TEST_F(BoardTest, CheckitJudgesTheAnswerOnce) {
    open();
    level(1);
    play(6);
    it5 = 2;
    targetnum = 2;
    checkit();
    EXPECT_EQ(gtype[6], kWonTile);
    EXPECT_EQ(dScore, 1277);
    checkit();   // a second click on the answer: the tile is decided, nothing more is won
    EXPECT_EQ(dDoors, 1);
    play(9);
    targetnum = 0;
    checkit();
    EXPECT_EQ(gtype[9], kLostTile);
    EXPECT_EQ(xDoors, 1);
    play(10);
    targetnum = 3;   // PIXCHECK's buttons are one above the answers
    pixcheck();
    EXPECT_EQ(gtype[10], kWonTile);
}

// ---- pictures ---------------------------------------------------------------------------------

std::string golden(const std::string& name) {
    static const GoldenPlace place{GAME_GOLDEN_DIR, GAME_DIFF_DIR};
    return check_golden_card(dspbuf, place, name);
}

TEST_F(BoardTest, PanelAfterARowBonusAndTheNextLevel) {
    open();
    roam_srand(1);
    level(1, {12, 13, 14, 16, 17, 0, 6}, {3, 28});
    dScore = 1277 * 7;
    pictures();
    play(15);
    _success(0);
    EXPECT_EQ(dScore, 1277 * 8 + 7662);
    EXPECT_EQ(golden("board_row_bonus"), "");
    // Fifteen won: the sixteenth deals level 2 on the same board, the score kept.
    level(1, range(0, 15));
    dScore = 123456;
    pictures();
    play(20);
    _success(0);
    EXPECT_EQ(dlevel, 2);
    EXPECT_EQ(golden("board_level_2"), "");
}

}  // namespace

