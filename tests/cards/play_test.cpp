// play_test.cpp: the program itself played headless by event scripts: clicks reach handlers,
// the check-box group, a scroll bar; screenshots against goldens and the state dump.
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/cards/cards_fixture.h"
#include "tests/stack/stack_fixture.h"
#include "tests/support/golden.h"

namespace {

const char* const kPlayStack = R"(stack "Play Test"
file PLAY
start 0
background 1
  picture "pictures/globe.png" packed
  button 1 "Count"
    rect 400 300 500 330
    style shadow
    showname
    script
    | on mouseUp
    |   global clicks
    |   put clicks + 1 into clicks
    | end mouseUp
card 10 "Play"
  button 1 "Tea"
    rect 20 20 120 40
    style checkbox
    showname
  button 2 "Coffee"
    rect 20 50 120 70
    style checkbox
    showname
  field 3 "List"
    rect 200 100 360 200
    style scrolling
    font 3
    size 10
    height 13
  text 3
  | Lisbon
  | Madrid
  | Paris
  | Rome
  | Vienna
  | Prague
  | Warsaw
  | Riga
  | Oslo
  : Dublin
)";

const GoldenPlace kGolden{CARDS_GOLDEN_DIR, CARDS_DIFF_DIR};

nlohmann::json read_json(const std::string& path) { return nlohmann::json::parse(read_file(path)); }

}  // namespace

