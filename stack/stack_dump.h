// stack_dump.h: the stack's part of the state dump (engine/statedump.h puts it together).
#pragma once

#include <nlohmann/json.hpp>

// Fills "stack", "card", "background", "buttons" and "fields".
void stack_dump_state(nlohmann::json& dump);
// Fills "buttons" and "fields": every entry in use of the card's and the background's tables.
void parts_dump_state(nlohmann::json& dump);
