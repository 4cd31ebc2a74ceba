// title.cpp: the title screen with its three places to click, the game's card change, the
// demonstration board, and leaving the program.
#include "game/goback.h"

#include "display/effects.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "events/queue.h"
#include "game/helpers.h"
#include "game/state.h"
#include "host/host.h"
#include "script/navigate.h"
#include "stack/card.h"
#include "stack/paint.h"

namespace {

// The title screen's places: above this row the tour, below it home; the corner also leaves.
constexpr int kTourRowEnd = 172;
constexpr int kLeaveAboveY = 310, kLeaveAboveX = 450;

}  // namespace

void go_card(uint32_t cardid) { go_to_card(cardid); }

void go_card_or_title(uint32_t cardid) {
    if (cardid == kHomeCard) DoMainScreen();
    else go_card(cardid);
}

void DoMainScreen() {
    if (Galloc == 0) return;   // no card was ever painted: nothing to show the title over
    // A stack without the home card, or a world without the title picture, is not the tour:
    // its card is shown as it is and no click is waited for.
    if (get_cardnum(kHomeCard) == -99 || pcxtodisplay2(kTitlePicture, imgbuf) == -99) {
        memblt1(0, kCardHeight);
        return;
    }
    putimagecpy(0, 0, imgwidth, imgheight, imgbuf);
    if (hkqstart == 1) {
        fader1(0, 0, kCardWidth, kCardHeight);
        hkqstart = 2;
    } else {
        memblt1(0, kCardHeight);
    }
    flush_queue();
    while (!game_stopping()) {
        if (!poll_queue(true)) continue;
        const int slot = q_head;
        const int code = queue[slot];
        de_queue();
        if (code == kEvStop) break;
        if (code != kEvMouseUp) continue;
        const int x = int(qdata[slot][1]) - mouse_origin_x;
        const int y = int(qdata[slot][2]) - mouse_origin_y;
        // The main loop takes off the event it is handling: a no-op stands in its place.
        flush_queue();
        if (y < kTourRowEnd) {
            go_card(kBoardCard);
        } else {
            if (y > kLeaveAboveY && x > kLeaveAboveX) ctrl_break = 1;
            go_card(kHomeCard);
        }
        return;
    }
    flush_queue();
}

void quit_player() {
    host_remove("screen.tmp");
    ctrl_break = 1;
}

void init_rwgame() {
    markerState = kMarkerOff;
    dDoors = 0;
    playersName[0] = 0;
    for (int n = 0; n < kTiles; ++n) {
        gtype[n] = n % 9;
        gnum[n] = n % 9 + 1;
    }
    gnum[kTileInPlay] = 1;
}
