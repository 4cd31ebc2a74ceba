// field.h: the card's and the background's fields.
#pragma once

#include <cstdint>

constexpr int kMaxFields = 50;   // entries of each field table

int FieldAlloc();
// Marks every entry free: of the background's table when flag is non-zero, else the card's.
void fieldfree(int flag);
// Enters the part record `objbuf` as entry idx of the background's table (type non-zero) or
// the card's; the arguments as for buttonret.
void fieldret(int idx, uint32_t butloc, int size, uint32_t loc, int type, const uint8_t* objbuf);
// Reads the card's part contents: fldsize bytes at stack-file position bfstart (at most the
// 13900 bytes of flddataptr), nfld entries.
void fielddataread(int fldsize, uint32_t bfstart, int size, int nfld);
