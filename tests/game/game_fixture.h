// game_fixture.h: a small world of the game's own cards played headless by the program: the
// home card, the board and score cards, the card that empties the going-back list, twenty
// plain cards to go between, and a map card, with a title picture of three coloured places.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/test_support.h"

// The game stack (file ROAMWAYS). Background 1: cards Start (100, the first), Home (2527),
// Back Again (12400), C1 to C20 (101 to 120), Labels (130). Background 30384 (the game's):
// Board (90315), Score (124101), Choice (124464), Map (140, whose hidden background field
// DMUZIK names voices). Every card has a Run button at (400, 300)-(500, 330)
// whose mouseUp handler is `run_body`; every OPENCARD appends the card's short name and a comma
// to the global TRAIL. `extra` is added to the Start card's script.
std::string game_stack(const std::string& run_body = "", const std::string& extra = "");

// Clicks the Run button.
extern const char* const kRun;
// Moves the pointer where the title screenshots have it, then takes one.
std::string title_shot(const std::string& file);

struct GameTest : ::testing::Test {
    TempDir world;
    // Builds the world (the bundled world's fonts and icons, `stack`, and as the only game
    // picture a title picture 8001 of its own when `title`) and plays `events` headless; the dump written at the end. `env` is a
    // prefix of environment settings.
    nlohmann::json play(const std::string& stack, const std::string& events, bool title = true,
                        const std::string& env = "");
    RunResult result;
    std::string shot(const std::string& name) const { return world.file(name + ".png"); }
};

// For a test that draws the game in its own process on an open host: the graph buffers, the
// character image, the picture buffer and the system font taken, VGA set with its off-screen
// buffers. False when one of them cannot be had.
bool start_graphics();

// Compares a screenshot with golden/NAME.png (ROAMWAYS_UPDATE_GOLDEN=1 writes it instead); empty
// when they are the same, else what differs.
std::string compare_golden(const std::string& shot, const std::string& name);
// The colour of a screenshot's pixel as 0xRRGGBB.
uint32_t shot_pixel(const std::string& shot, int x, int y);
