// world_test.cpp: the game's world as built: every card of its two stacks paints, and each is
// written as a picture into the build folder (cards/world/STACK-ID.png) for a person to look at.
#include <nlohmann/json.hpp>

#include <filesystem>

#include "display/video.h"
#include "stack/card.h"
#include "stack/objects.h"
#include "stack/stacktab.h"
#include "tests/cards/cards_fixture.h"
#include "tools/drawcard/card_png.h"

namespace fs = std::filesystem;

TEST_F(CardsTest, EveryCardOfTheGameWorldPaints) {
    start_game_world();
    fs::create_directories(CARDS_WORLD_SHOTS);
    ASSERT_EQ(nstack, 2);
    EXPECT_STREQ(get_stack_name(0), "ROAMWAYS");
    EXPECT_STREQ(get_stack_name(1), "NATION");
    for (int n = 0; n < nstack; n++) {
        setcurrentstack(n);
        currentcard = 0;   // each stack from its first card
        stackret();
        ASSERT_GT(Ncard, 0) << get_stack_name(n);
        for (int i = 0; i < Ncard; i++) {
            const uint32_t id = get_cardid(i);
            SCOPED_TRACE(std::string(get_stack_name(n)) + " card " + std::to_string(id));
            go(id);
            const std::vector<uint8_t> px = card_indexes(dspbuf);
            int white = 0;
            for (uint8_t p : px) white += p == 15;
            EXPECT_LT(white, int(px.size())) << "a blank card";
            EXPECT_TRUE(write_card_png(std::string(CARDS_WORLD_SHOTS) + "/" +
                                           get_stack_fname(n) + "-" + std::to_string(id) + ".png",
                                       dspbuf));
        }
    }
}

// The game's world played headless from the title screen: the home card's buttons, the list
// of nations into the stack NATION and back.
TEST(GameWorld, PlaysFromHomeToANationAndBack) {
    TempDir world;
    copy_world(world);
    const struct {
        int x, y;
        const char* stack;
        int card;
    } steps[] = {
        {256, 250, "ROAMWAYS", 2527},    // the title screen's lower half: home
        {340, 154, "ROAMWAYS", 82600},   // home: Nations
        {250, 104, "NATION", 200138},    // the list's fourth line, Andorra
        {448, 309, "ROAMWAYS", 82600},   // Back
        {360, 264, "ROAMWAYS", 82600},   // the list's down arrow, three times
        {360, 264, "ROAMWAYS", 82600},
        {360, 264, "ROAMWAYS", 82600},
        {250, 104, "NATION", 200125},    // now the fourth line shown is the seventh, Argentina
        {448, 309, "ROAMWAYS", 82600},   // Back
        {464, 328, "ROAMWAYS", 2527},    // Home
        {172, 206, "ROAMWAYS", 44039},   // Languages
        {466, 28, "ROAMWAYS", 2527},     // Home
        {340, 102, "ROAMWAYS", 124101},  // Scores
    };
    std::string events;
    int n = 0;
    for (const auto& s : steps)
        events += "click " + std::to_string(s.x) + " " + std::to_string(s.y) + "\ndump " +
                  world.file("step" + std::to_string(++n) + ".json") + "\n";
    world.write("events.txt", events);
    RunResult r = run_roamways("'!' --headless --data " + world.path + " --events " +
                                   world.file("events.txt"),
                               "timeout 60");
    ASSERT_EQ(r.status, 0) << r.output;
    n = 0;
    for (const auto& s : steps) {
        const nlohmann::json d =
            nlohmann::json::parse(world.read("step" + std::to_string(++n) + ".json"));
        EXPECT_EQ(d["stack"], s.stack) << "step " << n;
        EXPECT_EQ(d["card"]["id"], s.card) << "step " << n;
    }
}

// Nation cards as a person has looked at them: one with a line on its status (five lines), one
// whose languages run onto a second line, one with four languages on one line.
TEST_F(CardsTest, NationCardsShowTheirFactsInTheirField) {
    start_game_world();
    ASSERT_STREQ(get_stack_name(1), "NATION");
    setcurrentstack(1);
    currentcard = 0;
    stackret();
    const struct {
        uint32_t id;
        const char* golden;
    } cards[] = {{200104, "nation_greenland"}, {200270, "nation_rwanda"}, {200177, "nation_switzerland"}};
    for (const auto& c : cards) {
        go(c.id);
        expect_golden(c.golden);
    }
}
