// play_fixture.h: a world of two fixture stacks played headless by the program: a click on the
// home card's Run button runs a handler body, and the state dump tells what it did.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/test_support.h"

// The home stack (file ROAMWAYS): cards Intro (100), Map (200) and Last (300) on one background;
// the stack script has `refresh`; the second stack Nation (file NATION) has France (500) and
// Spain (600). OPENCARD handlers append to the global OPENED: "1" Intro, "b" the background's
// (Map has none of its own), "3" Last, "f" France, "s" Spain.
std::string home_stack(const std::string& run_body, const std::string& card_script = "");
std::string nation_stack();

struct PlayTest : ::testing::Test {
    TempDir world;
    // Compiles the sources into a copy of the bundled world and plays `events` headless; the
    // dump written at the end.
    nlohmann::json play(const std::string& home, const std::string& events,
                        const std::string& second = nation_stack());
    // Clicks Run once with `body` as its mouseUp handler; the dump afterwards.
    nlohmann::json run(const std::string& body, const std::string& card_script = "");
    // The global R after running `body`.
    std::string r(const std::string& body, const std::string& card_script = "");
    std::string output;   // what the last run printed
    std::string extra_args;   // further options of the program's command line
};

// Events: a click on the Run button.
extern const char* const kClickRun;
