// navigate.cpp: GO in all its forms, the switch to another stack and back, OPENCARD, CLOSECARD,
// HELP, the screen lock, WAIT, PLAY, and the time texts.
#include "script/navigate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/arena.h"
#include "display/effects.h"
#include "display/video.h"
#include "events/queue.h"
#include "host/host.h"
#include "script/chunks.h"
#include "script/commands.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/lexer.h"
#include "script/objref.h"
#include "script/store.h"
#include "script/variables.h"
#include "sound/sound.h"
#include "stack/card.h"
#include "stack/paint.h"
#include "stack/stackfile.h"
#include "stack/stacktab.h"

int16_t stackreturnflag = 0;
char sstime[20] = "00:00:00";

constexpr int kOpenCardWindow = 2000;
constexpr uint32_t kUnlockCardA = 5426, kUnlockCardB = 3991;   // their stacks open unlocked

namespace {

int depth = 0;                    // handlers running, nested
int handler_stack = -1;           // the stack whose file the outermost handler reads

}  // namespace

// ---- which file is read ---------------------------------------------------------------------

void handler_started() {
    if (depth++ == 0) handler_stack = currentstack;
}

void handler_ended() {
    if (depth > 0 && --depth > 0) return;
    if (stack_records) {
        if (ip1) std::fclose(ip1);
        ip1 = stack_records;
        stack_records = nullptr;
    }
    stackreturnflag = 0;
}

int reading_stack() { return stack_records ? handler_stack : currentstack; }
bool reading_current_stack() { return stack_records == nullptr; }

ReadingCurrentStack::ReadingCurrentStack() {
    if (!stack_records) return;
    ip1.keep_position();
    own_ = ip1;
    ip1 = stack_records;
    stack_records = nullptr;
}

ReadingCurrentStack::~ReadingCurrentStack() {
    if (!own_) return;
    if (stack_records) {
        // A GO on the way went to another stack and left the reader on a second handle of the
        // handler's own file, with the current stack's file set aside: that handle goes.
        if (ip1) std::fclose(ip1);
        ip1 = own_;
    } else if (currentstack == handler_stack) {
        // A GO on the way came back to the handler's own stack: its file, now current, serves
        // both, and the reading position is put back on it.
        std::fclose(own_);
        stackreturnflag = 0;
    } else {
        ip1.keep_position();
        stack_records = ip1;
        ip1 = own_;
    }
}

// ---- cards ----------------------------------------------------------------------------------

// OPENCARD handlers that go to a card open it in turn; a chain that comes back on itself
// stops at this depth instead of running the program out of stack.
constexpr int kMaxOpenDepth = kMaxCallDepth;

void DoOpenCard() {
    static int opening = 0;
    if (opening >= kMaxOpenDepth) return;
    ++opening;
    {
        KeepReader kept;
        uint32_t loc = 0;
        int16_t s = cfunsrh("OPENCARD");
        if (s != kNoHandle) {
            loc = card_scriptloc + uint32_t(s) - 1;
        } else if ((s = bfunsrh("OPENCARD")) != kNoHandle) {
            loc = uint32_t(bkgd_scriptloc) + uint32_t(s) - 1;
        }
        if (s != kNoHandle) {
            int16_t args[kMaxArgs];
            for (int16_t& a : args) a = kNoHandle;
            scriptret(loc, kOpenCardWindow, "OPENCARD", args, kMaxArgs);
        }
    }
    --opening;
}

// Paints the working card as it now stands and opens it.
static void open_working_card() {
    currentcardid = wrkcard.cardid;
    paintcard(1);
    DoOpenCard();
}

bool go_to_card(uint32_t id) {
    if (id == 0 || get_cardnum(id) == -99) return false;
    KeepReader kept;
    ReadingCurrentStack current;
    cardidret(&wrkcard, id);
    open_working_card();
    return true;
}

