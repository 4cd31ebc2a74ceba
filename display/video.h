// video.h: video modes, the card's place on each screen, the plane buffers and the whole-row
// transfers to the screen. All drawing happens in the planes; only these transfers (and the
// rectangle transfers and effects) write the screen.
#pragma once

#include <cstdint>

constexpr int kCardWidth = 512;
constexpr int kCardHeight = 342;
constexpr int kPlaneRowBytes = 64;                      // one card row of one plane
constexpr int kPlaneBytes = kCardHeight * kPlaneRowBytes;   // 21888
constexpr int kPlaneAlloc = 22000;                      // each plane is allocated this large
constexpr int kIconPlaneBytes = 136;                    // a 32 x 32 plane (4 bytes x 32 rows) and room
// A colour icon may be wider than 32, up to 80 (a word written as a picture): the icon being
// drawn is decoded into planes of this size; the cache keeps only the 32 x 32 ones.
constexpr int kWideIconWidth = 80;
constexpr int kIconImgBytes = kWideIconWidth / 8 * 32 + 8;
constexpr int kCharImgBytes = 300;

extern uint16_t old_mode;
extern uint16_t current_mode;
extern int16_t mouse_origin_x, mouse_origin_y;
extern int16_t gFreeze;
extern const int16_t pcode[4];
extern int Galloc;   // 0 before GraphAlloc, 1 after it, 2 once the main loop has shown a card

// The picture planes: the picture decoded last, and the saved copy of the composed card. A
// kept picture replayed into them may not be copied in yet (display/pcx.h); every use of the
// planes through [] or as uint8_t** copies it in first, so that they hold what the decoding
// would have written. `planes` itself is for the decoders and placements that know this.
extern bool imgbuf_waiting;   // a kept picture waits to be copied into the picture planes
void imgbuf_complete();       // copies it in (display/pcx.cpp)
struct PicturePlanes {
    uint8_t* planes[4] = {};
    uint8_t*& operator[](int k) {
        complete();
        return planes[k];
    }
    operator uint8_t**() {
        complete();
        return planes;
    }
    uint8_t** begin() {
        complete();
        return planes;
    }
    uint8_t** end() { return planes + 4; }
    void complete() {
        if (imgbuf_waiting) imgbuf_complete();
    }
};

extern uint8_t* dspbuf[4];      // display planes: the card being composed and shown
extern PicturePlanes imgbuf;    // picture planes; also the saved copy of the composed card
extern uint8_t* bkgdbuf[1];     // scratch block
extern uint8_t* icnimgbuf[4];   // the colour icon being drawn (kIconImgBytes a plane)
extern uint8_t* rimgbuf[4];     // a 32 x 32 patch saved from under an icon
extern uint8_t* charimgbuf[4];  // first pointer only: one glyph re-aligned for drawing

unsigned get_video();
void set_video(unsigned mode);
void restore_video();
unsigned get_mode();
void set_herc();
void clr0();
void set_screen(int code);
void setPCol(int palette, int color);

void memblt1(int luy, int rly);
void memblt2();
void evmemblt1(int luy, int rly);
void evmemblt2();
void hermemblt1(int luy, int rly);
void hermemblt2();

int GraphAlloc();
int GbufAlloc();
int bufcharimgalloc();
