// demo_test.cpp: the bundled world's demonstration stack played by an event script: from the
// home stack's first card into the demonstration and back, its field texts, counter and
// buttons, against golden screenshots and the state dump.
#include <fstream>
#include <sstream>

#include "play_fixture.h"
#include "tests/support/golden.h"

namespace {

const GoldenPlace kGolden{SCRIPT_GOLDEN_DIR, SCRIPT_DIFF_DIR};

TEST(Demonstration, PlaysThroughAndBack) {
    TempDir world;
    copy_world(world, ROAMWAYS_SHOWCASE);
    // The clicks of the window test, with a screenshot after each.
    std::ifstream in(SCRIPT_DEMO_CLICKS);
    std::stringstream events;
    int step = 0;
    for (std::string x, y; in >> x >> y;)
        events << "click " << x << " " << y << "\nshot "
               << world.file("step" + std::to_string(++step) + ".png") << "\n";
    events << "dump " << world.file("dump.json") << "\n";
    world.write("events.txt", events.str());
    RunResult r = run_roamways("'!' --headless --data " + world.path + " --events " +
                                   world.file("events.txt"),
                               "timeout 60");
    ASSERT_EQ(r.status, 0) << r.output;
    const struct {
        int step;
        const char* golden;
    } shots[] = {{1, "demo_start"}, {3, "demo_sent"}, {6, "demo_counter"}, {10, "demo_moved"},
                 {12, "demo_home"}};
    for (const auto& s : shots)
        EXPECT_EQ(check_golden_shot(world.file("step" + std::to_string(s.step) + ".png"), kGolden, s.golden), "")
            << s.golden;
    nlohmann::json d = nlohmann::json::parse(world.read("dump.json"));
    EXPECT_EQ(d["stack"], "Roam Ways");
    EXPECT_EQ(d["card"]["id"], 90001);
    EXPECT_EQ(d["script"]["oldstack"], "Demo");
    EXPECT_EQ(d["globals"]["COUNT"], "2");
    EXPECT_EQ(d["globals"]["STEP"], "40");
}

// The map card: an atlas map as its picture, the marker put on the capital's point by the
// card's script from a field, and the atlas's places in the two quiz fields.
TEST(Demonstration, MapCardMarksTheCapital) {
    TempDir world;
    copy_world(world, ROAMWAYS_SHOWCASE);
    std::string events = "click 256 235\n";   // the home card's question: the demonstration
    for (int i = 0; i < 4; ++i) events += "click 138 314\n";   // Next to the fifth card
    events += "move 500 330\nshot " + world.file("map.png") + "\ndump " + world.file("dump.json") + "\n";
    world.write("events.txt", events);
    RunResult r = run_roamways("'!' --headless --data " + world.path + " --events " +
                                   world.file("events.txt"),
                               "timeout 60");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(check_golden_shot(world.file("map.png"), kGolden, "demo_map"), "");
    nlohmann::json d = nlohmann::json::parse(world.read("dump.json"));
    EXPECT_EQ(d["card"]["name"], "MAP");
    ASSERT_FALSE(d["buttons"].empty());
    EXPECT_EQ(d["buttons"][0]["name"], "Marker");
    EXPECT_EQ(d["buttons"][0]["visible"], true);
    std::string quiz, capital;
    for (const auto& f : d["fields"]) {
        if (f["name"] == "QUIZ DATA") quiz = f["text"];
        if (f["name"] == "Where") capital = f["text"];
    }
    EXPECT_EQ(capital, "Paris,221,211");
    EXPECT_EQ(quiz.rfind("Albania,", 0), 0u) << quiz;
}

}  // namespace
