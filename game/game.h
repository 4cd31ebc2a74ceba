// game.h: the game's state and the entry points the player calls.
#pragma once

#include <cstdint>

extern uint32_t endtime;
extern int dlevel;
extern int queIdx;
extern int queCard;
extern int markerState;
extern int gtype[32];
extern int gnum[32];
extern char quoteFld[2000];   // the game's text buffer (quotations, exported fields)

int dlgimg_alloc();
void custmPalette();
void init_rwgame();
void DoMainScreen();
void FlashMarker();
void GameQueueTicker();

// Per-card hooks of card painting.
void ShowFirstLanguagePage();
void showgameinfo(const char* text);
void show_GameBoard(int a, int b);
void showScoreBoard(int a);
void GameCardNowPainted();
