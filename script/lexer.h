// lexer.h: the interpreter's reader: character sources (stack file or memory text), tokens,
// the one-token history, the saved loop heads, line structure and the keyword table.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>

// Token codes that lex gives by itself; keyword codes come from the vocabulary.
enum : int16_t {
    T_MINUS = 1, T_QUOTED = 2, T_PLUS = 3, T_LPAREN = 4, T_RPAREN = 5, T_CARET = 6,
    T_STAR = 7, T_SLASH = 8, T_LE = 9, T_NE = 10, T_LT = 11, T_GE = 12, T_GT = 13,
    T_AMP = 14, T_AMPAMP = 15, T_IDENT = 16, T_COMMA = 17, T_END = 18, T_NUMBER = 19,
    T_EQ = 20,
};

// Keyword codes the interpreter acts on.
enum : int16_t {
    K_ABBREVIATED = 40, K_ADD = 42, K_AFTER = 43, K_VARWORD44 = 44, K_AND = 45, K_ANSWER = 47,
    K_ANY = 48, K_ARROWKEY = 49, K_ASK = 50, K_BACKGROUND = 54, K_BEEP = 56, K_BEFORE = 57,
    K_BUTTON = 64, K_CARD = 69, K_CHAR = 73, K_CHOOSE = 76, K_CLICK = 77, K_CLOSE = 79,
    K_CLOSECARD = 81, K_CONTAINS = 86, K_CONVERT = 88, K_DELETE = 93, K_DIAL = 99,
    K_DIVIDE = 101, K_DO = 102, K_DOMENU = 103, K_DOWN = 104, K_DRAG = 105, K_EDIT = 107,
    K_EIGHT = 109, K_EIGHTH = 110, K_ELSE = 112, K_EMPTY = 113, K_END = 114, K_ENTERKEY = 115,
    K_EXIT = 117, K_FALSE = 121, K_FIELD = 122, K_FIFTH = 124, K_FIND = 126, K_FIRST = 127,
    K_FIVE = 128, K_FORMFEED = 131, K_FOUR = 132, K_FOURTH = 133, K_FUNCTION = 135,
    K_FUNCTIONKEY = 136, K_GET = 137, K_GLOBAL = 138, K_GO = 139, K_HELP = 141, K_HIDE = 142,
    K_ID = 145, K_IF = 147, K_IN = 148, K_INTO = 149, K_IT = 151, K_ITEM = 152, K_LAST = 156,
    K_LINE = 158, K_LINEFEED = 159, K_LOCK = 165, K_ME = 173, K_MIDDLE = 175, K_MOD = 177,
    K_MULTIPLY = 191, K_NEXT = 194, K_NINE = 200, K_NINTH = 201, K_NOT = 202, K_OF = 206,
    K_ON = 208, K_ONE = 209, K_OPEN = 210, K_OR = 216, K_PASS = 221, K_PI = 224, K_PLAY = 225,
    K_POP = 228, K_PRINT = 231, K_PUSH = 232, K_PUT = 233, K_QUOTE = 235, K_READ = 237,
    K_REPEAT = 241, K_RESET = 242, K_RETURN = 245, K_RETURNKEY = 246, K_SCREEN = 248,
    K_SECOND = 251, K_SELECT = 253, K_SEND = 256, K_SET = 257, K_SEVEN = 258, K_SEVENTH = 259,
    K_SHOW = 262, K_SIX = 266, K_SIXTH = 267, K_SORT = 269, K_SPACE = 271, K_SUBTRACT = 277,
    K_TAB = 279, K_TABKEY = 280, K_TEN = 283, K_TENTH = 284, K_TEXT = 285, K_THE = 292,
    K_THEN = 293, K_THIRD = 294, K_THIS = 295, K_THREE = 296, K_TO = 299, K_TRUE = 301,
    K_TWO = 303, K_TYPE = 304, K_UNLOCK = 305, K_UP = 306, K_VISUAL = 311, K_WAIT = 312,
    K_WHILE = 313, K_WITH = 315, K_WORD = 316, K_WRITE = 318,
};

