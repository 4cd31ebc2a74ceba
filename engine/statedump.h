// statedump.h: the state dump, a JSON picture of what the player holds, for tests and tools.
// Each subsystem fills its own keys.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

std::string state_dump_text();

void stack_dump_state(nlohmann::json& dump);    // "stack", "card", "background", "buttons", "fields"
void script_dump_state(nlohmann::json& dump);   // "globals"
void game_dump_state(nlohmann::json& dump);     // "game"
