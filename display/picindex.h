// picindex.h: the program-wide indexes of the game pictures ("sbmp.idx", pictures in "sbmp")
// and the colour icons ("clricons.idx", icons in "clricons"), read once at start.
#pragma once

#include <cstdint>

constexpr int kMaxBmps = 266;
constexpr int kMaxCicns = 200;

// An entry of the picture and colour-icon indexes.
struct s1 {
    int32_t id;
    int32_t loc;
};

extern s1 bmpidx[kMaxBmps];
extern int Nbmp;
extern s1 cicnidx[kMaxCicns];
extern int Ncicn;

int bmpidxrd();
int cicnsidxrd();
// The offset of picture or icon `id` in its file, or -99.
long fnd_bmp_loc(int32_t id);
long fnd_cicn_loc(int32_t id);
