// expr.h: the expression evaluator. Every value is a new arena handle that the caller owns.
#pragma once

#include <cstdint>
#include <string>

int16_t expression();
int16_t log_expression();
int16_t rel_expression();
int16_t t_expression();
int16_t s_expression();
int16_t term();
int16_t factor();
int16_t value();
// The value of `a op b` for an operator of any level (kIsIn for IS IN), releasing a and b.
constexpr int16_t kIsIn = -1;
int16_t binary_value(int16_t op, int16_t a, int16_t b);
// binary_value when b's number (what htoi(b) gives) is known: arithmetic takes it rather than
// reading b's text again; the other operators are binary_value's.
int16_t binary_value_known(int16_t op, int16_t a, int16_t b, int16_t b_number);

int chk_log_opr();
int chk_rel_opr();
int chk_conca_opr();
int chk_add_opr();
int chk_minus_opr();
int chk_mult_opr();
int chk_of_opr();
// Whether the token code is an operator of any level (AND to MOD).
bool is_operator_code(int16_t code);

int tst_number(const char* text);
int chk_num(int16_t h);
int strIN(const char* needle, const char* hay);
int strcap(char* dst, const char* text);
int strup(char* text);

// A new handle holding the text / the decimal form of n.
int16_t mktext(const std::string& text);
int16_t mknum(long n);
// The text of a handle as a string (safe to keep across allocations).
std::string htext(int16_t h);
// Exactly "TRUE".
bool is_true(int16_t h);
