// board.h: the board game: dealing a level's thirty tiles, playing a tile, winning and losing
// tiles with their bonuses, the end of a level and of the tour, the panel and the award.
#pragma once

#include <cstdint>

#include "game/deals.h"

// The board's tiles: six to a row, five rows; tile n is card button n of the board card.
constexpr int kTileColumns = 6;
constexpr int kTileSize = 54;
constexpr int kTileX = 184, kTileY = 11;
constexpr int kLevelWinTiles = 16;   // won tiles that finish a level
constexpr int kTourLostTiles = 15;   // lost tiles that end the tour

// Points, times the level.
constexpr long kTilePoints = 1277;
constexpr long kColumnPoints = 6385;
constexpr long kRowPoints = 7662;

// Pictures of the board.
constexpr int32_t kTilePicture = 2000;     // + tile type: 2000 to 2008, 2014 lost, 2015 won
constexpr int32_t kBannerPicture = 2020;   // + level
constexpr int32_t kLosingFrame = 2030;     // 2030 to 2032
constexpr int32_t kWinningFrame = 2035;    // 2035 to 2037
constexpr int32_t kTinTokWon = 1010, kTinTokLost = 1011, kTinTokIdle = 1012;
constexpr int32_t kPromptPicture = 1003;
constexpr int32_t kPanelPicture = 3001;
constexpr int32_t kTravellerPicture = 3002;
constexpr int kBannerX = 181, kBannerY = 288;

// The game choice buttons of the board card, shown by the new-or-saved prompt (133 is hidden
// with them); the first level's start hides 113, 114 and 115.
constexpr int kChoiceNew = 113, kChoiceQuick = 114, kChoiceFirst = 115, kChoiceSaved = 142;
constexpr int kChoiceBack = 133;

// The tour's route: type 9 of the game file, line n the traveller's place after n won tiles.
constexpr int kRouteType = 9;

void newGame();
void startGame();
void setUpGame(const char* GameStr, const char* NumStr, int level);
void setGame(int gameType, int numPerGame, int* startCount, int level);
void show_GameBoard(int withSound, int withRefresh);
void GameCardNowPainted();
void DisableGameChoiceButtons();

// The commands GUESS, CHECKIT and PIXCHECK.
void guess();
void playdgame();
void checkit();
void pixcheck();
void showRight(int i, int isBtn);

int _success(int n);
int _fail(int n);
void adder(long points);
void crossreward(int tile);
int isGameOver(int flag);
void nextLevel();
void award();
void showgameinfo(const char* str);

const char* GetGoodThingToSay();
const char* GetBadThingToSay();

// Types msg into the info line of the game background (typing 1), or draws it at once.
void info_line(const char* msg, int typing);
// Draws Tin-Tok in the pose `picture` and shows him.
void show_tintok(int32_t picture);
// The board's call to play: "Click a tile to begin your journey in REGION." on a board with no
// tile decided, "Click a tile to continue." on one played already (a restored tour).
void tile_prompt();