// Property and THE words.
enum : int16_t {
    K_AUTOHILITE = 52, K_CLICKLOC = 78, K_CURSOR = 90, K_DATE = 92, K_HILITE = 143,
    K_ITEMS = 153, K_LINES = 160, K_LOC = 164, K_LOCKMESSAGES = 166, K_LOCKTEXT = 169,
    K_LONG = 171, K_MOUSEUP = 186, K_MSG = 189, K_NAME = 193, K_NUMBER = 203, K_OPTIONKEY = 215,
    K_RECT = 238, K_SCRIPT = 249, K_SCROLL = 250, K_SECONDS = 252, K_SHORT = 261,
    K_SHOWLINES = 263, K_STACK = 274, K_STYLE = 276, K_TARGET = 282, K_TEXTALIGN = 286,
    K_TEXTARROWS = 287, K_TEXTFONT = 288, K_TEXTHEIGHT = 289, K_TEXTSIZE = 290,
    K_TEXTSTYLE = 291, K_TICKS = 297, K_TIME = 298, K_VISIBLE = 310, K_WIDEHILITE = 314,
};

constexpr int kTokenText = 280;     // ident and literal buffers
constexpr int kStrbufSize = 200;    // the memory text
constexpr int kTokStack = 6;        // entries 1 to 5 are used
constexpr int16_t kEndOfMemText = 153;

int nextch1();

// Token texts are mostly a few characters long: copied a word at a time up to the word that
// holds their 0. Every buffer they are copied between holds kTokenText bytes (or 32 bytes, for
// a text of fewer than 32 characters), so whole words read and written past the 0 stay inside
// it (what follows the 0 means nothing).
static_assert(kTokenText % 8 == 0);
inline void copy_token_text(char* d, const char* s) {
    for (int i = 0; i < kTokenText; i += 8) {
        uint64_t w;
        std::memcpy(&w, s + i, 8);
        std::memcpy(d + i, &w, 8);
        if ((w - 0x0101010101010101ULL) & ~w & 0x8080808080808080ULL) return;
    }
    d[kTokenText - 1] = 0;
}

// The reader's state but the file position, as one value: a message call keeps a copy to go
// on reading exactly where the call left off (the lexer's own names below are its fields).
struct LexState {
    int16_t tokenval, oldtokenval, newtokenval, backtrack_flag, ch;
    char ident[kTokenText], literal[kTokenText];
    char old_ident[kTokenText], old_literal[kTokenText];
    char new_ident[kTokenText], new_literal[kTokenText];
    int (*nextch)();
    int16_t lex1len, lex1length;
};
extern LexState lexstate;
// Copies a reader's state: each text up to its 0 (what follows a text's 0 means nothing), so
// that keeping and putting back the state costs little beside a call.
void copy_lexstate(LexState& to, const LexState& from);

// ---- character source ----
inline int (*&nextch)() = lexstate.nextch;
inline int16_t& ch = lexstate.ch;
extern int32_t lexlen;
extern char* strbuf;
inline int16_t& lex1len = lexstate.lex1len;
inline int16_t& lex1length = lexstate.lex1length;
extern int16_t skipline;

int nextch2();
void set_scanner(int (*f)());
void lexinit();
void lex1init();
int32_t getlexlen();
int32_t get_first();
void seek(int32_t pos);
int32_t file_loc(int32_t* pos);
// The position in the text being read, the stack file's or the memory text's: the place after
// the character in hand. `reader_resume` reads on from a position it gave, the character before
// it read again; `reader_seek` moves there without reading (the caller puts the character back).
int32_t reader_at();
void reader_resume(int32_t pos);
void reader_seek(int32_t pos);
void pushchar();
void popchar();
void get_ch();
void put_ch();
void put_ch1(int c);

