// store.h: the script store: where scripts lie in the stack file, the card and background
// handler tables, the stack's function index and the word reader.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int kHandlerName = 20;        // a handler name of at most 19 characters
constexpr int kMaxHandlers = 40;        // handlers per card or background table
constexpr int kHashBuckets = 32;
constexpr int kTokenBuf = 140;          // `tokenbuf`
constexpr int16_t kNotFound = -99;

struct cbfunc1 {
    char dname[kHandlerName];   // upper case, zero-terminated
    int16_t start;              // 1-based offset of ON or FUNCTION in the script area
};

// One name of a hash table (the stack function index, the keyword table).
struct item1 {
    char* name;      // upper case, zero-terminated
    int16_t index;   // handler start or token code
};
// A bucket: Nitem items.
struct hash1 {
    int16_t Nitem;
    item1* item;
};

extern cbfunc1 cfunc[kMaxHandlers];
extern int16_t ncidx;
extern cbfunc1 bfunc[kMaxHandlers];
extern int16_t nbidx;
extern hash1 hash[kHashBuckets];   // the stack function index, read once per run
extern char tokenbuf[kTokenBuf];

// Scans the script at `scriptloc` of the stack file for its handlers: into cfunc (type 0) or
// bfunc (type 1) when mode is 1, only counting otherwise. The count lands in ncidx or nbidx.
void build_funtion_table(uint32_t scriptloc, int32_t len, int16_t mode, int16_t type);
// Handler lookups: the start of the named handler, or -99.
int16_t cfunsrh(const char* name);     // the card's handler table
int16_t bfunsrh(const char* name);     // the background's handler table
int16_t funhashsrh(const char* name);  // the stack function index
// Reads "<stackname>.fun" into `hash`. Returns 1 when the file was read, 0 otherwise.
int funidxrd(const char* stackname);
// The sum of the text's bytes as signed 8-bit values, in 16 bits, remainder by 32.
int16_t hashval(const char* text);
// The scanner's word reader on the stack file: skips blanks, carriage returns and zero bytes,
// upper-cases the word into tokenbuf. `idx` counts the characters read; `start` gets the
// counter just after the word's first character. An empty word means the end of the file.
char* get_token(int32_t* idx, int32_t* start);
