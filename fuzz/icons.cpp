// icons.cpp: fuzz target: an icon file read as start-up reads "iconlib.icn", the first and the
// last icons of its table fetched (every icon is fetched alike; a damaged one prints a message,
// and a message a fetch would be most of the target's time).
#include "display/font.h"
#include "display/video.h"
#include "fuzz/fuzz_support.h"
#include "host/host.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_files({});
    fuzz_open_display();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_put("fuzz.icn", data, size);
    InitIcon("fuzz.icn");
    constexpr int kEnds = 8;
    for (int i = 0; i <= Nicon && i < kIcons; ++i) {
        if (i == kEnds && Nicon - kEnds > i) i = Nicon - kEnds;
        geticon(icontab[i].id, 0, icnimgbuf);
    }
    geticon(1, 0, icnimgbuf);
    font_close();
    return 0;
}
