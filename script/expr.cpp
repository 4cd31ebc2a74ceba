// expr.cpp: the recursive-descent evaluator. Values are texts; arithmetic reads them as signed
// 16-bit integers and writes decimal text back. Operands are released as soon as they are used.
#include "script/expr.h"

#include <cstdio>
#include <cstring>

#include "base/arena.h"
#include "script/builtins.h"
#include "script/chunks.h"
#include "script/interp.h"
#include "script/kept.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "stack/stackfile.h"

// ---- small text functions -------------------------------------------------------------------

int16_t mktext(const std::string& text) { return s2h(text.c_str()); }

// The decimal text in a block of 20 bytes (at most 19 characters, as a 20-byte buffer holds).
namespace {
// Two digits at a time from a table of 00 to 99, backwards from the end.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
template <typename U>
inline char* digits_before(char* p, U u) {
    while (u >= 100) {
        const U k = (u % 100) * 2;
        u /= 100;
        *--p = kPairs[k + 1];
        *--p = kPairs[k];
    }
    if (u >= 10) {
        *--p = kPairs[u * 2 + 1];
        *--p = kPairs[u * 2];
    } else {
        *--p = char('0' + u);
    }
    return p;
}
}  // namespace

int16_t mknum(long n) {
    const unsigned long u =
        n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    const int16_t h = ffarmalloc(20);
    char* d = reinterpret_cast<char*>(ptable[h] + 4);   // ffarmalloc gives a block or ends
    if (u < 100000) {   // up to five digits: written in place
        const size_t len = size_t(n < 0) + (u < 10 ? 1 : u < 100 ? 2 : u < 1000 ? 3 : u < 10000 ? 4 : 5);
        d[len] = 0;
        char* p = digits_before(d + len, uint32_t(u));
        if (n < 0) p[-1] = '-';
        return h;
    }
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = digits_before(end, u);
    if (n < 0) *--p = '-';
    const size_t len = size_t(end - p) < 19 ? size_t(end - p) : 19;
    copy_bytes(d, p, len);
    d[len] = 0;
    return h;
}

std::string htext(int16_t h) { return hptr(h); }

bool is_true(int16_t h) {
    const char* t = hptr(h);
    return t[0] == 'T' && t[1] == 'R' && t[2] == 'U' && t[3] == 'E' && t[4] == 0;
}

static int16_t truth(bool b) { return s2h(b ? "TRUE" : "FALSE"); }

int tst_number(const char* text) {
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return 0;
    return 1;
}

int chk_num(int16_t h) {
    const char* t = hptr(h);
    if (!((*t >= '0' && *t <= '9') || *t == '-')) return 0;
    return tst_number(t + 1);
}

int strIN(const char* needle, const char* hay) { return std::strstr(hay, needle) != nullptr; }

int strcap(char* dst, const char* text) {
    int n = 0;
    for (; text[n]; ++n) dst[n] = (text[n] >= 'a' && text[n] <= 'z') ? char(text[n] - 32) : text[n];
    dst[n] = 0;
    return n;
}

int strup(char* text) { return strcap(text, text); }

// ---- operator tests on the current token ---------------------------------------------------

int chk_log_opr() { return tokenval == K_AND || tokenval == K_OR; }
int chk_rel_opr() {
    switch (tokenval) {
    case T_LE: case T_NE: case T_LT: case T_GE: case T_GT: case T_EQ: case K_CONTAINS: return 1;
    default: return 0;
    }
}
int chk_conca_opr() { return tokenval == T_AMP || tokenval == T_AMPAMP; }
int chk_add_opr() { return tokenval == T_MINUS || tokenval == T_PLUS; }
int chk_minus_opr() { return tokenval == T_MINUS; }
int chk_mult_opr() {
    return tokenval == T_STAR || tokenval == T_SLASH || tokenval == K_DIVIDE || tokenval == K_MOD;
}
int chk_of_opr() { return tokenval == K_OF; }

bool is_operator_code(int16_t code) {
    const int16_t now = tokenval;
    tokenval = code;
    const bool r = chk_log_opr() || chk_rel_opr() || chk_conca_opr() || chk_add_opr() ||
                   chk_mult_opr();
    tokenval = now;
    return r;
}

