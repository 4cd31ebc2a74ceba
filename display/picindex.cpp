// picindex.cpp: the program-wide indexes of the game pictures ("sbmp.idx") and the colour
// icons ("clricons.idx").
#include "display/picindex.h"

#include <cstdio>

#include "host/byteorder.h"
#include "host/host.h"

s1 bmpidx[kMaxBmps];
int Nbmp = 0;
s1 cicnidx[kMaxCicns];
int Ncicn = 0;

namespace {

// sbmp.idx or clricons.idx: count, then entries; returns the count kept.
int read_pic_index(const char* path, s1* table, int cap, const char* overflow) {
    FILE* f = host_fopen(path, "rb");
    if (!f) return 0;
    uint8_t b[8];
    int kept = 0;
    if (std::fread(b, 1, 2, f) == 2) {
        int n = le16(b);
        if (n > cap) {
            host_printf(overflow, 7, n, cap);
            host_delay_ms(4000);
            n = cap;
        }
        while (kept < n && std::fread(b, 1, 8, f) == 8)
            table[kept++] = s1{int32_t(le32(b)), int32_t(le32(b + 4))};
        if (kept < n) host_printf("%s: cut short after %d of %d entries\n", path, kept, n);
    }
    std::fclose(f);
    return kept;
}

long pic_search(const s1* table, int count, int32_t id) {
    for (int i = 0; i < count; ++i)
        if (table[i].id == id) return table[i].loc;
    return -99;
}

}   // namespace

int bmpidxrd() {
    Nbmp = read_pic_index("sbmp.idx", bmpidx, kMaxBmps,
                          "%c SBMP Overflow:  you have %d and have allocated only %d spaces!\n");
    return Nbmp;
}

int cicnsidxrd() {
    Ncicn = read_pic_index("clricons.idx", cicnidx, kMaxCicns,
                           "%c CICONS Overflow:  you have %d and have allocated only %d spaces!\n");
    return Ncicn;
}

long fnd_bmp_loc(int32_t id) { return pic_search(bmpidx, Nbmp, id); }
long fnd_cicn_loc(int32_t id) { return pic_search(cicnidx, Ncicn, id); }
