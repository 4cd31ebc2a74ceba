// game.cpp: the game. Not built yet: the title screen, the marker and the ticker do nothing.
#include "game/game.h"

uint32_t endtime = 0;
int dlevel = 0;
int queIdx = 0;
int queCard = 0;
int markerState = 2;
int gtype[32] = {};
int gnum[32] = {};

int dlgimg_alloc() { return 1; }
void custmPalette() {}
void init_rwgame() {}
void DoMainScreen() {}
void FlashMarker() {}
void GameQueueTicker() {}
