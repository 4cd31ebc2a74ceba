// menus_test.cpp: the menus and the resource window played in the test's own process on a
// small stack with its own text resource files: the section and item readers, the choice of
// each menu, the scrolling of a long menu, the window's topic, scrolling and closing, the work
// files; then the world's own menus as goldens.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/font.h"
#include "display/video.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "game/menus.h"
#include "game/txtrsc.h"
#include "host/host.h"
#include "sound/sound.h"
#include "script/commands.h"
#include "script/lexer.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "tests/cards/cards_fixture.h"
#include "tests/support/golden.h"
#include "tools/drawcard/card_png.h"

namespace {

const char* const kWorkFiles[] = {"screen.tmp", "TextRsc1.tmp", "grp002"};

std::string button(int id, const std::string& name, int lux, const std::string& word) {
    return "  button " + std::to_string(id) + " \"" + name + "\"\n    rect " + std::to_string(lux) +
           " 321 " + std::to_string(lux + 78) + " 341\n    style roundrect\n    showname\n" +
           "    script\n    | on mouseUp\n    |   " + word + "\n    | end mouseUp\n";
}

std::string label(int id, const std::string& name, int x, int y, const std::string& text,
                  bool hidden = false) {
    return "  field " + std::to_string(id) + " \"" + name + "\"\n    rect " + std::to_string(x) +
           " " + std::to_string(y) + " " + std::to_string(x + 90) + " " + std::to_string(y + 18) +
           "\n    style transparent\n    font 3\n    size 12\n    height 16\n" +
           (hidden ? "    hidden\n" : "") + "  text " + std::to_string(id) + "\n  : " + text + "\n";
}

std::string menu_stack() {
    std::string s = "stack \"Menus\"\nfile ROAMWAYS\nstart 0\nbackground 2500\n";
    s += button(10, "Index", 8, "index") + button(11, "Resources", 92, "resources") +
         button(12, "Quotes", 176, "quotes") + button(13, "Sounds", 260, "sounds") +
         button(14, "Options", 344, "options") + button(15, "Labels", 428, "labels");
    s += "card 2527 \"Home\" background 2500\n" + label(1, "LAB One", 100, 40, "One") +
         label(2, "The LABEL Two", 100, 70, "Two") + label(3, "TAG Three", 100, 100, "Three", true);
    s += "card 82571 \"World\" background 2500\ncard 80705 \"About\" background 2500\n";
    s += "card 300 \"Far Away\" background 2500\n";
    return s;
}

std::string cr(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r";
    return s;
}

std::string menus_file() {
    std::vector<std::string> sounds;
    for (int i = 1; i <= 25; ++i) sounds.push_back("Sound " + std::to_string(i));
    return "^INDEX\r" + cr({"MAP of Roam Ways", "Far Away", "Nowhere"}) + "^RESOURCES\r" +
           cr({"(none)"}) + "^QUOTES\r" + cr({"First"}) + "^SOUNDS\r" + cr(sounds) +
           "^OPTIONS\r" +
           cr({"Sound On", "Sound Off", "-", "World", "Flash", "About", "-", "Quit"}) +
           "^LABELS\r" + cr({"Show", "Hide"});
}

// A text of 40 lines: Alpha's topic at line 10, Omega's at line 30; nothing marks Unmarked.
std::string texts_file() {
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) {
        if (i == 10) lines.push_back("\xA5" "Alpha");
        else if (i == 30) lines.push_back("\xA5" "Omega");
        else lines.push_back("Line " + std::to_string(i));
    }
    return "^2527\r" + cr(lines) + "^QUOTES\r" + cr({"\xA5" "First", "Be kind."});
}

