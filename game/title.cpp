// title.cpp: the title screen with its three places to click, the game's card change, the
// demonstration board, and leaving the program.
#include "game/goback.h"

#include "display/effects.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "events/drivers.h"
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

// The same places for the keyboard, in the order Tab walks them (corners included).
constexpr CardBox kTitlePlaces[] = {
    {0, 0, kCardWidth - 1, kTourRowEnd - 1},
    {0, kTourRowEnd, kCardWidth - 1, kCardHeight - 1},
    {kLeaveAboveX + 1, kLeaveAboveY + 1, kCardWidth - 1, kCardHeight - 1},
};
constexpr int kTitlePlaceCount = int(sizeof kTitlePlaces / sizeof kTitlePlaces[0]);

void title_frame(int at) {
    if (at < 0) {
        host_set_focus_frame(0, 0, -1, -1);
        return;
    }
    const CardBox& p = kTitlePlaces[at];
    host_set_focus_frame(p.lux + mouse_origin_x, p.luy + mouse_origin_y, p.rlx + mouse_origin_x,
                         p.rly + mouse_origin_y);
}

// A click on the title screen at card point (x, y).
void title_choice(int x, int y) {
    // The main loop takes off the event it is handling: a no-op stands in its place.
    flush_queue();
    if (y < kTourRowEnd) {
        go_card(kBoardCard);
    } else {
        if (y > kLeaveAboveY && x > kLeaveAboveX) ctrl_break = 1;
        go_card(kHomeCard);
    }
}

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
    // The keyboard walks the title's places as it walks a card's parts: Tab, Shift+Tab, and
    // Enter or Space for a click at the place's centre.
    int focus_at = -1;
    title_frame(focus_at);
    while (!game_stopping()) {
        if (!poll_queue(true)) continue;
        const int slot = q_head;
        const int code = queue[slot];
        de_queue();
        if (code == kEvStop) break;
        int x = int(qdata[slot][1]) - mouse_origin_x;
        int y = int(qdata[slot][2]) - mouse_origin_y;
        if (code == kEvKey) {
            const FocusKey k = focus_key_of(slot);
            if (k == FocusKey::Next || k == FocusKey::Previous) {
                const int step = k == FocusKey::Next ? 1 : kTitlePlaceCount - 1;
                focus_at = focus_at < 0 ? (k == FocusKey::Next ? 0 : kTitlePlaceCount - 1)
                                        : (focus_at + step) % kTitlePlaceCount;
                title_frame(focus_at);
                continue;
            }
            if (k != FocusKey::Press || focus_at < 0) continue;
            const CardBox& p = kTitlePlaces[focus_at];
            x = (p.lux + p.rlx) / 2;
            y = (p.luy + p.rly) / 2;
        } else if (code != kEvMouseUp) {
            continue;
        }
        title_frame(-1);
        title_choice(x, y);
        return;
    }
    title_frame(-1);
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
