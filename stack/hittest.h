// hittest.h: hit testing: which button or field of the card lies under a point, front to
// back over the card's parts and then the background's, and the target it leaves behind.
#pragma once

#include <cstdint>

struct but1;
struct fld1;

extern int targettype;  // 4 card button, 5 card field, 6 background button, 7 background field
extern int targetnum;   // index in its layer's button or field table
extern int targetlux, targetluy, targetrlx, targetrly;
extern int clicklocx, clicklocy;  // the point of the last hit test, hit or not

// 1 when an object was hit: scriptloc and len then locate its script for scriptret and the
// target globals describe it. -99 when nothing was hit or a press scrolled a field.
int objectcapture(int code, int x, int y, uint32_t* scriptloc, uint32_t* len);
void put_btn_target(const but1* button, int num, int type);

// A visible part of the card and its rectangle in card coordinates.
struct PartPlace {
    int type;   // 4 card button, 5 card field, 6 background button, 7 background field
    int num;    // index in its layer's table
    int lux, luy, rlx, rly;
};
// The visible buttons and fields in the order they were read, the background's first, then the
// card's (back to front): the order of the keyboard's focus. Returns how many were written.
int visible_parts(PartPlace* out, int capacity);
void put_fld_target(const fld1* field, int num, int type);
