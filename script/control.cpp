// control.cpp: if-structures (a pre-scan records where the parts begin, kept for the next time
// the structure is met the same way, then the part chosen runs) and repeat loops (the loop
// head's position and token are kept and read again each round).
#include "script/control.h"

#include <algorithm>
#include <cstring>

#include "base/arena.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/kept.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "stack/stackfile.h"

int16_t iflvl = 0;
int32_t thenloc[kMaxCallDepth][kMaxIfDepth];
int32_t elseloc[kMaxCallDepth][kMaxIfDepth];
int32_t jointloc[kMaxCallDepth][kMaxIfDepth];
int16_t ifcode = 0;

// Positions are the text's being read: the stack file's, or a DO statement's memory text.
static int32_t here() { return reader_at(); }

// ---- pre-scan -------------------------------------------------------------------------------

// Reads to the next ELSE, IF, THEN, or an END that is not END REPEAT. After END IF the word IF
// is given back, so that the reading position lies just after END IF.
static int16_t ifnxt() {
    for (;;) {
        int16_t t = lex1();
        if (t == K_ELSE || t == K_IF || t == K_THEN) return ifcode = t;
        if (t == K_END) {
            if (lex1() == K_REPEAT) continue;
            backtrack();
            return ifcode = K_END;
        }
        if (t == T_END && lex_at_end()) return ifcode = T_END;
    }
}

// After END IF: takes the given-back IF; the position then lies after it.
static int32_t after_end_if() {
    lex1();
    return here();
}

static int16_t ifskip();

static int16_t skipif() {
    ++iflvl;
    int16_t r = ifskip();
    --iflvl;
    return r;
}

// An else block up to END IF, nested structures passed whole.
static bool skip_to_end_if(int f, int L) {
    for (;;) {
        int16_t c = ifnxt();
        while (c == K_IF) {
            if (skipif() == -99) return false;
            c = ifcode;
        }
        if (c == K_END) {
            jointloc[f][L] = after_end_if();
            return true;
        }
        if (c == T_END) return false;
    }
}

static int32_t next_line_start() {
    syn_newline(0);
    return here();
}

// IF c, line break, THEN s [line break, ELSE s2].
static int16_t then_next_line(int f, int L) {
    jointloc[f][L] = next_line_start();
    lex1();
    if (tokenval != K_ELSE) return 2;
    elseloc[f][L] = here();
    jointloc[f][L] = next_line_start();
    return 21;
}

// IF c THEN s, with ELSE on that line or the next, or no ELSE.
static int16_t then_statement(int f, int L) {
    skipline = 0;
    int16_t c = ifnxt();
    if (c == K_ELSE && skipline <= 1) {
        elseloc[f][L] = here();
        if (skipline == 0 || chk_newline() == 0) {
            jointloc[f][L] = next_line_start();
            return 11;
        }
        return skip_to_end_if(f, L) ? 31 : -99;
    }
    reader_resume(thenloc[f][L]);
    jointloc[f][L] = next_line_start();
    return 1;
}

// IF c THEN, line break, block, then END IF or an ELSE in one of its shapes.
static int16_t then_block(int f, int L) {
    for (;;) {
        int16_t c = ifnxt();
        while (c == K_IF) {
            if (skipif() == -99) return -99;
            c = ifcode;
        }
        if (c == K_END) {
            jointloc[f][L] = after_end_if();
            return 3;
        }
        if (c == T_END) return -99;
        if (c != K_ELSE) continue;
        elseloc[f][L] = here();
        if (chk_newline()) return skip_to_end_if(f, L) ? 31 : -99;
        lex1();
        if (tokenval == K_IF) {
            if (skipif() == -99) return -99;
            jointloc[f][L] = jointloc[f][L + 1];
            return 4;
        }
        jointloc[f][L] = next_line_start();
        return 4;
    }
}

// The structure whose IF was just read: fills the positions at [fslvl][iflvl], returns its form
// and leaves the next structure word after it in ifcode.
static int16_t ifskip() {
    int f = fslvl, L = iflvl;
    if (f < 0 || f >= kMaxCallDepth || L >= kMaxIfDepth) return -99;
    skipline = 0;
    if (ifnxt() != K_THEN) return -99;
    thenloc[f][L] = here();
    int16_t form;
    if (skipline == 1) form = then_next_line(f, L);
    else if (skipline > 1) return -99;
    else if (chk_newline() == 0) form = then_statement(f, L);
    else form = then_block(f, L);
    if (form == -99) return -99;
    reader_resume(jointloc[f][L]);
    ifnxt();
    return form;
}

