// button.h: the card's and the background's buttons.
#pragma once

#include <cstdint>

constexpr int kMaxButtons = 70;   // entries of each button table

int ButtonAlloc();
// Marks every entry free: of the background's table when flag is non-zero, else the card's.
void buttonfree(int flag);
// Enters the part record `objbuf` (its first 32 bytes, read at loc + butloc of the stack file)
// as entry idx of the background's table (type non-zero) or the card's.
void buttonret(int idx, uint32_t butloc, int size, uint32_t loc, int type, const uint8_t* objbuf);
int chk_box(int num);
void checkerbutton(int num, int checked);
