// game_dump.h: the game's part of the state dump (engine/statedump.h puts it together).
#pragma once

#include <nlohmann/json.hpp>

// Fills "game".
void game_dump_state(nlohmann::json& dump);
