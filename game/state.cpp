// state.cpp: the game's state and its reset at start-up.
#include "game/state.h"

#include <cstring>

int dlevel = 0;
long dScore = 0;
int dDoors = 0;
int xDoors = 0;
int gameon = 0;
int gtype[kTileSlots] = {};
int gnum[kTileSlots] = {};
char glevel[kTileSlots] = {};
uint32_t endtime = 0;
int helpOn = 0;
char playersName[kNameSize] = {};
char aline[kLineSize] = {};
char anitem[kItemSize] = {};
char scrambleString[kScrambleSize] = {};
uint32_t game_icons[kGameIcons] = {};
int it3 = 0, it4 = 0, it5 = 0;
int markerState = kMarkerOff;
int markerPosX = 0, markerPosY = 0;
uint32_t queList[kQueList] = {};
int queIdx = 0;
int queCard = 0;
long currentTinTok = 0;
int activeLangID = 0;
int bgcol = 1;

void reset_game_state() {
    endtime = 0;
    dlevel = 0;
    soundOn = 1;
    queIdx = 0;
    gnum[kTileInPlay] = 0;
    queCard = 0;
}
