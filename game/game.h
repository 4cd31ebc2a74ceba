// game.h: the game's entry points that the player calls: start-up, the hooks of card painting
// and of the main loop, the title screen, and the painting of the game's own cards.
#pragma once

#include <cstdint>

#include "game/board.h"
#include "game/goback.h"
#include "game/saves.h"
#include "game/state.h"

int dlgimg_alloc();
void custmPalette();
// Start-up's part: the state reset, the palette, the demonstration board.
void start_rwgame();
// The game's hooks into the lower layers (connect_layers): its command table and its tunes.
void connect_game();

// Card painting's hooks (stack/hooks.h): what the game paints on its own cards after the
// card's parts, and its last touch to the board before the card is kept.
void game_card_painted();
void game_card_finished();
// The main loop's idle work while no event waits (game/goback.h): game_idle.

void ShowFirstLanguagePage();
