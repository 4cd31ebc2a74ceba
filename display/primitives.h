// primitives.h: drawing into planar bitmaps: pictures, icons, glyphs and small bitmaps placed
// with a raster operation at any x, and the shapes of the card interface.
#pragma once

#include <cstdint>

constexpr int kCursorRows = 14;   // the 16-pixel bitmaps below

extern uint16_t lbytecnt;   // row stride of the target of the routines that take `layer`
extern const uint16_t uparw[kCursorRows], dnarw[kCursorRows], mark[kCursorRows];

// Width and height limited to the card.
void CHECKVAL(int* width, int* height);

// Pictures onto the display planes (stride 64); sources are 1 or 4 planes (`nplane`).
void putimagecpy(int locx, int locy, int imgwidth, int imgheight, uint8_t** imgbuf);
void putimageand(int locx, int locy, uint8_t** imgbuf);
// A picture of imgwidth x imgheight whose rows lie `stride` bytes apart, copied (copy true) or
// ANDed onto the card: exactly its own pixels, whatever its width and x.
void putpicture(int locx, int locy, uint8_t** imgbuf, int stride, bool copy);
void putmaskxor(int locx, int locy, uint8_t** imgbuf);
void putimagetrn(int locx, int locy, uint8_t** imgbuf);
// The same from the picture planes, reading a kept picture that waits to be copied into them
// where it holds every byte read (display/pcx.h): what they would have read once it was.
struct PicturePlanes;
void putimagecpy(int locx, int locy, int imgwidth, int imgheight, PicturePlanes& planes);
void putpicture(int locx, int locy, PicturePlanes& planes, int stride, bool copy);
void putmaskxor(int locx, int locy, PicturePlanes& planes);
void putimagetrn(int locx, int locy, PicturePlanes& planes);
void getimageicon(int locx, int locy, uint8_t** imgbuf);

// Glyphs (0 = ink) and 16 x 14 bitmaps into `layer` planes of a target.
void putcharand(int locx, int locy, int imgwidth, int imgheight, uint8_t** imgbuf, uint8_t** dspbuf,
                int layer);
void putcharcpy(int locx, int locy, int imgwidth, int imgheight, uint8_t** imgbuf, uint8_t** dspbuf,
                int layer);
// One glyph of a font strike (1 = ink, rows of `rowwords` words, the glyph `width` columns
// from column `charloc`) cleared from the four card-sized planes of a target: what alignchar
// followed by putcharand draws, without the aligned copy, for glyphs up to 56 columns wide.
// False, with nothing drawn, for any other glyph or target.
bool clearglyph(int locx, int locy, const uint8_t* strike, long strike_bytes, int rowwords,
                unsigned charloc, int width, int height, uint8_t** dspbuf, int layer);
// The parts of clearglyph: whether it draws into the target, whether it takes the glyph at that
// place, and the ink of row r of the glyph as the top `width` bits of a word.
constexpr int kMostGlyphColumns = 56;   // with its shift within a byte, a row fits 64 bits
bool glyph_target(uint8_t** dspbuf, int layer);
bool glyph_clearable(int locx, int locy, const uint8_t* strike, int width, int height);
uint64_t glyph_row_ink(const uint8_t* strike, long strike_bytes, int rowwords, unsigned charloc,
                       int width, int r);
// Rows from..to-1 of ink cleared from the four card planes of a target that glyph_target
// takes: row r at card row locy + r, `words` words a row from byte `first` on, each the bits to
// keep in memory order (all ones: nothing cleared); rows below the card are left out. The
// words of a row may reach 8 * words - 1 bytes past `first`, at most 71 from the row's start.
void clear_glyph_rows(uint8_t** dspbuf, int first, int locy, int from, int to, int words,
                      const uint64_t* clear);
void putcursor(int locx, int locy, const uint16_t* cursorbuf, uint8_t** dspbuf, int layer);
void putmark(int locx, int locy, uint8_t** dspbuf, int layer);

// Shapes; rectangles are inclusive.
void DrawRECT(int lux, int luy, int rlx, int rly, uint8_t** dspbuf, int layer);
void DrawWBlock(int lux, int luy, int rlx, int rly, uint8_t** dspbuf, int layer);
void DrawBBlock(int lux, int luy, int rlx, int rly, uint8_t** dspbuf, int layer);
void DrawBHline(int lux, int luy, int rlx, uint8_t** dspbuf, int layer);
void DrawBVline(int lux, int luy, int rly, uint8_t** dspbuf, int layer);
void DrawWVline(int lux, int luy, int rly, uint8_t** dspbuf, int layer);
void DrawRectangle(int lux, int luy, int rlx, int rly, uint8_t** dspbuf, int layer);
void DrawShadow(int lux, int luy, int rlx, int rly, uint8_t** dspbuf, int layer);
void DrawScroll(int lux, int luy, int rlx, int rly, uint8_t** dspbuf, int layer);
void ReverseVideo(int lux, int luy, int rlx, int rly);
void ReverseV(int lux, int luy, int rlx, int rly, uint8_t** dspbuf);
// A black line between two card points, drawn row by row and shown.
void DrawXY(int lx, int ly, int rx, int ry, uint8_t** dspbuf, int layer);
