// interp.cpp: running handlers: the search for a handler and its parameters, the statement
// loop and its dispatch, and the message path through card, background and stack scripts.
#include "script/interp.h"

#include <cstring>
#include <string>

#include "base/arena.h"
#include "events/queue.h"
#include "host/host.h"
#include "script/builtins.h"
#include "script/chunks.h"
#include "script/commands.h"
#include "script/control.h"
#include "script/datacmds.h"
#include "script/expr.h"
#include "script/kept.h"
#include "script/lexer.h"
#include "script/navigate.h"
#include "script/statement_words.h"
#include "script/store.h"
#include "script/trace.h"
#include "script/variables.h"
#include "stack/card.h"
#include "stack/stackfile.h"
#include "stack/stacktab.h"

int16_t fslvl = 0;
int32_t fstack[kMaxCallDepth];
int16_t fstakptr = 99;
int16_t funcresult = kNoHandle;

constexpr int16_t kEmptyStack = 99;

void pushfptr(int32_t pos) {
    if (fstakptr == kEmptyStack) fstakptr = 0;
    else if (fstakptr < kMaxCallDepth - 1) ++fstakptr;
    fstack[fstakptr] = pos;
}

void popfptr(int32_t* pos) {
    if (fstakptr == kEmptyStack) {
        *pos = fstack[0];
        return;
    }
    *pos = fstack[fstakptr];
    fstakptr = fstakptr == 0 ? kEmptyStack : int16_t(fstakptr - 1);
}

void resume_at(int32_t pos) {
    backtrack_flag = 0;
    seek(pos - 1);
    get_first();
}

int accept(int16_t code) { return lex1() == code; }

static bool is_name(int16_t code) { return code == T_IDENT || code == K_VARWORD44 || code == K_TEXT; }

// GLOBAL a, b, c: the token after the list is current afterwards.
static void declare_globals() {
    lex1();
    while (is_name(tokenval)) {
        add_global_variable(std::string(ident).c_str());
        lex1();
        if (tokenval != T_COMMA) break;
        lex1();
    }
}

// ---- running a handler ----------------------------------------------------------------------

static bool find_handler(uint32_t scriptloc, uint32_t length, const std::string& key) {
    set_scanner(nextch1);
    lexinit();
    backtrack_flag = 0;
    seek(int32_t(scriptloc));
    nextch();
    while (getlexlen() < int32_t(length)) {
        int16_t t = lex();
        if ((t == K_ON || t == K_FUNCTION) && getlexlen() < int32_t(length)) {
            lex1();
            if (key == ident) return true;
        }
        if (t == T_END && lex_at_end()) return false;
    }
    return false;
}

// The parameter names a handler start keeps (kept.h: a start with more is read as always).
constexpr int kMostParams = kMaxArgs;

struct KeptParams {
    int n = 0;
    bool whole = true;
    std::string name[kMostParams];
};

// Entry `ref` takes a copy of argument k; missing ones are empty.
static void bind_param(int16_t ref, int k, const int16_t* param, int Nprm) {
    int16_t a = (param && k < Nprm) ? param[k] : kNoHandle;
    ffarfree(get_handle(ref));
    put_handle(ref, hstrsave(a));
}

// The names on the ON line take copies of the arguments; missing ones are empty.
static void bind_params(const int16_t* param, int Nprm, KeptParams* names = nullptr) {
    for (int k = 0; chk_newline() == 0;) {
        lex1();
        if (k > 0 && tokenval == T_COMMA) lex1();
        if (!is_name(tokenval)) continue;
        if (names) {
            if (names->n < kMostParams) names->name[names->n++] = ident;
            else names->whole = false;
        }
        bind_param(var_srh(ident), k, param, Nprm);
        ++k;
    }
}

// ---- handler starts kept by place -----------------------------------------------------------

