// saves_play_test.cpp: a tour saved by the program in one run and restored in the next, on a
// copy of the bundled world played headless from the title screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

struct SavesPlayTest : ::testing::Test {
    TempDir world;
    void SetUp() override {
        copy_world(world);
        world.write("sgame.dat", std::string(724, '\0'));
    }
    // Plays `events` (then dumps the state) with the same seed every run.
    nlohmann::json play(const std::string& events) {
        world.write("events.txt", events + "dump " + world.file("dump.json") + "\n");
        fs::remove(world.file("dump.json"));
        const RunResult r = run_roamways("'!' --headless --seed 7 --data " + world.path + " --events " +
                                             world.file("events.txt"),
                                         "timeout 120");
        EXPECT_EQ(r.status, 0) << r.output;
        if (!world.exists("dump.json")) return nlohmann::json::object();
        return nlohmann::json::parse(world.read("dump.json"))["game"];
    }
};

std::string typed(const std::string& text) {
    std::string e;
    for (char c : text) e += std::string("key ") + c + "\n";
    return e + "key Enter\n";
}

// From the title to the board, a new tour under a name.
const std::string kNewTour = "click 300 60\ndo newgame\n" + typed("Kit");

}  // namespace

TEST_F(SavesPlayTest, ATourSavedInOneRunIsRestoredInTheNext) {
    // The deal this seed gives, then its chance tiles played: some won, some lost.
    const nlohmann::json dealt = play(kNewTour);
    ASSERT_EQ(dealt.value("dlevel", 0), 1);
    std::string chances;
    int played = 0;
    for (int n = 0; n < 30 && played < 3; ++n)
        if (dealt["gtype"][n] == 7) {
            chances += "click " + std::to_string(209 + 54 * (n % 6)) + " " +
                       std::to_string(36 + 54 * (n / 6)) + "\n";
            ++played;
        }
    ASSERT_GT(played, 0);
    const nlohmann::json saved =
        play(kNewTour + chances + "do dogamemisc SG\ndo savegame\n" + typed("Trip"));
    const std::string file = world.read("sgame.dat");
    ASSERT_EQ(file.size(), 724u);
    EXPECT_EQ(file.substr(0, 5), std::string("Trip\0", 5));
    EXPECT_GT(saved.value("dDoors", 0) + saved.value("xDoors", 0), 0) << "no tile decided";

    // The next run: the saved tour's check box on the score card, Restore, a click.
    const nlohmann::json restored =
        play("click 300 60\ndo dogamemisc SG\nclick 190 80\nclick 170 200\nclick 300 300\n");
    for (const char* key : {"dlevel", "dScore", "dDoors", "xDoors"})
        EXPECT_EQ(restored[key], saved[key]) << key;
    for (int n = 0; n < 30; ++n) {
        EXPECT_EQ(restored["gtype"][n], saved["gtype"][n]) << n;
        EXPECT_EQ(restored["gnum"][n], saved["gnum"][n]) << n;
    }
    EXPECT_EQ(restored.value("gameon", 0), 1);
}
