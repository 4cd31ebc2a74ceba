// datacmds.cpp: the statements that change the parts of the card (SET, SHOW, HIDE), CONVERT,
// DRAG and SELECT.
#include "script/datacmds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/arena.h"
#include "display/effects.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "events/queue.h"
#include "script/chunks.h"
#include "script/commands.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/lexer.h"
#include "script/navigate.h"
#include "script/objref.h"
#include "script/variables.h"
#include "stack/field.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "stack/paint.h"
#include "stack/stacktab.h"

namespace {

constexpr uint32_t kLockedCardA = 27555, kLockedCardB = 83969;   // keep their handlers
constexpr uint32_t kScreenOnlyCard = 76566;
constexpr int kMaxX = 511, kMaxY = 341;

bool is_field(int16_t t) { return t == OBJ_CD_FIELD || t == OBJ_BG_FIELD; }
bool is_button(int16_t t) { return t == OBJ_CD_BUTTON || t == OBJ_BG_BUTTON; }

// ME and THE TARGET as the clicked part, numbered from 1.
void resolve_target(int16_t* type, int16_t* number) {
    if (*type == OBJ_ME || *type == OBJ_TARGET) {
        *type = int16_t(targettype);
        *number = int16_t(targetnum + 1);
    }
}

// A part reference in SET, SHOW and HIDE: false when the words name no part.
bool part_ref(int16_t* type, int16_t* number) {
    *type = OBJ_BG_FIELD;
    *number = -99;
    if (!parse_object(type, number)) {
        backtrack();
        *type = OBJ_BG_FIELD;
        *number = descriptor(OBJ_BG_FIELD);
    }
    resolve_target(type, number);
    return (is_field(*type) || is_button(*type)) && *number >= 1;
}

// The card after a part changed: repainted from its records when a part went away, then
// recoloured and copied to the display unless the screen is locked.
void refresh_card(bool repaint) {
    if (repaint) showcard(1);
    if (screenlock) return;
    restoreColor();
    memblt1(0, kCardHeight);
}

// A part hidden, or moved, leaves its old pixels until the card is painted again.
void set_visible(int16_t type, int16_t number, bool on, bool moved = false) {
    KeepReader kept;
    if (is_field(type)) set_field_visible(type, number - 1, on);
    else set_button_visible(type, number - 1, on);
    refresh_card(!on || moved);
}

// TO and one factor: its text (a new handle); the current token is the one after it.
int16_t to_factor() {
    if (tokenval != K_TO) lex1();
    lex1();
    int16_t v = factor();
    lex1();
    return v;
}

int16_t take_text(int16_t h, std::string* text) {
    *text = htext(h);
    ffarfree(h);
    return kGoOn;
}

int16_t set_lockmessages() {
    std::string v;
    take_text(to_factor(), &v);
    bool on = v == "TRUE";
    uint32_t id = wrkcard.cardid;
    lockmessages = screenlock = 0;
    if (on && (id == kLockedCardA || id == kLockedCardB)) lockmessages = screenlock = 1;
    if (on && id == kScreenOnlyCard) {
        screenlock = 1;
        lockmessages = 0;
    }
    return kGoOn;
}

int16_t set_loc() {
    lex1();   // OF
    int16_t type = 0, number = -99;
    parse_object(&type, &number);
    lex1();   // TO
    int16_t hx = expression();
    int16_t hy = expression();
    int x = htoi(hx), y = htoi(hy);
    ffarfree(hx);
    ffarfree(hy);
    resolve_target(&type, &number);
    if (!is_button(type) || number < 1 || number > kMaxButtons) return kGoOn;
    const but1& b = button_table(type)[number - 1];
    if (b.available != 1) return kGoOn;
    int cx = std::clamp(x - (b.rectrlx - b.rectlux) / 2, 0, kMaxX);
    int cy = std::clamp(y - (b.rectrly - b.rectluy) / 2, 0, kMaxY);
    KeepReader kept;
    set_button_loc(type, number - 1, cx, cy);
    return kGoOn;
}

int16_t set_part_property(int16_t word) {
    lex1();   // OF
    int16_t type, number;
    bool part = part_ref(&type, &number);
    std::string v;
    take_text(to_factor(), &v);
    bool on = v == "TRUE";
    if (word == K_SCROLL) {
        vscroll = std::atoi(v.c_str());
        return kGoOn;
    }
    if (!part) return kGoOn;
    KeepReader kept;
    if (word == K_VISIBLE) {
        restore_saved_card();
        if (is_field(type)) set_field_visible(type, number - 1, on);
        else set_button_visible(type, number - 1, on);
        refresh_card(!on);
    } else if (word == K_HILITE) {
        if (is_field(type)) set_field_hilite(type, number - 1, on);
        else set_button_hilite(type, number - 1, on);
    } else if (is_button(type)) {   // ICON
        set_button_icon(type, number - 1, std::atoi(v.c_str()));
    }
    return kGoOn;
}

}  // namespace