namespace {

int stack_by_name(const std::string& name) {
    char want[kTokenText], got[kStackNameSize];
    upper_name(want, name.c_str(), sizeof want);
    for (int i = 0; i < nstack; ++i) {
        upper_name(got, get_stack_name(i), sizeof got);
        if (std::strcmp(want, got) == 0) return i;
    }
    return kNoStack;
}

// The card the last reference named, looked up again in the stack now current.
uint32_t card_in_new_stack() {
    switch (cardrefkind) {
    case CARDREF_NAME: return namecardsrh(gcardname);
    case CARDREF_ID: return cardid;
    case CARDREF_NUMBER:
        return cardrefnum >= 0 && cardrefnum < Ncard ? get_cardid(int(cardrefnum)) : 0;
    default: return 0;
    }
}

// Makes stack idx current and shows the named card (the stack's first when it has none of that
// name). A running handler goes on reading its own stack's file until it ends.
void switch_stack(int idx, bool open) {
    if (stack_records) {   // the current stack's file is the one to close
        if (ip1) std::fclose(ip1);
        ip1 = stack_records;
        stack_records = nullptr;
    }
    setcurrentstack(idx);
    currentcard = 0;
    stackret();
    uint32_t id = card_in_new_stack();
    cardid = id;
    if (id == kUnlockCardA || id == kUnlockCardB) screenlock = 0;
    if (id != 0 && get_cardnum(id) != -99) cardidret(&wrkcard, id);
    currentcardid = wrkcard.cardid;
    paintcard(1);
    if (open) DoOpenCard();
    stackreturnflag = 0;
    if (depth == 0 || currentstack == handler_stack) return;
    FILE* own = stkfileopen(get_stack_fname(handler_stack));
    if (!own) return;
    ip1.keep_position();
    stack_records = ip1;
    ip1 = own;
    stackreturnflag = 1;
}

std::string stack_name_operand() {
    if (tokenval == T_QUOTED) return literal;
    std::string w = ident;
    return var_fnd(w.c_str()) ? htext(get_var_val(w.c_str())) : w;
}

int16_t go_card_ref() {
    descriptor(OBJ_CARD);
    lex1();
    if (tokenval != K_OF && tokenval != K_STACK && tokenval != T_QUOTED) {
        go_to_card(cardid);
        return kGoOn;
    }
    if (tokenval == K_OF) lex1();
    if (tokenval == K_STACK) lex1();
    int idx = stack_by_name(stack_name_operand());
    if (idx == kNoStack) {   // no stack of that name: nothing changes
        lex1();
        return kGoOn;
    }
    {
        KeepReader kept;
        if (idx != currentstack) switch_stack(idx, true);
        else go_to_card(cardid);
    }
    lex1();
    return kGoOn;
}

int16_t go_step(bool forward) {
    {
        KeepReader kept;
        ReadingCurrentStack current;
        bool moved = forward ? currentcard + 1 < Ncard : currentcard > 0;
        if (moved) {
            if (forward) NxtCardExecute();
            else PrevCardExecute();
            open_working_card();
        }
    }
    syn_newline(0);
    lex1();
    return kGoOn;
}

// GO with the destination held in a variable: its text is read as the rest of a GO statement.
int16_t go_text(const std::string& text) {
    {
        KeepReader kept;
        size_t n = text.size() < size_t(kStrbufSize - 1) ? text.size() : size_t(kStrbufSize - 1);
        std::memcpy(strbuf, text.data(), n);
        strbuf[n] = 0;
        set_scanner(nextch2);
        lex1init();
        backtrack_flag = 0;
        nextch();
        int16_t keep = evaluate;
        evaluate = 3;
        go_com();
        evaluate = keep;
    }
    lex1();
    return kGoOn;
}

int16_t go_word() {
    std::string w = ident;
    if (w == "BACK") {
        go_to_card(oldcardid);
        lex1();
        return kGoOn;
    }
    if (w == "PREV" || w == "PREVIOUS") return go_step(false);
    if (evaluate == 3) {   // a bare word in a variable's text: the card of that name
        backtrack();
        descriptor(OBJ_CARD);
        go_to_card(cardid);
        lex1();
        return kGoOn;
    }
    return go_text(tokenval == K_IT ? htext(get_handle(Gvar_srh("IT"))) : htext(get_var_val(w.c_str())));
}

}  // namespace

