// helpers.cpp: the game's clock and waits, tinting, the typed info line, the name dialog and
// the card-field switch shared by the game's commands.
#include "game/helpers.h"

#include <cstdlib>
#include <cstring>

#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "events/lineedit.h"
#include "events/queue.h"
#include "game/state.h"
#include "host/host.h"
#include "script/lexer.h"
#include "stack/card.h"
#include "stack/field.h"

namespace {

constexpr unsigned kWaitStepMs = 5;
constexpr unsigned kTypingStepMs = 15;   // a character's time on the screen while typing
constexpr unsigned kTypingClickHz = 20;

uint32_t last_ticks = 0;
uint32_t day_carry = 0;

}  // namespace

void tint_black(int lux, int luy, int rlx, int rly, int colour) {
    bcolor(lux, luy, rlx, rly, dspbuf, dspbuf, colour);
}
void tint_white(int lux, int luy, int rlx, int rly, int colour) {
    fcolor(lux, luy, rlx, rly, dspbuf, dspbuf, colour);
}

uint32_t checkDtime() {
    const uint32_t t = host_bios_ticks();
    if (t < last_ticks) day_carry += uint32_t(kTicksPerDay);
    last_ticks = t;
    return t + day_carry;
}

void setendtime(int f) { endtime = checkDtime() + 18 * uint32_t(f) + 1; }

bool game_stopping() { return ctrl_break != 0 || host_quit_requested(); }

int queued_events() { return full ? kQueueSize : (q_tail - q_head + kQueueSize) % kQueueSize; }

void mydelay(int dTicks) {
    flush_queue();
    const uint32_t end = checkDtime() + uint32_t(dTicks > 0 ? dTicks : 0);
    while (!game_stopping() && queued_events() < kClickEvents && checkDtime() < end)
        host_delay_ms(kWaitStepMs);
    flush_queue();
}

void waitTillMup() {
    flush_queue();
    // Input is taken even while fewer codes than a click wait: a key pressed alone would
    // otherwise keep the wait from ever reading the click after it (or a closed window).
    while (!game_stopping() && queued_events() < kClickEvents) host_pump(true);
    flush_queue();
}

namespace {

// One step of the typing: the rectangle white, the text, its tint, the guide over it.
void info_step(const char* text, int lux, int luy, int rlx, int rly, int colour, bool show) {
    DrawWBlock(lux, luy, rlx, rly, dspbuf, 4);
    int x = lux, y = luy;
    DrawText(x, y, text, dspbuf, 4);
    tint_black(lux, luy, rlx, rly, colour);
    if (currentTinTok != 0 && pcxtodisplay2(int32_t(currentTinTok), imgbuf) != -99) {
        nplane = 4;
        putimagetrn(kTinTokX, kTinTokY, imgbuf);
    }
    if (show) xmemblt1(lux, luy, rlx, rly);
}

}  // namespace

int drawInfo(const char* msg, int lux, int luy, int rlx, int rly, int font, int size,
             int lineheight, int colour, int typing) {
    SetFont(font, size);
    SetLineHeight(lineheight);
    SetActiveRect(lux, luy, rlx, rly);
    const std::string text = msg ? msg : "";
    if (typing) {
        DrawWBlock(lux, luy, rlx, rly, dspbuf, 4);
        flush_queue();
        for (size_t i = 0; i < text.size() && !game_stopping(); ++i) {
            const bool blank = text[i] == ' ';
            if (blank && soundOn == 1) host_sound(kTypingClickHz);
            info_step(text.substr(0, blank ? i : i + 1).c_str(), lux, luy, rlx, rly, colour, true);
            if (blank && soundOn == 1) host_nosound();
            while (i + 1 < text.size() && text[i] == ' ' && text[i + 1] == ' ') ++i;
            host_delay_ms(kTypingStepMs);
        }
    }
    // Typing cut short by a stop leaves the text as far as it came.
    if (!(typing && game_stopping())) info_step(text.c_str(), lux, luy, rlx, rly, colour, typing != 0);
    return 1;
}

void do_ask(const char* msg, char* buf, int maxlen) {
    DrawFrame(2828, 20, 20, 256, 123);
    DrawFrameTxt(msg, 26, 25);
    DrawWBlock(26, 95, 249, 116, dspbuf, 4);
    DrawRECT(26, 95, 249, 116, dspbuf, 4);
    memblt1(0, kCardHeight);
    flush_queue();
    std::string typed(size_t(maxlen > 0 ? maxlen : 0) + 1, '\0');
    buf[0] = 0;
    if (keyin1(30, 98, typed.data(), maxlen) == 1) std::strcpy(buf, typed.c_str());
    canvas2mem_blk(18, 18, 275, 128);
    xmemblt1(18, 18, 275, 128);
    flush_queue();
}

int showCdFld(const char* fldName, int flag) {
    const int n = getFldnum(fldName, 0);
    if (n == -99) return -99;
    set_field_visible(kCardFields, n, flag);
    if (flag) {
        const fld1& f = Cfield[n];
        tint_black(f.rectlux, f.rectluy, f.rectrlx, f.rectrly, bgcol);
    }
    return n;
}

std::string read_operand() {
    lex1();
    return (tokenval == T_QUOTED || tokenval == T_NUMBER) ? literal : ident;
}

int read_number() {
    lex1();
    return tokenval == T_NUMBER ? std::atoi(literal) : 0;
}
