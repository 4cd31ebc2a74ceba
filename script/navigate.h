// navigate.h: going between cards and stacks, OPENCARD, the screen lock, waits, sounds and the
// time texts; and which stack file a running handler reads.
#pragma once

#include <cstdint>
#include <cstdio>

extern int16_t stackreturnflag;   // 1 while a handler that went to another stack reads its own file
extern char sstime[20];           // the current time as HH:MM:SS

// Runs the card's OPENCARD handler, or the background's; the reading position is kept.
void DoOpenCard();
// Reads card `id` into the working card, paints it and sends OPENCARD; false when the stack has
// no such card (nothing changes then). The reading position is kept.
bool go_to_card(uint32_t id);

// Makes stack idx current and paints its card of that name (no OPENCARD).
void select_stack_card(int idx, const char* name);

// Handlers started and ended (scriptret): when the outermost one ends, the current stack's file
// is read again.
void handler_started();
void handler_ended();
// The stack whose file the interpreter reads now: the current stack's, or while a handler that
// went to another stack runs, its own.
int reading_stack();
bool reading_current_stack();

// While it lives, the reader reads the current stack's file even when a running handler went
// there from another stack: a card opened there, its OPENCARD handler and its buttons' handlers
// are the current stack's. Made after the reader's position is kept, and gone before it is put
// back; the handler's own file is read again afterwards.
class ReadingCurrentStack {
public:
    ReadingCurrentStack();
    ~ReadingCurrentStack();
    ReadingCurrentStack(const ReadingCurrentStack&) = delete;
    ReadingCurrentStack& operator=(const ReadingCurrentStack&) = delete;

private:
    FILE* own_ = nullptr;   // the handler's own file, set aside
};

// Statements (called with their word as the current token; they leave it on the first token
// after them).
int16_t go_com();
int16_t closeCard();
int16_t help_com();
int16_t wait_com();
int16_t play_com();
int16_t beep_com();
void lock_screen();
void unlock_screen();

// "H:M:S" as a new text holding the number of seconds.
int16_t time_convert(const char* text);
// Characters 11 to 18 of a date text (HH:MM:SS) into sstime.
void strip_time(const char* text);
// The present time into sstime.
void current_time();