// The 200-byte memory text, taken once at start-up.
extern char* ssloc;
int ssloc_alloc();

// ---- tokens ----
inline int16_t& tokenval = lexstate.tokenval;
inline int16_t& oldtokenval = lexstate.oldtokenval;
inline int16_t& newtokenval = lexstate.newtokenval;
inline char (&ident)[kTokenText] = lexstate.ident;
inline char (&literal)[kTokenText] = lexstate.literal;
inline char (&old_ident)[kTokenText] = lexstate.old_ident;
inline char (&old_literal)[kTokenText] = lexstate.old_literal;
inline char (&new_ident)[kTokenText] = lexstate.new_ident;
inline char (&new_literal)[kTokenText] = lexstate.new_literal;
inline int16_t& backtrack_flag = lexstate.backtrack_flag;

int16_t lex();
int16_t lex1();
void backtrack();
int16_t get_tokenval();
char* get_ident();
char* get_literal();
void put_ident(const char* text);
void put_literal(const char* text);

extern int16_t tokstackptr;
void push_token();
void get_stack_token();
void pop_token();
// The token and the character get_stack_token would put back, and its texts, each put back
// as it would put it back.
int16_t stack_token_code();
int16_t stack_token_ch();
void stack_token_texts(bool to_ident, bool to_literal);

// What lex1 reads while a kept expression is being made (kept.cpp): each token's code and the
// text it filled. Anything else that moves the reader or its tokens (a token given back, a
// seek, a reader state put back) marks the watch spoilt.
// A watch that allows tokens given back (`given_back`) logs the order of what happened: a token
// read ('F'), the current token given back ('B'), the given-back token taken again ('R'); it
// takes up to `most` tokens.
struct TokenWatch {
    static constexpr int kMost = 6;
    static constexpr int kRoom = 12;
    static constexpr int kLog = 24;
    static constexpr size_t kText = 32;   // longer texts spoil the watch
    enum : int8_t { kNone = 0, kIdent = 1, kLiteral = 2 };
    int n = 0;
    int most = kMost;
    bool spoilt = false;
    bool given_back = false;
    int16_t code[kRoom] = {};
    int8_t filled[kRoom] = {};
    char text[kRoom][kText] = {};
    int logged = 0;
    char log[kLog] = {};
    void note(char what) {
        if (logged < kLog) log[logged++] = what;
        else spoilt = true;
    }
};
extern TokenWatch* token_watch;
inline void spoil_token_watch() {
    if (token_watch) token_watch->spoilt = true;
}
// A token given back, or taken again, while a watch is on.
inline void watch_given_back(char what) {
    if (!token_watch) return;
    if (token_watch->given_back) token_watch->note(what);
    else token_watch->spoilt = true;
}
// One number for the copy of the stack file and the keyword table in use: what was read from
// positions of the file under another number may read otherwise now.
uint32_t reader_epoch();

// ---- line structure ----
int chk_newline();
void syn_newline(int a);

// ---- keywords ----
int16_t keyhashsrh(const char* word);
// Reads voca.has from f and closes it: 1 when every bucket was read whole, 0 otherwise.
int vocaidxrd(FILE* f);

#include "script/store.h"
#include "stack/stackfile.h"
extern hash1 khash[kHashBuckets];   // the keyword table, filled by vocaidxrd

// The reader's state and the stack file's position, kept across code that reads the stack
// file or runs another handler, and put back as they were when the guard goes.
class KeepReader {
public:
    KeepReader() { copy_lexstate(kept_, lexstate); }
    ~KeepReader() { copy_lexstate(lexstate, kept_); }
    KeepReader(const KeepReader&) = delete;
    KeepReader& operator=(const KeepReader&) = delete;

private:
    StackFilePosition position_;
    LexState kept_;
};
// True when the reader stands at the end of its text.
bool lex_at_end();
