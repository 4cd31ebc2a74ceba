// script_dump.h: the interpreter's part of the state dump (engine/statedump.h puts it together).
#pragma once

#include <nlohmann/json.hpp>

// Fills "globals" and "script".
void script_dump_state(nlohmann::json& dump);
