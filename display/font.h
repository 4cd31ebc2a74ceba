// font.h: bitmap fonts and black-and-white icons from the resource files "sysfont.fnt" and
// "iconlib.icn": the directories read at start, one font's glyph data loaded at a time.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int kFonts = 45;
constexpr int kIcons = 665;
constexpr int kCharImgSize = 7100;     // `charimg`: the strike of the current font
constexpr int kFontTableBytes = 516;   // `Loctab`, `offwid`
constexpr int kFontHeaderBytes = 26;
constexpr int kIconBytes = 128;

struct fonttab1 {
    int16_t id;      // font number * 128 + point size
    uint32_t loc;    // position of the resource's length word
    uint32_t size;   // the resource's length
    int16_t fonttype, firstchar, lastchar, widmax, kernmax, ndescent, frectwidth, frectheight,
        owtloc, ascent, descent, leading, rowwords;
    uint16_t fontstyle;
};

struct icontab1 {
    uint16_t id;
    int32_t loc;
};

extern fonttab1 fonttab[kFonts];
extern int Nfont;
extern int currentfontidx;
extern uint8_t* charimg;
extern uint8_t* Loctab;
extern uint8_t* offwid;
extern icontab1 icontab[kIcons];
extern int Nicon;   // the number of icons minus 1
extern FILE* fontfile;
extern FILE* iconfile;

int fontalloc();
int InitFont(const char* fontlib);
void FindFont(int fontid);
void SetFont(int fontid, int fontstyle);
int InitIcon(const char* iconlib);
int geticon(int iconid, int mode, uint8_t** icnimgbuf);

// A number that changes whenever the glyph data a font index stands for may have changed (a
// font file read, the buffers cleared, a font's glyphs read from the file or found damaged):
// with the same number, making a font current again puts the same glyph data in the buffers.
uint32_t font_glyphs_generation();
// The current font's entry.
const fonttab1& current_font();
// A font's glyph data fits the buffers.
bool font_loadable(const fonttab1& f);
// Closes the files and empties the tables (for tests and shutdown).
void font_close();
