// chunks.h: the chunk machinery: characters, words, items and lines of a text, read, written
// and deleted, and the chunk expressions that name them.
#pragma once

#include <cstdint>

extern int16_t charflag, charno, charrange;
extern int16_t wordflag, wordno;
extern int16_t itemflag, itemno;
extern int16_t lineflag, lineno;
extern int16_t containertype;
extern int16_t delete_flag;
extern int16_t itemrange, wordrange, linerange;

constexpr int16_t kOrdLast = 999, kOrdMiddle = -50, kOrdAny = -20, kOrdThis = -30;
constexpr int16_t kNoOrdinal = -999;

void clear_chunk_flags();
int chk_chunk(int16_t code);
int chk_ordinal(int16_t code);
int16_t accept_ordinal(int16_t code);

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
