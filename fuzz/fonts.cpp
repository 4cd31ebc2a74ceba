// fonts.cpp: fuzz target: a font file read as start-up reads "sysfont.fnt", each of its fonts
// loaded and text and field text drawn in it.
#include <string>

#include "display/font.h"
#include "display/text.h"
#include "display/video.h"
#include "fuzz/fuzz_support.h"
#include "host/host.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_open_display();
    bufcharimgalloc();
    fontalloc();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_put("fuzz.fnt", data, size);
    InitFont("fuzz.fnt");
    for (int i = 0; i < Nfont; ++i) {
        SetFont(fonttab[i].id, i % 4);
        SetLineHeight(12);
        SetActiveRect(0, 0, 300, 120);
        int x = 3, y = 5;
        DrawText(x, y, "Wrapped text with \x8E and more words to go", dspbuf, 4);
        std::string t = "field\rtext\x80\x03Zok";
        DrawfldText(reinterpret_cast<uint8_t*>(t.data()), x, y, 0, int(t.size()), 1, 1, dspbuf, 4);
        GetStringWidth("Width of this");
    }
    font_close();
    return 0;
}
