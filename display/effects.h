// effects.h: the saved copy of the card, rectangle transfers to the screen, recolouring by
// colour masks, and the screen effects (dissolve, black wipe, flash, reading the screen back).
#pragma once

#include <cstdint>

constexpr int kFaderPicks = 51040;

void store_mem();
// Copies the saved card (the picture planes) back into the display planes; stack/paint.h
// composes the card again when the picture planes no longer hold it (restore_saved_card).
void canvas2mem();
void canvas2mem_blk(int lux, int luy, int rlx, int rly);
void bufferset();
// bufferset's bytes past the card's rows only: for a card about to be covered whole.
void bufferset_past_card();
void bufferclr();

void xmemblt1(int lux, int luy, int rlx, int rly);
void xevmemblt1(int lux, int luy, int rlx, int rly);
void hilidsp(int lux, int luy, int rlx, int rly);

void fcolor(int lux, int luy, int rlx, int rly, uint8_t** vbuf, uint8_t** refbuf, int fgcolor);
void bcolor(int lux, int luy, int rlx, int rly, uint8_t** vbuf, uint8_t** refbuf, int bgcolor);
void fbcolor(int lux, int luy, int rlx, int rly, uint8_t** vbuf, uint8_t** refbuf, int fgcolor,
             int bgcolor);

void fader1(int lux, int luy, int rlx, int rly);
void blackout(int lux, int luy, int rlx, int rly);
void bltget_blk(int lux, int luy, int iwidth, int iheight, uint8_t** imgbuf);

// The screen offset of card pixel (0, y) in the EGA/VGA modes.
uint32_t card_screen_row(int y);
// Selects plane k for writing (sequencer map mask) or reading (graphics controller read map).
void select_write_plane(int k);
void select_read_plane(int k);
