// hittest.h: hit testing: which button or field of the card a point falls on.
#pragma once

#include <cstdint>

extern int targettype;   // kind of the last target: 4 card button, 5 card field, 6, 7 background ones
extern int targetnum;

// Returns -99 when nothing was hit (or a field scrolled); else the target's number.
int objectcapture(int code, int x, int y, uint32_t* scriptloc, uint32_t* len);