struct MenusTest : CardsTest {
    // Starts the stack with the three files (a file left empty is not written) and `events`.
    void begin(const std::string& events, const std::string& tx3 = texts_file()) {
        dir.write("ROAMWAYS.TXT", menus_file());
        dir.write("ROAMWAYS.TX2", "^2527\r" + cr({"Alpha", "Omega", "Unmarked"}));
        if (!tx3.empty()) dir.write("ROAMWAYS.TX3", tx3);
        oldbkgdid = 0;   // the last test's background is not this stack's
        start(menu_stack(), events);
        mouse_chk();
        MMouseEventSet();
        vocaidxrd(host_fopen("voca.has", "rb"));   // the words a handler's last line ends with
        ssloc_alloc();
        FindFont(current_font().id);   // the glyphs of the font the last test left current
        go(2527);
        memblt1(0, kCardHeight);
        soundOn = 0;
        ctrl_break = 0;
    }
    // Pops up a menu as its button on the menu bar would.
    static void pop(const char* name, int button) {
        targettype = 6;
        targetnum = button;
        menu(name);
    }
    // Runs a line of script as the last line of a handler, the way a menu button's handler
    // pops up the menus that read the word after them.
    static void say(const std::string& line, int button) {
        targettype = 6;
        targetnum = button;
        do_message((line + "\nend").c_str());
    }
    void expect_no_work_files() {
        for (const char* f : kWorkFiles) EXPECT_FALSE(dir.exists(f)) << f;
    }
    std::string shot(const std::string& name) const { return dir.file(name + ".png"); }
};

// The row's middle, card coordinates, of a menu of `items` rows at the menu bar's x.
std::string at_row(int x, int items, int row) {
    const int top = 323 - 16 * (items < 20 ? items : 20);
    return std::to_string(x) + " " + std::to_string(top + 16 * row + 8);
}

// ---- the files ---------------------------------------------------------------------------

