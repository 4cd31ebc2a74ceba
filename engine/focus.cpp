// focus.cpp: keyboard play: a focus frame over the card's parts in their order, drawn by the
// presenter, and the focused part pressed as a click at its centre.
#include "engine/focus.h"

#include <algorithm>

#include "display/video.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "host/byteorder.h"
#include "host/host.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"

namespace {

constexpr int kMaxParts = 256;
constexpr int kPressEvents = 2;   // the press's mouse down and up

bool focused = false;
uint32_t focus_card = 0;
PartPlace place{};
int press_left = 0;   // events of a press still to be handled: the frame stays off meanwhile
int line = -1;        // in a focused field, the line Up and Down have chosen; -1: the whole field

void hide_frame() { host_set_focus_frame(0, 0, -1, -1); }

void hide() {
    focused = false;
    press_left = 0;
    line = -1;
    hide_frame();
}

// The height of a field's lines as it is drawn (size 10 never above 13); 0 for a button.
int line_height(const PartPlace& p) {
    if (p.type != 5 && p.type != 7) return 0;
    const fld1& f = p.type == 5 ? Cfield[p.num] : Bfield[p.num];
    int lh = int16_t(swab16(f.height));
    if (swab16(f.size) == 10 && lh > 13) lh = 13;
    return lh > 0 ? lh : 0;
}

int field_lines(const PartPlace& p) {
    const int lh = line_height(p);
    return lh > 0 ? (p.rly - p.luy + 1) / lh : 0;
}

// What the frame stands round and a press reaches: the part, or the chosen line of a field.
PartPlace framed(const PartPlace& p) {
    if (line < 0 || line >= field_lines(p)) return p;
    PartPlace r = p;
    r.luy = p.luy + line * line_height(p);
    r.rly = r.luy + line_height(p) - 1;
    return r;
}

void show(const PartPlace& p) {
    place = p;
    focused = true;
    focus_card = wrkcard.cardid;
    const PartPlace f = framed(p);
    host_set_focus_frame(f.lux + mouse_origin_x, f.luy + mouse_origin_y, f.rlx + mouse_origin_x,
                         f.rly + mouse_origin_y);
}

// Up and Down in a focused field choose one of its lines (a list whose line is clicked); past
// its first or last line a scrolling field scrolls by a line, so that the keyboard reaches the
// whole list.
bool choose_line(bool down) {
    const int n = focused ? field_lines(place) : 0;
    if (n == 0) return false;
    if (line == (down ? n - 1 : 0)) {
        fld1& f = place.type == 5 ? Cfield[place.num] : Bfield[place.num];
        scroll_field_line(&f, place.type == 7 ? kBkgdLayer : 0, down);
    }
    line = line < 0 ? (down ? 0 : n - 1) : std::clamp(line + (down ? 1 : -1), 0, n - 1);
    show(place);
    return true;
}

// Where the focused part stands in the card's list now; -1 when it is not there.
int find(const PartPlace* parts, int n) {
    for (int i = 0; i < n; i++)
        if (focused && parts[i].type == place.type && parts[i].num == place.num) return i;
    return -1;
}

void move(bool back) {
    static PartPlace parts[kMaxParts];
    const int n = visible_parts(parts, kMaxParts);
    press_left = 0;
    line = -1;
    if (n == 0) {
        hide();
        return;
    }
    if (focused && focus_card != wrkcard.cardid) focused = false;
    const int at = find(parts, n);
    const int next = at < 0 ? (back ? n - 1 : 0) : (at + (back ? n - 1 : 1)) % n;
    show(parts[next]);
}

}  // namespace

bool focus_key(int slot) {
    switch (focus_key_of(slot)) {
    case FocusKey::Next: move(false); return true;
    case FocusKey::Previous: move(true); return true;
    case FocusKey::LineUp: return choose_line(false);
    case FocusKey::LineDown: return choose_line(true);
    case FocusKey::Press: {
        if (!focused) return false;
        // The frame is off while the press is handled: a handler's animations and the next
        // card are not drawn with a frame of the part that was pressed.
        hide_frame();
        press_left = kPressEvents;
        const PartPlace f = framed(place);
        queue_click(mouse_origin_x + (f.lux + f.rlx) / 2, mouse_origin_y + (f.luy + f.rly) / 2);
        return true;
    }
    case FocusKey::None: break;
    }
    return false;
}

void focus_follow(int code) {
    if (!focused) return;
    if (press_left > 0) {
        if (code == kEvMouseDown || code == kEvMouseUp) --press_left;
        if (press_left > 0) return;
    }
    static PartPlace parts[kMaxParts];
    const int at = focus_card == wrkcard.cardid ? find(parts, visible_parts(parts, kMaxParts)) : -1;
    if (at < 0)
        hide();
    else
        show(parts[at]);
}
