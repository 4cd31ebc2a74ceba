// lexer.cpp: the interpreter's reader: characters from the stack file or the memory text,
// tokens with a one-token history, saved loop heads, line skipping and the keyword table.
#include "script/lexer.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "stack/stackfile.h"

// ---- character source ---------------------------------------------------------------------

LexState lexstate = {0, 0, 0, 0, 0, {}, {}, {}, {}, {}, {}, nextch1, 0, 0};
int32_t lexlen = 0;
static char strbuf_space[kStrbufSize + 1];
char* strbuf = strbuf_space;
char* ssloc = strbuf_space;
int16_t skipline = 0;
static int16_t chrstk = 0, ch1 = 0;

int ssloc_alloc() {
    strbuf = ssloc = strbuf_space;
    std::memset(strbuf_space, 0, sizeof strbuf_space);
    return 1;
}

static int upcase(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

int nextch1() {
    ++lexlen;
    int c = ip1.getc();
    if (c == EOF) c = -1;
    ch = int16_t(upcase(c));
    return ch;
}

int nextch2() {
    if (lex1len > lex1length || lex1len >= kStrbufSize) {
        ch = kEndOfMemText;
        return ch;
    }
    int c = static_cast<signed char>(strbuf[lex1len++]);
    ch = int16_t(upcase(c));
    return ch;
}

void set_scanner(int (*f)()) { nextch = f; }
void lexinit() { lexlen = 0; }
void lex1init() {
    lex1len = 0;
    lex1length = int16_t(strnlen(strbuf, kStrbufSize - 1));
}
int32_t getlexlen() { return lexlen; }

int32_t file_loc(int32_t* pos) {
    *pos = ip1 ? int32_t(ip1.tell()) : 0;
    return *pos;
}
int32_t get_first() {
    nextch();
    int32_t pos;
    return file_loc(&pos);
}
void seek(int32_t pos) {
    spoil_token_watch();
    if (ip1) ip1.seek(pos < 0 ? 0 : pos);
}

static bool reading_memory() { return nextch == nextch2; }

int32_t reader_at() {
    if (reading_memory()) return lex1len;
    int32_t pos;
    return file_loc(&pos);
}

void reader_seek(int32_t pos) {
    spoil_token_watch();
    if (reading_memory()) lex1len = int16_t(pos < 0 ? 0 : pos);
    else seek(pos);
}

void reader_resume(int32_t pos) {
    backtrack_flag = 0;
    reader_seek(pos - 1);
    nextch();
}

void pushchar() { chrstk = ch; }
void popchar() { ch = chrstk; }
void get_ch() { ch1 = ch; }
void put_ch() { ch = ch1; }
void put_ch1(int c) { ch = int16_t(c & 0xFF); }

// The end of what is being read: -1 from the file, 153 from the memory text. Loops that skip
// characters stop here, or they would read the end for ever.
static bool at_text_end(int c) { return c == -1 || (nextch == nextch2 && c == kEndOfMemText); }
static bool is_c2(int c) { return c != -1 && (c & 0xFF) == 0xC2; }

// ---- tokens -------------------------------------------------------------------------------


static char* token_text = nullptr;   // the buffer the token being read fills, if any

static void skip_comment() {
    while (ch != 10 && ch != 13 && !at_text_end(ch)) nextch();
}

static int16_t lex_quoted() {
    token_text = literal;
    int n = 0;
    nextch();
    while (ch != '"' && n < kTokenText - 1 && !at_text_end(ch)) {
        literal[n++] = char(ch);
        nextch();
    }
    literal[n] = 0;
    if (ch == '"') nextch();
    return T_QUOTED;
}

static bool word_char(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

static int16_t lex_word() {
    token_text = ident;
    int n = 0;
    while (word_char(ch)) {
        if (n < kTokenText - 1) ident[n++] = char(ch);   // longer words are cut
        nextch();
    }
    ident[n] = 0;
    return keyhashsrh(ident);
}

// Digits, points and every character from E up belong to a number ("7UP" is one number,
// "3ABC" is 3 and a word); a second E or a second point makes it malformed.
static int16_t lex_number() {
    token_text = literal;
    int n = 0, points = 0, es = 0;
    while (((ch >= '0' && ch <= '9') || ch == '.' || ch >= 'E') && !at_text_end(ch)) {
        if (ch == '.' && ++points > 1) break;
        if (ch == 'E' && ++es > 1) break;
        if (n >= kTokenText - 1) break;
        literal[n++] = char(ch);
        nextch();
    }
    literal[n] = 0;
    return (points > 1 || es > 1) ? T_END : T_NUMBER;
}

static int16_t single(int16_t code) {
    nextch();
    return code;
}

static int16_t scan_token() {
    token_text = nullptr;
    for (;;) {
        switch (ch) {
        case 0: case 9: case 32:
            nextch();
            continue;
        case 10: case 13:
            ++skipline;
            nextch();
            continue;
        case '"': return lex_quoted();
        case '&':
            nextch();
            return ch == '&' ? single(T_AMPAMP) : int16_t(T_AMP);
        case '(': return single(T_LPAREN);
        case ')': return single(T_RPAREN);
        case '*': return single(T_STAR);
        case '+': return single(T_PLUS);
        case ',': return single(T_COMMA);
        case '/': return single(T_SLASH);
        case '^': return single(T_CARET);
        case '=': return single(T_EQ);
        case '-':
            nextch();
            if (ch != '-') return T_MINUS;
            skip_comment();
            continue;
        case '<':
            nextch();
            if (ch == '=') return single(T_LE);
            if (ch == '>') return single(T_NE);
            return T_LT;
        case '>':
            nextch();
            return ch == '=' ? single(T_GE) : int16_t(T_GT);
        default: break;
        }
        if (is_c2(ch)) {
            nextch();
            if (ch == 13) nextch();
            continue;
        }
        if (ch >= 'A' && ch <= 'Z') return lex_word();
        if ((ch >= '0' && ch <= '9') || ch == '.') return lex_number();
        return single(T_END);
    }
}

// ---- the token cache -----------------------------------------------------------------------

// Read from the stack file, a token depends only on where it begins, the character in hand and
// the keyword table: the cache keeps what reading it did (the token, its text, the character
// and position after it, the characters and line ends it passed) by its position, so that a
// loop's body is read from the file once. The cache is one entry a slot, by position.
namespace {

constexpr size_t kShortText = 24;   // texts shorter than this are kept in the entry itself

struct CachedToken {
    uint32_t epoch = 0;  // the stack file's copy and the keyword table it was read with
    long at = -1;        // the position before it, with ch_in in hand
    long after = 0;
    int32_t read = 0;    // characters read
    int16_t ch_in = 0, ch_out = 0, code = 0, lines = 0;
    char* text = nullptr;   // ident or literal, as the token filled it; nullptr for neither
    uint16_t length = 0;    // of the text, without its 0
    char short_text[kShortText] = {};
    std::string long_text;
};

constexpr int kTokenCacheSlots = 4096;
CachedToken token_cache[kTokenCacheSlots];
uint32_t vocabulary_reads = 1;

// One number for the copy of the stack file and the keyword table in use: entries made with
// another are void.
uint32_t cache_epoch = 1, epoch_copy = 0, epoch_vocabulary = 0;
inline uint32_t current_epoch() {
    if (epoch_copy != StackFile::copies() || epoch_vocabulary != vocabulary_reads) {
        epoch_copy = StackFile::copies();
        epoch_vocabulary = vocabulary_reads;
        ++cache_epoch;
    }
    return cache_epoch;
}

}  // namespace

// A token read from the file and kept in its slot.
[[gnu::noinline]] static int16_t lex_and_keep(CachedToken& e, long at, uint32_t epoch) {
    int16_t ch_in = ch, lines = skipline;
    int32_t read = lexlen;
    int16_t code = scan_token();
    e.epoch = epoch;
    e.at = at;
    e.after = ip1.tell();
    e.read = lexlen - read;
    e.ch_in = ch_in;
    e.ch_out = ch;
    e.code = code;
    e.lines = int16_t(skipline - lines);
    e.text = token_text;
    if (e.text) {
        size_t n = std::strlen(e.text);
        e.length = uint16_t(n);
        if (n < kShortText) {
            std::memset(e.short_text, 0, kShortText);
            std::memcpy(e.short_text, e.text, n);
        } else {
            e.long_text.assign(e.text, n);
        }
    }
    return code;
}

// A token from the stack file, taken from its slot when it was read there before; lex1 reads
// its tokens here without a call.
[[gnu::always_inline]] static inline int16_t lex_file() {
    if (!ip1.loaded()) [[unlikely]] {
        long at = ip1.tell();   // takes the copy
        return lex_and_keep(token_cache[size_t(at) & (kTokenCacheSlots - 1)], at, current_epoch());
    }
    const long at = ip1.position();
    CachedToken& e = token_cache[size_t(at) & (kTokenCacheSlots - 1)];
    const uint32_t epoch = current_epoch();
    if (e.at != at || e.ch_in != ch || e.epoch != epoch) [[unlikely]]
        return lex_and_keep(e, at, epoch);
    ip1.set_position(e.after);
    ch = e.ch_out;
    lexlen += e.read;
    skipline = int16_t(skipline + e.lines);
    token_text = e.text;
    if (e.text) {
        if (e.length < kShortText) std::memcpy(e.text, e.short_text, kShortText);
        else std::memcpy(e.text, e.long_text.c_str(), size_t(e.length) + 1);
    }
    return e.code;
}

int16_t lex() {
    if (nextch != nextch1 || !ip1) return scan_token();
    return lex_file();
}

static void copy_token(int16_t* dv, char* di, char* dl, int16_t sv, const char* si,
                       const char* sl) {
    *dv = sv;
    copy_token_text(di, si);
    copy_token_text(dl, sl);
}

void copy_lexstate(LexState& to, const LexState& from) {
    if (&to == &lexstate) spoil_token_watch();
    to.tokenval = from.tokenval;
    to.oldtokenval = from.oldtokenval;
    to.newtokenval = from.newtokenval;
    to.backtrack_flag = from.backtrack_flag;
    to.ch = from.ch;
    copy_token_text(to.ident, from.ident);
    copy_token_text(to.literal, from.literal);
    copy_token_text(to.old_ident, from.old_ident);
    copy_token_text(to.old_literal, from.old_literal);
    copy_token_text(to.new_ident, from.new_ident);
    copy_token_text(to.new_literal, from.new_literal);
    to.nextch = from.nextch;
    to.lex1len = from.lex1len;
    to.lex1length = from.lex1length;
}

TokenWatch* token_watch = nullptr;

uint32_t reader_epoch() { return current_epoch(); }

[[gnu::noinline]] static void watch_token() {
    TokenWatch& w = *token_watch;
    if (w.n >= w.most) {
        w.spoilt = true;
        return;
    }
    if (w.given_back) w.note('F');
    const int i = w.n++;
    w.code[i] = tokenval;
    w.filled[i] = token_text == ident     ? TokenWatch::kIdent
                  : token_text == literal ? TokenWatch::kLiteral
                                          : TokenWatch::kNone;
    std::memset(w.text[i], 0, TokenWatch::kText);
    if (token_text == nullptr) return;
    const size_t n = strnlen(token_text, TokenWatch::kText);
    if (n >= TokenWatch::kText) w.spoilt = true;
    else std::memcpy(w.text[i], token_text, n);
}

int16_t lex1() {
    copy_token(&oldtokenval, old_ident, old_literal, tokenval, ident, literal);
    if (backtrack_flag == 1) {
        backtrack_flag = 0;
        copy_token(&tokenval, ident, literal, newtokenval, new_ident, new_literal);
        watch_given_back('R');
    } else {
        tokenval = (nextch != nextch1 || !ip1) ? scan_token() : lex_file();
        if (token_watch) [[unlikely]] watch_token();
    }
    return tokenval;
}

void backtrack() {
    watch_given_back('B');
    copy_token(&newtokenval, new_ident, new_literal, tokenval, ident, literal);
    copy_token(&tokenval, ident, literal, oldtokenval, old_ident, old_literal);
    backtrack_flag = 1;
}

int16_t get_tokenval() { return tokenval; }
char* get_ident() { return ident; }
char* get_literal() { return literal; }
void put_ident(const char* text) {
    std::strncpy(ident, text, kTokenText - 1);
    ident[kTokenText - 1] = 0;
}
void put_literal(const char* text) {
    std::strncpy(literal, text, kTokenText - 1);
    literal[kTokenText - 1] = 0;
}

// ---- saved loop heads ---------------------------------------------------------------------

int16_t tokstackptr = 0;
static int16_t stokenval[kTokStack];
static char sident[kTokStack][kTokenText], sliteral[kTokStack][kTokenText];
static int16_t savedch[kTokStack];

// Loops nested deeper than the stack holds share its top entry rather than write past it.
static int tokslot() { return tokstackptr < 1 ? 1 : (tokstackptr > kTokStack - 1 ? kTokStack - 1 : tokstackptr); }

void push_token() {
    ++tokstackptr;
    int i = tokslot();
    copy_token(&stokenval[i], sident[i], sliteral[i], tokenval, ident, literal);
    savedch[i] = ch;
}
void get_stack_token() {
    int i = tokslot();
    copy_token(&tokenval, ident, literal, stokenval[i], sident[i], sliteral[i]);
    ch = savedch[i];
}
int16_t stack_token_code() { return stokenval[tokslot()]; }
int16_t stack_token_ch() { return savedch[tokslot()]; }
void stack_token_texts(bool to_ident, bool to_literal) {
    int i = tokslot();
    if (to_ident) copy_token_text(ident, sident[i]);
    if (to_literal) copy_token_text(literal, sliteral[i]);
}
void pop_token() {
    if (tokstackptr > 0) --tokstackptr;
}

// ---- line structure -----------------------------------------------------------------------

int chk_newline() {
    for (;;) {
        int c = ch;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '"' || c == ',' || c == '(' || c == ')' || is_c2(c))
            return 0;
        if (c == 13 || at_text_end(c)) return 1;
        if (c == '-') {
            syn_newline(1);
            return 1;
        }
        nextch();
    }
}

void syn_newline(int a) {
    if (a == 1) nextch();
    while (ch != 13 && !at_text_end(ch)) {
        if (is_c2(ch)) nextch();
        if (at_text_end(ch)) break;
        nextch();
    }
    if (ch == 13) nextch();
}

// ---- keywords -----------------------------------------------------------------------------

hash1 khash[kHashBuckets];

int16_t keyhashsrh(const char* word) {
    int b = hashval(word);
    if (b < 0 || b >= kHashBuckets) return T_IDENT;
    const hash1& bucket = khash[b];
    for (int i = 0; i < bucket.Nitem; ++i)
        if (std::strcmp(bucket.item[i].name, word) == 0) return bucket.item[i].index;
    return T_IDENT;
}

static void khash_clear() {
    for (hash1& b : khash) {
        for (int i = 0; i < b.Nitem; ++i) std::free(b.item[i].name);
        std::free(b.item);
        b = hash1{0, nullptr};
    }
}

constexpr int kMaxBucketItems = 1000;

// Reads one bucket; a malformed file keeps what was read before the fault.
static bool read_bucket(FILE* f, hash1& b) {
    int n;
    if (std::fscanf(f, "%d", &n) != 1) return false;
    if (n < 0 || n > kMaxBucketItems) return false;
    b.item = static_cast<item1*>(std::calloc(n ? n : 1, sizeof(item1)));
    char word[kTokenText];
    int code;
    for (int i = 0; i < n; ++i) {
        if (std::fscanf(f, "%279s %d", word, &code) != 2) return false;
        word[19] = 0;
        b.item[i].name = strdup(word);
        b.item[i].index = int16_t(code);
        b.Nitem = int16_t(i + 1);
    }
    return true;
}

int vocaidxrd(FILE* f) {
    ++vocabulary_reads;
    khash_clear();
    if (f == nullptr) return 0;
    bool whole = true;
    for (hash1& b : khash)
        if (!read_bucket(f, b)) {
            whole = false;
            break;
        }
    std::fclose(f);
    return whole ? 1 : 0;
}

bool lex_at_end() { return at_text_end(ch); }
