// later.cpp: the game's actions still to be written; each takes its operands and no more.
#include "game/later.h"

#include <cstring>

#include "game/board.h"
#include "game/helpers.h"
#include "script/lexer.h"

namespace {

// Looks at the next token and leaves it to be read again.
void peek_next() {
    lex1();
    backtrack();
}

}  // namespace

// The opening drawing is still to come: the first trip starts as a new game does.
void firstGame() { newGame(); }
void clearGame(int) {}
void quitGame(int) {}
void saveGame() {}

void map_master() {
    lex1();
    if (tokenval == K_END) backtrack();
}

void menu(const char* name) {
    if (std::strcmp(name, "RESOURCES") == 0 || std::strcmp(name, "QUOTES") == 0) peek_next();
}

void doWindow() {
    read_operand();
    peek_next();
}
