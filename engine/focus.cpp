// focus.cpp: keyboard play: a focus frame over the card's parts in their order, drawn by the
// presenter, and the focused part pressed as a click at its centre.
#include "engine/focus.h"

#include "display/video.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "host/host.h"
#include "stack/card.h"
#include "stack/hittest.h"

namespace {

constexpr int kMaxParts = 256;
constexpr int kPressEvents = 2;   // the press's mouse down and up

bool focused = false;
uint32_t focus_card = 0;
PartPlace place{};
int press_left = 0;   // events of a press still to be handled: the frame stays off meanwhile

void hide_frame() { host_set_focus_frame(0, 0, -1, -1); }

void hide() {
    focused = false;
    press_left = 0;
    hide_frame();
}

void show(const PartPlace& p) {
    place = p;
    focused = true;
    focus_card = wrkcard.cardid;
    host_set_focus_frame(p.lux + mouse_origin_x, p.luy + mouse_origin_y, p.rlx + mouse_origin_x,
                         p.rly + mouse_origin_y);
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
    case FocusKey::Press:
        if (!focused) return false;
        // The frame is off while the press is handled: a handler's animations and the next
        // card are not drawn with a frame of the part that was pressed.
        hide_frame();
        press_left = kPressEvents;
        queue_click(mouse_origin_x + (place.lux + place.rlx) / 2,
                    mouse_origin_y + (place.luy + place.rly) / 2);
        return true;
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
