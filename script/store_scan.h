// store_scan.h: the handler scan of a script and the bucket hash, on any source of bytes.
// The player scans the open stack file; the stack compiler scans the image it is writing.
#pragma once

#include <cstdint>
#include <cstring>

namespace store_scan {

// The sum of the bytes as signed 8-bit values, formed as a signed 16-bit number, remainder 32
// (the remainder keeps the sign of the sum).
inline int16_t hash_of(const char* text) {
    int16_t sum = 0;
    for (const char* p = text; *p; ++p) sum = int16_t(sum + int8_t(*p));
    return int16_t(sum % 32);
}

inline bool is_gap(int c) { return c == ' ' || c == '\r' || c == 0; }

// Reads one word. `next` returns the next byte or -1 at the end of the data. The word is
// upper-cased (a to z) into buf, cut to cap - 1 bytes; counting goes on for the whole word.
// Returns false when the data ended before a word began.
template <class Next>
bool read_word(Next& next, int32_t& idx, int32_t& start, char* buf, int cap) {
    int c;
    do {
        c = next();
        if (c < 0) { buf[0] = 0; return false; }
        ++idx;
    } while (is_gap(c));
    start = idx;
    int n = 0;
    while (true) {
        if (n < cap - 1) buf[n++] = char(c >= 'a' && c <= 'z' ? c - 32 : c);
        c = next();
        if (c < 0) break;
        ++idx;
        if (is_gap(c)) break;
    }
    buf[n] = 0;
    return true;
}

struct Found {
    const char* name;   // upper case, as read (may be longer than a table entry holds)
    int32_t start;      // 1-based offset of ON or FUNCTION
};

// The handler scan: every word ON or FUNCTION outside a comment line opens a handler whose
// name is the word after it. Only a lone "--" word starts a comment. `found` is called for
// each handler; the number found is returned.
template <class Next, class Found_fn>
int scan_handlers(Next& next, uint16_t len, Found_fn found) {
    char word[140];
    int32_t idx = 0, start = 0;
    int count = 0;
    while (idx <= len) {
        if (!read_word(next, idx, start, word, sizeof word)) break;
        if (std::strcmp(word, "--") == 0) {
            int c;
            while ((c = next()) >= 0) {
                ++idx;
                if (c == '\r') break;
            }
            if (c < 0) break;
        }
        if (std::strcmp(word, "ON") == 0) {
            int32_t at = start;
            if (!read_word(next, idx, start, word, sizeof word)) break;
            found(Found{word, at});
            ++count;
        }
        if (std::strcmp(word, "FUNCTION") == 0) {
            int32_t at = start;
            if (!read_word(next, idx, start, word, sizeof word)) break;
            found(Found{word, at});
            ++count;
        }
    }
    return count;
}

}  // namespace store_scan