void select_stack_card(int idx, const char* name) {
    cardrefkind = CARDREF_NAME;
    upper_name(gcardname, name, sizeof gcardname);
    switch_stack(idx, false);
}

int16_t go_com() {
    lex1();
    if (tokenval == K_TO) lex1();
    switch (tokenval) {
    case K_CARD: return go_card_ref();
    case K_NEXT: return go_step(true);
    case K_BACKGROUND: return kGoOn;   // met again as a statement: the handler ends
    case T_IDENT: case K_IT: return go_word();
    default: break;
    }
    if (chk_ordinal(tokenval)) {
        backtrack();
        int16_t type = 0, number = 0;
        parse_object(&type, &number);   // the ordinal and CARD
        {
            KeepReader kept;
            go_to_card(cardid);
        }
        lex1();
        return kGoOn;
    }
    lex1();
    lex1();
    return kGoOn;
}

int16_t closeCard() {
    {
        KeepReader kept;
        ReadingCurrentStack current;
        cardidret(&wrkcard, wrkcard.cardid);
        paintcard(0);
    }
    lex1();
    return kGoOn;
}

int16_t help_com() {
    {
        KeepReader kept;
        ReadingCurrentStack current;
        uint32_t id = namecardsrh("HELP");
        if (id != 0 && get_cardnum(id) != -99) {
            cardidret(&wrkcard, id);
            currentcardid = id;
            paintcard(1);
        }
    }
    lex1();
    return kGoOn;
}

// ---- the screen -----------------------------------------------------------------------------

void lock_screen() { screenlock = 1; }

void unlock_screen() {
    screenlock = 0;
    KeepReader kept;
    showcard(1);
    restoreColor();
    memblt1(0, kCardHeight);
    store_mem();
}

// ---- waits and sounds -----------------------------------------------------------------------

constexpr int kTicksPerTenSeconds = 182;
constexpr unsigned kTickMs = 55;

// An event queued behind the one being handled (which a flush leaves as a no-op).
bool input_waits() {
    int n = full ? kQueueSize : (q_tail - q_head + kQueueSize) % kQueueSize;
    return n > 1;
}

int16_t wait_com() {
    int16_t h = expression();
    long n = htoi(h);
    ffarfree(h);
    if (tokenval == K_SECONDS || tokenval == K_SECOND) {
        n = n * kTicksPerTenSeconds / 10;
        lex1();
    } else if (tokenval == K_TICKS) {
        lex1();
    }
    flush_queue();
    uint32_t start = host_bios_ticks();
    while (n > 0 && !script_break() && host_bios_ticks() - start < uint32_t(n) && !input_waits())
        host_delay_ms(kTickMs);
    flush_queue();
    return kGoOn;
}

int16_t play_com() {
    lex1();
    std::string name;
    if (tokenval == T_QUOTED) name = literal;
    else if (tokenval == T_IDENT) name = stack_name_operand();
    if (!name.empty()) play_voice(0, name.c_str());
    syn_newline(0);
    lex1();
    return kGoOn;
}

int16_t beep_com() {
    host_printf("%c", 7);
    lex1();
    return kGoOn;
}

// ---- time texts -----------------------------------------------------------------------------

void strip_time(const char* text) {
    size_t n = std::strlen(text);
    std::snprintf(sstime, sizeof sstime, "%.8s", n > 11 ? text + 11 : "00:00:00");
}

void current_time() {
    time_t now = host_time();
    struct tm local {};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%a %b %d %H:%M:%S %Y", &local);
    strip_time(date);
}

int16_t time_convert(const char* text) {
    char buf[kTokenText];
    std::snprintf(buf, sizeof buf, "%s", text);
    for (int i = 0; i < 9 && buf[i]; ++i)
        if (buf[i] == ':') buf[i] = ' ';
    long h = 0, m = 0, s = 0;
    std::sscanf(buf, "%ld %ld %ld", &h, &m, &s);
    return mknum(h * 3600 + m * 60 + s);
}
