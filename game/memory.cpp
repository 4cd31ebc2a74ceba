// memory.cpp: game A, the memory game: eight cards hide four pairs of pictures of one group
// of section 10; ten clicks to turn them over two at a time, one tile won for each pair.
#include <cstdio>

#include "base/random.h"
#include "display/effects.h"
#include "display/primitives.h"
#include "display/video.h"
#include "game/board.h"
#include "game/gamefile.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/questions.h"
#include "game/state.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/hittest.h"

namespace {

constexpr int kGroups = 6;
constexpr uint32_t kRectangleBit = 0x200;   // the style code's bit 1: a transparent button drawn as a rectangle
constexpr int kGridLux = 240, kGridLuy = 98, kGridRlx = 424, kGridRly = 273;
constexpr int kCounterLux = 312, kCounterLuy = 165, kCounterRlx = 362, kCounterRly = 212;

bool card_ok(int n) { return n >= 0 && n < kMemoryCards && Cbutton[n].available == 1; }

void show_button(const but1& b) { xmemblt1(b.rectlux, b.rectluy, b.rectrlx, b.rectrly); }

void white_face(const but1& b) {
    DrawWBlock(b.rectlux + 2, b.rectluy + 2, b.rectrlx - 3, b.rectrly - 2, dspbuf, 4);
}

void counter(const char* text) {
    put_card_field(kClicksField, text, 13);
    tint_black(kCounterLux, kCounterLuy, kCounterRlx, kCounterRly, 13);
    tint_white(kCounterLux - 4, kCounterLuy - 5, kCounterRlx + 5, kCounterRly + 5, 14);
    xmemblt1(kCounterLux - 4, kCounterLuy - 5, kCounterRlx + 5, kCounterRly + 5);
}

// Card n's picture drawn once; the button keeps no icon.
void show_face(int n) {
    but1& b = Cbutton[n];
    const uint16_t kept = b.iconidx;
    b.iconidx = uint16_t(game_icons[n]);
    drawbutton(&b, 0);
    b.iconidx = kept;
}

void face_down_all() {
    for (int k = 0; k < kMemoryCards; ++k) {
        if (!card_ok(k) || game_icons[k] == 0) continue;
        but1& b = Cbutton[k];
        if (b.iconidx != 0) drawbutton(&b, 0);
        else white_face(b);
        show_button(b);
    }
}

void matched(int n, int m) {
    ++it4;
    for (int round = 0; round < 4; ++round) {
        ReverseVideo(0, 0, kCardWidth - 1, kCardHeight - 1);
        xmemblt1(0, 0, kCardWidth - 1, kCardHeight - 1);
        mydelay(1);
    }
    play_voice(0, "believe");
    info_line("Unbelievable!", 1);
    for (int k : {n, m}) {
        but1& b = Cbutton[k];
        b.flag |= kRectangleBit;
        white_face(b);
        tint_white(b.rectlux, b.rectluy, b.rectrlx - 1, b.rectrly, 13);
        game_icons[k] = 0;
    }
    mydelay(2);
    xmemblt1(kGridLux, kGridLuy, kGridRlx, kGridRly);
}

void finish(int n) {
    for (int k = 0; k < kMemoryCards; ++k) {
        if (k == n || k == it5 || !card_ok(k) || game_icons[k] == 0) continue;
        set_button_icon(kCardButtons, k, int(game_icons[k]));
        const but1& b = Cbutton[k];
        tint_black(b.rectlux, b.rectluy, b.rectrlx, b.rectrly, 4);
        show_button(b);
        play_voice(0, "Clic1");
        mydelay(12);
    }
    const int pairs = it4;
    const char* msg = "No match!!!";
    if (pairs == kMemoryPairs) {
        play_voice(0, "Success1");
        msg = "Very well done! Excellent!!";
    } else if (pairs > 0) {
        play_voice(0, "Success2");
        msg = "We did it !";
    } else {
        play_voice(0, "uhoh");
    }
    info_line(msg, 1);
    mydelay(6);
    if (pairs > 0) _success(pairs - 1);
    else _fail(0);
}

}  // namespace

void AGame(int gameType, int level, uint32_t cdid) {
    go_card(cdid);
    counter("You have a total of 10 clicks.");
    memblt1(0, kCardHeight);
    info_line("I hope your memory chip is better than mine!", 1);
    const int g = roam_rand() % kGroups;
    for (int k = 1; k <= kMemoryPairs; ++k) {
        char line[kGameLineBuf] = {};
        getline(4 * g + k, gameType, level, line, sizeof line);
        int id = 0;
        i_str2num(line, &id);
        game_icons[k - 1] = uint32_t(id);
        game_icons[k + 3] = uint32_t(id);
    }
    for (int i = 0; i < kMemoryCards; ++i) {
        const int j = roam_rand() % kMemoryCards;
        if (j != i) std::swap(game_icons[i], game_icons[j]);
    }
    it3 = kMemoryClicks;
    it4 = 0;
    it5 = -1;
}

void A_check() {
    const int n = targetnum;
    if (!card_ok(n) || game_icons[n] == 0 || it3 <= 0 || n == it5) return;
    play_voice(0, "Clic1");
    --it3;
    char text[40];
    if (it3 == 1) std::snprintf(text, sizeof text, "You have 1 click left!");
    else std::snprintf(text, sizeof text, "You have %d clicks left!", it3);
    counter(text);
    bool match = false;
    if (it3 % 2 == 1) {
        face_down_all();
        it5 = n;
    } else {
        match = it5 >= 0 && game_icons[n] == game_icons[it5];
    }
    show_face(n);
    tint_black(kGridLux, kGridLuy, kGridRlx, kGridRly, bgcol);
    xmemblt1(kGridLux, kGridLuy, kGridRlx, kGridRly);
    play_voice(0, "Tally");
    if (match) matched(n, it5);
    if (it3 > 0 && it4 < kMemoryPairs) return;
    finish(n);
}
