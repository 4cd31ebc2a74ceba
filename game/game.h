// game.h: the game's state and the entry points the player calls.
#pragma once

#include <cstdint>

#include "stack/field.h"   // quoteFld, the game's text buffer

extern uint32_t endtime;
extern int dlevel;
extern int queIdx;
extern int queCard;
extern int markerState;
extern int gtype[32];
extern int gnum[32];

int dlgimg_alloc();
void custmPalette();
void init_rwgame();
void DoMainScreen();
void FlashMarker();
void GameQueueTicker();

// Card painting's hooks (stack/hooks.h): what the game paints on its own cards after the
// card's parts, and its last touch to the board before the card is kept.
void game_card_painted();
void game_card_finished();
// The main loop's idle work while no event waits: the flashing marker and the ticker.
void game_idle();

void ShowFirstLanguagePage();
void showgameinfo(const char* text);
void show_GameBoard(int a, int b);
void showScoreBoard(int a);
void GameCardNowPainted();
