// arena.cpp: the arena of handles: next-fit handle search, blocks back to back, compaction on
// exhaustion, and the two fatal failures.
#include "base/arena.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/host.h"

void (*arena_emptied)() = nullptr;
void (*arena_fatal_hook)() = nullptr;
uint8_t* space = nullptr;
uint16_t freeptr = 0;
uint8_t* ptable[kHandles] = {};
int16_t pused = -1;
uint16_t settled = 0;

namespace {

constexpr int kHeader = 4;

uint16_t block_size(const uint8_t* b) { return uint16_t(b[2] << 8 | b[3]); }

[[noreturn]] void arena_fatal(const char* message) {
    host_printf("%s\n", message);
    std::fflush(stdout);
    if (arena_fatal_hook) arena_fatal_hook();
    std::exit(0);
}

int find_free_handle(int from) {
    for (int i = from; i < kHandles; ++i)
        if (ptable[i] == nullptr) return i;
    return -1;
}

}  // namespace

void initmem() {
    if (space == nullptr) space = static_cast<uint8_t*>(host_farmalloc(kArenaSize));
    if (space == nullptr) arena_fatal("HK's MEM: Out of memory!");
    std::memset(space, 0, kArenaSize);
    ++arena_resets;
    freeptr = 0;
    settled = 0;
    pused = -1;
    std::memset(ptable, 0, sizeof ptable);
}

int16_t blkalloc_slow(uint16_t nbyte) {
    if (space == nullptr) initmem();
    int h = find_free_handle(pused + 1);
    if (h < 0) {
        compact();
        h = find_free_handle(0);
        if (h < 0) arena_fatal("HK's MEM: No morte handle");
    }
    pused = int16_t(h);
    if (uint32_t(freeptr) + nbyte + kHeader >= kArenaSize) {
        compact();
        if (uint32_t(freeptr) + nbyte + kHeader >= kArenaSize) arena_fatal("HK's MEM: Out of memory!");
    }
    uint8_t* b = space + freeptr;
    // The header's four bytes: in use and the handle, then the size, each high byte first.
    const uint32_t header = (uint32_t(h | 0x8000) << 16) | nbyte;
    const uint8_t bytes[kHeader] = {uint8_t(header >> 24), uint8_t(header >> 16),
                                    uint8_t(header >> 8), uint8_t(header)};
    std::memcpy(b, bytes, kHeader);
    ptable[h] = b;
    freeptr = uint16_t(freeptr + nbyte + kHeader);
    return int16_t(h);
}

// One walk over the blocks: each block in use gets its new place in ptable and each free one
// gives its handle back; blocks in use that lie next to each other move as one run (the run
// at the start, already in place, does not move). Every move is downwards and ends before
// the block being read, so the headers still to be read stay where they are. The blocks below
// `settled` are in use and in place: the walk begins after them.
void compact() {
    uint32_t to = settled;          // where the next block in use goes
    uint32_t run = to, n = 0;       // the blocks in use waiting to move: from run, n bytes
    auto move_run = [&]() {
        if (n && run != to) std::memmove(space + to, space + run, n);
        to += n;
        n = 0;
    };
    for (uint32_t at = to; at < freeptr;) {
        // The header as one number: in use, the handle, the size.
        uint32_t header;
        std::memcpy(&header, space + at, kHeader);
        header = __builtin_bswap32(header);
        const uint32_t size = kHeader + (header & 0xFFFF);
        const uint32_t h = (header >> 16) & 0x7FFF;
        if (header & 0x80000000u) {
            if (n == 0) run = at;
            ptable[h] = space + to + (at - run);
            n += size;
        } else {
            ptable[h] = nullptr;
            if (n) move_run();
        }
        at += size;
    }
    move_run();
    freeptr = uint16_t(to);
    settled = freeptr;
}

void freeheap() {
    ++arena_resets;
    freeptr = 0;
    settled = 0;
    pused = -1;
    if (space != nullptr) std::memset(space, 0, kArenaSize);
    std::memset(ptable, 0, sizeof ptable);
    if (arena_emptied) arena_emptied();
}

uint16_t flen(int16_t h) {
    if (h < 0 || h >= kHandles || ptable[h] == nullptr) return 0;
    return block_size(ptable[h]);
}

char arena_empty_text[1] = {0};
uint32_t arena_resets = 0;
static_assert(kHeader == 4, "hptr in arena.h steps over the header");

int16_t hjoin_free(int16_t a, char between, int16_t b) {
    const char* ta = hptr(a);
    const char* tb = hptr(b);
    const size_t na = std::strlen(ta), nb = std::strlen(tb);
    const size_t sep = between ? 1 : 0;
    size_t n = na + sep + nb;
    if (n > 0xFFFE) n = 0xFFFE;
    const size_t at = std::min(na, n), rest = n - at - (sep && at < n ? 1 : 0);
    auto join_into = [&](char* d) {
        copy_bytes(d, ta, at);
        if (sep && at < n) d[at] = between;
        copy_bytes(d + (n - rest), tb, rest);
        d[n] = 0;
    };
    // Without a compaction, releasing before or after the allocation leaves the same arena, and
    // the texts stay where they are; with one, the released texts must not be kept, so the text
    // is put together outside first.
    const bool fits = space != nullptr && uint32_t(freeptr) + uint32_t(n + 1) + kHeader < kArenaSize &&
                      find_free_handle(pused + 1) >= 0;
    if (!fits) {
        static char joined[0xFFFF];
        join_into(joined);
        ffarfree(a);
        ffarfree(b);
        return s2h_n(joined, n);
    }
    const int16_t h = blkalloc(uint16_t(n + 1));
    join_into(reinterpret_cast<char*>(ptable[h] + 4));
    ffarfree(a);
    ffarfree(b);
    return h;
}

// As strtol: the common texts (an optional sign and up to 18 digits) are read here, the rest
// (blanks before, long digit runs) by strtol itself.
int16_t htoi_text(const char* t) {
    const char* p = t;
    const bool minus = *p == '-';
    if (minus || *p == '+') ++p;
    unsigned d = unsigned(uint8_t(*p)) - '0';
    if (d > 9) {   // no digit: 0, unless blanks come first
        if (p == t && *t != 0) return int16_t(std::strtol(t, nullptr, 10));
        return 0;
    }
    long v = long(d);
    for (int n = 1; (d = unsigned(uint8_t(p[n])) - '0') <= 9; ++n) {
        if (n == 18) return int16_t(std::strtol(t, nullptr, 10));
        v = v * 10 + long(d);
    }
    return int16_t(minus ? -v : v);
}

int hstrcmp(int16_t a, int16_t b) {
    return std::strcmp(hptr(a), hptr(b));
}

void hstrcpy(int16_t dst, int16_t src) { std::strcpy(hptr(dst), hptr(src)); }

int hstrcap(int16_t dst, int16_t src) {
    const char* s = hptr(src);
    char* d = hptr(dst);
    int n = 0;
    for (; s[n]; ++n) d[n] = (s[n] >= 'a' && s[n] <= 'z') ? char(s[n] - 32) : s[n];
    d[n] = 0;
    return n;
}

char* strsave(const char* text) {
    size_t n = text ? std::strlen(text) : 0;
    char* p = static_cast<char*>(std::malloc(n + 1));
    if (p == nullptr) return nullptr;
    if (n) std::memcpy(p, text, n);
    p[n] = 0;
    return p;
}