// ---- kept pre-scans -------------------------------------------------------------------------

// The pre-scan reads only the text, from the place and with the reader state it begins with,
// and writes the part tables of its call level: an if-structure met again at its place, at the
// same call level and with the reader exactly as it was the time before (a loop's rounds), takes
// what the pre-scan found then (the parts' places, the form, the structure word after it) and
// the reader state it left, without reading the structure again.
namespace {

struct KeptScan {
    bool used = false;
    uint32_t epoch = 0;
    long at = -1, after = 0;
    int16_t level = -1, form = 0, code = 0, lines = 0;
    int32_t read = 0;
    int32_t then_at[kMaxIfDepth] = {}, else_at[kMaxIfDepth] = {}, joint_at[kMaxIfDepth] = {};
    LexState before{}, left{};
};

constexpr int kScanSlots = 64;
KeptScan kept_scans[kScanSlots];

bool same_reader(const LexState& a, const LexState& b) {
    return a.tokenval == b.tokenval && a.oldtokenval == b.oldtokenval &&
           a.newtokenval == b.newtokenval && a.backtrack_flag == b.backtrack_flag && a.ch == b.ch &&
           a.nextch == b.nextch && a.lex1len == b.lex1len && a.lex1length == b.lex1length &&
           std::strcmp(a.ident, b.ident) == 0 && std::strcmp(a.literal, b.literal) == 0 &&
           std::strcmp(a.old_ident, b.old_ident) == 0 &&
           std::strcmp(a.old_literal, b.old_literal) == 0 &&
           std::strcmp(a.new_ident, b.new_ident) == 0 &&
           std::strcmp(a.new_literal, b.new_literal) == 0;
}

void copy_tables(int32_t* to, const int32_t* from) { std::memcpy(to, from, sizeof(int32_t) * kMaxIfDepth); }

}  // namespace

uint64_t kept_scans_run = 0;

// ifskip() at if_proc's start, kept where it can be.
static int16_t prescan() {
    const int f = fslvl;
    if (!keep_expressions || nextch != nextch1 || !ip1.loaded() || token_watch || f < 0 ||
        f >= kMaxCallDepth)
        return ifskip();
    const long at = ip1.position();
    KeptScan& k = kept_scans[size_t(at) & (kScanSlots - 1)];
    const uint32_t epoch = reader_epoch();
    if (k.used && k.at == at && k.epoch == epoch && k.level == f && same_reader(k.before, lexstate)) {
        ++kept_scans_run;
        copy_lexstate(lexstate, k.left);
        ip1.set_position(k.after);
        lexlen += k.read;
        skipline = k.lines;   // the pre-scan counts line ends from 0
        ifcode = k.code;
        copy_tables(thenloc[f], k.then_at);
        copy_tables(elseloc[f], k.else_at);
        copy_tables(jointloc[f], k.joint_at);
        return k.form;
    }
    copy_lexstate(k.before, lexstate);
    const int32_t read = lexlen;
    const int16_t form = ifskip();
    k.used = reader_epoch() == epoch && ip1.loaded() && nextch == nextch1 && iflvl == 0;
    k.epoch = epoch;
    k.at = at;
    k.level = int16_t(f);
    k.form = form;
    k.code = ifcode;
    k.lines = skipline;
    k.read = lexlen - read;
    k.after = ip1.position();
    copy_lexstate(k.left, lexstate);
    copy_tables(k.then_at, thenloc[f]);
    copy_tables(k.else_at, elseloc[f]);
    copy_tables(k.joint_at, jointloc[f]);
    return form;
}

// ---- running an if-structure ----------------------------------------------------------------

static int16_t run_one(int32_t pos) {
    reader_resume(pos);
    lex1();
    return statement();
}

static int16_t run_block(int32_t pos) {
    reader_resume(pos);
    lex1();
    return statements();
}

// A then-part that is a statement on the THEN line, or a block below it.
static int16_t run_then(int32_t pos) {
    skipline = 0;
    reader_resume(pos);
    lex1();
    return skipline > 0 ? statements() : statement();
}

