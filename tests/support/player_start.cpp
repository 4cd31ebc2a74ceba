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
#include "stack/field.h"
#include "stack/objects.h"
#include "stack/stacktab.h"

bool start_player() {
    // A process starts with no Ctrl-Break and an empty queue; a test before this one in the
    // same process may have left either (a headless script ends with a stop).
    ctrl_break = 0;
    flush_queue();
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
