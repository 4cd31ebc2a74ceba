// solver.h: a player of the tour that reads the built world's game file and drives the headless
// program with event scripts: it starts a new game from the title screen, and on every level
// plays the tiles answered by a click (picture, map and free-text questions) with the answer
// the game file gives, or a wrong one where it is told to, until the level or the tour ends.
#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace solver {

struct Options {
    std::string program;        // the roamways binary
    std::string world;          // the built world (copied, never written)
    std::string work;           // a directory of the solver's own: the world's copy, scripts, dumps
    bool debug = true;          // debug mode: the board dealt unshuffled
    int seed = 1;
    std::string name = "Ana";
    int levels = 9;             // levels to play; 9 is the whole tour
    std::set<int> wrong;        // questions (from 1, in the order played) answered wrongly
    bool lose = false;          // every question answered wrongly: the tour is lost
    bool verbose = false;
};

struct Result {
    bool ok = false;
    std::string error;               // why the tour stopped
    int questions = 0, right = 0, wrong = 0, runs = 0;
    std::vector<std::string> log;    // a line a question
    nlohmann::json last;             // the last state dump
    std::string stderr_text;         // what the program wrote besides the dumps, last run
    std::string events;              // the whole event script played
};

Result play(const Options& options);

}  // namespace solver