// A handler's start (the search for its name, its parameter names and the first word of its
// body) reads the same tokens whenever it is read from the same place for the same name with
// the same copy of the stack file and keyword table: the search resets the reader, and of what
// was there before only the texts of ident and literal can come through (when no token read
// fills them). The first time it is read as always, with those two texts marked by a text no
// token has (a quoted text ends at its quote); the place then keeps the parameter names and the
// reader as it stood after the first word of the body, each text marked as coming from before
// kept as such. The next time the names are bound by the same calls in the same order and the
// reader set as reading would set it. Only while tracing is off (the trace reads the objects'
// records from the stack file while the handler begins).
namespace {

constexpr char kNoToken[] = "\"";
constexpr size_t kKeyText = 32;

struct KeptStart {
    uint32_t epoch = 0, loc = 0, length = 0;
    char key[kKeyText] = {};
    bool kept = false;
    KeptParams params;
    long after = 0;
    int32_t read = 0;
    int16_t lines = 0, ch_out = 0, token = 0, old_token = 0;
    // Each text as it was after the start, or `from_before` when it is the text before.
    bool from_before[4] = {};
    char text[4][kTokenText] = {};
};

constexpr int kStartSlots = 64;
KeptStart kept_starts[kStartSlots];

char* start_text(int i) {
    static char* const texts[4] = {ident, literal, old_ident, old_literal};
    return texts[i];
}

KeptStart& start_slot(uint32_t loc, uint32_t length) {
    return kept_starts[(loc * 31u + length) & (kStartSlots - 1)];
}

bool start_keepable(const std::string& key) {
    return keep_expressions && !tracing() && key.size() < kKeyText && ip1 != nullptr;
}

bool same_start(const KeptStart& e, uint32_t loc, uint32_t length, const std::string& key) {
    return e.loc == loc && e.length == length && e.epoch == reader_epoch() && ip1.loaded() &&
           std::strcmp(e.key, key.c_str()) == 0;
}

}  // namespace

uint64_t kept_starts_run = 0;
uint64_t kept_arg_lists_run = 0;

static bool find_handler(uint32_t scriptloc, uint32_t length, const std::string& key);

// Runs the start (search, trace, parameters, first word of the body) as always, keeping it in
// `e` when it found the handler; true when it did.
static bool start_and_keep(KeptStart& e, uint32_t scriptloc, uint32_t length,
                           const std::string& key, const int16_t* param, int Nprm) {
    const uint32_t epoch = reader_epoch();
    char before[2][kTokenText];
    std::strcpy(before[0], ident);
    std::strcpy(before[1], literal);
    std::strcpy(ident, kNoToken);
    std::strcpy(literal, kNoToken);
    const int16_t lines = skipline;
    e = KeptStart{};
    bool found = find_handler(scriptloc, length, key);
    if (found) {
        trace_handler_begin(key.c_str(), scriptloc);
        bind_params(param, Nprm, &e.params);
        lex1();
    }
    for (int i = 0; i < 4; ++i) {
        char* t = start_text(i);
        e.from_before[i] = std::strcmp(t, kNoToken) == 0;
        if (e.from_before[i]) std::strcpy(t, before[i % 2]);
        else std::strcpy(e.text[i], t);
    }
    if (!found || !e.params.whole || !ip1.loaded() || reader_epoch() != epoch) return found;
    e.epoch = epoch;
    e.loc = scriptloc;
    e.length = length;
    std::strcpy(e.key, key.c_str());
    e.kept = true;
    e.after = ip1.position();
    e.read = lexlen;
    e.lines = int16_t(skipline - lines);
    e.ch_out = ch;
    e.token = tokenval;
    e.old_token = oldtokenval;
    return true;
}

