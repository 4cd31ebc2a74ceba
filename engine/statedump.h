// statedump.h: the state dump, a JSON picture of what the player holds, for tests and tools.
// Each subsystem fills its own keys (stack/stack_dump.h, script/script_dump.h,
// game/game_dump.h).
#pragma once

#include <string>

std::string state_dump_text();