int16_t if_proc() {
    int32_t after_if = here();
    iflvl = 0;
    int16_t form = prescan();
    reader_resume(after_if);
    int16_t c = expression();
    bool cond = is_true(c);
    ffarfree(c);
    if (form == -99) return kGoOn;   // the statement loop meets THEN and ends the handler
    int f = fslvl;
    int32_t th = thenloc[f][0], el = elseloc[f][0], jo = jointloc[f][0];
    int16_t r = kGoOn;
    switch (form) {
    case 1: case 2: if (cond) r = run_one(th); break;
    case 3: if (cond) r = run_block(th); break;
    case 4: r = cond ? run_block(th) : run_one(el); break;
    case 11: case 21: r = cond ? run_one(th) : run_one(el); break;
    case 31: r = cond ? run_then(th) : run_block(el); break;
    default: break;
    }
    reader_resume(jo);
    lex1();
    return r;
}

// ---- repeat loops ---------------------------------------------------------------------------

// Past this loop's own END REPEAT (nested loops passed), from the current token on.
static void rptskip() {
    int depth = 0;
    for (int16_t t = tokenval;; t = lex1()) {
        if (t == K_END) {
            if (lex1() != K_REPEAT) continue;
            if (depth-- == 0) break;
        } else if (t == K_REPEAT) {
            ++depth;
        } else if (t == T_END && lex_at_end()) {
            break;
        }
    }
    lex1();
}

// After EXIT REPEAT: past the next END REPEAT.
static void syn_rpt_end() {
    for (;;) {
        int16_t t = lex1();
        if (t == K_END && lex1() == K_REPEAT) break;
        if (t == T_END && lex_at_end()) break;
    }
    lex1();
}

static void loop_head(int32_t head) {
    backtrack_flag = 0;
    reader_seek(head);
    get_stack_token();
}

static int16_t repeat_while() {
    int32_t head = here();
    push_token();
    int16_t r = kGoOn;
    for (;;) {
        if (script_break()) {
            r = kLeaveHandler;
            break;
        }
        loop_head(head);
        int16_t c = expression();
        bool stop = std::strcmp(hptr(c), "FALSE") == 0;
        ffarfree(c);
        if (stop) {
            rptskip();
            break;
        }
        int16_t b = statements();
        if (b == kLeaveRepeat) {
            syn_rpt_end();
            break;
        }
        if (b == kLeaveHandler) {
            r = kLeaveHandler;
            break;
        }
    }
    pop_token();
    return r;
}

// Rounds first..last; the body begins with the current token. `ref` is the loop variable.
static int16_t counted_loop(int first, int last, int16_t ref) {
    int32_t head = here();
    push_token();
    for (int i = first; i <= last; ++i) {
        if (script_break()) {
            pop_token();
            return kLeaveHandler;
        }
        // Going back to the head touches only the reader, the loop variable only the arena and
        // the variables: the reader is put back once it is known that the round is read.
        if (ref != kNoHandle) {
            ffarfree(get_handle(ref));
            put_handle(ref, mknum(i));
        }
        if (script_break()) {   // the statements' first
            pop_token();
            return kLeaveHandler;
        }
        int16_t b;
        if (kept_loop_put(head)) {
            b = script_break() ? kLeaveHandler : kGoOn;   // the PUT left END in hand
        } else {
            loop_head(head);
            b = statements_checked();
        }
        if (b == kLeaveRepeat) {
            syn_rpt_end();
            pop_token();
            return kGoOn;
        }
        if (b == kLeaveHandler) {
            pop_token();
            return kLeaveHandler;
        }
    }
    lex1();   // REPEAT of END REPEAT
    lex1();
    pop_token();
    return kGoOn;
}

static int16_t repeat_with() {
    lex1();
    int16_t ref = var_srh(ident);
    ffarfree(get_handle(ref));
    int16_t v = ffarmalloc(10);
    hptr(v)[0] = 0;
    put_handle(ref, v);
    if (lex1() != T_EQ) return tokenval;
    int16_t a = expression();
    int16_t b = expression();   // its first read passes TO
    int ia = htoi(a), ib = htoi(b);
    ffarfree(a);
    ffarfree(b);
    return counted_loop(std::min(ia, ib), ib, ref);
}

static int16_t repeat_count() {
    backtrack();
    int16_t h = expression();
    int n = htoi(h);
    ffarfree(h);
    return counted_loop(std::min(1, n), n, kNoHandle);
}

int16_t repeat_proc() {
    lex1();
    if (tokenval == K_WHILE) return repeat_while();
    if (tokenval == K_WITH) return repeat_with();
    return repeat_count();
}
