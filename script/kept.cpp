// kept.cpp: expressions and PUT statements kept by their place in the stack file. Read from the
// file, what an expression reads depends only on where it begins, the character in hand and the
// copy of the file and keyword table in use (the reader's epoch). The first time an expression
// or statement is read at a place it is read and run as always while a watch takes the tokens
// lex1 reads; when they make one of the shapes below, and nothing else moved the reader, the
// place keeps them with the reader's state after them. Next time the operands are evaluated and
// the operator applied by the same calls in the same order (so the arena sees the same
// allocations and releases), and the reader is set as reading the tokens again would set it:
// the token and the one before with their texts, the character in hand, the file position, the
// characters read and the line ends passed. Everything else is read as always.
//
// The shapes: an expression A, then a token that is no operator; or A op B, then a token that is
// no operator; A and B each a variable (not followed by "("), a number or a quoted text, op an
// operator of any level. Of these the evaluator makes value(A) [, value(B), a op b] and nothing
// else. A PUT statement: PUT, such an expression, INTO, AFTER or BEFORE, a variable, and the
// token after it.
#include "script/kept.h"

#include <cstring>

#include "base/arena.h"
#include "script/builtins.h"
#include "script/chunks.h"
#include "script/commands.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "stack/stackfile.h"

bool keep_expressions = true;
uint64_t kept_runs = 0, kept_rounds = 0;

