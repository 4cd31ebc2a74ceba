// builtins.cpp: the built-in functions RANDOM, ROUND, OFFSET, TRUNC and ABS, the game command
// dispatch point, and the THE forms and field texts as far as the player has them.
#include "script/builtins.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/arena.h"
#include "script/expr.h"
#include "script/lexer.h"
#include "script/variables.h"

int game_command(const char* name) {
    if (std::strcmp(name, "FREEHEAP") == 0) {
        freeheap();
        return 1;
    }
    return 0;
}

static const char* arg(const int16_t* args, int nargs, int i) {
    return i < nargs ? hptr(args[i]) : "";
}

static int16_t hyrandom(const int16_t* args, int nargs) {
    int n = int16_t(std::strtol(arg(args, nargs, 0), nullptr, 10));
    if (n == 1) return s2h("1");
    int m = n - 1;
    int r = (std::rand() % 32768) % m;
    int16_t h = ffarmalloc(16);
    std::snprintf(hptr(h), 16, "%d", 1 + r);
    return h;
}
static int16_t hyround(const int16_t* args, int nargs) { return s2h(std::string(arg(args, nargs, 0)).c_str()); }
static int16_t hytrunc(const int16_t* args, int nargs) { return hyround(args, nargs); }
static int16_t hyabs(const int16_t* args, int nargs) {
    int16_t n = int16_t(std::strtol(arg(args, nargs, 0), nullptr, 10));
    return mknum(n < 0 ? -long(n) : n);
}
static int16_t hyoffset(const int16_t* args, int nargs) {
    std::string x = arg(args, nargs, 0), y = arg(args, nargs, 1);
    if (x.empty()) return mknum(y.empty() ? 0 : 1);
    size_t at = y.find(x);
    return mknum(at == std::string::npos ? 0 : long(at) + 1);
}

prdfun1 prdfun[5] = {hyrandom, hyround, hyoffset, hytrunc, hyabs};

int prd_fun_srh(const char* name) {
    static const char* names[] = {"RANDOM", "ROUND", "OFFSET", "TRUNC", "ABS"};
    for (int i = 0; i < 5; ++i)
        if (std::strcmp(name, names[i]) == 0) return i;
    return -99;
}

// The THE forms report the state of the player; until they are built every form reads its word
// and gives the empty text.
int16_t function() {
    lex1();
    return s2h("");
}

// Field texts belong to the field store; until it answers, a field's text is empty and writing
// into a field has no container.
static void read_field_name() {
    lex1();
}

int16_t field_value(bool card) {
    if (card && tokenval != K_FIELD) {
        backtrack();
        return s2h("");
    }
    read_field_name();
    return s2h("");
}

int16_t field_container(bool card) {
    if (card && tokenval != K_FIELD) return kNoHandle;
    read_field_name();
    return kNoHandle;
}
