// navigation_test.cpp: GO in every form, OPENCARD, the switch to another stack and back, SEND,
// DO and WAIT.
#include "play_fixture.h"

#include <cstring>

namespace {

struct GoCase {
    const char* body;
    int card;
    const char* opened;   // the OPENCARD handlers that ran
};

TEST_F(PlayTest, GoInEveryForm) {
    const GoCase cases[] = {
        {"go next", 200, "B"},
        {"go to next card", 200, "B"},
        {"go next card\ngo next", 300, "B3"},
        {"go to card \"Last\"", 300, "3"},
        {"go card id 200", 200, "B"},
        {"go to card 2", 300, "3"},   // cards are numbered from 0
        {"go last card", 300, "3"},
        {"go to middle card", 200, "B"},
        {"go to card \"Last\"\ngo first card", 100, "31"},
        {"go to card \"Last\"\ngo prev", 200, "3B"},
        {"go to card \"Last\"\ngo previous card", 200, "3B"},
        {"go to card \"Last\"\ngo back", 100, "31"},
        {"put \"card \" & quote & \"Map\" & quote into v\ngo v", 200, "B"},
        {"put \"Last\" into v\ngo to card v", 300, "3"},
        {"put \"Map\" into it\ngo to card it", 200, "B"},
        {"go to card (\"La\" & \"st\")", 300, "3"},
        // at either end of the stack nothing moves and no card opens again
        {"go prev", 100, ""},
        {"go to card \"Last\"\ngo next", 300, "3"},
        {"go to card \"Nowhere\"", 100, ""},
        {"go to card \"France\" of stack \"Atlantis\"", 100, ""},
        {"go to card \"Map\" of stack \"Home\"", 200, "B"},
    };
    for (const GoCase& c : cases) {
        nlohmann::json d = run("put empty into opened\n" + std::string(c.body) +
                               "\nput \"went on\" into r");
        EXPECT_EQ(d["card"]["id"], c.card) << c.body;
        EXPECT_EQ(d["globals"]["OPENED"], c.opened) << c.body;
        EXPECT_EQ(d["globals"]["R"], "WENT ON") << c.body;   // the handler goes on after GO
    }
}

TEST_F(PlayTest, GoBackgroundEndsTheHandler) {
    EXPECT_EQ(r("put 1 into r\ngo background\nput 2 into r"), "1");
}

TEST_F(PlayTest, ToAnotherStackAndBack) {
    // Run goes to Spain of Nation; Nation's Home button (at Run's place) comes back to Map.
    nlohmann::json d = play(home_stack("put empty into opened\n"
                                       "go to card \"Spain\" of stack \"Nation\"\n"
                                       "put \"on\" into r\n"
                                       "put r & the short name of this card into r"),
                            std::string(kClickRun) + "dump " + world.file("nation.json") + "\n" +
                                kClickRun);
    nlohmann::json n = nlohmann::json::parse(world.read("nation.json"));
    EXPECT_EQ(n["stack"], "Nation");
    EXPECT_EQ(n["card"]["id"], 600);
    EXPECT_EQ(n["script"]["oldstack"], "Home");
    EXPECT_EQ(n["globals"]["OPENED"], "S");
    EXPECT_EQ(n["globals"]["R"], "ONSPAIN");   // the rest of the handler read its own stack
    EXPECT_EQ(d["stack"], "Home");
    EXPECT_EQ(d["card"]["id"], 200);
    EXPECT_EQ(d["script"]["oldstack"], "Nation");
    EXPECT_EQ(d["globals"]["OPENED"], "SB");
    EXPECT_EQ(d["globals"]["R"], "ONSPAINHH");
}

TEST_F(PlayTest, FurtherGoesInTheOtherStackReadItsCards) {
    // After a GO to Spain of Nation the handler goes on in Nation: its further GOs, the cards'
    // OPENCARD handlers and its field reads take Nation's records, while its own statements
    // are still read from Home's file.
    std::string nation = nation_stack();
    const std::string spain = "card 600 \"Spain\"\n";   // France's field, after its script
    nation.replace(nation.find(spain), spain.size(),
                   "  field 2 \"Capital\"\n    rect 10 10 100 40\n    style rectangle\n"
                            "  text 2\n  : Paris\n" + spain);
    struct Case {
        const char* body;
        int card;
        const char* name;
        const char* opened;
    };
    const Case cases[] = {
        {"go to card \"France\"\nput card field \"Capital\" into x", 500, "FRANCE", "SF"},
        {"go card id 500", 500, "FRANCE", "SF"},
        {"go prev", 500, "FRANCE", "SF"},
        {"go first card", 500, "FRANCE", "SF"},
        {"go to card \"France\"\ngo next", 600, "SPAIN", "SFS"},
        {"go to card \"France\"\ngo back", 600, "SPAIN", "SFS"},
        {"go to card \"France\" of stack \"Nation\"", 500, "FRANCE", "SF"},
        {"go to card \"Intro\" of stack \"Home\"\ngo to card \"Last\"", 300, "LAST", "S13"},
        {"go to card \"Intro\" of stack \"Home\"\n"
         "go to card \"France\" of stack \"Nation\"\ngo next",
         600, "SPAIN", "S1FS"},
    };
    for (const Case& c : cases) {
        nlohmann::json d = play(home_stack("put empty into opened\nput empty into x\n"
                                           "go to card \"Spain\" of stack \"Nation\"\n" +
                                           std::string(c.body) +
                                           "\nput \"went on \" & the short name of this card"
                                           " into r"),
                                kClickRun, nation);
        EXPECT_EQ(d["card"]["id"], c.card) << c.body;
        EXPECT_EQ(d["globals"]["OPENED"], c.opened) << c.body;
        EXPECT_EQ(d["globals"]["R"], std::string("WENT ON ") + c.name) << c.body;
        EXPECT_EQ(d["globals"]["X"], std::strstr(c.body, "Capital") ? "Paris" : "") << c.body;
    }
}

TEST_F(PlayTest, AnOpenCardThatGoesBackHomeLeavesTheHandlerReadingHome) {
    // France's OPENCARD, met while the handler is in Nation, goes to Map of Home: the handler
    // goes on in Home, reading its cards and its own script from the one file.
    std::string nation = nation_stack();
    const std::string opened = "  |   put opened & \"f\" into opened\n";
    nation.replace(nation.find(opened), opened.size(),
                   opened + "  |   go to card \"Map\" of stack \"Home\"\n");
    nlohmann::json d = play(home_stack("put empty into opened\n"
                                       "go to card \"Spain\" of stack \"Nation\"\n"
                                       "go to card \"France\"\ngo next\n"
                                       "put \"went on \" & the short name of this card into r"),
                            kClickRun, nation);
    EXPECT_EQ(d["stack"], "Home");
    EXPECT_EQ(d["card"]["id"], 300);
    EXPECT_EQ(d["globals"]["OPENED"], "SFB3");
    EXPECT_EQ(d["globals"]["R"], "WENT ON LAST");
}

TEST_F(PlayTest, AnotherStacksBackgroundOfTheSameIdIsItsOwn) {
    // Background ids are a stack's own: Nation's background 1 is not Home's background 1.
    const std::string nation = R"(stack "Nation"
file NATION
start 0
background 1
  button 1 "Away"
    rect 10 300 100 330
    style rectangle
  field 2 "Remarks"
    rect 300 10 400 60
    style opaque
card 500 "France"
)";
    nlohmann::json d = play(home_stack("go to card \"France\" of stack \"Nation\""), kClickRun, nation);
    EXPECT_EQ(d["stack"], "Nation");
    std::vector<std::string> background;
    for (const auto& p : d["buttons"])
        if (p["layer"] == "background") background.push_back(p["name"]);
    for (const auto& p : d["fields"])
        if (p["layer"] == "background") background.push_back(p["name"]);
    EXPECT_EQ(background, (std::vector<std::string>{"Away", "Remarks"}));
}

