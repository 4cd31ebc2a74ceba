// kept.h: expressions and PUT statements kept by their place in the stack file: an expression
// of one operand, or of two operands and an operator, read from the file once and evaluated
// again from what was read, the reader then left exactly where and as reading it again would
// leave it.
#pragma once

#include <cstdint>

// Off, every expression is read from its text each time (the tests compare both ways).
extern bool keep_expressions;
// Counts the expressions (PUT's among them) evaluated from what a place kept, the
// if-structures' pre-scans taken from what was kept (control.cpp), and the loop rounds run
// by kept_loop_put.
extern uint64_t kept_runs, kept_scans_run, kept_rounds;
// Counts the handler starts (the search for the handler, its parameter names and the first word
// of its body) taken from what their place kept (interp.cpp); kept only while tracing is off.
extern uint64_t kept_starts_run;
// Counts the argument lists of calls taken from what their place kept (interp.cpp).
extern uint64_t kept_arg_lists_run;
// Counts the rests of PUT statements (INTO, AFTER or BEFORE, a variable and the token after it)
// taken from what their place kept, their expressions not kept.
extern uint64_t kept_tails_run;

// Reads and evaluates the expression that begins after the current token, as expression()
// does; the reader reads the stack file, with no token given back.
int16_t kept_expression();

// The PUT statement whose word PUT is the current token, kept when it can be, else put_com.
int16_t put_statement();

// A counted loop's round, from its loop variable set and the statements' first check for a
// break made: when the loop's body begins with a PUT statement kept at the loop's head and END
// follows it, runs the PUT from what was kept, leaving the reader as going back to the head
// and reading the PUT would leave it (of the head's texts, only those the PUT does not set are
// put back), and returns true. Otherwise false, with nothing done: the round is read.
bool kept_loop_put(long head);
