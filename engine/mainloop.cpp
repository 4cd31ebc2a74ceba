// mainloop.cpp: the main loop: takes the queue's events one at a time: card paints, clicks turned
// into messages to the clicked part, and the game's idle work while nothing waits.
#include "engine/mainloop.h"

#include "display/effects.h"
#include "display/video.h"
#include "engine/focus.h"
#include "events/queue.h"
#include "game/game.h"
#include "host/host.h"
#include "script/commands.h"
#include "script/interp.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/hittest.h"
#include "stack/paint.h"

int oldtargetnum = 0;

namespace {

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
        else if (Galloc == 1)   // a card that could not be shown took no planes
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
    game_idle();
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
    case kEvMessage: do_message(message_text(slot)); break;
    case kEvKey: focus_key(slot); break;   // other keys belong to the game's loops and the line editor
    default: break;
    }
    focus_follow(code);
}

}  // namespace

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

