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

int dlgimg_alloc();
void custmPalette();
void init_rwgame();
void DoMainScreen();
void FlashMarker();
void GameQueueTicker();
