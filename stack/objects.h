// objects.h: the card and background index tables and the picture positions of the current
// stack.
#pragma once

#include <cstdint>

constexpr int kMaxCards = 212;
constexpr int kMaxBkgds = 22;
constexpr int32_t kNoPictureLoc = -99;
constexpr int kCardLocBytes = kMaxCards * 4;   // F.cgx: 848
constexpr int kBkgdLocBytes = kMaxBkgds * 4;   // F.bgx: 88

// Where a card or background record lies in the stack file (12 bytes in the index files).
struct objtab1 {
    uint32_t id;
    uint32_t loc;
    int16_t bmpflag;
    int16_t size;
};

extern objtab1* cardobjtab;
extern uint32_t* Nsortcard;
extern objtab1* bkgdobjtab;
extern uint32_t* Nsortbkgd;
extern int32_t* cardloc;     // picture offsets in F.grp, by cardobjtab entry; -99 none
extern int32_t* bkgdloc;
extern long stkflength;      // length in bytes of the current stack file

void objinit();
int objectalloc();
// Fills the per-stack tables of the stack with file name F and opens F.stk as `ip1`.
void objrd(const char* fname);
int objsrh(const objtab1* table, uint32_t id, int count);
