// player_start.cpp: roamways' start-up up to the first card, without keyboard, mouse or sound.
#include "tests/support/player_start.h"

#include "base/arena.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/picindex.h"
#include "display/video.h"
#include "events/queue.h"
#include "host/host.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/objects.h"
#include "stack/stacktab.h"

void reset_start_state() {
    q_head = 0;
    q_tail = 1;
    full = 0;
    queue[0] = kEvNothing;
    ctrl_break = 0;
    screenlock = 0;
    hkqstart = 0;
    currentcard = 0;
    hkstart = 0;
    lockmessages = 0;
    gFreeze = 0;
    wrkcard = card1{};
    wrkbkgd = bkgd1{};
    oldbkgdid = 0;
    Galloc = 0;   // the planes, taken once, stay: the first card shown paints the screen round it
    debugMode = 0;
}

bool start_player() {
    reset_start_state();
    flddataalloc();
    cicnsidxrd();
    cicnf = host_fopen("clricons", "rb");
    bmpidxrd();
    sbmpf = host_fopen("sbmp", "rb");
    set_video(kModeVGA);
    if (!bufcharimgalloc()) return false;
    objectalloc();
    ButtonAlloc();
    FieldAlloc();
    initmem();
    stacktabin();
    setcurrentstack(0);
    lpcxbufalloc();
    InitIcon("iconlib.icn");
    fontalloc();
    InitFont("sysfont.fnt");
    if (!GbufAlloc()) return false;
    debugMode = 1;
    stackret();
    return true;
}
