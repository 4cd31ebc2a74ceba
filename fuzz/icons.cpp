// icons.cpp: fuzz target: an icon file read as start-up reads "iconlib.icn", every icon fetched.
#include "display/font.h"
#include "display/video.h"
#include "fuzz/fuzz_support.h"
#include "host/host.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_open_display();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_put("fuzz.icn", data, size);
    InitIcon("fuzz.icn");
    for (int i = 0; i <= Nicon && i < kIcons; ++i) geticon(icontab[i].id, 0, icnimgbuf);
    geticon(1, 0, icnimgbuf);
    font_close();
    return 0;
}