static void start_again(const KeptStart& e, const std::string& key, const int16_t* param,
                        int Nprm) {
    ++kept_starts_run;
    spoil_token_watch();   // as the search's seek does
    set_scanner(nextch1);
    backtrack_flag = 0;
    trace_handler_begin(key.c_str(), e.loc);
    for (int k = 0; k < e.params.n; ++k)
        bind_param(var_srh(e.params.name[k].c_str()), k, param, Nprm);
    // The old texts first, which may be the texts as they are now.
    copy_token_text(old_ident, e.from_before[2] ? ident : e.text[2]);
    copy_token_text(old_literal, e.from_before[3] ? literal : e.text[3]);
    if (!e.from_before[0]) copy_token_text(ident, e.text[0]);
    if (!e.from_before[1]) copy_token_text(literal, e.text[1]);
    tokenval = e.token;
    oldtokenval = e.old_token;
    ch = e.ch_out;
    ip1.set_position(e.after);
    lexlen = e.read;
    skipline = int16_t(skipline + e.lines);
}

// The search for the handler, its parameters and the first word of its body: from what its
// place kept when it can, else read; false when the handler is not there.
static bool start_handler(uint32_t scriptloc, uint32_t length, const std::string& key,
                          const int16_t* param, int Nprm) {
    if (start_keepable(key)) {
        KeptStart& e = start_slot(scriptloc, length);
        if (!same_start(e, scriptloc, length, key))
            return start_and_keep(e, scriptloc, length, key, param, Nprm);
        if (e.kept) {
            start_again(e, key, param, Nprm);
            return true;
        }
    }
    if (!find_handler(scriptloc, length, key)) return false;
    trace_handler_begin(key.c_str(), scriptloc);
    bind_params(param, Nprm);
    lex1();
    return true;
}

int scriptret(uint32_t scriptloc, uint32_t length, const char* eventkey, const int16_t* param,
              int Nprm) {
    std::string key = eventkey;   // the name may lie in ident, which the search overwrites
    handler_started();
    int r = 0;
    if (start_handler(scriptloc, length, key, param, Nprm)) {
        if (tokenval != T_END) {
            if (tokenval == K_GLOBAL) declare_globals();
            r = statements();
        }
        trace_handler_end();
    }
    handler_ended();
    return r;
}

// ---- Ctrl-Break ---------------------------------------------------------------------------

// A running script takes input now and then, so that Ctrl-Break and closing the window reach
// it even inside a loop that never ends.
constexpr unsigned kPumpEvery = 256;

bool script_break() {
    static unsigned rounds = 0;
    if (++rounds % kPumpEvery == 0) host_pump(false);
    return ctrl_break != 0 || host_quit_requested();
}

// ---- statements -----------------------------------------------------------------------------

int16_t statements_checked() {
    for (;;) {
        int16_t t = tokenval;
        if (t == T_END || t == K_ELSE || t == K_END) return kGoOn;
        if (t == K_EXIT) return lex1() == K_REPEAT ? kLeaveRepeat : kLeaveHandler;
        int16_t r = statement();
        if (r == kUnknownStatement || r == kLeaveHandler || r == kLeaveRepeat) return r;
        if (script_break()) return kLeaveHandler;
    }
}

int16_t statements() {
    if (script_break()) return kLeaveHandler;
    return statements_checked();
}

// Statements that do nothing here move the reader to the first token of the next line.
static int16_t next_line() {
    syn_newline(0);
    lex1();
    return kGoOn;
}

static int16_t skip_line_and_read() {
    syn_newline(1);
    lex1();
    return kGoOn;
}

static int16_t message_statement() {
    ++fslvl;
    int16_t r = function_com(0);
    free_local_var();
    --fslvl;
    ffarfree(r);   // a result nobody reads is released, or calls in a loop would use up the arena
    return kGoOn;
}

