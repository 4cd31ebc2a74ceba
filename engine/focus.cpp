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

constexpr unsigned kScanTab = 0x0F;
constexpr unsigned kTab = 9, kEnter = 13, kSpace = 32;
constexpr unsigned kCharMode = 0x00FF;   // qdata[2] of a key with a character
constexpr int kShift = 2;                // qdata[0]: 1 Alt, 2 Shift, 4 Ctrl
constexpr int kMaxParts = 256;

bool focused = false;
uint32_t focus_card = 0;
PartPlace place{};

void hide() {
    focused = false;
    host_set_focus_frame(0, 0, -1, -1);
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
    if (queue[slot] != kEvKey) return false;
    const int flags = qdata[slot][0];
    const unsigned key = qdata[slot][1];
    const bool has_char = qdata[slot][2] == kCharMode;
    if ((flags & ~kShift) != 0) return false;   // Alt and Ctrl keep their meanings
    if ((has_char && key == kTab) || (!has_char && key == kScanTab)) {
        move((flags & kShift) != 0 || !has_char);
        return true;
    }
    if (has_char && (key == kEnter || key == kSpace) && focused) {
        queue_click(mouse_origin_x + (place.lux + place.rlx) / 2, mouse_origin_y + (place.luy + place.rly) / 2);
        return true;
    }
    return false;
}

void focus_follow() {
    if (!focused) return;
    static PartPlace parts[kMaxParts];
    const int at = focus_card == wrkcard.cardid ? find(parts, visible_parts(parts, kMaxParts)) : -1;
    if (at < 0)
        hide();
    else
        show(parts[at]);
}
