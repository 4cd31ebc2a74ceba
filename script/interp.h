// interp.h: running handlers: the message path, statements and the call stack.
#pragma once

#include <cstdint>

#include "script/store.h"

// Statement results.
constexpr int16_t kGoOn = 0;
constexpr int16_t kLeaveHandler = 117;
constexpr int16_t kLeaveRepeat = 888;
constexpr int16_t kUnknownStatement = -99;

constexpr int kMaxCallDepth = 10;   // fslvl rows 0 to 9
constexpr int kMaxIfDepth = 10;
constexpr int kMaxArgs = 20;
constexpr int kCallWindow = 3000;   // search window of a message call's handler

extern int16_t fslvl;
extern int32_t fstack[kMaxCallDepth];
extern int16_t fstakptr;
extern int16_t funcresult;

// Finds the handler for `eventkey` within the first `length` characters of the script at
// `scriptloc` in the stack file and runs it with the argument handles given (-99 for none).
int scriptret(uint32_t scriptloc, uint32_t length, const char* eventkey,
              const int16_t* param = nullptr, int Nprm = 0);
int16_t statements();
// statements() after its first check for a break (script_break) has been made.
int16_t statements_checked();
int16_t statement();
int accept(int16_t code);
int16_t function_com(int flag);
void pushfptr(int32_t pos);
void popfptr(int32_t* pos);

// Takes input now and then; true when Ctrl-Break or closing the window asks the handler to end.
bool script_break();

// Seeks to a saved position p (after its lookahead character) and reads the lookahead again.
void resume_at(int32_t pos);
