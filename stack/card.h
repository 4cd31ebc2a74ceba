// card.h: backgrounds and cards: the working card and its background.
#pragma once

#include <cstdint>

constexpr uint32_t kGameBkgdId = 30384;   // the background of the game's board and map cards

extern int init_chk_box;
// The id of the working card's background (0 while no card has been read).
uint32_t working_bkgd_id();
