// picture.cpp: finding a card's or background's picture through the stack's object tables, and
// decoding it from the stack's picture file.
#include "stack/picture.h"

#include <algorithm>

#include "display/pcx.h"
#include "stack/card.h"
#include "stack/objects.h"
#include "stack/stacktab.h"

long stack_picture_offset(int otype, uint32_t objid) {
    const bool bkgd = otype == 1;
    const objtab1* table = bkgd ? bkgdobjtab : cardobjtab;
    const int32_t* locs = bkgd ? bkgdloc : cardloc;
    if (!table || !locs) return -99;
    const int count = std::min(bkgd ? Nbkgd : Ncard, bkgd ? kMaxBkgds : kMaxCards);
    const int idx = objsrh(table, objid, count);
    return idx < 0 ? -99 : locs[idx];
}

void pcxtodisplay(int otype, uint32_t objid, uint8_t** planes) {
    pcxtodisplay_at(graphfile, stack_picture_offset(otype, objid), planes);
}

void pcxtodisplay(int otype, uint32_t objid, PicturePlanes& planes) {
    pcxtodisplay_at(graphfile, stack_picture_offset(otype, objid), planes);
}