int16_t set_com() {
    do lex1();
    while (tokenval == K_THE);
    switch (tokenval) {
    case K_CURSOR:
        syn_newline(1);
        lex1();
        return kGoOn;
    case K_LOCKMESSAGES: return set_lockmessages();
    case K_LOC: return set_loc();
    case K_VISIBLE: case K_SCROLL: case K_HILITE: return set_part_property(tokenval);
    default: break;
    }
    if (tokenval == T_IDENT && std::strcmp(ident, "ICON") == 0) return set_part_property(0);
    return kUnknownStatement;   // nothing is set, and the handler ends here
}

int16_t show_com() {
    int16_t type, number;
    bool part = part_ref(&type, &number);
    lex1();
    bool at = tokenval == T_IDENT && std::strcmp(ident, "AT") == 0;
    int x = 0, y = 0;
    if (at) {
        int16_t hx = expression();
        int16_t hy = expression();
        x = htoi(hx);
        y = htoi(hy);
        ffarfree(hx);
        ffarfree(hy);
    }
    if (!part) return kGoOn;
    KeepReader kept;
    if (is_button(type) && at) set_button_loc(type, number - 1, x, y);
    set_visible(type, number, true, is_button(type) && at);
    return kGoOn;
}

int16_t hide_com() {
    lex1();
    if (tokenval == K_MSG) {
        lex1();
        return kGoOn;
    }
    backtrack();
    int16_t type, number;
    if (part_ref(&type, &number)) set_visible(type, number, false);
    lex1();
    return kGoOn;
}

// ---- CONVERT --------------------------------------------------------------------------------

namespace {

// Two digits and the separator: "%2d" above 9, "0%1d" otherwise.
std::string two_digits(long v, const char* sep) {
    char buf[16];
    std::snprintf(buf, sizeof buf, v > 9 ? "%2ld%s" : "0%1ld%s", v, sep);
    return buf;
}

// Seconds since midnight as a 12-hour time; the noon hour shows as 12.
std::string long_time(long s) {
    long h = s / 3600, m = (s % 3600) / 60, sec = s % 3600 - m * 60;
    long shown = h == 12 ? 12 : h % 12;
    std::string r = two_digits(shown, ":") + two_digits(m, ":") + two_digits(sec, "");
    return r + (h >= 12 ? " PM" : " AM");
}

}  // namespace

int16_t convert_com() {
    int16_t ref = container();
    lex1();   // TO
    lex1();
    if (ref == kNoHandle) {
        lex1();
        return kGoOn;
    }
    int16_t old = get_handle(ref);
    if (tokenval == K_SECONDS) {
        put_handle(ref, time_convert(hptr(old)));
        ffarfree(old);
    } else if (tokenval == K_LONG) {
        lex1();   // TIME
        put_handle(ref, mktext(long_time(std::strtol(hptr(old), nullptr, 10))));
        ffarfree(old);
    }
    lex1();
    return kGoOn;
}

// ---- DRAG and SELECT ------------------------------------------------------------------------

int16_t drag_com() {
    int v[4];
    lex1();
    if (tokenval != T_IDENT || std::strcmp(ident, "FROM") != 0) return kUnknownStatement;
    for (int i = 0; i < 4; ++i) {
        lex1();
        if (i == 2) {
            if (tokenval != K_TO) return kUnknownStatement;
            lex1();
        }
        v[i] = std::atoi(literal);
        if (i % 2 == 0) lex1();   // the comma
    }
    DrawXY(v[0], v[1], v[2], v[3], dspbuf, 4);
    syn_newline(0);
    lex1();
    return kGoOn;
}

// The line of the clicked field under the click is a card of the stack NATION; the way back is
// kept in GLATERAL.
void select_com() {
    int layer = targettype == OBJ_CD_FIELD ? 0 : kBkgdLayer;
    if (!is_field(int16_t(targettype)) || targetnum < 0 || targetnum >= kMaxFields) return;
    int height = Lnheight > 0 ? Lnheight : 1;
    int row = (clicklocy - targetluy) / height;
    if (row < 0) return;
    ReverseVideo(targetlux, targetluy + row * height, targetrlx, targetluy + (row + 1) * height);
    // In a scrolling field the row under the click is a line further down by the lines
    // scrolled away.
    const fld1* field = &field_table(layer ? 1 : 0)[targetnum];
    int line = row + (field_style(field) == kScrollingField && updfield == field ? vscroll : 0);
    int16_t text = get_field_data1(targetnum, layer);
    int16_t len;
    int16_t chosen = get_item(int16_t(line + 1), text, &len, '\r');
    std::string name = htext(chosen);
    ffarfree(text);
    ffarfree(chosen);
    std::string back = "CARD \"" + std::string(cardname) + "\" OF STACK \"ROAMWAYS\"";
    add_global_variable("GLATERAL");
    put_opr("GLATERAL", back.c_str());
    int idx = kNoStack;
    for (int i = 0; i < nstack; ++i) {
        char up[kStackNameSize];
        upper_name(up, get_stack_name(i), sizeof up);
        if (std::strcmp(up, "NATION") == 0) idx = i;
    }
    if (idx == kNoStack || name.empty()) return;
    select_stack_card(idx, name.c_str());
}
