// card_hooks.cpp: where the game joins the player: what it paints on its own cards after the
// card's parts, its last touch to the board, and its idle work while no event waits.
#include <cstdlib>

#include "base/random.h"
#include "game/game.h"
#include "host/host.h"
#include "stack/card.h"
#include "stack/paint.h"

void game_card_painted() {
    if (wrkcard.cardid == kLanguageCard) ShowFirstLanguagePage();
    if (wrkcard.bkgdlnk == kGameBkgdId) {
        showgameinfo("");
        if (wrkcard.cardid == kBoardCard) {
            if (gnum[30] == 0) init_rwgame();
            show_GameBoard(0, 0);
        }
        if (wrkcard.cardid == kScoreCard) showScoreBoard(0);
    } else if (wrkcard.cardid == kBackAgainCard) {
        queIdx = 0;
    }
}

void game_card_finished() {
    if (wrkcard.bkgdlnk == kGameBkgdId && wrkcard.cardid == kBoardCard) GameCardNowPainted();
}

void game_idle() {
    bool game_card = working_bkgd_id() == kGameBkgdId;
    if (markerState < 2 && game_card && gtype[31] == 4 && host_bios_ticks() >= endtime) FlashMarker();
    if (dlevel != 0 && game_card && roam_rand() % 5000 == 1 && roam_rand() % 50 == 1) GameQueueTicker();
}
