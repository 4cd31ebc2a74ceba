// builtins.cpp: the game's command names, the built-in functions (RANDOM, ROUND, OFFSET,
// TRUNC, ABS, LENGTH, MAX, MIN), the THE functions, and fields as values and destinations.
#include "script/builtins.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/arena.h"
#include "base/random.h"
#include "display/effects.h"
#include "events/queue.h"
#include "host/byteorder.h"
#include "script/chunks.h"
#include "script/expr.h"
#include "script/lexer.h"
#include "script/navigate.h"
#include "script/objref.h"
#include "script/variables.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"

int (*game_command_hook)(const char* name) = nullptr;

int game_command(const char* name) { return game_command_hook ? game_command_hook(name) : 0; }

static const char* arg(const int16_t* args, int nargs, int i) {
    return i < nargs ? hptr(args[i]) : "";
}

static int16_t hyrandom(const int16_t* args, int nargs) {
    int n = int16_t(std::strtol(arg(args, nargs, 0), nullptr, 10));
    if (n == 1) return s2h("1");
    int m = n - 1;
    int r = (roam_rand() % 32768) % m;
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

static int16_t hylength(const int16_t* args, int nargs) {
    return mknum(long(std::strlen(arg(args, nargs, 0))));
}
// MAX and MIN of the arguments' integers (none: 0).
static int16_t extreme(const int16_t* args, int nargs, bool max) {
    long r = 0;
    for (int i = 0; i < nargs; ++i) {
        long v = int16_t(std::strtol(arg(args, nargs, i), nullptr, 10));
        if (i == 0 || (max ? v > r : v < r)) r = v;
    }
    return mknum(r);
}
static int16_t hymax(const int16_t* args, int nargs) { return extreme(args, nargs, true); }
static int16_t hymin(const int16_t* args, int nargs) { return extreme(args, nargs, false); }

prdfun1 prdfun[kBuiltins] = {hyrandom, hyround, hyoffset, hytrunc, hyabs, hylength, hymax, hymin};

int prd_fun_srh(const char* name) {
    static const char* names[kBuiltins] = {"RANDOM", "ROUND", "OFFSET", "TRUNC",
                                           "ABS",    "LENGTH", "MAX",   "MIN"};
    for (int i = 0; i < kBuiltins; ++i)
        if (std::strcmp(name, names[i]) == 0) return i;
    return -99;
}

// ---- THE functions --------------------------------------------------------------------------

static int16_t count_lines(int16_t h) {
    int16_t r = get_line_number(h);
    ffarfree(h);
    return r;
}

// THE NUMBER OF ...: NUMBER is the current token.
static int16_t number_of() {
    lex1();   // OF or IN
    lex1();
    switch (tokenval) {
    case K_LINES:
        lex1();   // IN or OF
        lex1();
        if (tokenval == K_SELECT) return count_lines(hstrsave(get_var_val("SELECTIONS")));
        return count_lines(value());
    case K_ITEMS: {
        lex1();   // OF
        lex1();
        std::string name = ident;
        return mknum(get_Nitem(get_var_val(name.c_str()), ','));
    }
    case K_CARD:
        lex1();
        if (std::strcmp(ident, "FIELDS") == 0) return mknum(wrkcard.Nfld);
        if (std::strcmp(ident, "BUTTONS") == 0) return mknum(wrkcard.Nbut);
        return s2h("");
    case K_WORD:
        lex1();
        lex1();
        return s2h("4");
    default:
        if (std::strcmp(ident, "CARDS") == 0) return mknum(NumberCard);
        return s2h("");
    }
}

static int16_t time_text() {
    current_time();
    return s2h(sstime);
}

int16_t function() {
    lex1();
    int16_t w = tokenval;
    switch (w) {
    case K_ABBREVIATED: case K_LONG: case K_SHORT:
        lex1();
        if (tokenval == K_NAME) return the_name(w);
        if (tokenval == K_TIME) return time_text();
        return s2h("00:00:00");
    case K_TIME: return time_text();
    case K_DATE: return s2h("00:00:00");
    case K_SECONDS:
        current_time();
        return time_convert(sstime);
    case K_CLICKLOC: {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%d,%d", clicklocx, clicklocy);
        return s2h(buf);
    }
    case K_OPTIONKEY: return s2h("TRUE");
    case K_TARGET: return s2h(target);
    case K_NUMBER: return number_of();
    default: break;
    }
    int16_t p = the_property(w);
    return p == kNoHandle ? s2h("") : p;
}

// ---- fields ---------------------------------------------------------------------------------

static bool field_named = false;      // the last destination read was a field
static int16_t named_type = 0, named_number = -99;

int16_t field_value(bool card) {
    if (card && tokenval != K_FIELD) {
        backtrack();
        return s2h("");
    }
    int16_t type = card ? OBJ_CD_FIELD : OBJ_BG_FIELD;
    int16_t n = descriptor(type);
    if (n < 1) return s2h("");
    const int layer = type == OBJ_CD_FIELD ? 0 : kBkgdLayer;
    // By name the text is copied from its position (a 0 byte there skipped); by number from
    // one byte after it.
    if (!field_ref_name.empty()) return get_field_data(field_ref_name.c_str(), layer);
    return get_field_data1(n - 1, layer);
}

int16_t field_container(bool card) {
    if (card && tokenval != K_FIELD) return kNoHandle;
    int16_t type = card ? OBJ_CD_FIELD : OBJ_BG_FIELD;
    int16_t n = descriptor(type);
    if (n < 1) return kNoHandle;
    char name[24];
    std::snprintf(name, sizeof name, "%s%d", card ? "CDFLD" : "FLD", n);
    add_global_variable(name);
    field_named = true;
    named_type = type;
    named_number = n;
    return Gvar_srh(name);
}

bool field_was_container() {
    bool r = field_named;
    field_named = false;
    return r;
}

void show_field_text(int16_t text) {
    fld1* t = field_table(named_type == OBJ_CD_FIELD ? 0 : kBkgdLayer);
    int i = named_number - 1;
    if (i < 0 || i >= kMaxFields || t[i].available != 1 || !is_field_visible(&t[i])) return;
    std::string shown = hptr(text);
    drawfield(&t[i], named_type == OBJ_CD_FIELD ? 0 : kBkgdLayer, 0, 1,
              swab16(wrkcard.Nflddata), shown.data());
    if (screenlock == 0) xmemblt1(t[i].rectlux, t[i].rectluy, t[i].rectrlx, t[i].rectrly);
}
