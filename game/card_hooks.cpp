// card_hooks.cpp: where the game joins the player: what it paints on its own cards after the
// card's parts and its last touch to the board (its idle work is in goback.cpp).
#include "game/game.h"
#include "stack/card.h"
#include "stack/paint.h"

void game_card_painted() {
    if (wrkcard.cardid == kLanguageCard) ShowFirstLanguagePage();
    if (wrkcard.bkgdlnk == kGameBkgdId) {
        showgameinfo("");
        if (wrkcard.cardid == kBoardCard) {
            if (gnum[kTileInPlay] == 0) init_rwgame();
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
