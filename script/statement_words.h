// statement_words.h: the keyword codes a statement may begin with, as `statement` dispatches
// them (the stack compiler checks scripts against the same list; interp.cpp asserts that the
// two agree). Any other keyword, and any token but a word, ends the handler when it begins a
// statement.
#pragma once

#include <cstdint>

inline constexpr int16_t kStatementWords[] = {
    42,  47,  49,  50,  56,  76,  77,  79,  81,  88,  93,  99,  101, 102, 103, 105, 107, 115,
    117, 126, 136, 137, 138, 139, 141, 142, 147, 165, 191, 194, 210, 221, 225, 228, 231, 232,
    233, 237, 241, 242, 245, 246, 253, 256, 257, 262, 269, 277, 280, 304, 305, 311, 312, 318,
};

constexpr bool is_statement_word(int16_t code) {
    for (int16_t w : kStatementWords)
        if (w == code) return true;
    return false;
}
