// cards_fixture.h: the card tests' common ground: a world of the bundled fonts, icons and
// pictures with a test stack compiled into it, started as the player starts it, and pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

// The test stack: the button styles, the field styles, pictures, and parts for hit testing.
extern const std::string kCardsStack;

struct CardsTest : ::testing::Test {
    TempDir dir;
    std::string audio_capture;   // when set, start() has the host write what is heard there (WAV)
    void SetUp() override;
    void TearDown() override;
    // Compiles `source` into the world, starts the tables and loads stack 0 (with `events`).
    void start(const std::string& source, const std::string& events = "");
    // Starts the showcase world as built, its home stack included.
    void start_world(const std::string& events = "");
    // Starts the game's world as built (build/world), its stacks included.
    void start_game_world(const std::string& events = "");
    // Makes card `id` the working card and paints it (showcard 0).
    void go(uint32_t id);
    static int pixel(int x, int y);
    // The number of pixels that differ between the card now and `before` (a card_indexes copy).
    static int changed(const std::vector<uint8_t>& before, int lux, int luy, int rlx, int rly);
};

// Compares the card with golden/NAME.png; on a difference the picture goes to the diff folder.
void expect_golden(const std::string& name);
