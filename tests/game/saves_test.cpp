// saves_test.cpp: the saved games and the top ten in the test's own process on the game's world:
// the bytes of sgame.dat after each operation of the score card, read back by a reader of the
// test's own; restoring a tour; the program killed while it writes the file; a full disk; and the
// score card, its dialogs and the opening drawing as a person has looked at them.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "display/effects.h"
#include "display/video.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "game/board.h"
#include "game/saves.h"
#include "game/sgame.h"
#include "game/state.h"
#include "host/host.h"
#include "stack/card.h"
#include "stack/paint.h"
#include "tests/cards/cards_fixture.h"
#include "tests/support/golden.h"
#include "tools/drawcard/card_png.h"

namespace {

// ---- the test's own reader of sgame.dat -------------------------------------------------------

struct Slot {
    std::string name;
    int level, won;
    int32_t score;
    std::vector<int> tiles;   // type, line, type, line, ...
};
struct Entry {
    std::string name;
    int level;
    int32_t score;
};

int32_t le32_at(const std::string& b, size_t at) {
    return int32_t(uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
                   uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24);
}
std::string cstr(const std::string& b, size_t at, size_t n) {
    std::string s = b.substr(at, n);
    return s.substr(0, s.find('\0'));
}
Slot slot_at(const std::string& b, int s) {
    const size_t at = size_t(s) * 73;
    Slot r{cstr(b, at, 7), uint8_t(b[at + 7]), uint8_t(b[at + 12]), le32_at(b, at + 8), {}};
    for (int i = 0; i < 60; ++i) r.tiles.push_back(uint8_t(b[at + 13 + size_t(i)]));
    return r;
}
Entry entry_at(const std::string& b, int r) {
    const size_t at = 584 + size_t(r) * 14;
    return {cstr(b, at, 9), uint8_t(b[at + 9]), le32_at(b, at + 10)};
}
bool zeros(const std::string& b, size_t at, size_t n) {
    return b.substr(at, n) == std::string(n, '\0');
}

// A file of the test's own making: slots named, then the top ten as (name, level, score).
std::string file_with(const std::vector<std::string>& slots, const std::vector<Entry>& top) {
    std::string b(724, '\0');
    for (size_t s = 0; s < slots.size(); ++s) {
        std::memcpy(&b[s * 73], slots[s].c_str(), slots[s].size());
        b[s * 73 + 7] = 2;
    }
    for (size_t r = 0; r < top.size(); ++r) {
        const size_t at = 584 + r * 14;
        std::memcpy(&b[at], top[r].name.c_str(), top[r].name.size());
        b[at + 9] = char(top[r].level);
        for (int k = 0; k < 4; ++k) b[at + 10 + size_t(k)] = char(uint32_t(top[r].score) >> (8 * k));
    }
    return b;
}

std::vector<Entry> ten_scores(int32_t from, int32_t step) {
    std::vector<Entry> t;
    for (int r = 0; r < 10; ++r) t.push_back({"P" + std::to_string(r), 3, from - step * r});
    return t;
}

// Types `text` and Enter.
std::string typed(const std::string& text) {
    std::string e;
    for (char c : text) e += std::string("key ") + c + "\n";
    return e + "key Enter\n";
}
// A click at card position (x, y).
std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
const std::string kContinue = click(300, 300);
const std::string kRestore = click(170, 200), kDelete = click(270, 200), kCancel = click(360, 200);

struct SavesTest : CardsTest {
    // The game's world with sgame.dat as given, on the score card, `events` to come.
    void open(const std::string& sgame, const std::string& events = "") {
        ctrl_break = 0;
        copy_world(dir);
        dir.write("sgame.dat", sgame);
        start("", events);
        reset_game_state();
        dScore = 0;   // as a process starts: the panel shows the score and the tiles won
        gameon = 0;
        dDoors = xDoors = 0;
        std::memset(playersName, 0, sizeof playersName);   // no player named yet
        install_keyboard();
        Mouse_reset();
        LMouseEventSet();
        soundOn = 0;
        debugMode = 0;
        go(kScoreCard);
        store_mem();
    }
    void TearDown() override {
        restore_keyboard();
        host_replace_step = nullptr;
        CardsTest::TearDown();
    }
    std::string file() const { return dir.read("sgame.dat"); }
    // A level-3 tour in progress: tile n of type n mod 9 with line n + 1, some decided.
    static void tour(int level, long score, int won, int lost) {
        dlevel = level;
        dScore = score;
        gameon = 1;
        for (int n = 0; n < kTiles; ++n) {
            gtype[n] = n % 9;
            gnum[n] = n + 1;
        }
        for (int n = 0; n < won; ++n) gtype[n] = kWonTile;
        for (int n = won; n < won + lost; ++n) gtype[n] = kLostTile;
        dDoors = won;
        xDoors = lost;
    }
    // The card's pixels in a list row that are not those of the card without the lists.
    int row_ink(int y, int lux, int rlx) {
        const std::vector<uint8_t> now = card_indexes(dspbuf);
        const std::string keep = file();
        dir.write("sgame.dat", std::string(724, '\0'));
        showcard(1);
        const std::vector<uint8_t> clean = card_indexes(dspbuf);
        dir.write("sgame.dat", keep);
        showcard(1);
        int n = 0;
        for (int yy = y; yy < y + 13; ++yy)
            for (int x = lux; x <= rlx; ++x)
                n += now[size_t(yy) * kCardWidth + x] != clean[size_t(yy) * kCardWidth + x];
        return n;
    }
};

const GoldenPlace kPlace{GAME_GOLDEN_DIR, GAME_DIFF_DIR};

}  // namespace

