// saves.h: the score card and what its buttons do: saving a tour, restoring or deleting a saved
// one (SGAME, SR), clearing the top ten (CLEARGAME, SC), ending a tour (QUITGAME, E, Q) with its
// place among the Top Ten Jaunters, the opening drawing of a first game, and the three-button
// dialog.
#pragma once

#include <cstdint>

constexpr int32_t kDialogPicture = 9150;
constexpr int32_t kTravellerIcon = 22924;

// The lists of sgame.dat drawn on the card (flag 1: on the clean card, composed again).
void showScoreBoard(int a);
// The lists, the panel, and the whole card shown.
void disp_ScoreBoard();
// SAVEGAME, S1: the tour in progress into the first free slot, under a name typed.
void saveGame();
// CLEARGAME, SC (flag 99): offers to clear the top ten. SGAME, SR (flag the slot): offers to
// restore or delete the saved game.
void clearGame(int flag);
// QUITGAME (1), E (1), Q (0): ends the tour, enters a qualifying score among the top ten, then
// shows the title screen (1) or ends the program (0).
void quitGame(int flag);
// FIRSTGAME: the opening drawing, then a new game.
void firstGame();
// A message and three buttons: 1, 2 or 3 for the button clicked, 254 on the stop event.
int DoStdDialog(const char* msg, const char* label1, const char* label2, const char* label3);
// The game state from a saved-game slot: level, score, won tiles, each tile's type and line, the
// lost tiles counted from the decided ones.
void restore_slot(const uint8_t* slot);
