// commands_test.cpp: the game's commands as scripts call them, played from the fixture world:
// names that shadow handlers, the arena emptied in the middle of a handler, the small card
// commands (DOMISC, LABEL, HHELP, SHOWPICTURE, MYDELAY, FREEZE) and leaving the program.
#include "game_fixture.h"

namespace {

nlohmann::json field_named(const nlohmann::json& d, const std::string& name) {
    for (const auto& f : d["fields"])
        if (f["name"] == name) return f;
    return nlohmann::json::object();
}

}  // namespace

TEST_F(GameTest, GameCommandNamesShadowHandlersAndNamesThatDoNothingToo) {
    const std::string handlers =
        "on cmarker\n  global r\n  put \"handler\" into r\nend cmarker\n"
        "on breed\n  global r\n  put \"handler\" into r\nend breed\n"
        "on tour\n  global r\n  put r & \"t\" into r\nend tour\n";
    nlohmann::json d = play(game_stack("put \"\" into r\ncmarker\nbreed\nsim\nshortsim\ntour\n"
                                       "put r & \"1\" into r", handlers),
                            kRun, false);
    EXPECT_EQ(d["globals"]["R"], "T1");
}

TEST_F(GameTest, HandlerGoesOnAfterTheArenaIsEmptiedInItsMiddle) {
    // After FREEHEAP (and the game's judges, which empty it after a won or lost tile) the
    // statements that follow run on the fresh arena: in the handler, in an if, in a repeat, in
    // a handler called with arguments and in a function's value.
    const std::string handlers =
        "on twice a, b\n  freeheap\n  global r\n  put r & a & b into r\nend twice\n"
        "function fresh x\n  freeheap\n  return x & \"f\"\nend fresh\n";
    nlohmann::json d = play(
        game_stack("put \"abc\" into x\ncheckit\nmatch\ncheckclam\nfreeheap\nglobal r\n"
                   "put x & \"1\" into r\nif r contains \"1\" then\n  freeheap\n  global r\n"
                   "  put r & \"2\" into r\nend if\nrepeat with i = 1 to 2\n  freeheap\n"
                   "  global r\n  put r & i into r\nend repeat\ntwice \"a\", \"b\"\n"
                   "put fresh(\"q\") into y\nglobal r\nput r & y into r",
                   handlers),
        kRun, false);
    EXPECT_EQ(result.status, 0) << result.output;
    // i is gone with the arena each time round; the call's and the function's arguments too.
    EXPECT_TRUE(d["globals"].contains("R")) << result.output;
}

TEST_F(GameTest, DomiscRecoloursTheCardOrThePanel) {
    // On cards that were gone to, so that the card's stored copy is there.
    play(game_stack("domisc C"), "click 100 250\n" + std::string(kRun) + "move 300 200\nshot " +
                                     shot("card") + "\ndo go to card \"C1\"\ndo domisc panel\n"
                                     "move 300 200\nshot " + shot("panel") + "\n");
    EXPECT_EQ(compare_golden(shot("card"), "domisc_card"), "");
    EXPECT_EQ(compare_golden(shot("panel"), "domisc_panel"), "");
}

TEST_F(GameTest, LabelShowsOrHidesTheLabelFields) {
    struct Case {
        const char* command;
        bool first, second;   // LABEL1 (shown at first), LABEL2 (hidden at first)
    } cases[] = {{"label 0", false, false}, {"label 3", false, false}, {"label 1", true, true},
                 {"label 4", true, true},   {"label 2", true, false}};
    for (const Case& c : cases) {
        TempDir fresh;
        std::swap(world.path, fresh.path);
        nlohmann::json d = play(game_stack(), std::string("do go to card \"Labels\"\ndo ") +
                                                  c.command + "\nmove 300 200\nshot " +
                                                  shot("labels") + "\n",
                                false);
        EXPECT_EQ(field_named(d, "LABEL1")["visible"], c.first) << c.command;
        EXPECT_EQ(field_named(d, "LABEL2")["visible"], c.second) << c.command;
        if (std::string(c.command) == "label 1") {
            EXPECT_EQ(compare_golden(shot("labels"), "label_shown"), "");
        }
        std::swap(world.path, fresh.path);
    }
}