// ---- the levels -----------------------------------------------------------------------------

static void release(int16_t a, int16_t b) {
    ffarfree(a);
    ffarfree(b);
}

int16_t expression() {
    if (token_watch) {   // inside an expression being kept, which is then not one of its shapes
        if (!token_watch->given_back) spoil_token_watch();
    } else if (keep_expressions && nextch == nextch1 && backtrack_flag == 0 && ip1.loaded()) {
        return kept_expression();
    }
    lex1();
    return log_expression();
}

int16_t log_expression() {
    int16_t a = rel_expression();
    if (!chk_log_opr()) return a;
    int16_t op = tokenval;
    lex1();
    int16_t b = rel_expression();
    return binary_value(op, a, b);
}

// "=": texts under 50 characters compare in capitals, and one trailing blank or 0xFF goes.
static std::string eq_form(const char* t) {
    std::string s = t;
    if (s.size() < 50)
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = char(c - 32);
    if (!s.empty() && (s.back() == ' ' || s.back() == char(0xFF))) s.pop_back();
    return s;
}


static bool compare(int16_t op, int16_t a, int16_t b) {
    const char* ta = hptr(a);
    const char* tb = hptr(b);
    switch (op) {
    case T_EQ: return eq_form(ta) == eq_form(tb);
    case T_NE: return std::strcmp(ta, tb) != 0;
    case T_LT:
        if (chk_num(a)) return htoi(a) < htoi(b);
        return uint8_t(ta[0]) < uint8_t(tb[0]);
    case T_LE: return htoi(a) <= htoi(b);
    case T_GT: return htoi(a) > htoi(b);
    case T_GE: return htoi(a) >= htoi(b);
    case K_CONTAINS: return strIN(tb, ta);
    case kIsIn: return strIN(ta, tb);
    default: return false;
    }
}

// Division by zero gives 0 (quotient and remainder alike): a script cannot stop the program.
static int16_t arith(int16_t op, int16_t x, int16_t y) {
    if (op == T_STAR) return int16_t(x * y);
    if (y == 0) return 0;
    if (op == T_SLASH) return int16_t(int(x) / int(y));
    return int16_t(int(x) % int(y));
}

int16_t binary_value(int16_t op, int16_t a, int16_t b) {
    switch (op) {
    case K_AND: case K_OR: {
        bool r = op == K_OR ? (is_true(a) || is_true(b)) : (is_true(a) && is_true(b));
        release(a, b);
        return truth(r);
    }
    case T_AMP: case T_AMPAMP: return hjoin_free(a, op == T_AMPAMP ? ' ' : 0, b);
    case T_PLUS: case T_MINUS: {
        int16_t r = op == T_MINUS ? int16_t(htoi(a) - htoi(b)) : int16_t(htoi(a) + htoi(b));
        release(a, b);
        return mknum(r);
    }
    case T_STAR: case T_SLASH: case K_DIVIDE: case K_MOD: {
        int16_t r = arith(op, htoi(a), htoi(b));
        release(a, b);
        return mknum(r);
    }
    default: {   // the comparisons
        bool r = compare(op, a, b);
        release(a, b);
        return truth(r);
    }
    }
}

int16_t binary_value_known(int16_t op, int16_t a, int16_t b, int16_t b_number) {
    switch (op) {
    case T_PLUS: case T_MINUS: {
        const int16_t x = htoi(a);
        const int16_t r = op == T_MINUS ? int16_t(x - b_number) : int16_t(x + b_number);
        release(a, b);
        return mknum(r);
    }
    case T_STAR: case T_SLASH: case K_DIVIDE: case K_MOD: {
        const int16_t r = arith(op, htoi(a), b_number);
        release(a, b);
        return mknum(r);
    }
    default: return binary_value(op, a, b);
    }
}

int16_t rel_expression() {
    int16_t a = t_expression();
    if (!chk_rel_opr()) return a;
    int16_t op = tokenval;
    lex1();
    if (tokenval == K_NOT) {
        op = T_NE;
        lex1();
    }
    if (tokenval == K_IN) {
        op = kIsIn;
        lex1();
    }
    int16_t b = t_expression();
    return binary_value(op, a, b);
}

