// fonts.cpp: fuzz target: a font file read as start-up reads "sysfont.fnt", each of its fonts
// loaded, and text and field text drawn in its first font (every font is drawn alike; drawing
// in each was most of the target's time).
#include <string>

#include "display/font.h"
#include "display/text.h"
#include "display/video.h"
#include "fuzz/fuzz_support.h"
#include "host/host.h"

namespace {

void draw_in(int i, int style) {
    SetFont(fonttab[i].id, style);
    SetLineHeight(12);
    SetActiveRect(0, 0, 300, 120);
    int x = 3, y = 5;
    // Short texts: every glyph's bytes are read by the font's loading; drawing a few reaches
    // the drawing code's cases (wrapping, the high characters, a style).
    DrawText(x, y, "Wg \x8E wrap", dspbuf, 4);
    std::string t = "f\rt\x80\x03Zo";
    DrawfldText(reinterpret_cast<uint8_t*>(t.data()), x, y, 0, int(t.size()), 1, 1, dspbuf, 4);
    GetStringWidth("Width of this");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_files({});
    fuzz_open_display();
    bufcharimgalloc();
    fontalloc();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_put("fuzz.fnt", data, size);
    InitFont("fuzz.fnt");
    for (int i = 1; i < Nfont; ++i) SetFont(fonttab[i].id, 0);
    // The style comes from the input's length, so that the font meets each style.
    if (Nfont > 0) draw_in(0, int(size % 4));
    font_close();
    return 0;
}
