// datacmds.h: the statements on the card's objects: SET, SHOW, HIDE, CONVERT, DRAG and SELECT.
// Each is called with its word as the current token and leaves the current token on the first
// token after it.
#pragma once

#include <cstdint>

int16_t set_com();
int16_t show_com();
int16_t hide_com();
int16_t convert_com();
int16_t drag_com();
void select_com();