// The stack compiler's list of statement words is this dispatch's.
static_assert(sizeof kStatementWords / sizeof kStatementWords[0] == 54);
static_assert(is_statement_word(K_ADD) && is_statement_word(K_ANSWER) && is_statement_word(K_ARROWKEY) && is_statement_word(K_ASK));
static_assert(is_statement_word(K_CHOOSE) && is_statement_word(K_CLICK) && is_statement_word(K_CLOSE) && is_statement_word(K_VISUAL));
static_assert(is_statement_word(K_BEEP) && is_statement_word(K_CLOSECARD) && is_statement_word(K_CONVERT) && is_statement_word(K_DELETE));
static_assert(is_statement_word(K_DIAL) && is_statement_word(K_DIVIDE) && is_statement_word(K_DOMENU) && is_statement_word(K_EDIT));
static_assert(is_statement_word(K_ENTERKEY) && is_statement_word(K_FIND) && is_statement_word(K_FUNCTIONKEY) && is_statement_word(K_MULTIPLY));
static_assert(is_statement_word(K_OPEN) && is_statement_word(K_PRINT) && is_statement_word(K_READ) && is_statement_word(K_RETURNKEY));
static_assert(is_statement_word(K_SORT) && is_statement_word(K_SUBTRACT) && is_statement_word(K_TABKEY) && is_statement_word(K_WRITE));
static_assert(is_statement_word(K_NEXT) && is_statement_word(K_DO) && is_statement_word(K_DRAG) && is_statement_word(K_EXIT));
static_assert(is_statement_word(K_GET) && is_statement_word(K_GLOBAL) && is_statement_word(K_GO) && is_statement_word(K_HELP));
static_assert(is_statement_word(K_HIDE) && is_statement_word(K_IF) && is_statement_word(K_LOCK) && is_statement_word(K_PASS));
static_assert(is_statement_word(K_PLAY) && is_statement_word(K_POP) && is_statement_word(K_PUSH) && is_statement_word(K_PUT));
static_assert(is_statement_word(K_REPEAT) && is_statement_word(K_RESET) && is_statement_word(K_RETURN) && is_statement_word(K_SELECT));
static_assert(is_statement_word(K_SEND) && is_statement_word(K_SET) && is_statement_word(K_SHOW) && is_statement_word(K_TYPE));
static_assert(is_statement_word(K_UNLOCK) && is_statement_word(K_WAIT));

static int16_t dispatch() {
    switch (tokenval) {
    case T_IDENT: return message_statement();
    case T_END: return kGoOn;
    case K_ADD: return add_com();
    case K_ANSWER: case K_ARROWKEY: case K_ASK: case K_CHOOSE: case K_CLICK: case K_CLOSE:
    case K_VISUAL:
        return skip_line_and_read();
    case K_BEEP: return beep_com();
    case K_CLOSECARD: return closeCard();
    case K_CONVERT: return convert_com();
    case K_DELETE: return delete_com();
    case K_DIAL: case K_DIVIDE: case K_DOMENU: case K_EDIT: case K_ENTERKEY: case K_FIND:
    case K_FUNCTIONKEY: case K_MULTIPLY: case K_OPEN: case K_PRINT: case K_READ: case K_RETURNKEY:
    case K_SORT: case K_SUBTRACT: case K_TABKEY: case K_WRITE: case K_NEXT:
        return next_line();
    case K_DO: return do_proc();
    case K_DRAG: return drag_com();
    case K_EXIT: return lex1() == K_REPEAT ? kLeaveRepeat : kLeaveHandler;
    case K_GET: return get_com();
    case K_GLOBAL: declare_globals(); return kGoOn;
    case K_GO: return go_com();
    case K_HELP: return help_com();
    case K_HIDE: return hide_com();
    case K_IF: {
        int16_t r = if_proc();
        return (r == kLeaveHandler || r == kLeaveRepeat) ? r : kGoOn;
    }
    case K_LOCK:
        lock_screen();
        lex1();   // SCREEN
        lex1();
        return kGoOn;
    case K_PASS: lex1(); return kGoOn;
    case K_PLAY: return play_com();
    case K_POP: return pop_com();
    case K_PUSH: return push_com();
    case K_PUT: return put_statement();
    case K_REPEAT: return repeat_proc();
    case K_RESET: lex1(); return kGoOn;
    case K_RETURN: return return_com();
    case K_SELECT: select_com(); return kUnknownStatement;
    case K_SEND: return send_proc();
    case K_SET: return set_com();
    case K_SHOW: return show_com();
    case K_TYPE: return type_com();
    case K_UNLOCK:
        unlock_screen();
        return skip_line_and_read();
    case K_WAIT: return wait_com();
    default: return kUnknownStatement;
    }
}

