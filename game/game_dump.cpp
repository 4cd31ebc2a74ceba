// game_dump.cpp: the game's part of the state dump. Not built yet.
#include "game/game_dump.h"

void game_dump_state(nlohmann::json&) {}