TEST_F(PlayTest, SendAndDo) {
    const struct {
        const char* body;
        const char* r;
    } cases[] = {
        {"send \"refresh\"\nput r & \"+\" into r", "S+"},
        {"send refresh to card 3\nput r & \"+\" into r", "S+"},
        {"do \"put 1 into r\"\nput r & \"2\" into r", "12"},
        {"put \"refresh\" into v\ndo v\nput r & \"+\" into r", "S+"},
        {"do \"go next\"\nput the name of this card into r", "MAP"},
        {"send \"nobody\"\nput 1 into r", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(r(c.body), c.r) << c.body;
}

TEST_F(PlayTest, WaitCountsTicksAndEndsOnAClick) {
    // 182 ticks are ten seconds of the virtual clock.
    int waited = std::stoi(r("put the seconds into t\nwait 182\nput the seconds - t into r"));
    EXPECT_GE(waited, 9);
    EXPECT_LE(waited, 10);
    nlohmann::json d = play(home_stack("put the seconds into t\nwait 1820\n"
                                       "put the seconds - t into r"),
                            std::string(kClickRun) + "click 250 150\n");
    EXPECT_LT(std::stoi(d["globals"]["R"].get<std::string>()), 100);
}

TEST_F(PlayTest, PlayAndBeepGoOn) {
    EXPECT_EQ(r("play \"nosuch\" tempo 120 \"c d e\"\nbeep\nput 1 into r"), "1");
}

}  // namespace

namespace {

// The home stack with a fourth card, Help, and a list field on Intro whose click selects.
std::string home_with_help(const std::string& body) {
    return home_stack(body) + R"(card 400 "Help"
  script
  | on openCard
  |   global opened
  |   put opened & "h" into opened
  | end openCard
)";
}

TEST_F(PlayTest, HelpShowsTheHelpCardWithoutOpeningIt) {
    nlohmann::json d = play(home_with_help("put empty into opened\nhelp\nput 1 into r"), kClickRun);
    EXPECT_EQ(d["card"]["id"], 400);
    EXPECT_EQ(d["globals"]["OPENED"], "");
    EXPECT_EQ(d["globals"]["R"], "1");
}

TEST_F(PlayTest, SelectGoesToTheClickedLinesCardOfNation) {
    std::string home = home_stack("", R"(on pick
  global r
  put "picked" into r
  select line 1 of me
  put "not reached" into r
end pick)");
    // Lines is hidden in the fixture; here a visible list field with a script of its own.
    const std::string from = "  field 6 \"Lines\"\n    rect 200 200 300 260\n    style rectangle\n    hidden\n";
    ASSERT_NE(home.find(from), std::string::npos);
    home.replace(home.find(from), from.size(),
                 "  field 6 \"Lines\"\n    rect 200 200 300 260\n    style rectangle\n"
                 "    script\n    | on mouseUp\n    |   pick\n    | end mouseUp\n"
                 "  text 6\n  | France\n  : Spain\n");
    nlohmann::json d = play(home, "click 250 222\n");   // the second line
    EXPECT_EQ(d["stack"], "Nation");
    EXPECT_EQ(d["card"]["id"], 600);
    EXPECT_EQ(d["globals"]["R"], "PICKED");
    EXPECT_EQ(d["globals"]["GLATERAL"], "CARD \"INTRO\" OF STACK \"ROAMWAYS\"");
}

TEST_F(PlayTest, ACardsWholeNameFindsTheCardAgain) {
    // Names of 31 to 38 characters (the longest a card may have): the name a script reads of
    // the card is the whole one, and going to it finds the card.
    const std::string home = home_stack("go to card \"saint vincent and the grenadines isles\"\n"
                                        "put the short name of this card into r\n"
                                        "put the long name of this card into v\n"
                                        "go to card \"Intro\"\n"
                                        "go to card r\n"
                                        "put r & \",\" & the id of this card into r") +
                             "card 700 \"Saint Vincent and the Grenadines Isles\"\n";
    nlohmann::json d = play(home, kClickRun);
    EXPECT_EQ(d["card"]["id"], 700);
    EXPECT_EQ(d["card"]["name"], "SAINT VINCENT AND THE GRENADINES ISLES");
    EXPECT_EQ(d["globals"]["R"], "SAINT VINCENT AND THE GRENADINES ISLES,CARD ID 700");
    EXPECT_EQ(d["globals"]["V"], "CARD \"SAINT VINCENT AND THE GRENADINES ISLES\" OF STACK \"Home\"");
}

}  // namespace

namespace {

TEST_F(PlayTest, OpenCardThatGoesToItsOwnCardEnds) {
    // Map's OPENCARD comes back to Map: the chain stops and the handler that began it goes on.
    std::string home = home_stack("put 0 into v\ngo to card \"Map\"\nput \"back\" into r");
    const std::string map = "card 200 \"Map\"\n";
    home.replace(home.find(map), map.size(),
                 map + "  script\n  | on openCard\n  |   global v\n  |   add 1 to v\n"
                       "  |   go to card \"Map\"\n  | end openCard\n");
    nlohmann::json d = play(home, kClickRun);
    EXPECT_EQ(d["card"]["id"], 200);
    EXPECT_EQ(d["globals"]["R"], "BACK");
    EXPECT_EQ(d["globals"]["V"], "10");
}

}  // namespace
