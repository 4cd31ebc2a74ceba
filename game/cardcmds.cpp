// cardcmds.cpp: DOMISC, DMUZIK, SHOWPICTURE, REFRESHCARD, LABEL, MYDELAY, HHELP, DOGAMEMISC
// and the game's palette.
#include "game/cardcmds.h"

#include <cstdlib>
#include <string>

#include "base/random.h"
#include "display/effects.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "base/arena.h"
#include "stack/hittest.h"
#include "events/queue.h"
#include "game/board.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/questions.h"
#include "game/saves.h"
#include "game/state.h"
#include "host/host.h"
#include "script/lexer.h"
#include "sound/sound.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/paint.h"

const int fgc[9] = {3, 4, 7, 8, 10, 11, 13, 14, 15};
const int bgc[7] = {0, 1, 2, 5, 6, 9, 12};

namespace {

constexpr unsigned kRecolourHz = 80;
constexpr int kVoicesOfWorld = 78;

void recolour(bool whole) {
    int fg = fgc[roam_rand() % 9];
    const int bg = bgc[roam_rand() % 7];
    while (fg == bg) fg = fgc[roam_rand() % 9];
    if (whole) {
        canvas2mem();
        fbcolor(0, 0, kCardWidth, 315, dspbuf, imgbuf, fg, bg);
    } else {
        fbcolor(179, 9, 500, 292, dspbuf, imgbuf, fg, bg);
    }
    if (soundOn) host_sound(kRecolourHz);
    memblt1(0, kCardHeight);
    host_nosound();
}

void wait_for_voice() {
    while (ct_voice_status != 0 && !game_stopping()) host_delay_ms(10);
}

// The field's text, read before any voice plays.
std::string field_text(int number) {
    const int16_t h = get_field_data1(number, kBkgdLayer);
    std::string text = hptr(h);
    ffarfree(h);
    return text;
}

}  // namespace

void doMisc() {
    const std::string word = read_operand();
    switch (word.empty() ? 0 : word[0]) {
    case 'C': recolour(true); break;
    case 'G': go_card(kBoardCard); break;
    case 'I': break;
    default: recolour(false); break;
    }
}

void deMuzik() {
    const int n = getFldnum("DMUZIK", kBkgdLayer);
    if (n == -99) {
        const int sound = roam_rand() % kVoicesOfWorld;
        play_voice(sound, sound == 0 ? "Cough" : "");
        wait_for_voice();
        return;
    }
    const std::string text = field_text(n);
    flush_queue();
    size_t at = 0;
    while (!game_stopping()) {
        const size_t open = text.find('"', at);
        if (open == std::string::npos) break;
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        if (queued_events() >= kClickEvents) {
            flush_queue();
            break;
        }
        play_voice(0, text.substr(open + 1, close - open - 1).c_str());
        const size_t eol = text.find(char(13), close + 1);
        if (eol == std::string::npos) break;
        at = eol + 1;
    }
}

void showPicture() {
    const int id = read_number();
    int v[2];   // x, y
    for (int& x : v) {
        lex1();
        if (tokenval == T_COMMA) lex1();
        x = tokenval == T_NUMBER ? std::atoi(literal) : 0;
    }
    lex1();
    if (tokenval == T_COMMA) lex1();
    const int opaque = tokenval == T_NUMBER ? std::atoi(literal) : 0;
    if (pcxtodisplay2(id, imgbuf) == -99) return;
    const int x = v[0], y = v[1];
    if (opaque) putimagecpy(x, y, imgwidth, imgheight, imgbuf);
    else putimagetrn(x, y, imgbuf);
    xmemblt1(x, y, x + imgwidth + 1, y + imgheight + 1);
}

void refreshCard() {
    showcard(read_number());
    memblt1(0, kCardHeight);
}

void labels() {
    const int n = read_number();
    if (n == 0 || n == 3) hideCdFlds("LABEL", 0);
    if (n == 1 || n == 4) hideCdFlds("LABEL", 1);
    showcard(1);
    memblt1(0, kCardHeight);
    host_mouse_show();
}

void doAnimDelay() { mydelay(read_number()); }

void hhelp() {
    const int n = getFldnum("HELP", 0);
    if (n == -99) return;
    fld1& f = Cfield[n];
    if (!is_field_visible(&f)) {
        set_field_visible(kCardFields, n, 1);
        tint_black(f.rectlux, f.rectluy, f.rectrlx, f.rectrly, bgcol);
        xmemblt1(f.rectlux, f.rectluy, f.rectrlx, f.rectrly);
    } else {
        set_field_visible(kCardFields, n, 0);
        canvas2mem();
        memblt1(0, kCardHeight);
    }
}

namespace {

// E and Q: only on the board and the score card.
void leave_game(bool quit) {
    if (wrkcard.cardid == kScoreCard) {
        quitGame(quit ? 0 : 1);
    } else if (wrkcard.cardid == kBoardCard) {
        DisableGameChoiceButtons();
        go_card(kScoreCard);
    } else {
        play_voice(0, "badsmell");
    }
}

void board_then_new_game() {
    go_card(kBoardCard);
    newGame();
}

void help_field(bool show) {
    helpOn = show ? 1 : 0;
    showCdFld("HELP", show ? 1 : 0);
    if (!show) showcard(1);
    memblt1(0, kCardHeight);
}

}  // namespace

void doGameMisc() {
    const std::string word = read_operand();
    const char a = word.empty() ? 0 : word[0], b = word.size() > 1 ? word[1] : 0;
    switch (a) {
    case 'E': leave_game(false); break;
    case 'Q': leave_game(true); break;
    case 'F':
        if (b == 'G') {
            DisableGameChoiceButtons();
            go_card(kFGCard);
        } else {
            board_then_new_game();
        }
        break;
    case 'N': newGame(); break;
    case 'H': help_field(b == 'E'); break;
    case 'S':
        switch (b) {
        case '1': saveGame(); break;
        case 'C': clearGame(99); break;
        case 'G':
            DisableGameChoiceButtons();
            go_card(kScoreCard);
            break;
        case 'N': board_then_new_game(); break;
        case 'R': clearGame(targetnum); break;
        default: break;
        }
        break;
    default: break;
    }
}

void custmPalette() {
    setPCol(2, 10);
    setPCol(10, 18);
    setPCol(12, 36);
    setPCol(13, 47);
    setPCol(14, 54);
}