// ---- saving ---------------------------------------------------------------------------------

TEST_F(SavesTest, SaveGoesIntoTheFirstFreeSlotUnderANameOfFiveAtMost) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"Tessa", "Tessa"}, {"Bartholomew", "Barth"}, {"Al", "Al"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string before = file_with({"one", "", "three"}, ten_scores(90000, 1000));
        open(before, typed(c.typed));
        tour(3, 45678, 6, 10);
        gtype[29] = 0x1234;   // only the low byte is kept
        saveGame();
        const std::string after = file();
        ASSERT_EQ(after.size(), 724u);
        const Slot s = slot_at(after, 1);
        EXPECT_EQ(s.name, c.saved);
        EXPECT_EQ(uint8_t(after[73 + std::strlen(c.saved)]), 0);
        EXPECT_EQ(s.level, 3);
        EXPECT_EQ(s.score, 45678);
        EXPECT_EQ(s.won, 6);
        EXPECT_EQ(s.tiles[0], kWonTile);
        EXPECT_EQ(s.tiles[1], 1);
        EXPECT_EQ(s.tiles[2 * 6], kLostTile);
        EXPECT_EQ(s.tiles[2 * 29], 0x34);
        EXPECT_EQ(s.tiles[2 * 29 + 1], 30);
        // Everything else as it was.
        EXPECT_EQ(after.substr(0, 73), before.substr(0, 73));
        EXPECT_EQ(after.substr(146), before.substr(146));
        TearDown();
    }
}