TEST_F(CardsTest, PlaysATestWorldHeadless) {
    write_files(dir, compile(kPlayStack, SHOWCASE_STACKS));
    dir.write("events.txt", "shot " + dir.file("first.png") +
                                "\n"
                                "click 30 30\n"    // Tea
                                "click 30 60\n"    // Coffee: Tea's box empties
                                "click 352 195\n"  // the list's down arrow: one line
                                "click 352 195\n"
                                "click 450 315\n"  // Count, twice
                                "click 450 315\n"
                                "click 250 20\n"  // nothing there
                                "shot " +
                                dir.file("played.png") +
                                "\n"
                                "dump " +
                                dir.file("played.json") + "\n");
    const RunResult r =
        run_roamways("'!' --headless --data " + dir.path + " --events " + dir.file("events.txt"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(check_golden_shot(dir.file("first.png"), kGolden, "play_first"), "");
    EXPECT_EQ(check_golden_shot(dir.file("played.png"), kGolden, "play_played"), "");
    const nlohmann::json d = read_json(dir.file("played.json"));
    EXPECT_EQ(d["card"]["id"], 10);
    EXPECT_EQ(d["globals"]["CLICKS"], "2");
    EXPECT_EQ(d["fields"][0]["name"], "List");
    EXPECT_EQ(d["fields"][0]["text"],
              "Lisbon\rMadrid\rParis\rRome\rVienna\rPrague\rWarsaw\rRiga\rOslo\rDublin");
    EXPECT_EQ(d["buttons"].size(), 3u);
}

TEST_F(CardsTest, PlaysTheBundledWorldHeadless) {
    copy_world(dir, ROAMWAYS_SHOWCASE);
    dir.write("events.txt", "shot " + dir.file("welcome.png") + "\n"
                            "dump " + dir.file("welcome.json") + "\n"
                            "click 460 314\n"     // Next: the Map Room
                            "click 45 50\n"       // the check box Choice A
                            "click 492 284\n"     // the Notes field's down arrow, twice
                            "click 492 284\n"
                            "click 110 112\n"     // Reveal shows the hidden flag button
                            "shot " + dir.file("maproom.png") + "\n"
                            "dump " + dir.file("maproom.json") + "\n"
                            "click 50 314\n"      // Back
                            "dump " + dir.file("back.json") + "\n");
    const RunResult r = run_roamways("'!' --headless --data " + dir.path + " --events " +
                                     dir.file("events.txt"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(check_golden_shot(dir.file("welcome.png"), kGolden, "play_world_welcome"), "");
    EXPECT_EQ(check_golden_shot(dir.file("maproom.png"), kGolden, "play_world_maproom"), "");
    const nlohmann::json welcome = read_json(dir.file("welcome.json"));
    EXPECT_EQ(welcome["card"]["id"], 90001);
    EXPECT_EQ(welcome["fields"][0]["text"], "Where shall we go today?");
    EXPECT_EQ(welcome["fields"][1]["layer"], "background");
    EXPECT_EQ(welcome["fields"][1]["text"], "Roam Ways");
    const nlohmann::json map = read_json(dir.file("maproom.json"));
    EXPECT_EQ(map["card"]["id"], 90002);
    EXPECT_EQ(map["buttons"][2]["name"], "Secret");
    EXPECT_EQ(map["buttons"][2]["visible"], true);
    EXPECT_EQ(map["fields"][0]["text"], "42");
    EXPECT_EQ(read_json(dir.file("back.json"))["card"]["id"], 90001);
}

// The game played with the keyboard only. On the title screen Tab and Shift+Tab walk its three
// places (the tour, home, the corner that leaves), Enter presses the one in the frame and does
// nothing before there is one. On a card Tab walks the visible parts (the background's, then the
// card's, in their order) and Shift+Tab walks back; Enter and Space press the part in the
// frame. The frame is the presenter's: it goes with its card.
TEST_F(CardsTest, PlaysTheGameWorldByKeyboard) {
    copy_world(dir);
    auto tabs = [](int n) {
        std::string s;
        while (n-- > 0) s += "key Tab\n";
        return s;
    };
    auto shot = [this](const char* name) { return "shot " + dir.file(std::string(name) + ".png") + "\n"; };
    auto dump = [this](const char* name) { return "dump " + dir.file(std::string(name) + ".json") + "\n"; };
    const std::string events =
        "key Enter\n"                                     // no place in the frame yet
        "key shift+Tab\n" + shot("title_leave")           // backwards: the last place
        + tabs(2) + shot("title_home")                    // round to the tour, then home
        + "key Enter\n" + dump("home")
        + tabs(1) + shot("home_field")                    // the background's field
        + tabs(6) + shot("labels")                        // the background's last button
        + tabs(1) + shot("tour")                          // the card's first
        + "key shift+Tab\n" + shot("labels_again")        // back over the layers
        + tabs(4) + "key Enter\n"                         // Nations
        + shot("nations") + dump("nations")
        + tabs(1) + shot("list")                          // the list of nations
        + "key Down\nkey Down\nkey Down\nkey Down\nkey Up\nkey Down\n" + shot("list_andorra")
        + "key Enter\n" + dump("andorra")                  // the list's fourth line
        + "key shift+Tab\nkey Space\n"                    // Back, the last part of NATION's card
        + tabs(1) + shot("list_again")                    // the line is the field's again
        + "key shift+Tab\nkey Space\n" + dump("home_again")  // Home, the card's last part
        + tabs(8) + "key Space\n" + dump("board");        // The Tour
    dir.write("events.txt", events);
    const RunResult r = run_roamways("'!' --headless --data " + dir.path + " --events " +
                                     dir.file("events.txt"));
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* p : {"title_leave", "title_home", "home_field", "labels", "tour", "nations", "list",
                          "list_andorra"})
        EXPECT_EQ(check_golden_shot(dir.file(std::string(p) + ".png"), kGolden,
                                    std::string("keys_world_") + p), "") << p;
    EXPECT_EQ(read_file(dir.file("labels_again.png")), read_file(dir.file("labels.png")));
    EXPECT_EQ(read_file(dir.file("list_again.png")), read_file(dir.file("list.png")));
    const std::pair<const char*, int> cards[] = {
        {"home", 2527}, {"nations", 82600}, {"andorra", 200138}, {"home_again", 2527}, {"board", 90315}};
    for (const auto& [name, id] : cards)
        EXPECT_EQ(read_json(dir.file(std::string(name) + ".json"))["card"]["id"], id) << name;
}

// The screenshot is the screen's own pixels in every mode, and the 4:3 view is whole columns
// with its rows blended: EGA 640 x 350 (shown 640 x 480), Hercules 720 x 348 (shown 720 x 540).
TEST_F(CardsTest, ScreenshotsAtTheModesOwnResolution) {
    struct Mode {
        const char* word;
        int w, h, aspect_h;
    } modes[] = {{"EGA", 640, 350, 480}, {"HERC", 720, 348, 540}};
    copy_world(dir, ROAMWAYS_SHOWCASE);
    dir.write("events.txt", "click 460 314\nshot " + dir.file("shot.png") + "\n");
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.word);
        dir.write("roamways.cfg", std::string(" ") + m.word + " MICRO-SOFT NONE NONE");
        const RunResult r = run_roamways("'!' --headless --data " + dir.path + " --events " +
                                         dir.file("events.txt") + " --screenshot-aspect " +
                                         dir.file("aspect.png"));
        ASSERT_EQ(r.status, 0) << r.output;
        std::string lower = m.word == std::string("EGA") ? "ega" : "herc";
        EXPECT_EQ(check_golden_shot(dir.file("shot.png"), kGolden, "mode_" + lower), "");
        EXPECT_EQ(check_golden_shot(dir.file("aspect.png"), kGolden, "mode_" + lower + "_4x3"), "");
        for (auto [file, h] : {std::pair<const char*, int>{"shot.png", m.h}, {"aspect.png", m.aspect_h}}) {
            std::string png = read_file(dir.file(file));
            ASSERT_GE(png.size(), 24u);
            auto be32 = [&](size_t at) {
                return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
                       (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
            };
            EXPECT_EQ(be32(16), uint32_t(m.w)) << file;
            EXPECT_EQ(be32(20), uint32_t(h)) << file;
        }
    }
}
