// title_test.cpp: the title screen and its three places, going back with QUE and DEQUE, the
// game's palette, and the headless `do` event, played from the fixture world.
#include "game_fixture.h"

#include "host/backend.h"

namespace {

// The screen position of a card point in the VGA mode the fixture plays in.
void on_screen(int x, int y, int* sx, int* sy) {
    int ox, oy;
    host_card_origin(kModeVGA, &ox, &oy);
    *sx = x + ox;
    *sy = y + oy;
}

}  // namespace

TEST_F(GameTest, TitleScreenShowsItsPlacesAndThePalette) {
    // The first show fades in (the fade leaves the card's last row as it was); later shows copy
    // the whole card.
    play(game_stack(), title_shot(shot("first")) + "click 100 250\ndo deque\n" +
                           title_shot(shot("title")) + "click 100 100\n");
    EXPECT_EQ(compare_golden(shot("first"), "title_first"), "");
    EXPECT_EQ(compare_golden(shot("title"), "title"), "");
    // Palette entries 2, 10, 12, 13 and 14 as the game sets them (6-bit colour values 10, 18,
    // 36, 47, 54), in the title picture's squares.
    const uint32_t want[5] = {0x00AA55, 0x00FF00, 0xFF0000, 0xFFAAFF, 0xFFFF00};
    for (int i = 0; i < 5; ++i) {
        int sx, sy;
        on_screen(30 + 40 * i, 300, &sx, &sy);
        EXPECT_EQ(shot_pixel(shot("title"), sx, sy), want[i]) << "square " << i;
    }
}

TEST_F(GameTest, TitleScreenClicksGoToTheBoardHomeOrLeave) {
    struct Case {
        int x, y;
        uint32_t card;   // 0: the program has ended
    } cases[] = {{100, 100, 90315}, {100, 171, 90315}, {100, 172, 2527}, {480, 300, 2527},
                 {440, 330, 2527},  {480, 330, 0}};
    for (const Case& c : cases) {
        TempDir fresh;
        std::swap(world.path, fresh.path);   // each case in a world of its own
        nlohmann::json d = play(game_stack("put \"ran\" into r"),
                                "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n" + kRun);
        EXPECT_EQ(result.status, 0) << result.output;
        if (c.card == 0) {
            EXPECT_TRUE(d.empty()) << "the run went on after the corner was clicked";
            EXPECT_FALSE(world.exists("script"));
            EXPECT_FALSE(world.exists("screen.tmp"));
        } else {
            EXPECT_EQ(d["card"]["id"], c.card) << c.x << "," << c.y;
            EXPECT_EQ(d["globals"]["R"], "RAN");
        }
        std::swap(world.path, fresh.path);
    }
}

TEST_F(GameTest, QueRemembersNineteenCardsAndDequeGoesBackThroughThem) {
    std::string events = "click 100 250\n";   // the title's home place: card 2527
    for (int i = 1; i <= 20; ++i) events += "do que C" + std::to_string(i) + "\n";
    events += "dump " + world.file("after_que.json") + "\n";
    for (int i = 1; i <= 19; ++i) events += "do deque\n";
    // The nineteenth DEQUE reaches card 2527, which is the title screen.
    events += title_shot(shot("deque_title")) + "click 100 100\n";
    events += "do que \"Back Again\"\n";
    nlohmann::json d = play(game_stack(), events);
    nlohmann::json q = nlohmann::json::parse(world.read("after_que.json"));
    EXPECT_EQ(q["game"]["queIdx"], 19);
    EXPECT_EQ(q["game"]["queList"][0], 2527);
    EXPECT_EQ(q["game"]["queList"][18], 118);   // C18: the twentieth QUE was not remembered
    EXPECT_EQ(q["card"]["id"], 120);
    std::string trail = "HOME,";
    for (int i = 1; i <= 20; ++i) trail += "C" + std::to_string(i) + ",";
    for (int i = 18; i >= 1; --i) trail += "C" + std::to_string(i) + ",";
    trail += "BOARD,BACK AGAIN,";
    EXPECT_EQ(d["globals"]["TRAIL"], trail);
    EXPECT_EQ(compare_golden(shot("deque_title"), "title"), "");
    // Card 12400 empties the list as it is shown.
    EXPECT_EQ(d["card"]["id"], 12400);
    EXPECT_EQ(d["game"]["queIdx"], 0);
}

TEST_F(GameTest, DequeSkipsTheCurrentCardAndWithNothingLeftShowsTheTitle) {
    // From C1: QUE C2, and on C2 QUE C2 again: the list holds C1 and C2. DEQUE on C2 passes
    // over C2 and goes to C1; DEQUE on C1 finds nothing left: the title screen.
    nlohmann::json d = play(game_stack(), "click 100 250\ndo go to card \"C1\"\ndo que C2\n"
                                          "do que C2\ndo deque\ndo deque\n" + title_shot(shot("empty")) +
                                          "click 100 250\n");
    EXPECT_EQ(d["globals"]["TRAIL"], "HOME,C1,C2,C2,C1,HOME,");
    EXPECT_EQ(compare_golden(shot("empty"), "title"), "");
}

TEST_F(GameTest, DoEventRunsATextAsTheCurrentCardWould) {
    nlohmann::json d = play(game_stack(), "click 100 250\ndo go to card id 124101\n"
                                          "do put \"x\" into field \"Said\"\n", true);
    EXPECT_EQ(d["card"]["id"], 124101);
    EXPECT_EQ(d["globals"]["TRAIL"], "HOME,SCORE,");
}

TEST_F(GameTest, StateDumpAfterStartHoldsTheDemonstrationBoard) {
    nlohmann::json d = play(game_stack(), "", false);
    const nlohmann::json& g = d["game"];
    for (const char* key : {"dlevel", "dScore", "dDoors", "xDoors", "gameon", "gtype", "gnum",
                            "glevel", "endtime", "helpOn", "soundOn", "gameTypes", "playersName",
                            "aline", "anitem", "quoteFld", "scrambleString", "game_icons", "it3",
                            "it4", "it5", "markerState", "markerPosX", "markerPosY", "queList",
                            "queIdx", "currentTinTok", "activeLangID", "gFreeze", "targetnum"})
        EXPECT_TRUE(g.contains(key)) << key;
    ASSERT_EQ(g["gtype"].size(), 32u);
    ASSERT_EQ(g["gnum"].size(), 32u);
    ASSERT_EQ(g["glevel"].size(), 32u);
    for (int n = 0; n < 30; ++n) {
        EXPECT_EQ(g["gtype"][n], n % 9) << n;
        EXPECT_EQ(g["gnum"][n], n % 9 + 1) << n;
    }
    EXPECT_NE(g["gnum"][30], 0);
    EXPECT_EQ(g["markerState"], 2);
    EXPECT_EQ(g["soundOn"], 1);
    EXPECT_EQ(g["dlevel"], 0);
    EXPECT_EQ(g["queIdx"], 0);
    // Parts carry their rectangles and styles.
    bool run = false;
    for (const auto& b : d["buttons"])
        if (b["name"] == "Run") {
            run = true;
            EXPECT_EQ(b["rect"], nlohmann::json::array({400, 300, 500, 330}));
            EXPECT_EQ(b["style"], "rectangle");
        }
    EXPECT_TRUE(run);
    bool said = false;
    for (const auto& f : d["fields"])
        if (f["name"] == "Said") {
            said = true;
            EXPECT_EQ(f["rect"], nlohmann::json::array({10, 10, 300, 40}));
            EXPECT_EQ(f["style"], "rectangle");
        }
    EXPECT_TRUE(said);
}
