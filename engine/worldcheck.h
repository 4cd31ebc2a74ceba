// worldcheck.h: whether the data directory holds a world that can be played at all: a stack
// table naming a stack 0 whose files open and whose first card can be read.
#pragma once

#include <string>

// Empty when the stack table and stack 0 can be read; else the one line that says which file
// of which directory stops the game.
std::string world_unplayable();
// After stack 0 and its first card are read: the same line when that card could not be.
std::string first_card_unreadable();
