// arena.h: the far-memory arena that holds every script value, named by handles, and the text
// functions that make and read handles.
#pragma once

#include <cstddef>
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
// Called after the message of a fatal failure (no handle, no room) in place of ending the
// program; it must not return. Empty, the program ends with status 0. The fuzz targets end the
// run there, so that a script filling the arena ends its run and not the fuzzer.
extern void (*arena_fatal_hook)();

void initmem();
// The whole allocation: the handle search past the next one, compaction and the two failures.
int16_t blkalloc_slow(uint16_t nbyte);
// Most allocations take the next handle and fit without a compaction: they are made here, as
// blkalloc_slow would make them.
inline int16_t blkalloc(uint16_t nbyte) {
    const int h = pused + 1;
    const uint32_t end = uint32_t(freeptr) + nbyte + 4;
    if (h < kHandles && end < kArenaSize && space != nullptr && ptable[h] == nullptr) [[likely]] {
        uint8_t* b = space + freeptr;
        // In use and the handle, then the size, each high byte first.
        const uint32_t header = __builtin_bswap32((uint32_t(h | 0x8000) << 16) | nbyte);
        __builtin_memcpy(b, &header, 4);
        ptable[h] = b;
        pused = int16_t(h);
        freeptr = uint16_t(end);
        return int16_t(h);
    }
    return blkalloc_slow(nbyte);
}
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
extern char arena_empty_text[];
inline char* hptr(int16_t h) {
    if (h < 0 || h >= kHandles || ptable[h] == nullptr) return arena_empty_text;
    return reinterpret_cast<char*>(ptable[h] + 4);
}

// n bytes from s to d, which do not overlap: a short text without a call.
inline void copy_bytes(char* d, const char* s, size_t n) {
    if (n > 16) {
        __builtin_memcpy(d, s, n);
    } else if (n >= 8) {
        uint64_t a, b;
        __builtin_memcpy(&a, s, 8);
        __builtin_memcpy(&b, s + n - 8, 8);
        __builtin_memcpy(d, &a, 8);
        __builtin_memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        __builtin_memcpy(&a, s, 4);
        __builtin_memcpy(&b, s + n - 4, 4);
        __builtin_memcpy(d, &a, 4);
        __builtin_memcpy(d + n - 4, &b, 4);
    } else if (n) {
        const char a = s[0], b = s[n / 2], c = s[n - 1];
        d[0] = a;
        d[n / 2] = b;
        d[n - 1] = c;
    }
}

// A new block of n + 1 bytes holding the n bytes of text (not in the arena) and a 0: s2h of a
// text whose length is known.
[[gnu::always_inline]] inline int16_t s2h_n(const char* text, size_t n) {
    if (n > 0xFFFE) n = 0xFFFE;
    const int16_t h = blkalloc(uint16_t(n + 1));
    char* d = reinterpret_cast<char*>(ptable[h] + 4);   // blkalloc gives a block or ends
    copy_bytes(d, text, n);
    d[n] = 0;
    return h;
}
inline int16_t s2h(const char* text) { return s2h_n(text, text ? __builtin_strlen(text) : 0); }
[[gnu::always_inline]] inline int16_t hstrsave(int16_t src) {
    if (src == kNoHandle) return s2h_n("", 0);
    // The copy is made after the allocation, which may move the source.
    const size_t n = __builtin_strlen(hptr(src));
    const int16_t h = blkalloc(uint16_t(n + 1));
    copy_bytes(reinterpret_cast<char*>(ptable[h] + 4), hptr(src), n + 1);
    return h;
}
// Releases a and b and returns a new handle holding the text of a, then `between` unless it
// is 0, then the text of b: the arena ends as copying the joined text out, releasing both and
// s2h of the copy would leave it; the texts are copied once, in the arena, when the new block
// fits without a compaction.
int16_t hjoin_free(int16_t a, char between, int16_t b);
// The text read as htoi reads a block's text.
int16_t htoi_text(const char* text);
inline int16_t htoi(int16_t h) { return htoi_text(hptr(h)); }
int hstrcmp(int16_t a, int16_t b);
void hstrcpy(int16_t dst, int16_t src);
int hstrcap(int16_t dst, int16_t src);
char* strsave(const char* text);