TEST_F(MenusTest, SectionsAreCopiedOutByKeyAndEndAtTheNextMarkOrTheFile) {
    begin("");
    struct Case {
        const char* file;
        const char* key;
        int lines;
        const char* body;
    } cases[] = {
        {"^A\rone\r^B\rtwo\rthree\r^C\rfour\r", "B", 2, "two\rthree\r"},
        {"^A\rone\r^B\rtwo\rthree\r", "B", 2, "two\rthree\r"},      // the body runs to the end
        {"^A\rone\r", "Z", 0, nullptr},                              // no such key
        {"^A\rone\r^B", "B", 0, ""},                                 // key line to the end
        {"^A\rone\r^BB\rx\r", "B", 0, nullptr},                      // keys are whole
        {"junk ^B\rtail", "B", 0, "tail"},                           // no line end counted
    };
    for (const Case& c : cases) {
        dir.write("t.txt", c.file);
        host_remove("out.tmp");
        EXPECT_EQ(getTxtRsc("t.txt", c.key, "out.tmp"), c.lines) << c.file;
        if (c.body) EXPECT_EQ(dir.read("out.tmp"), c.body) << c.file;
        else EXPECT_FALSE(dir.exists("out.tmp")) << c.file;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(getTxtRsc("none.txt", "A", "out.tmp"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\agetTxtRsc(): Error in opening file none.txt\n");
}

TEST_F(MenusTest, ItemsKeepThePrintableCharactersOfWholeLinesAfterTheSkipped) {
    begin("");
    dir.write("i.tmp", "skip me\rGo\xA5 t\no\r{Far} away\rnext\rlast without end");
    std::vector<std::string> rsc = {"old"};
    EXPECT_EQ(getStrings("i.tmp", rsc, 1, 2, 1), 9);
    EXPECT_EQ(rsc, (std::vector<std::string>{"Go to", "Far away"}));
    EXPECT_EQ(getStrings("i.tmp", rsc, 3, 20, 1), 5);
    EXPECT_EQ(rsc, (std::vector<std::string>{"next"}));   // the unended line is not an item
    testing::internal::CaptureStderr();
    EXPECT_EQ(getStrings("gone.tmp", rsc, 0, 20, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\agetStrings(): Error in opening file gone.tmp\n");
}

TEST_F(MenusTest, TheResourceMenuIsTheCardsOwnElseTheGeneralOne) {
    begin("");
    std::vector<std::string> rsc;
    int longest = 0;
    EXPECT_EQ(setupTxtRsc(rsc, "RESOURCES", &longest), 3);
    EXPECT_EQ(rsc, (std::vector<std::string>{"Alpha", "Omega", "Unmarked"}));
    EXPECT_EQ(longest, 9);
    go(300);
    EXPECT_EQ(setupTxtRsc(rsc, "RESOURCES", &longest), 1);
    EXPECT_EQ(rsc, (std::vector<std::string>{"(none)"}));
    EXPECT_EQ(setupTxtRsc(rsc, "SOUNDS", &longest), 25);
    EXPECT_EQ(rsc.size(), 20u);
    EXPECT_EQ(setupTxtRsc(rsc, "NOSUCH", &longest), 0);
    expect_no_work_files();
}

// ---- choosing ----------------------------------------------------------------------------

TEST_F(MenusTest, IndexGoesToTheNamedCardAndTheMapOfRoamWaysToTheWorld) {
    begin("click " + at_row(20, 3, 0) + "\nclick " + at_row(20, 3, 1) + "\nclick " +
          at_row(20, 3, 2) + "\n");
    pop("INDEX", 0);
    EXPECT_EQ(wrkcard.cardid, 82571u);
    pop("INDEX", 0);
    EXPECT_EQ(wrkcard.cardid, 300u);
    pop("INDEX", 0);   // no card of that name
    EXPECT_EQ(wrkcard.cardid, 300u);
    expect_no_work_files();
}

TEST_F(MenusTest, AReleaseOutsideTheBoxChoosesNothingAndLeavesTheCardAsItWas) {
    begin("move " + at_row(20, 3, 1) + "\nwait 1\nclick 300 100\n");
    const std::vector<uint8_t> before = card_indexes(dspbuf);
    pop("INDEX", 0);
    EXPECT_EQ(wrkcard.cardid, 2527u);
    EXPECT_EQ(card_indexes(dspbuf), before);
    expect_no_work_files();
}

TEST_F(MenusTest, EachOptionsRowDoesItsOwnThing) {
    std::string events;
    for (int row : {1, 0, 2, 6, 3, 5, 7}) events += "click " + at_row(360, 8, row) + "\n";
    begin(events);
    soundOn = 1;
    pop("OPTIONS", 4);
    EXPECT_EQ(soundOn, 0);
    pop("OPTIONS", 4);
    EXPECT_EQ(soundOn, 1);
    for (int separator = 0; separator < 2; ++separator) {   // rows 2 and 6 do nothing
        pop("OPTIONS", 4);
        EXPECT_EQ(wrkcard.cardid, 2527u);
        EXPECT_EQ(soundOn, 1);
    }
    pop("OPTIONS", 4);
    EXPECT_EQ(wrkcard.cardid, 82571u);
    pop("OPTIONS", 4);
    EXPECT_EQ(wrkcard.cardid, 80705u);
    EXPECT_EQ(ctrl_break, 0);
    pop("OPTIONS", 4);
    EXPECT_EQ(ctrl_break, 1);
    ctrl_break = 0;
    expect_no_work_files();
}

TEST_F(MenusTest, LabelsShowAndHideTheLabelFieldsOnly) {
    begin("click " + at_row(440, 2, 1) + "\nclick " + at_row(440, 2, 0) + "\n");
    pop("LABELS", 5);
    EXPECT_FALSE(is_field_visible(&Cfield[0]));
    EXPECT_FALSE(is_field_visible(&Cfield[1]));
    EXPECT_FALSE(is_field_visible(&Cfield[2]));   // TAG was hidden and stays so
    pop("LABELS", 5);
    EXPECT_TRUE(is_field_visible(&Cfield[0]));
    EXPECT_TRUE(is_field_visible(&Cfield[1]));
    EXPECT_FALSE(is_field_visible(&Cfield[2]));
}

TEST_F(MenusTest, ALongMenuScrollsWhileThePointerRestsOnItsLastOrFirstRow) {
    // 25 items: rows 0 to 19 of items 1 to 20, then items 2 to 21 after one rest on row 19;
    // resting on row 0 scrolls back; the release outside plays nothing.
    begin("move " + at_row(300, 25, 5) + "\nwait 1\nshot " + shot("top") + "\nmove " +
          at_row(300, 25, 19) + "\nwait 3\nshot " + shot("scrolled") + "\nmove " +
          at_row(300, 25, 0) + "\nwait 3\nshot " + shot("back") + "\nclick 600 20\n");
    pop("SOUNDS", 3);
    const GoldenPlace place{CARDS_GOLDEN_DIR, CARDS_DIFF_DIR};
    EXPECT_EQ(check_golden_shot(shot("top"), place, "menu_25_top"), "");
    EXPECT_EQ(check_golden_shot(shot("scrolled"), place, "menu_25_scrolled"), "");
    EXPECT_EQ(check_golden_shot(shot("back"), place, "menu_25_top_again"), "");
    expect_no_work_files();
}

TEST_F(MenusTest, ASeparatorRowIsNeverHighlighted) {
    begin("move " + at_row(360, 8, 2) + "\nwait 1\nshot " + shot("sep") + "\nclick 600 20\n");
    pop("OPTIONS", 4);
    const GoldenPlace place{CARDS_GOLDEN_DIR, CARDS_DIFF_DIR};
    EXPECT_EQ(check_golden_shot(shot("sep"), place, "menu_options_separator"), "");
}

// ---- the resource window -----------------------------------------------------------------

// Opens the resource window at a topic of the card's resource menu with a click on its row.
TEST_F(MenusTest, TheWindowOpensAtItsTopicScrollsToItsStopAndClosesLeavingNoTrace) {
    // The close box's middle (14, 9) and the bar's down arrow (212, 275) from the corner (6, 25).
    begin("click " + at_row(100, 3, 0) + "\nwait 1\nshot " + shot("alpha") +
          "\ndown 218 300\nwait 100\nup 218 300\nshot " + shot("stop") +
          "\ndown 218 90\nwait 4\nup 218 90\nshot " + shot("up") + "\nclick 20 34\n");
    const std::vector<uint8_t> before = card_indexes(dspbuf);
    const std::vector<uint8_t> bkgd(bkgdbuf[0], bkgdbuf[0] + kGrpBytes);
    say("resources", 1);
    EXPECT_EQ(card_indexes(dspbuf), before);
    EXPECT_TRUE(std::equal(bkgd.begin(), bkgd.end(), bkgdbuf[0]));
    const GoldenPlace place{CARDS_GOLDEN_DIR, CARDS_DIFF_DIR};
    EXPECT_EQ(check_golden_shot(shot("alpha"), place, "window_alpha"), "");
    EXPECT_EQ(check_golden_shot(shot("stop"), place, "window_stop"), "");
    EXPECT_EQ(check_golden_shot(shot("up"), place, "window_up_three"), "");
    expect_no_work_files();
}

TEST_F(MenusTest, AnUnmarkedTopicOpensAtTheFirstLineAndClicksOutsideRingTheBell) {
    begin("click " + at_row(100, 3, 2) + "\nwait 1\nshot " + shot("unmarked") +
          "\nclick 400 100\nclick 20 34\n");
    testing::internal::CaptureStderr();
    say("resources", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\a\a");
    const GoldenPlace place{CARDS_GOLDEN_DIR, CARDS_DIFF_DIR};
    EXPECT_EQ(check_golden_shot(shot("unmarked"), place, "window_first_line"), "");
    expect_no_work_files();
}

TEST_F(MenusTest, AQuotationOpensItsWindowAndACardWithoutTextsOpensNone) {
    begin("click " + at_row(180, 1, 0) + "\nwait 1\nshot " + shot("quote") + "\nclick 20 34\n" +
          "click " + at_row(100, 3, 0) + "\n");
    say("quotes", 2);
    const GoldenPlace place{CARDS_GOLDEN_DIR, CARDS_DIFF_DIR};
    EXPECT_EQ(check_golden_shot(shot("quote"), place, "window_quote"), "");
    go(300);   // its resource menu is the general one, and TX3 has no text for it
    const std::vector<uint8_t> before = card_indexes(dspbuf);
    say("resources", 1);
    EXPECT_EQ(card_indexes(dspbuf), before);
    expect_no_work_files();
}

TEST_F(MenusTest, ATextLongerThanTheWindowTakesIsCutWithAMessage) {
    std::string big = "^2527\r\xA5" "Alpha\r";
    while (big.size() < 30000) big += "All work and no play.\r";
    begin("click " + at_row(100, 3, 0) + "\nwait 1\nclick 20 34\n", big);
    testing::internal::CaptureStderr();
    say("resources", 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("longer than 21886 bytes"), std::string::npos) << said;
    expect_no_work_files();
}

TEST_F(MenusTest, WithoutTheTextFileTheWindowDoesNotOpen) {
    begin("click " + at_row(100, 3, 0) + "\n", "");
    const std::vector<uint8_t> before = card_indexes(dspbuf);
    testing::internal::CaptureStderr();
    say("resources", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\agetTxtRsc(): Error in opening file ROAMWAYS.TX3\n");
    EXPECT_EQ(card_indexes(dspbuf), before);
    expect_no_work_files();
}

// ---- the world's menus -------------------------------------------------------------------

struct WorldMenusTest : MenusTest {
    void begin_world(const std::string& events) {
        oldbkgdid = 0;
        start_game_world(events);
        rdtexsidx("snd.idx");
        mouse_chk();
        MMouseEventSet();
        vocaidxrd(host_fopen("voca.has", "rb"));
        ssloc_alloc();
        FindFont(current_font().id);
        go(2527);
        memblt1(0, kCardHeight);
        soundOn = 0;
        ctrl_break = 0;
    }
};

TEST_F(WorldMenusTest, EveryMenuOfTheHomeCardOpensOverItsButton) {
    static const char* const kNames[] = {"INDEX", "RESOURCES", "QUOTES", "SOUNDS", "OPTIONS",
                                         "LABELS"};
    std::string events;
    for (int b = 0; b < 6; ++b)
        events += "move " + std::to_string(40 + 84 * b) + " 315\nwait 1\nshot " +
                  shot(std::string("world_") + kNames[b]) + "\nclick 500 10\n";
    begin_world(events);
    for (int b = 0; b < 6; ++b) {
        if (b == 1 || b == 2) say(b == 1 ? "resources" : "quotes", b);
        else pop(kNames[b], b);
        EXPECT_EQ(wrkcard.cardid, 2527u) << kNames[b];
    }
    const GoldenPlace place{CARDS_GOLDEN_DIR, CARDS_DIFF_DIR};
    for (const char* n : kNames)
        EXPECT_EQ(check_golden_shot(shot(std::string("world_") + n), place,
                                    std::string("world_menu_") + n),
                  "");
    expect_no_work_files();
}

TEST_F(WorldMenusTest, TheWorldsMenusReachCardsAndVoicesThatExist) {
    begin_world("");
    std::vector<std::string> rsc;
    int longest = 0;
    ASSERT_GT(setupTxtRsc(rsc, "INDEX", &longest), 0);
    for (const std::string& item : rsc)
        EXPECT_TRUE(item == "MAP of Roam Ways" || namecardsrh(item.c_str()) != 0) << item;
    const int sounds = setupTxtRsc(rsc, "SOUNDS", &longest);
    EXPECT_GT(sounds, 20);   // a menu that scrolls
    for (int skip = 0; skip < sounds; skip += kMenuRows) {
        getStrings("TextRsc1.tmp", rsc, skip, kMenuRows, 1);
        for (std::string item : rsc) EXPECT_NE(sndsrh(item.data()), kSndNotFound) << item;
    }
    // The resource menus belong to cards of the stack, each with its text.
    for (uint32_t id : {2527u, 12400u, 80705u, 82571u}) {
        go(id);
        ASSERT_GT(setupTxtRsc(rsc, "RESOURCES", &longest), 0) << id;
        EXPECT_GT(getTxtRsc("ROAMWAYS.TX3", std::to_string(id).c_str(), "TextRsc1.tmp"), 0) << id;
    }
    host_remove("TextRsc1.tmp");
    // The map of the world carries the menu bar where the home cards have it.
    go(2527);
    std::vector<std::vector<int>> home;
    for (int b = 0; b < 6; ++b)
        home.push_back({Bbutton[b].rectlux, Bbutton[b].rectluy, Bbutton[b].rectrlx, Bbutton[b].rectrly});
    go(82571);
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ((std::vector<int>{Cbutton[3 + b].rectlux, Cbutton[3 + b].rectluy,
                                    Cbutton[3 + b].rectrlx, Cbutton[3 + b].rectrly}),
                  home[size_t(b)])
            << b;
}

}  // namespace
