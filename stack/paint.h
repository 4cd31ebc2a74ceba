// paint.h: painting the whole working card into the display planes in its fixed order,
// going to a card, the opening sequence of the first painting, and recoloured cards.
#pragma once

#include <cstdint>

constexpr int kOpeningPicture = 8000;
constexpr uint32_t kLanguageCard = 44039;
constexpr uint32_t kBoardCard = 90315;
constexpr uint32_t kScoreCard = 124101;
constexpr uint32_t kBackAgainCard = 12400;
constexpr uint32_t kColourBkgdA = 202551;
constexpr uint32_t kColourBkgdB = 214673;
constexpr int kColourCardFirst = 410;
constexpr int kColourCards = 62;

extern const int16_t gameCdColors[kColourCards];

// Lays the card picture just decoded into the picture planes onto the display planes, as its
// header asks: transparent pictures copied or XOR-ed, packed ones copied, the others AND-ed.
void lay_card_picture();
// Composes the current card; update 0 first brings the background up to date. 1, or -99.
int showcard(int update);
struct bkgd1;
struct card1;
void draw_bkgd_bf(bkgd1* bkgdptr, int Nfld);
void draw_card_bf(card1* cardptr, int Nfld);
// The busy sign in the middle of the card, shown while a card is painted.
void waiting();
void paintcard(int doWait);
// Brings the display planes back to the saved card: composes the card again and saves it when
// the picture planes no longer hold it (restore_imgbuf), else copies it back (canvas2mem).
void restore_saved_card();
void restoreColor();
void colorCard();
// The game's delay: waits n timer ticks, ending early when `enough` events are queued.
void game_delay(int ticks, int enough);