// Why a statement that begins with `word` ended the handler, for the trace.
static const char* stop_reason(int16_t word, int16_t now) {
    if (word == K_SELECT) return "SELECT ends the handler";
    if (word != now) return "the statement could not be read to its end";
    if (word == K_THEN) return "THEN without its IF on the line above";
    if (word > T_EQ) return "a keyword that begins no statement";
    return "no statement begins with this";
}

int16_t statement() {
    clear_chunk_flags();
    int16_t word = tokenval;
    int16_t r = dispatch();
    // IF and REPEAT pass on what their inner statements said, which have said it already.
    if (r == kUnknownStatement && word != K_IF && word != K_REPEAT)
        trace_stop(stop_reason(word, tokenval));
    return r;
}

// ---- the message path -----------------------------------------------------------------------

namespace {

struct CallArgs {
    int16_t h[kMaxArgs];
    int n = 0;
    CallArgs() {
        for (int16_t& x : h) x = kNoHandle;
    }
    void add(int16_t v) {
        if (n < kMaxArgs) h[n++] = v;
        else ffarfree(v);
    }
};

// The text of a word argument: its variable's value when it has one, else the word itself.
int16_t word_arg() {
    std::string w = ident;
    return var_fnd(w.c_str()) ? hstrsave(get_var_val(w.c_str())) : s2h(w.c_str());
}

// An expression argument beginning with the current token.
int16_t expr_arg() {
    backtrack();
    return expression();
}

// The first argument of a parenthesized list; the current token is "(".
void paren_first(CallArgs& a) {
    lex1();
    if (tokenval == T_RPAREN) return;
    if (tokenval == T_IDENT && !var_fnd(ident)) {
        a.add(s2h(ident));
        lex1();
    } else if (tokenval == T_QUOTED) {
        a.add(s2h(literal));
        lex1();
    } else {
        a.add(expr_arg());
    }
}

void collect_args(CallArgs& a) {
    if (chk_newline()) {
        lex1();
        return;
    }
    lex1();
    bool paren = false;
    switch (tokenval) {
    case T_NUMBER: a.add(expr_arg()); break;
    case T_IDENT: a.add(word_arg()); lex1(); break;
    case T_QUOTED: a.add(s2h(literal)); lex1(); break;
    case K_TRUE: a.add(s2h("TRUE")); lex1(); break;
    case K_FALSE: a.add(s2h("FALSE")); lex1(); break;
    default: paren = true; paren_first(a); break;
    }
    while (tokenval == T_COMMA) {
        lex1();
        if (tokenval == T_IDENT) {
            a.add(word_arg());
            lex1();
        } else {
            a.add(expr_arg());
        }
    }
    if (paren && tokenval == T_RPAREN) lex1();
}

// ---- argument lists kept by place ----------------------------------------------------------

// A list of one to five operands, each a variable or word, a number or a quoted text, with or
// without parentheses, read from the stack file: what reading it does depends on where it begins,
// the character in hand, the copy of the file and keyword table, and whether the first operand, a
// name, is a variable (a variable there is read as an expression, which gives its token back and
// takes it again). The first time it is read as always while a watch logs the tokens read, given
// back and taken again; when they make this shape in the order reading it makes, and the reader
// afterwards is what that order predicts from the reader before, the place keeps the tokens. The
// next time each operand's value is made by the same calls in the same order (a name: its
// variable's value when it has one, else the name itself) and the reader set as the order
// predicts: the three tokens and their texts, the character in hand, the file position, the
// characters read and the line ends passed.
namespace {

constexpr int kMostKeptArgs = 5;

// Where a part of the reader comes from afterwards: a token of the list (0 and up), or the part
// as it was before: -1 the current token, -2 the one before, -3 the given-back one.
struct Source {
    int8_t code, ident, literal;
};

struct KeptArgs {
    uint32_t epoch = 0;
    long at = -1;
    int16_t ch_in = 0;
    bool kept = false;
    bool first_variable = false;
    int8_t first = 1;   // the first operand's token: 1 after "(", 0 in a list without
    int8_t n = 0;       // operands
    int16_t code[TokenWatch::kRoom] = {};
    char text[TokenWatch::kRoom][TokenWatch::kText] = {};
    KeptRef ref[kMostKeptArgs];   // the operands' variables, when names
    Source now{}, old{}, given{};
    bool needs_before = true;   // some part comes from the reader as it was before
    long after = 0;
    int32_t read = 0;
    int16_t lines = 0, ch_out = 0;
};

constexpr int kArgSlots = 256;
KeptArgs kept_arg_lists[kArgSlots];

bool is_operand(const TokenWatch& w, int i) {
    if (w.code[i] == T_IDENT)
        return w.filled[i] == TokenWatch::kIdent && std::strcmp(w.text[i], "DIALOG") != 0;
    return (w.code[i] == T_NUMBER || w.code[i] == T_QUOTED) && w.filled[i] == TokenWatch::kLiteral;
}

// The order in which reading the list reads, gives back and takes again its tokens. In
// parentheses a first operand that is a number or a variable is read as an expression; without,
// a number; after a comma, anything but a name.
std::string reading_order(const TokenWatch& w, int first, int n, bool first_variable) {
    std::string r = first ? "FF" : "F";   // "(" and the first operand
    const int16_t c = w.code[first];
    if (c == T_NUMBER || (first && c == T_IDENT && first_variable)) r += "BR";
    r += 'F';
    for (int k = 1; k < n; ++k) r += w.code[first + 2 * k] == T_IDENT ? "FF" : "FBRF";
    return first ? r + 'F' : r;   // the token after ")"
}

// Follows the reader's three tokens through the order: each part's source afterwards.
void follow(KeptArgs& e, const TokenWatch& w) {
    Source now{-1, -1, -1}, old{-2, -2, -2}, given{-3, -3, -3};
    int k = 0;
    for (int i = 0; i < w.logged; ++i) {
        if (w.log[i] == 'F') {
            old = now;
            now.code = int8_t(k);
            if (w.filled[k] == TokenWatch::kIdent) now.ident = int8_t(k);
            if (w.filled[k] == TokenWatch::kLiteral) now.literal = int8_t(k);
            ++k;
        } else if (w.log[i] == 'B') {
            given = now;
            now = old;
        } else {
            old = now;
            now = given;
        }
    }
    e.now = now;
    e.old = old;
    e.given = given;
    e.needs_before = false;
    for (const Source& x : {now, old, given})
        e.needs_before = e.needs_before || x.code < 0 || x.ident < 0 || x.literal < 0;
}

int16_t code_of(const KeptArgs& e, int8_t src, const LexState& before) {
    if (src >= 0) return e.code[src];
    return src == -1 ? before.tokenval : src == -2 ? before.oldtokenval : before.newtokenval;
}

const char* ident_of(const KeptArgs& e, int8_t src, const LexState& before) {
    if (src >= 0) return e.text[src];
    return src == -1 ? before.ident : src == -2 ? before.old_ident : before.new_ident;
}

const char* literal_of(const KeptArgs& e, int8_t src, const LexState& before) {
    if (src >= 0) return e.text[src];
    return src == -1 ? before.literal : src == -2 ? before.old_literal : before.new_literal;
}

// The reader's tokens as the kept order leaves them, from the reader before.
void set_tokens(const KeptArgs& e, const LexState& before) {
    tokenval = code_of(e, e.now.code, before);
    oldtokenval = code_of(e, e.old.code, before);
    newtokenval = code_of(e, e.given.code, before);
    copy_token_text(ident, ident_of(e, e.now.ident, before));
    copy_token_text(literal, literal_of(e, e.now.literal, before));
    copy_token_text(old_ident, ident_of(e, e.old.ident, before));
    copy_token_text(old_literal, literal_of(e, e.old.literal, before));
    copy_token_text(new_ident, ident_of(e, e.given.ident, before));
    copy_token_text(new_literal, literal_of(e, e.given.literal, before));
    backtrack_flag = 0;
}

bool tokens_are(const KeptArgs& e, const LexState& before) {
    return tokenval == code_of(e, e.now.code, before) &&
           oldtokenval == code_of(e, e.old.code, before) &&
           newtokenval == code_of(e, e.given.code, before) &&
           std::strcmp(ident, ident_of(e, e.now.ident, before)) == 0 &&
           std::strcmp(literal, literal_of(e, e.now.literal, before)) == 0 &&
           std::strcmp(old_ident, ident_of(e, e.old.ident, before)) == 0 &&
           std::strcmp(old_literal, literal_of(e, e.old.literal, before)) == 0 &&
           std::strcmp(new_ident, ident_of(e, e.given.ident, before)) == 0 &&
           std::strcmp(new_literal, literal_of(e, e.given.literal, before)) == 0 &&
           backtrack_flag == 0 && nextch == before.nextch && lex1len == before.lex1len &&
           lex1length == before.lex1length;
}

// Whether the watched reading was a list of the shape, read in the order its operands ask for.
// Tokens: "(", the operands with commas between them, ")", the token after it; or, without the
// parentheses, the operands with commas between them and the token after the last.
bool keep_list(KeptArgs& e, const TokenWatch& w) {
    if (w.spoilt || w.n < 2 || w.n % 2 != 0) return false;
    const int first = w.code[0] == T_LPAREN ? 1 : 0;
    if (first && w.n < 4) return false;
    const int n = first ? (w.n - 2) / 2 : w.n / 2;
    if (n > kMostKeptArgs || (first && w.code[2 * n] != T_RPAREN)) return false;
    for (int k = 0; k < n; ++k) {
        if (!is_operand(w, first + 2 * k)) return false;
        if (k > 0 && w.code[first + 2 * k - 1] != T_COMMA) return false;
    }
    e.first_variable = first && w.logged > 2 && w.log[2] == 'B' && w.code[1] == T_IDENT;
    if (std::string(w.log, size_t(w.logged)) != reading_order(w, first, n, e.first_variable))
        return false;
    e.first = int8_t(first);
    e.n = int8_t(n);
    for (KeptRef& r : e.ref) r = KeptRef{};
    for (int i = 0; i < w.n; ++i) {
        e.code[i] = w.code[i];
        std::memcpy(e.text[i], w.text[i], TokenWatch::kText);
    }
    follow(e, w);
    return true;
}

}  // namespace

// Reads the arguments as always while the watch logs the reading, and keeps the list in `e`
// when it fits.
[[gnu::noinline]] static void collect_and_keep(KeptArgs& e, CallArgs& a, long at, uint32_t epoch) {
    LexState before;
    copy_lexstate(before, lexstate);
    const int32_t read = lexlen;
    const int16_t lines = skipline;
    TokenWatch w;
    w.most = TokenWatch::kRoom;
    w.given_back = true;
    token_watch = &w;
    collect_args(a);
    token_watch = nullptr;
    e.epoch = epoch;
    e.at = at;
    e.ch_in = before.ch;
    e.kept = reader_epoch() == epoch && ip1.loaded() && keep_list(e, w) && tokens_are(e, before);
    if (e.kept) {
        e.after = ip1.position();
        e.read = lexlen - read;
        e.lines = int16_t(skipline - lines);
        e.ch_out = ch;
    }
}

// The arguments of a call whose name is the current token, from what their place kept when it
// can, else read.
static void call_args(CallArgs& a) {
    if (!keep_expressions || nextch != nextch1 || backtrack_flag != 0 || !ip1.loaded() ||
        token_watch != nullptr)
        return collect_args(a);
    const long at = ip1.position();
    KeptArgs& e = kept_arg_lists[size_t(at) & (kArgSlots - 1)];
    const uint32_t epoch = reader_epoch();
    if (e.at != at || e.ch_in != ch || e.epoch != epoch) return collect_and_keep(e, a, at, epoch);
    if (!e.kept ||
        (e.first && e.code[1] == T_IDENT &&
         (kept_var_find(e.text[1], e.ref[0]) != kNoHandle) != e.first_variable))
        return collect_args(a);
    ++kept_arg_lists_run;
    for (int k = 0; k < e.n; ++k) {
        const char* t = e.text[e.first + 2 * k];
        if (e.code[e.first + 2 * k] != T_IDENT) {
            a.add(s2h(t));
            continue;
        }
        // A name: its variable's value (found as var_fnd and get_var_val find it), else itself.
        const int16_t ref = kept_var_find(t, e.ref[k]);
        a.add(ref != kNoHandle ? hstrsave(get_handle(ref)) : s2h(t));
    }
    if (e.needs_before) {
        LexState before;
        copy_lexstate(before, lexstate);
        set_tokens(e, before);
    } else {
        set_tokens(e, lexstate);   // every part from the list's own tokens
    }
    ch = e.ch_out;
    ip1.set_position(e.after);
    lexlen += e.read;
    skipline = int16_t(skipline + e.lines);
}

// The handler's start in the stack file on the path card, background, stack; false if none.
// While a handler that went to another stack goes on, the card's and background's tables
// belong to a file it does not read; the stack script is the home stack's.
bool find_on_path(const char* name, uint32_t* loc) {
    bool current = reading_current_stack();
    int16_t s = current ? cfunsrh(name) : kNoHandle;
    if (s != kNoHandle) {
        *loc = card_scriptloc + uint32_t(s) - 1;
        return true;
    }
    s = current ? bfunsrh(name) : kNoHandle;
    if (s != kNoHandle) {
        *loc = uint32_t(bkgd_scriptloc) + uint32_t(s) - 1;
        return true;
    }
    s = std::strcmp(get_stack_fname(reading_stack()), kHomeStack) == 0 ? funhashsrh(name)
                                                                       : kNoHandle;
    if (s != kNoHandle) {
        *loc = kStackScriptLoc + uint32_t(s) - 1;
        return true;
    }
    return false;
}

}  // namespace

