// commands.h: the statements the dispatcher calls by their command word. Each is called with
// its word as the current token and leaves the current token on the first token after it.
#pragma once

#include <cstdint>

// Data statements on containers.
int16_t put_com();
int16_t get_com();
int16_t add_com();
int16_t delete_com();
int16_t return_com();
int16_t type_com();

// Navigation, messages and the screen.
int16_t go_com();
int16_t send_proc();
int16_t do_proc();
int16_t closeCard();
int16_t help_com();
int16_t push_com();
int16_t pop_com();
int16_t wait_com();
int16_t play_com();
int16_t beep_com();
void lock_screen();
void unlock_screen();

// Objects on the card.
int16_t set_com();
int16_t show_com();
int16_t hide_com();
int16_t convert_com();
int16_t drag_com();
void select_com();
