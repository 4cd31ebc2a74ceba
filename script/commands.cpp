// commands.cpp: the statements on variables and containers (PUT, GET, ADD, DELETE, RETURN,
// TYPE), SEND and DO, PUSH and POP.
#include "script/commands.h"

#include <cstring>
#include <string>

#include "base/arena.h"
#include "events/queue.h"
#include "host/host.h"
#include "script/builtins.h"
#include "script/chunks.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/lexer.h"
#include "script/navigate.h"
#include "script/objref.h"
#include "script/variables.h"
#include "stack/button.h"

// ---- containers -----------------------------------------------------------------------------

static int16_t put_into(int16_t ref, int16_t text) {
    int16_t old = get_handle(ref);
    int16_t r;
    if (lineflag) r = insert_line(old, lineno, text);
    else if (itemflag) r = insert_item(old, itemno, text);
    else if (charflag) r = insert_char(old, charno, text);
    else {
        ffarfree(old);
        return text;
    }
    ffarfree(text);
    return r;
}

void put_store(int16_t how, int16_t ref, int16_t text) {
    if (ref == kNoHandle) {
        ffarfree(text);
        return;
    }
    int16_t old = get_handle(ref);
    bool field = field_was_container();
    if (how == K_INTO) {
        put_handle(ref, put_into(ref, text));
    } else {
        put_handle(ref, how == K_AFTER ? hjoin_free(old, 0, text) : hjoin_free(text, 0, old));
    }
    if (field) show_field_text(get_handle(ref));
}

int16_t put_value(int16_t text) {
    lineflag = charflag = itemflag = 0;
    int16_t how = tokenval;
    if (how != K_AFTER && how != K_BEFORE && how != K_INTO) {
        ffarfree(text);
        return kGoOn;
    }
    put_store(how, container(), text);
    lex1();
    return kGoOn;
}

int16_t put_com() { return put_value(expression()); }

int16_t get_com() {
    int16_t v = expression();
    int16_t it = Gvar_srh("IT");
    if (it != kNoHandle) {
        ffarfree(get_handle(it));
        put_handle(it, hstrsave(v));
    }
    ffarfree(v);
    return kGoOn;
}

int16_t add_com() {
    int16_t v = expression();   // TO ends it
    int16_t ref = container();
    if (ref != kNoHandle) {
        int16_t old = get_handle(ref);
        int16_t sum = int16_t(htoi(old) + htoi(v));
        ffarfree(old);
        int16_t h = ffarmalloc(10);
        std::snprintf(hptr(h), 10, "%d", sum);
        put_handle(ref, h);
    }
    ffarfree(v);
    lex1();
    return kGoOn;
}

// DELETE chunk OF container [OF container...]: the last container counts.
int16_t delete_com() {
    delete_flag = 1;
    lex1();
    ffarfree(parse_chunk(0));
    lex1();
    int16_t ref = kNoHandle;
    while (tokenval == K_OF) {
        ref = container();
        lex1();
    }
    if (ref != kNoHandle) put_handle(ref, delete_chunk(get_handle(ref)));
    delete_flag = 0;
    return kGoOn;
}

int16_t return_com() {
    ffarfree(funcresult);
    funcresult = expression();
    return kLeaveHandler;
}

int16_t type_com() {
    ffarfree(expression());
    return kGoOn;
}

// ---- messages -------------------------------------------------------------------------------

// Runs the message named in ident through the whole path, without arguments.
static void send_message() {
    ++fslvl;
    ffarfree(function_com(1));
    free_local_var();
    --fslvl;
}

// SEND MOUSEUP: the MOUSEUP handler of the card button QUIZ, as if it had been clicked.
static int16_t send_mouseup() {
    syn_newline(1);
    for (int i = 0; i < 3; ++i) lex1();
    int32_t pos;
    file_loc(&pos);
    int n = buttonsrh(kCardButtons, "QUIZ");
    if (n >= 0) {
        LexState kept;
        copy_lexstate(kept, lexstate);
        ++fslvl;
        {
            ReadingCurrentStack current;
            scriptret(Cbutton[n].scriptloc, Cbutton[n].length, "MOUSEUP");
        }
        free_local_var();
        --fslvl;
        copy_lexstate(lexstate, kept);
    }
    seek(pos);
    lex1();
    return kGoOn;
}

int16_t send_proc() {
    lex1();
    if (tokenval == K_MOUSEUP) return send_mouseup();
    if (tokenval != T_QUOTED && tokenval != T_IDENT) return kGoOn;
    if (tokenval == T_QUOTED) {
        char name[kTokenText];
        strcap(name, literal);
        put_ident(name);
    }
    // A destination (TO CARD ...) is not used. The name may end the line, so the rest of this
    // line is passed from the character under the reader on.
    syn_newline(0);
    int32_t pos;
    file_loc(&pos);
    send_message();
    resume_at(pos);
    lex1();
    return kGoOn;
}

// Runs text as a statement from the memory text (which holds 199 characters of it), then hands
// the lexer back to the character source it had.
static void run_statement_text(const char* text) {
    size_t n = strnlen(text, kStrbufSize - 1);
    std::memcpy(strbuf, text, n);
    strbuf[n] = 0;
    int (*source)() = nextch;
    set_scanner(nextch2);
    lex1init();
    nextch();
    lex1();
    evaluate = 2;
    statement();
    evaluate = 0;
    set_scanner(source);
}

int16_t do_proc() {
    lex1();
    int32_t pos;
    file_loc(&pos);
    if (tokenval == T_IDENT) {
        std::string name = htext(get_var_val(std::string(ident).c_str()));
        char up[kTokenText];
        std::snprintf(up, sizeof up, "%s", name.c_str());
        strup(up);
        put_ident(up);
        send_message();
    } else if (tokenval == T_QUOTED) {
        run_statement_text(literal);
    } else {
        return tokenval;
    }
    resume_at(pos);
    lex1();
    return kGoOn;
}

void do_message(const char* text) {
    handler_started();
    {
        KeepReader kept;
        run_statement_text(text);
    }
    handler_ended();
}

int16_t push_com() {
    if (lex1() == K_CARD) lex1();
    return kGoOn;
}
int16_t pop_com() { return push_com(); }
