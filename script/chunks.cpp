// chunks.cpp: characters, words, items and lines of a text: the chunk parser, reading a chunk,
// the destination of PUT and DELETE, and building a container's new value.
#include "script/chunks.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/arena.h"
#include "base/random.h"
#include "host/host.h"
#include "script/builtins.h"
#include "script/expr.h"
#include "script/lexer.h"
#include "script/variables.h"

int16_t charflag, charno, charrange;
int16_t wordflag, wordno;
int16_t itemflag, itemno;
int16_t lineflag, lineno;
int16_t containertype;
int16_t delete_flag;
int16_t itemrange, wordrange, linerange;

constexpr char kLineDelim = '\r', kItemDelim = ',', kWordDelim = ' ';
constexpr int kMaxCharRange = 39;


static int16_t int_of(int16_t h) {
    int16_t n = htoi(h);
    ffarfree(h);
    return n;
}

static void set_chunk(int16_t kind, int16_t n) {
    switch (kind) {
    case K_CHAR: charflag = 1; charno = n; break;
    case K_WORD: wordflag = 1; wordno = n; break;
    case K_ITEM: itemflag = 1; itemno = n; break;
    default: lineflag = 1; lineno = n; break;
    }
}

// CHAR n [TO m]. An ordinal before CHAR gives its number (FIRST, LAST...), so that LAST CHAR
// OF x reads the last character instead of an expression made of OF and the name.
static void parse_char(int16_t order) {
    charflag = 1;
    if (order != 0) {
        charno = order;
        lex1();
    } else {
        charno = int_of(expression());
    }
    if (tokenval == K_TO) charrange = int_of(expression());
    backtrack();
}

int16_t parse_chunk(int16_t order) {
    int16_t kind = tokenval;
    switch (kind) {
    case K_CHAR: parse_char(order); return kNoHandle;
    case K_WORD:
        lex1();
        if (tokenval == T_NUMBER) {
            set_chunk(K_WORD, int16_t(std::atoi(literal)));
            containertype = K_WORD;
        } else {
            set_chunk(K_WORD, order);
            backtrack();
        }
        return kNoHandle;
    case K_ITEM:
        lex1();
        containertype = K_ITEM;
        if (tokenval == T_NUMBER) {
            set_chunk(K_ITEM, int16_t(std::atoi(literal)));
        } else if (tokenval == K_OF) {
            set_chunk(K_ITEM, order);
            backtrack();
        } else {
            set_chunk(K_ITEM, int_of(value()));
        }
        return kNoHandle;
    case K_LINE:
        lex1();
        if (tokenval == T_NUMBER) {
            set_chunk(K_LINE, int16_t(std::atoi(literal)));
            containertype = K_LINE;
        } else {
            set_chunk(K_LINE, int_of(value()));
        }
        return kNoHandle;
    default: break;
    }
    if (chk_ordinal(kind)) {
        int16_t ord = accept_ordinal(kind);
        lex1();
        if (chk_chunk(tokenval)) {
            if (tokenval == K_CHAR) {
                parse_char(ord);
                return kNoHandle;
            }
            set_chunk(tokenval, ord);
            return kNoHandle;
        }
        backtrack();
    }
    return value();
}

// ---- reading chunks -------------------------------------------------------------------------

int16_t get_Nitem(int16_t h, char delim) {
    int n = 1;
    for (const char* p = hptr(h); *p; ++p) n += *p == delim;
    return int16_t(n);
}

// The bounds [from, to) of chunk n of the text, or false when there is no such chunk.
static bool chunk_bounds(const std::string& t, int n, char delim, size_t& from, size_t& to) {
    int count = 1;
    for (char c : t) count += c == delim;
    if (n == kOrdLast) n = count;
    if (n < 1 || n > count) return false;
    from = 0;
    for (int k = 1; k < n; ++k) from = t.find(delim, from) + 1;
    to = t.find(delim, from);
    if (to == std::string::npos) to = t.size();
    return true;
}

static int random_chunk(int16_t h, char delim) {
    random_seed_from_clock();
    return 1 + roam_rand() % get_Nitem(h, delim);
}

int16_t get_item(int16_t n, int16_t h, int16_t* len, char delim) {
    int k = n == kOrdAny ? random_chunk(h, delim) : n;
    std::string t = hptr(h), r;
    size_t from, to;
    if (chunk_bounds(t, k, delim, from, to)) r = t.substr(from, to - from);
    if (!r.empty() && r.back() == char(0xFF)) r.pop_back();
    if (len) *len = int16_t(r.size());
    return mktext(r);
}

static int16_t select_step(int16_t src, int16_t n, char delim) {
    int16_t r = get_item(n, src, nullptr, delim);
    ffarfree(src);
    return r;
}

static int16_t select_chars(int16_t src) {
    std::string t = hptr(src), r;
    ffarfree(src);
    int len = int(t.size());
    int from = charno == kOrdLast ? len : charno == kOrdAny && len ? 1 + roam_rand() % len : charno;
    if (charrange != 0) {
        int to = charrange > len ? len : charrange;
        if (to - from + 1 > kMaxCharRange) to = from + kMaxCharRange - 1;
        if (from >= 1 && to >= from) r = t.substr(size_t(from - 1), size_t(to - from + 1));
    } else if (from >= 1 && from <= len) {
        r = t.substr(size_t(from - 1), 1);
    }
    return mktext(r);
}

