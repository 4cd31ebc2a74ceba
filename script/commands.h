// commands.h: the statements on containers and messages that the dispatcher calls by their
// command word (navigate.h and datacmds.h hold the others). Each is called with its word as the
// current token and leaves the current token on the first token after it.
#pragma once

#include <cstdint>

// Data statements on containers.
int16_t put_com();
// PUT's part after its expression, whose value `text` is, the current token the word after it.
int16_t put_value(int16_t text);
// Puts text INTO, AFTER or BEFORE (`how`) the container `ref` that container() gave.
void put_store(int16_t how, int16_t ref, int16_t text);
int16_t get_com();
int16_t add_com();
int16_t delete_com();
int16_t return_com();
int16_t type_com();

// Messages and the card stack.
int16_t send_proc();
int16_t do_proc();
// Runs `text` as DO runs a text, from a handler of the current card (the message box).
void do_message(const char* text);
int16_t push_com();
int16_t pop_com();