// A handler that calls itself reaches itself again; calls nested deeper than the position
// tables hold find nothing and give the empty text.
int16_t function_com(int flag) {
    char name[kTokenText];   // the name lies in ident, which the arguments overwrite
    copy_token_text(name, ident);
    if (game_command(name)) {
        lex1();
        return s2h("");
    }
    CallArgs args;
    if (flag == 0) call_args(args);
    LexState kept;
    copy_lexstate(kept, lexstate);
    int32_t pos;
    pushfptr(file_loc(&pos));
    uint32_t epoch = heap_epoch;
    funcresult = kNoHandle;
    uint32_t loc = 0;
    bool deep = fslvl >= kMaxCallDepth;
    bool found = !deep && find_on_path(name, &loc);
    if (found) scriptret(loc, kCallWindow, name, args.h, args.n);
    popfptr(&pos);
    seek(pos);
    copy_lexstate(lexstate, kept);
    if (flag == 1) lex1();
    if (!found && !deep) {
        int b = prd_fun_srh(name);
        if (b != -99) funcresult = prdfun[b](args.h, args.n);
    }
    if (epoch == heap_epoch)   // after FREEHEAP the arguments' handles are void
        for (int i = 0; i < args.n; ++i) ffarfree(args.h[i]);
    int16_t r = funcresult == kNoHandle ? s2h("") : funcresult;
    funcresult = kNoHandle;
    return r;
}
