// hittest.cpp: hit testing over the card's parts, frontmost first, then the background's;
// hidden parts are never hit and a press on a scroll bar ends the search.
#include "stack/hittest.h"

#include <algorithm>

#include "host/byteorder.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"

int targettype = 0;
int targetnum = 0;
int targetlux = 0, targetluy = 0, targetrlx = 0, targetrly = 0;
int clicklocx = 0, clicklocy = 0;

namespace {

constexpr int kMiss = -99;
constexpr int kGoOn = 0;

// Tries one layer's parts from the last read to the first: 1 hit, -99 stop, 0 nothing there.
int capture_layer(const int* order, int parts, but1* buttons, fld1* fields, int button_type,
                  int field_type, int layer, int x, int y, uint32_t* scriptloc, uint32_t* len) {
    for (int i = parts - 1; i >= 0; i--) {
        const int n = order[i] & 0x3FFF;
        if (order[i] & kOrderButton) {
            if (n >= kMaxButtons) continue;
            but1* b = &buttons[n];
            if (b->available != 1 || !is_button_visible(b)) continue;
            if (!buttoncapture(b, x, y, scriptloc, len)) continue;
            put_btn_target(b, n, button_type);
            return 1;
        }
        if (n >= kMaxFields) continue;
        fld1* f = &fields[n];
        if (f->available != 1 || !is_field_visible(f)) continue;
        const int got = fieldcapture(f, x, y, scriptloc, len, layer);
        if (got == 2) return kMiss;
        if (got == 1) {
            put_fld_target(f, n, field_type);
            return 1;
        }
    }
    return kGoOn;
}

}  // namespace

int objectcapture(int, int x, int y, uint32_t* scriptloc, uint32_t* len) {
    clicklocx = x;
    clicklocy = y;
    const int cparts = std::min<int>(swab16(wrkcard.Norna), kMaxCardParts);
    int got = capture_layer(card_order, cparts, Cbutton, Cfield, 4, 5, 0, x, y, scriptloc, len);
    if (got != kGoOn) return got;
    const int bparts = std::min<int>(swab16(wrkbkgd.Norna), kMaxBkgdParts);
    got =
        capture_layer(bkgd_order, bparts, Bbutton, Bfield, 6, 7, kBkgdLayer, x, y, scriptloc, len);
    return got == kGoOn ? kMiss : got;
}

void put_btn_target(const but1* b, int num, int type) {
    targettype = type;
    targetnum = num;
    targetlux = b->rectlux;
    targetluy = b->rectluy;
    targetrlx = b->rectrlx;
    targetrly = b->rectrly;
}

void put_fld_target(const fld1* f, int num, int type) {
    targettype = type;
    targetnum = num;
    targetlux = f->rectlux;
    targetluy = f->rectluy;
    targetrlx = f->rectrlx;
    targetrly = f->rectrly;
}

namespace {

int list_layer(const int* order, int parts, const but1* buttons, const fld1* fields,
               int button_type, int field_type, PartPlace* out, int n, int capacity) {
    for (int i = 0; i < parts && n < capacity; i++) {
        const int k = order[i] & 0x3FFF;
        if (order[i] & kOrderButton) {
            if (k >= kMaxButtons) continue;
            const but1& b = buttons[k];
            if (b.available == 1 && is_button_visible(&b))
                out[n++] = {button_type, k, b.rectlux, b.rectluy, b.rectrlx, b.rectrly};
        } else if (k < kMaxFields) {
            const fld1& f = fields[k];
            if (f.available == 1 && is_field_visible(&f))
                out[n++] = {field_type, k, f.rectlux, f.rectluy, f.rectrlx, f.rectrly};
        }
    }
    return n;
}

}  // namespace

int visible_parts(PartPlace* out, int capacity) {
    const int bparts = std::min<int>(swab16(wrkbkgd.Norna), kMaxBkgdParts);
    const int cparts = std::min<int>(swab16(wrkcard.Norna), kMaxCardParts);
    int n = list_layer(bkgd_order, bparts, Bbutton, Bfield, 6, 7, out, 0, capacity);
    return list_layer(card_order, cparts, Cbutton, Cfield, 4, 5, out, n, capacity);
}
