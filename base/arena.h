// arena.h: the far-memory arena that holds every script value, named by handles, and the text
// functions that make and read handles.
#pragma once

#include <cstdint>

constexpr uint32_t kArenaSize = 41200;
constexpr int kHandles = 1500;
constexpr int16_t kNoHandle = -99;

extern uint8_t* space;
extern uint16_t freeptr;
extern uint8_t* ptable[kHandles];
extern int16_t pused;
// Every block below this offset has been in use and in its place since the last compaction,
// which therefore begins its walk here.
extern uint16_t settled;

// Called by freeheap once the arena is empty: the interpreter makes its variable tables again
// (every handle they held is gone). Filled in by start-up (engine/wiring.cpp).
extern void (*arena_emptied)();

void initmem();
int16_t blkalloc(uint16_t nbyte);
inline int16_t ffarmalloc(uint32_t size) { return blkalloc(uint16_t(size & 0xFFFF)); }
// Marks the block free; a handle that names no block is passed over.
inline void ffarfree(int16_t h) {
    if (h < 0 || h >= kHandles || ptable[h] == nullptr) return;
    ptable[h][0] &= 0x7F;
    const uint16_t at = uint16_t(ptable[h] - space);
    if (at < settled) settled = at;
}
void compact();
void freeheap();
uint16_t flen(int16_t h);

// Counts the times the arena was emptied (initmem, freeheap): every handle taken before is void.
extern uint32_t arena_resets;

// The data of handle h: valid until the next allocation, which may move every block. A handle
// that names no block gives the empty text.
extern char arena_empty_text[1];
inline char* hptr(int16_t h) {
    if (h < 0 || h >= kHandles || ptable[h] == nullptr) return arena_empty_text;
    return reinterpret_cast<char*>(ptable[h] + 4);
}

int16_t s2h(const char* text);
int16_t hstrsave(int16_t h);
// Releases a and b and returns a new handle holding the text of a, then `between` unless it
// is 0, then the text of b: the arena ends as copying the joined text out, releasing both and
// s2h of the copy would leave it; the texts are copied once, in the arena, when the new block
// fits without a compaction.
int16_t hjoin_free(int16_t a, char between, int16_t b);
int16_t htoi(int16_t h);
int hstrcmp(int16_t a, int16_t b);
void hstrcpy(int16_t dst, int16_t src);
int hstrcap(int16_t dst, int16_t src);
char* strsave(const char* text);
