// later.cpp: the game's actions still to be written; each takes its operands and no more.
#include "game/later.h"

#include "game/helpers.h"
#include "script/lexer.h"