int16_t t_expression() {
    if (chk_minus_opr()) lex1();
    int16_t a = s_expression();
    if (!chk_conca_opr()) return a;
    int16_t op = tokenval;
    lex1();
    int16_t b = t_expression();
    return binary_value(op, a, b);
}

int16_t s_expression() {
    if (chk_minus_opr()) lex1();
    int16_t a = term();
    if (!chk_add_opr()) return a;
    int16_t op = tokenval;
    lex1();
    int16_t b = s_expression();
    return binary_value(op, a, b);
}

int16_t term() {
    int16_t a = factor();
    lex1();
    if (!chk_mult_opr()) return a;
    int16_t op = tokenval;
    lex1();
    int16_t b = term();
    return binary_value(op, a, b);
}

int16_t factor() {
    if (tokenval != K_NOT) return value();
    lex1();
    int16_t v = value();
    bool t = is_true(v);
    ffarfree(v);
    return truth(!t);
}

// ---- operands -------------------------------------------------------------------------------

// Whether "(" comes next: blanks before it are passed, which the lexer would skip anyway.
static bool paren_follows() {
    while (ch == ' ' || ch == 9) nextch();
    return ch == '(';
}

static bool is_function_code(int16_t code) {
    static const int16_t codes[] = {41, 46, 51, 53, 75, 78, 84, 85, 89, 92, 100, 118, 119, 120,
                                    157, 162, 163, 172, 176, 178, 179, 182, 184, 187, 203, 205,
                                    207, 215, 218, 219, 220, 236, 243, 247, 252, 260, 265, 270,
                                    273, 281, 282, 297, 298, 300, 302, 308, 309};
    for (int16_t c : codes)
        if (c == code) return true;
    return false;
}

// A call inside an expression: the value is the call's result, and the current token is left
// on the call's last token, as for any operand.
static int16_t call_value() {
    ++fslvl;
    int16_t r = function_com(0);
    free_local_var();
    --fslvl;
    backtrack();
    return r;
}

static int16_t ordinal_value() {
    int16_t ord = accept_ordinal(tokenval);
    lex1();
    backtrack();
    if (chk_chunk(newtokenval)) return chunk_expression(ord);   // from the ordinal word on
    return mknum(ord);
}

static int16_t word_value() {
    if (std::strcmp(ident, "DIALOG") == 0) return s2h("TRUE");
    if (paren_follows()) return call_value();
    return hstrsave(get_var_val(ident));
}

static int16_t constant_value(int16_t code, bool* known) {
    *known = true;
    switch (code) {
    case K_DOWN: return s2h("DOWN");
    case K_UP: return s2h("UP");
    case K_EMPTY: return s2h("");
    case K_TRUE: return s2h("TRUE");
    case K_FALSE: return s2h("FALSE");
    case K_PI: return s2h("3.1415926");
    case K_QUOTE: return s2h("\"");
    case K_RETURN: return s2h("\r");
    case K_SPACE: return s2h(" ");
    case K_TAB: return s2h("\t");
    case K_FORMFEED: return s2h("\f");
    case K_LINEFEED: return s2h("\n");
    default: *known = false; return kNoHandle;
    }
}

int16_t value() {
    if (chk_chunk(tokenval)) return chunk_expression(0);
    if (chk_ordinal(tokenval)) return ordinal_value();
    switch (tokenval) {
    case T_QUOTED:
    case T_NUMBER: return s2h(literal);
    case T_LPAREN: {
        lex1();
        if (tokenval == T_RPAREN) return s2h("");
        backtrack();
        int16_t v = expression();   // the current token is now ")"
        return v;
    }
    case T_RPAREN: backtrack(); return s2h("");
    case T_IDENT:
    case K_VARWORD44:
    case K_TEXT: return word_value();
    case K_CARD: lex1(); return field_value(true);
    case K_FIELD: return field_value(false);
    case K_IT: return hstrsave(get_handle(Gvar_srh("IT")));
    case K_SELECT: return hstrsave(get_var_val("SELECTIONS"));
    case K_THE: return function();
    default: break;
    }
    if (is_function_code(tokenval)) return call_value();
    bool known;
    int16_t c = constant_value(tokenval, &known);
    return known ? c : s2h("");
}
