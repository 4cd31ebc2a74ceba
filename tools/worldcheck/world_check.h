// world_check.h: the content check of a built world: every section of the game file within
// the lines and items the game takes, and every resource that something names present.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace worldcheck {

// What the program itself names, with where it names it (for the messages).
struct Named {
    int32_t id = 0;
    std::string name;    // voices by name
    std::string where;
};

struct Program {
    std::vector<Named> pictures;         // in sbmp.idx
    std::vector<Named> icons;            // colour icons or icons of iconlib.icn
    std::vector<Named> fonts;            // font ids (number x 128 + size) of sysfont.fnt
    std::vector<Named> voices;           // by name in snd.idx
    std::vector<Named> numbered_voices;  // file N.snd
    std::vector<Named> cards;            // card ids the program gives a meaning: home stack only
};

// The pictures, icons, fonts and cards named by the constants of the game's headers.
Program program_names();

// Adds the voices and fonts that the game's C++ sources name in calls and constants written
// in one way (play_voice(0, "NAME"), arrays of voice names or sound numbers, font ids).
// Reads every .cpp and .h file of `game_dir`.
void scan_game_sources(const std::string& game_dir, Program& program);

// Checks the world in `dir`; every fault found is one message, "where: what".
std::vector<std::string> check_world(const std::string& dir, const Program& program);

}  // namespace worldcheck
