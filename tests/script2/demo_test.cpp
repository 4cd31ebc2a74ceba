// demo_test.cpp: the bundled world's demonstration stack played by an event script: from the
// home stack's first card into the demonstration and back, its field texts, counter and
// buttons, against golden screenshots and the state dump.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "play_fixture.h"
#include "tools/drawcard/card_png.h"

namespace fs = std::filesystem;

namespace {

// Compares a screenshot with golden/NAME.png (SCRIPT_WRITE_GOLDEN=1 writes it instead); the
// number of differing pixels otherwise.
std::string compare_shot(const std::string& shot, const std::string& name) {
    const std::string golden = std::string(SCRIPT_GOLDEN_DIR) + "/" + name + ".png";
    if (std::getenv("SCRIPT_WRITE_GOLDEN"))
        fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
    int w1, h1, w2, h2;
    std::vector<uint32_t> a, b;
    std::string error;
    if (!read_png_rgb(shot, w1, h1, a, error) || !read_png_rgb(golden, w2, h2, b, error))
        return error;
    if (w1 != w2 || h1 != h2) return "the sizes differ";
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n ? std::to_string(n) + " pixels differ from " + golden : "";
}

TEST(Demonstration, PlaysThroughAndBack) {
    TempDir world;
    for (const auto& e : fs::directory_iterator(ROAMWAYS_WORLD))
        fs::copy_file(e.path(), world.file(e.path().filename().string()));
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
        EXPECT_EQ(compare_shot(world.file("step" + std::to_string(s.step) + ".png"), s.golden), "")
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
    for (const auto& e : fs::directory_iterator(ROAMWAYS_WORLD))
        fs::copy_file(e.path(), world.file(e.path().filename().string()));
    std::string events = "click 256 235\n";   // the home card's question: the demonstration
    for (int i = 0; i < 4; ++i) events += "click 138 314\n";   // Next to the fifth card
    events += "move 500 330\nshot " + world.file("map.png") + "\ndump " + world.file("dump.json") + "\n";
    world.write("events.txt", events);
    RunResult r = run_roamways("'!' --headless --data " + world.path + " --events " +
                                   world.file("events.txt"),
                               "timeout 60");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(compare_shot(world.file("map.png"), "demo_map"), "");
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
