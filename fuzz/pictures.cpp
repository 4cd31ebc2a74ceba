// pictures.cpp: fuzz target: a card or background picture (PCX of 4 planes or 1, or the packed
// form) decoded into the display planes, and the same bytes as a colour icon.
#include <cstdio>

#include "display/pcx.h"
#include "display/video.h"
#include "fuzz/fuzz_support.h"
#include "host/host.h"
#include "display/picindex.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_open_display();
    lpcxbufalloc();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    pcxtodisplay_at(f, 0, dspbuf);
    std::fclose(f);
    cicnf = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    Ncicn = 1;
    cicnidx[0] = s1{1, 0};
    pcxtodisplay3(1, icnimgbuf);
    std::fclose(cicnf);
    cicnf = nullptr;
    Ncicn = 0;
    iconsCached = 0;
    return 0;
}
