// later.h: the game's actions that belong to the question games, the saved games,
// the map quiz and the menus. Until those are written each one here
// passes over the operands its command takes (so the script goes on) and does nothing else;
// their own files replace these.
#pragma once

#include <cstdint>

#include "game/questions.h"   // the question games