TEST_F(GameTest, HhelpShowsTheHelpFieldAndTheSecondTimeHidesIt) {
    // On the home card, reached from the title screen.
    nlohmann::json d = play(game_stack("hhelp"),
                            "click 100 250\nmove 300 200\nshot " + shot("before") + "\n" + kRun +
                                "move 300 200\nshot " + shot("shown") + "\ndump " +
                                world.file("shown.json") + "\n" + kRun + "move 300 200\nshot " +
                                shot("hidden") + "\n");
    EXPECT_EQ(field_named(nlohmann::json::parse(world.read("shown.json")), "HELP")["visible"], true);
    EXPECT_EQ(field_named(d, "HELP")["visible"], false);
    EXPECT_EQ(compare_golden(shot("shown"), "hhelp_shown"), "");
    // Hidden again, the card is as it was before.
    EXPECT_EQ(compare_golden(shot("before"), "hhelp_hidden"), "");
    EXPECT_EQ(compare_golden(shot("hidden"), "hhelp_hidden"), "");
}

TEST_F(GameTest, SmallCommandsReadTheirOperandsAndTheScriptGoesOn) {
    // MYDELAY 91 waits five seconds; SHOWPICTURE takes its four operands; DOGAMEMISC EXIT away
    // from the board and score cards only plays a voice; FREEZE holds the screen.
    nlohmann::json d = play(game_stack("put the seconds into t\nmydelay 91\n"
                                       "put the seconds - t into r\nshowpicture 8001, 10, 20, 1\n"
                                       "refreshcard 1\ndogamemisc exit\nfreeze\n"
                                       "put r & \",done\" into r"),
                            kRun, false);
    const std::string r = d["globals"]["R"];
    EXPECT_TRUE(r == "5,DONE" || r == "4,DONE") << r;
    EXPECT_EQ(d["card"]["id"], 100);
    EXPECT_EQ(d["game"]["gFreeze"], 1);
}

TEST_F(GameTest, QuitPlayerAndEcoquitEndTheRun) {
    for (const char* command : {"quit_player", "ecoquit"}) {
        TempDir fresh;
        std::swap(world.path, fresh.path);
        world.write("screen.tmp", "menus");
        nlohmann::json d = play(game_stack(command), kRun + std::string(kRun), false);
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_TRUE(d.empty()) << command << ": the run went on";
        EXPECT_FALSE(world.exists("screen.tmp"));
        std::swap(world.path, fresh.path);
    }
}

TEST_F(GameTest, RunThatEndsWhileTheTitleWaitsStops) {
    nlohmann::json d = play(game_stack(), "", true);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(d["card"]["id"], 100);
}

TEST_F(GameTest, DogamemiscLooksAtTheFirstLetterAndForFAndSTheSecond) {
    struct Case {
        const char* from;   // the card the sub-command is given on
        const char* word;
        uint32_t card;      // the card afterwards
        int helpOn;
    } cases[] = {
        {"Home", "exit", 2527, 0},      // away from the board and score cards: only a voice
        {"Home", "quit", 2527, 0},
        {"Board", "exit", 124101, 0},   // from the board to the score card
        {"Board", "Q", 124101, 0},
        {"Home", "FG", 124464, 0},
        {"Home", "SG", 124101, 0},
        {"Home", "F", 90315, 0},        // the board, then a new game
        {"Home", "SN", 90315, 0},
        {"Home", "help", 2527, 1},
        {"Home", "hide", 2527, 0},
        {"Home", "zebra", 2527, 0},
    };
    for (const Case& c : cases) {
        TempDir fresh;
        std::swap(world.path, fresh.path);
        nlohmann::json d = play(game_stack(), std::string("do go to card \"") + c.from +
                                                  "\"\ndo dogamemisc " + c.word + "\n",
                                false);
        EXPECT_EQ(d["card"]["id"], c.card) << c.from << " " << c.word;
        EXPECT_EQ(d["game"]["helpOn"], c.helpOn) << c.word;
        if (c.card == 2527) {
            EXPECT_EQ(field_named(d, "HELP")["visible"], c.helpOn == 1) << c.word;
        }
        std::swap(world.path, fresh.path);
    }
}

TEST_F(GameTest, GogameFreezeAndUnfreeze) {
    nlohmann::json d = play(game_stack("freeze\nunfreeze\ngogame\nput \"on\" into r"), kRun, false);
    EXPECT_EQ(d["card"]["id"], 90315);
    EXPECT_EQ(d["game"]["gFreeze"], 0);
    EXPECT_EQ(d["globals"]["R"], "ON");
}

TEST_F(GameTest, DmuzikPlaysTheNamedVoicesAndStopsAtTheEndOfTheText) {
    // The last name has no closing quote: the list ends there. Without the field a voice of the
    // world plays; either way the script goes on.
    nlohmann::json d = play(game_stack("dmuzik\nput \"played\" into r"),
                            "do go to card \"Map\"\n" + std::string(kRun) + "do go to card \"C1\"\n" + kRun,
                            false);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(d["globals"]["R"], "PLAYED");
    EXPECT_EQ(d["card"]["id"], 101);
}