namespace {

enum : uint8_t { kEmpty, kKept, kPlain };

struct Kept {
    uint32_t epoch = 0;   // the reader's epoch, the position and the character in hand it began
    long at = -1;         // with
    int16_t ch_in = 0;
    uint8_t state = kEmpty;
    int8_t n = 0;     // tokens read
    int8_t ops = 0;   // the expression's tokens before its end: 1 (A) or 3 (A op B)
    int16_t code[TokenWatch::kMost] = {};
    char text[TokenWatch::kMost][TokenWatch::kText] = {};
    uint8_t length[TokenWatch::kMost] = {};   // of each text
    bool known = false;   // B a number or a quoted text, and op arithmetic: B's number known
    int16_t number = 0;   // then (htoi of its text)
    KeptRef ref[TokenWatch::kMost];   // the variables' references, by token
    // The token whose text each buffer holds afterwards; -1: the buffer is as it was before
    // (for the old ones: as ident and literal were before).
    int8_t ident_from = -1, literal_from = -1, old_ident_from = -1, old_literal_from = -1;
    long after = 0;
    int32_t read = 0;
    int16_t lines = 0, ch_out = 0;
};

constexpr int kSlots = 512;
Kept kept_expressions[kSlots], kept_puts[kSlots];
// The rests of PUT statements whose expressions are not kept: INTO, AFTER or BEFORE (the
// current token), a variable, and the token after it.
constexpr int kTailSlots = 256;
Kept kept_tails[kTailSlots];

bool is_operator(int16_t c) { return is_operator_code(c); }

bool is_operand(const TokenWatch& w, int i) {
    if (w.code[i] == T_IDENT)
        return w.filled[i] == TokenWatch::kIdent && std::strcmp(w.text[i], "DIALOG") != 0;
    return (w.code[i] == T_NUMBER || w.code[i] == T_QUOTED) && w.filled[i] == TokenWatch::kLiteral;
}

// The tokens of the expression before its end when the first ones make a shape, else 0.
int8_t expression_tokens(const TokenWatch& w) {
    if (w.n < 2 || !is_operand(w, 0)) return 0;
    int8_t ops = 1;
    if (is_operator(w.code[1])) {
        if (w.n < 4 || !is_operand(w, 2)) return 0;
        ops = 3;
    }
    return is_operator(w.code[ops]) ? 0 : ops;
}

// The last of the first `upto` tokens that filled the buffer, or -1.
int8_t last_filling(const TokenWatch& w, int upto, int8_t buffer) {
    int8_t r = -1;
    for (int i = 0; i < upto; ++i)
        if (w.filled[i] == buffer) r = int8_t(i);
    return r;
}

const char* text_after(const Kept& e, int8_t from, const char* before) {
    return from < 0 ? before : e.text[from];
}

// Keeps the tokens read, and whether the reader now stands where reading them from the state
// before would leave it.
bool keep_tokens(Kept& e, const TokenWatch& w, const LexState& before) {
    e.n = int8_t(w.n);
    for (int i = 0; i < w.n; ++i) {
        e.code[i] = w.code[i];
        std::memcpy(e.text[i], w.text[i], TokenWatch::kText);
        e.length[i] = uint8_t(strnlen(e.text[i], TokenWatch::kText));
    }
    e.ident_from = last_filling(w, w.n, TokenWatch::kIdent);
    e.literal_from = last_filling(w, w.n, TokenWatch::kLiteral);
    e.old_ident_from = last_filling(w, w.n - 1, TokenWatch::kIdent);
    e.old_literal_from = last_filling(w, w.n - 1, TokenWatch::kLiteral);
    return tokenval == e.code[w.n - 1] && oldtokenval == e.code[w.n - 2] &&
           std::strcmp(ident, text_after(e, e.ident_from, before.ident)) == 0 &&
           std::strcmp(literal, text_after(e, e.literal_from, before.literal)) == 0 &&
           std::strcmp(old_ident, text_after(e, e.old_ident_from, before.ident)) == 0 &&
           std::strcmp(old_literal, text_after(e, e.old_literal_from, before.literal)) == 0 &&
           newtokenval == before.newtokenval && std::strcmp(new_ident, before.new_ident) == 0 &&
           std::strcmp(new_literal, before.new_literal) == 0 && backtrack_flag == 0 &&
           nextch == before.nextch && lex1len == before.lex1len &&
           lex1length == before.lex1length;
}

bool is_put_word(int16_t c) { return c == K_INTO || c == K_AFTER || c == K_BEFORE; }

bool fits(Kept& e, const TokenWatch& w, bool put) {
    if (w.spoilt || !ip1.loaded()) return false;
    e.ops = expression_tokens(w);
    if (e.ops == 0) return false;
    if (!put) return w.n == e.ops + 1;
    return w.n == e.ops + 3 && is_put_word(w.code[e.ops]) && w.code[e.ops + 1] == T_IDENT &&
           w.filled[e.ops + 1] == TokenWatch::kIdent;
}

// A first reading of a place: the reader's state before it, and the watch taking its tokens
// from its making to stop().
struct Recording {
    LexState before;
    int32_t read = lexlen;
    int16_t lines = skipline;
    TokenWatch w;
    Recording() {
        copy_lexstate(before, lexstate);
        token_watch = &w;
    }
    void stop() { token_watch = nullptr; }
    // Marks `e` as the place's, its references void.
    void begin(Kept& e, long at, uint32_t epoch) const {
        e.epoch = epoch;
        e.at = at;
        e.ch_in = before.ch;
        for (KeptRef& r : e.ref) r = KeptRef{};
    }
    // Where the reading left the reader, for a kept run to leave it there too.
    void end(Kept& e) const {
        e.after = ip1.position();
        e.read = lexlen - read;
        e.lines = int16_t(skipline - lines);
        e.ch_out = ch;
    }
};

// Reads and runs as always (an expression, or PUT's expression and the rest of the statement)
// while the watch takes the tokens, and keeps them in `e` when they fit.
[[gnu::noinline]] int16_t make_kept(Kept& e, long at, uint32_t epoch, bool put) {
    Recording r;
    lex1();
    int16_t v = log_expression();
    if (put) v = put_value(v);
    r.stop();
    r.begin(e, at, epoch);
    e.state = reader_epoch() == epoch && fits(e, r.w, put) && keep_tokens(e, r.w, r.before)
                  ? kKept
                  : kPlain;
    if (e.state == kKept) {
        r.end(e);
        const int16_t op = e.code[1];
        e.known = e.ops == 3 && e.code[2] != T_IDENT &&
                  (op == T_PLUS || op == T_MINUS || op == T_STAR || op == T_SLASH ||
                   op == K_DIVIDE || op == K_MOD);
        if (e.known) e.number = htoi_text(e.text[2]);
    }
    return v;
}

inline int16_t operand(Kept& e, int i) {
    if (e.code[i] == T_IDENT) return hstrsave(get_handle(kept_var_srh(e.text[i], e.ref[i])));
    return s2h_n(e.text[i], e.length[i]);
}

inline int16_t kept_value(Kept& e) {
    ++kept_runs;
    int16_t v = operand(e, 0);
    if (e.ops == 3) {
        int16_t b = operand(e, 2);
        v = e.known ? binary_value_known(e.code[1], v, b, e.number) : binary_value(e.code[1], v, b);
    }
    return v;
}

inline void set_text(char* buffer, const Kept& e, int8_t from) {
    std::memcpy(buffer, e.text[from], TokenWatch::kText);
}

inline void set_reader(const Kept& e) {
    // The old texts first, which may be the texts as they are now.
    if (e.old_ident_from < 0) std::strcpy(old_ident, ident);
    else set_text(old_ident, e, e.old_ident_from);
    if (e.old_literal_from < 0) std::strcpy(old_literal, literal);
    else set_text(old_literal, e, e.old_literal_from);
    if (e.ident_from >= 0) set_text(ident, e, e.ident_from);
    if (e.literal_from >= 0) set_text(literal, e, e.literal_from);
    oldtokenval = e.code[e.n - 2];
    tokenval = e.code[e.n - 1];
    ch = e.ch_out;
    ip1.set_position(e.after);
    lexlen += e.read;
    skipline = int16_t(skipline + e.lines);
}

// A kept PUT statement: its expression, the store, the reader after it.
inline void run_put(Kept& e) {
    int16_t text = kept_value(e);
    lineflag = charflag = itemflag = 0;
    field_was_container();   // as container() begins
    int16_t ref = kept_var_srh(e.text[e.ops + 1], e.ref[e.ops + 1]);
    put_store(e.code[e.ops], ref, text);
    set_reader(e);
}

inline bool keepable() {
    return keep_expressions && nextch == nextch1 && backtrack_flag == 0 && ip1.loaded() &&
           token_watch == nullptr;
}

}  // namespace

