// goback.h: the list of cards to go back to, the map question's flashing marker, the main
// loop's idle work, the title screen and the game's card change.
#pragma once

#include <cstdint>

// flag 1 (QUE): remembers the current card and goes to the card named next; flag 0 (DEQUE):
// goes back to the last remembered card other than the current one, or to the title screen.
void Que_Func(int flag);
void FlashMarker();
// While no event waits: the marker's next phase when its second is over; the ticker.
void game_idle();
void GameQueueTicker();

// Goes to card `cardid` from inside a command, with its visual effect and OPENCARD; the
// calling script goes on where it was.
void go_card(uint32_t cardid);
// Card 2527 is reached through the title screen.
void go_card_or_title(uint32_t cardid);
void DoMainScreen();
void quit_player();
void init_rwgame();
