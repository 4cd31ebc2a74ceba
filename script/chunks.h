// chunks.h: the chunk machinery: characters, words, items and lines of a text, read, written
// and deleted, and the chunk expressions that name them.
#pragma once

#include <cstdint>

#include "script/lexer.h"

extern int16_t charflag, charno, charrange;
extern int16_t wordflag, wordno;
extern int16_t itemflag, itemno;
extern int16_t lineflag, lineno;
extern int16_t containertype;
extern int16_t delete_flag;
extern int16_t itemrange, wordrange, linerange;

constexpr int16_t kOrdLast = 999, kOrdMiddle = -50, kOrdAny = -20, kOrdThis = -30;
constexpr int16_t kNoOrdinal = -999;

inline void clear_chunk_flags() {
    itemflag = wordflag = lineflag = charflag = 0;
    itemrange = wordrange = linerange = charrange = 0;
}

inline int chk_chunk(int16_t code) {
    return code == K_CHAR || code == K_ITEM || code == K_LINE || code == K_WORD;
}

inline int16_t accept_ordinal(int16_t code) {
    switch (code) {
    case K_ONE: case K_FIRST: return 1;
    case K_TWO: case K_SECOND: return 2;
    case K_THREE: case K_THIRD: return 3;
    case K_FOUR: case K_FOURTH: return 4;
    case K_FIVE: case K_FIFTH: return 5;
    case K_SIX: case K_SIXTH: return 6;
    case K_SEVEN: case K_SEVENTH: return 7;
    case K_EIGHT: case K_EIGHTH: return 8;
    case K_NINE: case K_NINTH: return 9;
    case K_TEN: case K_TENTH: return 10;
    case K_LAST: return kOrdLast;
    case K_MIDDLE: return kOrdMiddle;
    case K_ANY: return kOrdAny;
    case K_THIS: return kOrdThis;
    default: return kNoOrdinal;
    }
}

inline int chk_ordinal(int16_t code) { return accept_ordinal(code) != kNoOrdinal; }

int16_t parse_chunk(int16_t order);
int16_t chunk_expression(int16_t ordinal);
int16_t get_item(int16_t n, int16_t h, int16_t* len, char delim);
int16_t get_Nitem(int16_t h, char delim);
int16_t container();
int16_t insert_line(int16_t h, int16_t n, int16_t newh);
int16_t insert_item(int16_t h, int16_t n, int16_t newh);
int16_t insert_char(int16_t h, int16_t n, int16_t newh);
int16_t get_line_number(int16_t h);
int16_t strnline(const char* text, int len);
// DELETE on a container's value: returns the new value (the old one is released).
int16_t delete_chunk(int16_t h);
