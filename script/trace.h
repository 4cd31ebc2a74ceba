// trace.h: what the interpreter says about a handler that stops early: in debug mode or with
// --trace-scripts, one line on stderr naming the stack, the object, the handler, the line of
// its script and the token where it stopped. It changes nothing the handler does.
#pragma once

#include <cstdint>
#include <string>

extern int trace_scripts;   // 1: say where handlers stop (set by --trace-scripts)
// Whether the lines are written (tracing on, or debug mode).
bool tracing();

// The handlers running now, innermost last: scriptret says where each one begins.
void trace_handler_begin(const char* name, uint32_t loc);
void trace_handler_end();

// A statement ended the handler for the reason given; the current token is where reading
// stopped. Writes the line when tracing is on (or in debug mode).
void trace_stop(const char* why);

// The line itself, for the current reader and the innermost handler (empty outside one).
std::string trace_stop_line(const char* why);
