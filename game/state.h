// state.h: the game's state, shared by every game file: the tour, the board's tiles, the
// question in play, the marker, the going-back list, the game file index, the work buffers.
#pragma once

#include <cstdint>

#include "display/video.h"   // gFreeze, the screen-update freeze
#include "sound/sound.h"     // soundOn
#include "stack/field.h"     // quoteFld, the game's text buffer

// Capacities.
constexpr int kTiles = 30;               // board tiles, slots 0 to 29 of the tile tables
constexpr int kTileSlots = 32;           // slot 30: the tile in play / board filled; 31: its copy
constexpr int kTileInPlay = 30;
constexpr int kTileCopy = 31;
constexpr int kNameSize = 20;            // playersName
constexpr int kNameTyped = 14;           // characters a player may type
constexpr int kLineSize = 355;           // aline
constexpr int kItemSize = 145;           // anitem
constexpr int kScrambleSize = 12;
constexpr int kGameIcons = 10;
constexpr int kQueList = 20;
constexpr int kQueKept = 19;             // entries QUE remembers
constexpr int kMarkerOff = 2;

// Tile types of gtype: 0 to 8 the question games A to I.
constexpr int kMapQuestion = 4;
constexpr int kLostTile = 14;
constexpr int kWonTile = 15;

// The game's cards and pictures.
constexpr uint32_t kHomeCard = 2527;
constexpr uint32_t kFirstLanguagePage = 44039;
constexpr uint32_t kFGCard = 124464;
constexpr uint32_t kAwardCard = 125950;
constexpr int32_t kTitlePicture = 8001;
constexpr int32_t kMarkerIcon = 17848;
constexpr int kTinTokX = 106, kTinTokY = 254;

extern int dlevel;
extern long dScore;
extern int dDoors;
extern int xDoors;
extern int gameon;
extern int gtype[kTileSlots];
extern int gnum[kTileSlots];
extern char glevel[kTileSlots];
extern uint32_t endtime;          // BIOS tick at which the question timer ends; 0 none
extern int helpOn;
extern char playersName[kNameSize];
extern char aline[kLineSize];
extern char anitem[kItemSize];
extern char scrambleString[kScrambleSize];
extern uint32_t game_icons[kGameIcons];
extern int it3, it4, it5;
extern int markerState;           // 0 or 1 the blink phase, 2 no marker
extern int markerPosX, markerPosY;
extern uint32_t queList[kQueList];
extern int queIdx;
extern int queCard;
extern long currentTinTok;
extern int activeLangID;
extern int bgcol;                 // the game's text colour

// Resets what start-up resets before the main loop (then init_rwgame).
void reset_game_state();