TEST_F(SavesTest, NothingIsWrittenWithoutATourOrAFreeSlotOrAName) {
    std::vector<std::string> eight(8, "full");
    const struct {
        const char* what;
        std::vector<std::string> slots;
        int level;
        std::string events;
    } cases[] = {{"no tour", {}, 0, "shot " + dir.file("nothing.png") + "\n" + kContinue},
                 {"eight slots used", eight, 2, typed("Zed") + "shot " + dir.file("full.png") + "\n" + kContinue},
                 {"no name", {}, 2, typed("")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = file_with(c.slots, {});
        open(before, c.events);
        tour(c.level, 1000, 0, 0);
        dlevel = c.level;
        saveGame();
        EXPECT_EQ(file(), before);
        TearDown();
    }
    EXPECT_EQ(check_golden_shot(dir.file("nothing.png"), kPlace, "saves_nothing_to_save"), "");
    EXPECT_EQ(check_golden_shot(dir.file("full.png"), kPlace, "saves_no_free_slot"), "");
}

// ---- restoring and deleting ---------------------------------------------------------------------

TEST_F(SavesTest, RestoreSetsTheWholeTourAndCountsTheLostTiles) {
    open(std::string(724, '\0'), typed("Kim"));
    tour(3, 45678, 6, 10);
    saveGame();
    // Another board, its tables' high bytes set, before the restore.
    for (int n = 0; n < kTiles; ++n) gtype[n] = gnum[n] = 0x0700 + n;
    dlevel = 5;
    dScore = 1;
    gameon = 0;
    TearDown();
    open(file(), kRestore + kContinue);
    clearGame(1 - 1);
    EXPECT_EQ(dlevel, 3);
    EXPECT_EQ(dScore, 45678);
    EXPECT_EQ(dDoors, 6);
    EXPECT_EQ(xDoors, 10);
    EXPECT_EQ(gameon, 1);
    EXPECT_NE(gnum[kTileInPlay], 0);
    for (int n = 0; n < kTiles; ++n) {
        EXPECT_EQ(gtype[n], n < 6 ? kWonTile : n < 16 ? kLostTile : n % 9) << n;
        EXPECT_EQ(gnum[n], n + 1) << n;
        EXPECT_EQ(glevel[n], 3) << n;
    }
    EXPECT_EQ(wrkcard.cardid, kBoardCard);
    // The restored board asks for a tile as a new tour's board does.
    expect_golden("saves_restored_board");
}

TEST_F(SavesTest, AWorldTourIsDealtAnewWithItsScore) {
    open(std::string(724, '\0'), typed("Wu") + kRestore + kContinue);
    tour(9, 987654, 4, 3);
    saveGame();
    clearGame(0);
    EXPECT_EQ(dlevel, 9);
    EXPECT_EQ(dScore, 987654);
    EXPECT_EQ(dDoors, 0);
    EXPECT_EQ(xDoors, 0);
    for (int n = 0; n < kTiles; ++n) {
        EXPECT_LT(gtype[n], kLostTile) << n;
        EXPECT_GE(glevel[n], 2) << n;
        EXPECT_LE(glevel[n], 8) << n;
    }
}

TEST_F(SavesTest, DeleteZeroesTheSlotAndItsRowGoes) {
    const std::string before = file_with({"one", "two", "three"}, ten_scores(5000, 10));
    open(before, kDelete);
    ASSERT_GT(row_ink(76 + 15, 200, 330), 0);
    clearGame(1);
    const std::string after = file();
    EXPECT_TRUE(zeros(after, 73, 73));
    EXPECT_EQ(after.substr(0, 73), before.substr(0, 73));
    EXPECT_EQ(after.substr(146), before.substr(146));
    EXPECT_EQ(row_ink(76 + 15, 200, 330), 0);
    EXPECT_GT(row_ink(76, 200, 330), 0);
}

TEST_F(SavesTest, CancelAFreeSlotOrAnotherClickChangesNothing) {
    const std::string before = file_with({"one"}, {});
    for (const std::string& events : {kCancel, std::string()}) {
        open(before, events);
        tour(2, 10, 0, 0);
        clearGame(0);      // cancelled, or the stop event
        clearGame(3);      // a free slot: nothing asked
        clearGame(77);     // no such slot
        EXPECT_EQ(file(), before);
        EXPECT_EQ(dlevel, 2);
        TearDown();
    }
}

// ---- the top ten ------------------------------------------------------------------------------

TEST_F(SavesTest, ClearingTheTopTenZeroesItsBytesOrSaysThereAreNone) {
    const std::string full = file_with({"keep"}, ten_scores(9000, 100));
    open(full, click(170, 200));   // Clear All
    clearGame(99);
    std::string after = file();
    EXPECT_TRUE(zeros(after, 584, 140));
    EXPECT_EQ(after.substr(0, 584), full.substr(0, 584));
    TearDown();

    open(full, click(270, 200));   // Keep
    clearGame(99);
    EXPECT_EQ(file(), full);
    TearDown();

    open(after, "shot " + dir.file("none.png") + "\n" + kContinue);
    clearGame(99);
    EXPECT_EQ(file(), after);
    EXPECT_EQ(check_golden_shot(dir.file("none.png"), kPlace, "saves_no_top_records"), "");
}

TEST_F(SavesTest, AFinishedTourEntersTheTopTenAtItsFirstPlace) {
    const struct {
        const char* what;
        std::vector<Entry> list;
        long score;
        const char* typed;    // the name typed, when asked
        int rank;             // -1: the list stays as it was
        const char* entered;
    } cases[] = {
        {"empty list", {}, 1234, "Ada", 0, "Ada"},
        {"equal to the tenth", ten_scores(10000, 1000), 1000, "Bo", -1, ""},
        {"above the tenth", ten_scores(10000, 1000), 1001, "Bo", 9, "Bo"},
        {"equal to the first enters second", ten_scores(10000, 1000), 10000, "Cy", 1, "Cy"},
        {"a name longer than eight", ten_scores(10000, 1000), 20000, "Maximilian", 0, "Maximili"},
        {"no name given", ten_scores(10000, 1000), 20000, "", -1, ""},
        {"score 0 never asks", {}, 0, "Dee", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = file_with({"slot"}, c.list);
        open(before, typed(c.typed));
        tour(4, c.score, 3, 2);
        quitGame(1);
        const std::string after = file();
        ASSERT_EQ(after.size(), 724u);
        if (c.rank < 0) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(after.substr(0, 584), before.substr(0, 584));
            const Entry e = entry_at(after, c.rank);
            EXPECT_EQ(e.name, c.entered);
            EXPECT_EQ(e.level, 4);
            EXPECT_EQ(e.score, c.score);
            std::vector<Entry> want = c.list;
            want.insert(want.begin() + c.rank, e);
            for (int r = 0; r < 10; ++r) {
                const Entry got = entry_at(after, r);
                if (size_t(r) >= want.size()) {
                    EXPECT_TRUE(zeros(after, 584 + 14 * size_t(r), 14)) << r;
                } else {
                    EXPECT_EQ(got.name, want[size_t(r)].name) << r;
                    EXPECT_EQ(got.score, want[size_t(r)].score) << r;
                }
            }
        }
        EXPECT_EQ(dlevel, 0);
        EXPECT_EQ(dScore, 0);
        TearDown();
    }
}

TEST_F(SavesTest, ThePlayersNameIsTakenWithoutAsking) {
    open(file_with({}, {}));   // no keys: a prompt would get an empty name
    tour(2, 500, 1, 1);
    std::strcpy(playersName, "Rosalinda Q");
    quitGame(1);
    EXPECT_EQ(entry_at(file(), 0).name, "Rosalind");
    EXPECT_EQ(playersName[0], 0);
}

// ---- a killed program, a failed write ---------------------------------------------------------

namespace {

int kill_at = -1;
int killing_step(int step) {
    if (step == kill_at) raise(SIGKILL);
    return 0;
}

// Runs `operation` in a child killed before step `step` of the file's replacement; true when it
// was killed (the step was reached).
bool killed(int step, void (*operation)()) {
    const pid_t pid = fork();
    if (pid == 0) {
        kill_at = step;
        host_replace_step = killing_step;
        operation();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

TEST_F(SavesTest, KilledAtAnyStepOfASaveOrATopTenWriteTheFileIsTheOldOrTheNew) {
    const struct {
        const char* what;
        void (*operation)();
    } cases[] = {{"save", saveGame}, {"top ten", [] { quitGame(1); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = file_with({"one"}, ten_scores(5000, 100));
        open(before, typed("Kim"));
        tour(2, 7777, 1, 1);
        ASSERT_FALSE(killed(-1, c.operation));
        const std::string after = file();
        ASSERT_NE(after, before);
        int steps = 0;
        for (int step = 0;; ++step) {
            dir.write("sgame.dat", before);
            const bool stopped = killed(step, c.operation);
            const std::string now = file();
            EXPECT_TRUE(now == before || now == after) << "step " << step << ": " << now.size();
            if (!stopped) {
                EXPECT_EQ(now, after);
                break;
            }
            ++steps;
        }
        EXPECT_GE(steps, 14);
        TearDown();
    }
}

TEST_F(SavesTest, AFailedWriteIsToldAndLeavesTheOldFile) {
    const std::string before = file_with({"one"}, {});
    open(before, typed("Kim") + "shot " + dir.file("failed.png") + "\n" + kContinue);
    tour(2, 7777, 1, 1);
    host_replace_step = [](int step) { return step == 3 ? ENOSPC : 0; };
    saveGame();
    host_replace_step = nullptr;
    EXPECT_EQ(file(), before);
    EXPECT_EQ(check_golden_shot(dir.file("failed.png"), kPlace, "saves_write_failed"), "");
}

// ---- what the player sees -------------------------------------------------------------------

TEST_F(SavesTest, TheScoreCardWithItsListsAndTheDialog) {
    std::string b = file_with({"Ana", "", "Tomas", "Lee"},
                              {{"Grace", 9, 412345}, {"Hiro", 7, 204680}, {"Ines", 5, 97150},
                               {"Jo", 4, 61300}, {"Kwame", 2, 12770}});
    for (const auto& [slot, level, score] : {std::tuple{0, 3, 45678}, {2, 1, 3831}, {3, 8, 170033}}) {
        b[size_t(slot) * 73 + 7] = char(level);
        for (int k = 0; k < 4; ++k) b[size_t(slot) * 73 + 8 + size_t(k)] = char(score >> (8 * k));
    }
    open(b);
    disp_ScoreBoard();
    expect_golden("saves_score_card");
    // The dialog as it waits (the stop event answers it).
    EXPECT_EQ(DoStdDialog("For this saved game, click on a button to restore or delete.", "Restore",
                          "Delete", "Cancel"),
              kEvStop);
    expect_golden("saves_dialog");
}

TEST_F(SavesTest, TheOpeningDrawingEndsWithTheTravellerAndTheWelcome) {
    open(std::string(724, '\0'), "shot " + dir.file("drawn.png") + "\n" + kContinue + typed("Pat"));
    firstGame();
    EXPECT_EQ(check_golden_shot(dir.file("drawn.png"), kPlace, "saves_opening_drawing"), "");
    EXPECT_FALSE(dir.exists("firstgme.tmp"));
    EXPECT_EQ(dlevel, 1);
    EXPECT_EQ(gameon, 1);
    EXPECT_STREQ(playersName, "Pat");
}
