// queue.cpp: the circular event queue with its full mark, and the main loop: card paints,
// clicks turned into messages to the clicked part, and the game's idle work.
#include "events/queue.h"

#include <cstdlib>

#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "events/hittest.h"
#include "game/game.h"
#include "host/host.h"
#include "script/interp.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/paint.h"

unsigned char queue[kQueueSize] = {kEvNothing};
uint16_t qdata[kQueueSize][4] = {};
int q_head = 0, q_tail = 1, full = 0;

int ctrl_break = 0;
int hkqstart = 0;
int screenlock = 0;
int oldtargetnum = 0;
int debugMode = 0;

namespace {

constexpr uint32_t kBusySignIcon = 22642;
constexpr int kBusySignX = 240, kBusySignY = 155, kBusySignSize = 32;

void card_paint() {
    int first = hkqstart == 0;
    if (screenlock == 0 && hkqstart == 1) {
        waiting();
        host_mouse_show();
    }
    showcard(0);
    if (first) gFreeze = 1;
    if (screenlock == 0) {
        if (Galloc == 2 || debugMode == 1)
            memblt1(0, kCardHeight);
        else
            Galloc = 2;
    }
    if (first) {
        gFreeze = 0;
        hkqstart = 1;
        DoMainScreen();
    }
}

void mouse_event(int code, int slot) {
    int x = int(qdata[slot][1]) - mouse_origin_x;
    int y = int(qdata[slot][2]) - mouse_origin_y;
    uint32_t scriptloc = 0, len = 0;
    if (objectcapture(code, x, y, &scriptloc, &len) == -99) return;
    if (targettype == 4 && chk_box(targetnum)) {
        if (init_chk_box == 1) {
            checkerbutton(targetnum, 1);
            init_chk_box = 0;
        } else {
            checkerbutton(oldtargetnum, 0);
            checkerbutton(targetnum, 1);
        }
        oldtargetnum = targetnum;
        memblt1(0, kCardHeight);
    }
    if (code == kEvMouseUp) scriptret(scriptloc, len, "MOUSEUP");
    if (code == kEvMouseDown) scriptret(scriptloc, len, "MOUSEDOWN");
}

void idle_work() {
    if (screenlock) screenlock = 0;
    bool game_card = working_bkgd_id() == kGameBkgdId;
    if (markerState < 2 && game_card && gtype[31] == 4 && host_bios_ticks() >= endtime) FlashMarker();
    if (dlevel != 0 && game_card && std::rand() % 5000 == 1 && std::rand() % 50 == 1) GameQueueTicker();
}

void take_event(int code, int slot) {
    switch (code) {
    case kEvOpenStack: Send_Msg(kEvPaintCard); break;
    case kEvPaintCard: card_paint(); break;
    case kEvShowPicture: memblt2(); break;
    case kEvShowCard: memblt1(0, kCardHeight); break;
    case kEvHitTest:
    case kEvMouseDown:
    case kEvMouseUp: mouse_event(code, slot); break;
    case kEvStop: ctrl_break = 1; break;
    default: break;   // keys belong to the game's loops and the line editor
    }
}

}  // namespace

int put_queue(int code, int* slot) {
    if (full) return 0;
    queue[q_tail] = static_cast<unsigned char>(code);
    if (slot) *slot = q_tail;
    q_tail = (q_tail + 1) % kQueueSize;
    if (q_tail == q_head) full = 1;
    return 1;
}

int Send_Msg(int code) { return put_queue(code, nullptr); }

bool queue_empty() { return q_head == q_tail && !full; }

void de_queue() {
    host_disable();
    if (!queue_empty()) {
        q_head = (q_head + 1) % kQueueSize;
        full = 0;
    }
    host_enable();
}

void flush_queue() {
    host_disable();
    q_tail = 0;
    q_head = kQueueSize - 1;
    queue[kQueueSize - 1] = kEvNothing;
    full = 0;
    host_enable();
}

bool poll_queue(bool idle) {
    // Input is taken when nothing waits: events already queued are handled first, so that a
    // scripted break comes after the click before it.
    if (!queue_empty()) return true;
    host_pump(idle);
    return !queue_empty();
}

void process_queue() {
    while (ctrl_break == 0) {
        if (!poll_queue(true)) {
            idle_work();
            continue;
        }
        int slot = q_head;
        int code = queue[slot];
        // The event is taken off after it has been handled; a handler that flushed the queue
        // has left a no-op in its place, which this takes off.
        take_event(code, slot);
        de_queue();
    }
}

void waiting() {
    if (!geticon(kBusySignIcon, 0, icnimgbuf)) return;
    imgwidth = kBusySignSize;
    imgheight = kBusySignSize;
    nplane = 1;
    putimagetrn(kBusySignX, kBusySignY, icnimgbuf);
    xmemblt1(kBusySignX, kBusySignY, kBusySignX + kBusySignSize, kBusySignY + 37);
    host_mouse_hide();
}
