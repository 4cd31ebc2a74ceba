// deals.h: the regions of the tour and how many tiles of each game a level's board gets; the
// game-file tool reads the same table for the lines each section must hold.
#pragma once

constexpr int kLevels = 9;
constexpr int kGameKinds = 9;               // the tile games A to I
constexpr const char* kGameLetters = "ABCDEFGHI";
constexpr int kChanceTile = 7;              // H: no question, no line of its own

struct Region {
    const char* name;     // as the messages name it
    const char* counts;   // tiles of A to I, comma-separated; each list makes 30
};

// Levels 1 to 9; a level outside them deals as the world tour.
constexpr Region kRegions[kLevels] = {
    {"North America", "3,4,3,3,5,4,1,3,4"},   {"Central America", "2,4,3,3,5,3,1,3,6"},
    {"South America", "2,4,4,3,4,5,1,3,4"},   {"Europe", "0,4,3,3,5,5,3,3,4"},
    {"Asia", "0,4,3,3,5,5,3,3,4"},            {"the Middle East", "0,4,4,3,5,4,3,3,4"},
    {"Africa", "0,4,3,3,5,5,1,3,6"},          {"Oceania", "0,4,3,3,6,5,1,3,5"},
    {"your World Tour", "0,7,0,0,8,5,5,0,5"},
};
// Every level in debug mode, not shuffled.
constexpr const char* kDebugDeal = "3,4,3,4,3,4,3,3,3";

// The world tour gives each tile a level of its own, from 2 to 8.
constexpr int kWorldTour = 9;
constexpr int kTourTileLevelLow = 2, kTourTileLevels = 7;

constexpr const Region& region_of(int level) {
    return kRegions[(level >= 1 && level <= kLevels ? level : kLevels) - 1];
}
