// goback.cpp: QUE and DEQUE, the flashing marker and the idle work of the main loop.
#include "game/goback.h"

#include <cstdlib>
#include <string>

#include "base/random.h"
#include "display/effects.h"
#include "game/helpers.h"
#include "game/marker.h"
#include "game/state.h"
#include "stack/button.h"
#include "stack/card.h"

namespace {

constexpr int kMarkerLit = 11, kMarkerDim = 5;
constexpr int kIconMode = 2;

}  // namespace

void Que_Func(int flag) {
    if (flag == 1) {
        const std::string name = read_operand();
        const uint32_t id = namecardsrh(name.c_str());
        if (id == 0) return;
        if (queIdx < kQueKept) queList[queIdx++] = wrkcard.cardid;
        go_card_or_title(id);
        return;
    }
    while (queIdx > 0) {
        const uint32_t id = queList[--queIdx];
        if (id != wrkcard.cardid) {
            go_card_or_title(id);
            return;
        }
    }
    DoMainScreen();
}

void FlashMarker() {
    const int x = markerPosX, y = markerPosY;
    drawicon(int(kMarkerIcon), x, y, kIconMode);
    const int lux = x + kMarkerSquareLux, luy = y + kMarkerSquareLuy;
    const int rlx = x + kMarkerSquareRlx, rly = y + kMarkerSquareRly;
    tint_black(lux, luy, rlx, rly, markerState != 0 ? kMarkerLit : kMarkerDim);
    xmemblt1(lux, luy, rlx, rly);
    markerState = markerState == 0 ? 1 : 0;
    setendtime(1);
}

void game_idle() {
    const bool game_card = working_bkgd_id() == kGameBkgdId;
    if (markerState < kMarkerOff && game_card && gtype[kTileCopy] == kMapQuestion &&
        checkDtime() >= endtime)
        FlashMarker();
    if (dlevel != 0 && game_card && roam_rand() % 5000 == 1 && roam_rand() % 50 == 1)
        GameQueueTicker();
}

void GameQueueTicker() {}
