// game.cpp: the game. Not built yet: the title screen, the marker and the ticker do nothing.
#include "game/game.h"

#include "display/video.h"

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
// Until the title screen is built, the first card is shown as it is.
void DoMainScreen() { memblt1(0, kCardHeight); }
void FlashMarker() {}
void GameQueueTicker() {}
void ShowFirstLanguagePage() {}
void showgameinfo(const char*) {}
void show_GameBoard(int, int) {}
void showScoreBoard(int) {}
void GameCardNowPainted() {}
