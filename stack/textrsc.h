// textrsc.h: the text resources of the current stack: the file F.txt and its index F.tdx.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int kMaxTexts = 142;
constexpr int kTextNameSize = 40;   // at most 39 characters, upper case

// An entry of the text-resource index (the other `kk1`, apart from the sound index's).
struct textkk1 {
    uint32_t loc;                 // offset in F.txt
    char name[kTextNameSize];
};

extern textkk1* textidx;
extern unsigned Ntext;
extern FILE* textfile;

int texttaballoc();
// Closes the previous text-resource file and opens path (nullptr: only closes).
void InitText(const char* path);
// Reads the index; a missing file leaves the previous index in place.
void rdtextidx(const char* path);
