// later.cpp: the game's actions still to be written; each takes its operands and no more.
#include "game/later.h"

#include <cstring>

#include "game/helpers.h"
#include "script/lexer.h"

namespace {

// Looks at the next token and leaves it to be read again.
void peek_next() {
    lex1();
    backtrack();
}

}  // namespace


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