int16_t chunk_expression(int16_t ordinal) {
    int16_t src = parse_chunk(ordinal);
    lex1();
    if (tokenval == K_TO) charrange = int_of(expression());
    while (tokenval == K_OF) {
        lex1();
        ffarfree(src);
        src = parse_chunk(0);
        lex1();
    }
    backtrack();
    if (src == kNoHandle) src = s2h("");
    if (lineflag) src = select_step(src, lineno, kLineDelim);
    if (itemflag) src = select_step(src, itemno, kItemDelim);
    if (wordflag) src = select_step(src, wordno, kWordDelim);
    if (charflag) src = select_chars(src);
    int16_t r = hstrsave(src);
    ffarfree(src);
    return r;
}

// ---- destinations ---------------------------------------------------------------------------

int16_t container() {
    field_was_container();   // forgets a field named by an earlier destination
    lex1();
    if (chk_chunk(tokenval) || chk_ordinal(tokenval)) {
        while (chk_chunk(tokenval) || chk_ordinal(tokenval)) {
            ffarfree(parse_chunk(0));
            lex1();
            if (tokenval == K_OF) lex1();
        }
        if (tokenval != T_IDENT && tokenval != K_VARWORD44 && tokenval != K_TEXT)
            return kNoHandle;
        return var_srh(ident);
    }
    switch (tokenval) {
    case T_IDENT:
    case K_VARWORD44:
    case K_TEXT: return var_srh(ident);
    case K_CARD: lex1(); return field_container(true);
    case K_FIELD: return field_container(false);
    case K_IT: return Gvar_srh("IT");
    case K_SELECT: return var_srh("SELECTIONS");
    default: return kNoHandle;
    }
}

// ---- building new values --------------------------------------------------------------------

// Replaces chunk n (from 1) of text t, adding delimiters first when t has fewer chunks.
static std::string replace_chunk(std::string t, int n, char delim, const std::string& with) {
    int count = 1;
    for (char c : t) count += c == delim;
    if (n == kOrdLast) n = count;
    for (; count < n; ++count) t += delim;
    size_t from, to;
    if (!chunk_bounds(t, n, delim, from, to)) return t;
    return t.substr(0, from) + with + t.substr(to);
}

static int16_t rebuild(int16_t h, const std::string& r) {
    ffarfree(h);
    return mktext(r);
}

int16_t insert_line(int16_t h, int16_t n, int16_t newh) {
    return rebuild(h, replace_chunk(hptr(h), n < 1 ? 1 : n, kLineDelim, hptr(newh)));
}

// Item 1 replaces the whole value and item 2 appends, cut to 19 characters; later items are
// replaced in place like lines.
constexpr size_t kItem2Max = 19;

int16_t insert_item(int16_t h, int16_t n, int16_t newh) {
    std::string old = hptr(h), with = hptr(newh);
    if (n <= 1) return rebuild(h, with);
    if (n == 2) return rebuild(h, (old + "," + with).substr(0, kItem2Max));
    return rebuild(h, replace_chunk(old, n, kItemDelim, with));
}

int16_t insert_char(int16_t h, int16_t n, int16_t newh) {
    std::string t = hptr(h);
    size_t at = n < 1 ? 0 : size_t(n - 1);
    if (at > t.size()) at = t.size();
    std::string r = t.substr(0, at) + hptr(newh) + (at < t.size() ? t.substr(at + 1) : "");
    return rebuild(h, r);
}

int16_t strnline(const char* text, int len) {
    int n = 1;
    for (int i = 0; i < len && text[i]; ++i) n += text[i] == kLineDelim;
    return int16_t(n);
}

int16_t get_line_number(int16_t h) {
    const char* t = hptr(h);
    return mknum(strnline(t, int(std::strlen(t))));
}

constexpr size_t kDeleteRangeMax = 99;

int16_t delete_chunk(int16_t h) {
    std::string t = hptr(h);
    if (lineflag) {
        size_t from, to;
        if (!chunk_bounds(t, lineno, kLineDelim, from, to)) return h;
        std::string r = t.substr(0, from) + (to < t.size() ? t.substr(to + 1) : "");
        if (!r.empty() && r.back() == kLineDelim) r.pop_back();
        return rebuild(h, r);
    }
    if (charflag && charno == kOrdLast && charrange == 0) {
        if (!t.empty()) t.pop_back();
        return rebuild(h, t);
    }
    if (charflag && charrange != 0) {
        int len = int(t.size());
        int a = charno < 1 ? 1 : charno, b = charrange > len ? len : charrange;
        if (a <= b) t.erase(size_t(a - 1), size_t(b - a + 1));
        if (t.size() > kDeleteRangeMax) t.resize(kDeleteRangeMax);
        return rebuild(h, t);
    }
    return h;
}