int16_t kept_expression() {
    const long at = ip1.position();
    Kept& e = kept_expressions[size_t(at) & (kSlots - 1)];
    const uint32_t epoch = reader_epoch();
    if (e.at != at || e.ch_in != ch || e.epoch != epoch) return make_kept(e, at, epoch, false);
    if (e.state == kKept) {
        int16_t v = kept_value(e);
        set_reader(e);
        return v;
    }
    lex1();
    return log_expression();
}

uint64_t kept_tails_run = 0;

namespace {

// put_value as always while the watch takes the tokens, kept in `e` when they are a variable
// and the token after it.
[[gnu::noinline]] int16_t make_tail(Kept& e, long at, uint32_t epoch, int16_t text) {
    Recording rec;
    int16_t r = put_value(text);
    rec.stop();
    rec.begin(e, at, epoch);
    e.ops = 0;
    const TokenWatch& w = rec.w;
    const bool fits = !w.spoilt && ip1.loaded() && w.n == 2 && w.code[0] == T_IDENT &&
                      w.filled[0] == TokenWatch::kIdent;
    e.state = reader_epoch() == epoch && fits && keep_tokens(e, w, rec.before) ? kKept : kPlain;
    if (e.state == kKept) rec.end(e);
    return r;
}

// The rest of a PUT statement after its expression, from what its place kept when it can.
int16_t kept_put_value(int16_t text) {
    if (!keepable() || !is_put_word(tokenval)) return put_value(text);
    const long at = ip1.position();
    Kept& e = kept_tails[size_t(at) & (kTailSlots - 1)];
    const uint32_t epoch = reader_epoch();
    if (e.at != at || e.ch_in != ch || e.epoch != epoch) return make_tail(e, at, epoch, text);
    if (e.state != kKept) return put_value(text);
    ++kept_tails_run;
    lineflag = charflag = itemflag = 0;
    field_was_container();   // as container() begins
    put_store(tokenval, kept_var_srh(e.text[0], e.ref[0]), text);
    set_reader(e);
    return kGoOn;
}

}  // namespace

int16_t put_statement() {
    if (!keepable()) return put_com();
    const long at = ip1.position();
    Kept& e = kept_puts[size_t(at) & (kSlots - 1)];
    const uint32_t epoch = reader_epoch();
    if (e.at != at || e.ch_in != ch || e.epoch != epoch) return make_kept(e, at, epoch, true);
    if (e.state != kKept) return kept_put_value(expression());
    run_put(e);
    return kGoOn;
}

bool kept_loop_put(long head) {
    // The loop head puts the reader back there with no token given back; statement() clears the
    // chunk flags before it reads the PUT.
    if (stack_token_code() != K_PUT || !keep_expressions || nextch != nextch1 || !ip1.loaded() ||
        token_watch != nullptr)
        return false;
    Kept& e = kept_puts[size_t(head) & (kSlots - 1)];
    if (e.at != head || e.ch_in != stack_token_ch() || e.epoch != reader_epoch() ||
        e.state != kKept || e.code[e.n - 1] != K_END)
        return false;
    ++kept_rounds;
    backtrack_flag = 0;
    // The texts the PUT leaves as they were, or copies into the old ones, are the loop head's.
    const bool to_ident = e.ident_from < 0 || e.old_ident_from < 0;
    const bool to_literal = e.literal_from < 0 || e.old_literal_from < 0;
    if (to_ident || to_literal) stack_token_texts(to_ident, to_literal);
    clear_chunk_flags();
    run_put(e);
    return true;
}
