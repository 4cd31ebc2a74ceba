// firstgame.cpp: FIRSTGAME, the opening drawing: the traveller walks the points of the board
// card's field 0, the welcome words are shown, and a new game starts.
#include "game/saves.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "display/effects.h"
#include "display/video.h"
#include "game/board.h"
#include "game/gamefile.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/state.h"
#include "host/byteorder.h"
#include "host/host.h"
#include "script/lexer.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/paint.h"

namespace {

constexpr const char* kDrawingFile = "firstgme.tmp";
constexpr int kDrawingField = 0;
constexpr int kWelcomeFields[2] = {1, 2};
constexpr int kMaxPoints = 4000;      // more than the field's text can hold
constexpr unsigned kStepMs = 15;      // the walk's pace from one point to the next

struct Point {
    int x, y;
};

// The board card's field 0 written out and read back as point pairs x, y; reading stops at the
// first pair not whole. The work file is removed whatever happened.
std::vector<Point> drawing_points() {
    std::vector<Point> points;
    if (writefld(kDrawingFile, 0, kDrawingField, swab16(wrkcard.Nflddata)) == 1) {
        if (FILE* f = host_fopen(kDrawingFile, "r")) {
            int x = 0, y = 0;
            while (int(points.size()) < kMaxPoints && myfscanf(f, &x) && myfscanf(f, &y))
                points.push_back({x, y});
            std::fclose(f);
        }
    }
    host_remove(kDrawingFile);
    return points;
}

// The box round a point, out to whole bytes of the planes: the transfers and the restore take
// whole bytes, and a box cut inside one would leave a sliver of the traveller behind.
CardBox box_round(Point p) {
    const int lux = std::max(p.x - 16, 0) & ~7;
    const int rlx = std::min((std::min(p.x + 16, kCardWidth - 1) | 7) + 1, kCardWidth);
    return {lux, std::max(p.y - 16, 3), rlx, std::min(p.y + 17, kCardHeight)};
}

// The traveller at each point in turn: drawn, shown, and taken off the card again at once, so
// that it stays only on the screen until the next step shows the card under it.
void walk(const std::vector<Point>& points) {
    CardBox last{0, 0, 20, 20};
    for (const Point& p : points) {
        if (game_stopping()) return;
        drawCicon(kTravellerIcon, p.x, p.y, 2);
        xmemblt1(last.lux, last.luy, last.rlx, last.rly);
        last = box_round(p);
        xmemblt1(last.lux, last.luy, last.rlx, last.rly);
        canvas2mem_blk(last.lux, last.luy, last.rlx, last.rly);
        play_voice2(0, "Tally");
        host_delay_ms(kStepMs);
    }
}

}  // namespace

void firstGame() {
    go_card(kBoardCard);
    // The traveller walks over the board itself, the new-or-saved choice put away.
    DisableGameChoiceButtons();
    showCdFld("FIRSTDECISION", 0);
    showcard(1);
    store_mem();
    memblt1(0, kCardHeight);
    std::vector<Point> points;
    {
        KeepReader keep;
        points = drawing_points();
        walk(points);
    }
    for (int f : kWelcomeFields) set_field_visible(kCardFields, f, 1);
    tint_black(108, 10, 503, 332, bgcol);
    if (!points.empty()) drawCicon(kTravellerIcon, points.back().x, points.back().y, 2);
    memblt1(0, kCardHeight);
    waitTillMup();
    play_voice(0, "clic1");
    canvas2mem_blk(330, 25, 508, 291);
    if (!points.empty()) drawCicon(kTravellerIcon, points.back().x, points.back().y, 2);
    memblt1(0, kCardHeight);
    // The words stay on the screen until the new board covers them, but a later painting of
    // the board does not bring them back.
    for (int f : kWelcomeFields) set_field_visible(kCardFields, f, 0);
    newGame();
}
