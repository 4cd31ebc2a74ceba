// parts_dump.h: the buttons and fields part of the state dump.
#pragma once

#include <nlohmann/json.hpp>

// Fills "buttons" and "fields": every entry in use of the card's and the background's tables.
void parts_dump_state(nlohmann::json& dump);
