// paint.cpp: card painting: a white card, the background's picture and parts, the card's
// picture and parts, then the game's per-card hook; the opening sequence; recoloured cards.
#include "stack/paint.h"

#include <algorithm>

#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "events/queue.h"
#include "host/byteorder.h"
#include "host/host.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hooks.h"
#include "stack/objects.h"
#include "stack/picture.h"

const int16_t gameCdColors[kColourCards] = {3,  10, 96, 96, 96, 80, 80, 3,  3,  16,  // 410
                                            16, 80, 96, 96, 13, 80, 96, 96, 8,  8,   // 420
                                            8,  16, 16, 13, 11, 80, 80, 8,  10, 16,  // 430
                                            16, 16, 8,  96, 14, 3,  3,  3,  10, 13,  // 440
                                            13, 3,  3,  14, 4,  3,  3,  12, 13, 15,  // 450
                                            10, 80, 16, 96, 16, 80, 96, 80, 16, 96,  // 460
                                            96, 3};                                  // 470

namespace {

constexpr int kTicksMs = 55;
constexpr uint32_t kBusySignIcon = 22642;
constexpr int kBusySignX = 240, kBusySignY = 155, kBusySignSize = 32;

int queued_events() { return full ? kQueueSize : (q_tail - q_head + kQueueSize) % kQueueSize; }

// The first painting shows the title picture from its top down, unless events cut it short.
constexpr int kOpeningClick = 2;   // events of a click: the press and the release

void opening_sequence() {
    bufferclr();
    if (pcxtodisplay2(kOpeningPicture, imgbuf) != -99)
        putimagecpy(31, 31, imgwidth, imgheight, imgbuf);
    xmemblt1(30, 30, 480, 144);
    xmemblt1(30, 300, 480, 301);
    xmemblt1(30, 30, 36, 306);
    xmemblt1(467, 30, 482, 306);
    game_delay(32, 3);
    flush_queue();
    // A click (its press and release) ends the opening at once: the title follows without the
    // last wait, so that the click is seen to act (the title then empties the queue) and the
    // next click reaches the title's places instead of being waited out.
    for (int y = 142; y < 330; y += 4) {
        xmemblt1(0, y, 480, y + 4);
        if (queued_events() >= kOpeningClick) break;
        game_delay(3, kOpeningClick);
    }
    xmemblt1(30, 30, 480, 306);
    if (queued_events() < kOpeningClick) game_delay(40, kOpeningClick);
}

// The background picture is copied over every byte of the card's rows: a packed picture, or
// one at the card's corner at least its size (of one plane or four; others are not drawn).
bool picture_covers_card() {
    if (!graph_find || (nplane != 1 && nplane != 4)) return false;
    return pict_flag || (locx == 0 && locy == 0 && imgwidth >= kCardWidth && imgheight >= kCardHeight);
}

void place_background_picture() {
    pcxtodisplay(1, wrkbkgd.bkgdid, imgbuf);
    // The white card under a picture that covers it shows nowhere.
    if (picture_covers_card())
        bufferset_past_card();
    else
        bufferset();
    if (!graph_find) return;
    if (pict_flag)
        putimagecpy(0, 0, kCardWidth, kCardHeight, imgbuf);
    else
        putpicture(locx, locy, imgbuf, realSize, true);
}

void place_card_picture() {
    pcxtodisplay(0, wrkcard.cardid, imgbuf);
    lay_card_picture();
}

int order_index(int entry) { return entry & 0x3FFF; }

}  // namespace

void lay_card_picture() {
    if (!graph_find) return;
    if (transparent) {
        if (nplane == 4)
            putpicture(locx, locy, imgbuf, realSize, true);
        else
            putmaskxor(locx, locy, imgbuf);
    } else if (pict_flag) {
        putimagecpy(0, 0, kCardWidth, kCardHeight, imgbuf);
    } else {
        putpicture(locx, locy, imgbuf, realSize, false);
    }
}

void game_delay(int ticks, int enough) {
    const uint32_t start = host_bios_ticks();
    while (ctrl_break == 0 && !host_quit_requested() && queued_events() < enough &&
           host_bios_ticks() - start < uint32_t(ticks))
        host_delay_ms(kTicksMs);
}

int showcard(int update) {
    if (update == 0) {
        int n = get_cardnum(wrkcard.cardid);
        if (n == -99) {
            host_printf("Cant find this particular card. ID %lu How frustrating !\n",
                        (unsigned long)wrkcard.cardid);
            return -99;
        }
        currentcard = n;
        if (wrkcard.bkgdlnk != oldbkgdid) bkgdidret(&wrkbkgd, wrkcard.bkgdlnk);
        currentbkgd = get_bkgdnum(wrkcard.bkgdlnk);
    }
    if (Galloc == 0) {
        if (!GraphAlloc()) {
            host_printf("can't Allocate memory for graph\n");
            return -99;
        }
        if (!debugMode) opening_sequence();
        set_screen(1);
        host_mouse_show();
        host_mouse_show();
    }
    place_background_picture();
    draw_bkgd_bf(&wrkbkgd, swab16(wrkcard.Nflddata));
    place_card_picture();
    nplane = 1;
    draw_card_bf(&wrkcard, swab16(wrkcard.Nflddata));
    if (stack_hooks.card_painted) stack_hooks.card_painted();
    return 1;
}

void draw_bkgd_bf(bkgd1* bkgdptr, int Nfld) {
    const int parts = std::min<int>(swab16(bkgdptr->Norna), kMaxBkgdParts);
    for (int i = 0; i < parts; i++) {
        const int e = bkgd_order[i], n = order_index(e);
        if (e & kOrderButton) {
            if (n < kMaxButtons) drawbkgdbutton(&Bbutton[n]);
        } else if (n < kMaxFields && Bfield[n].available == 1) {
            drawfield(&Bfield[n], kBkgdLayer, 0, 0, Nfld);
        }
    }
}

void draw_card_bf(card1* cardptr, int Nfld) {
    topButtonSaveIndex = 0;
    const int parts = std::min<int>(swab16(cardptr->Norna), kMaxCardParts);
    for (int i = 0; i < parts; i++) {
        const int e = card_order[i], n = order_index(e);
        if (e & kOrderButton) {
            if (n >= kMaxButtons) continue;
            but1* b = &Cbutton[n];
            if (b->available == 1 && b->iconidx && is_button_visible(b)) SaveButtonBackGround(b);
            drawcardbutton(b);
        } else if (n < kMaxFields && Cfield[n].available == 1) {
            drawfield(&Cfield[n], 0, 0, 0, Nfld);
        }
    }
}

void paintcard(int doWait) {
    if (doWait) waiting();
    showcard(0);
    if (screenlock == 0) {
        if (stack_hooks.card_finished) stack_hooks.card_finished();
        store_mem();
    }
    host_mouse_show();
    host_mouse_show();
    memblt1(0, kCardHeight);
}

void restore_saved_card() {
    if (restore_imgbuf == 1) {
        showcard(1);
        store_mem();
        return;
    }
    canvas2mem();
}

void waiting() {
    // The busy sign goes onto the card planes, which are taken when a card is first shown: a
    // stack whose first card cannot be shown has none.
    if (Galloc == 0 || !geticon(kBusySignIcon, 0, icnimgbuf)) return;
    imgwidth = kBusySignSize;
    imgheight = kBusySignSize;
    nplane = 1;
    putimagetrn(kBusySignX, kBusySignY, icnimgbuf);
    xmemblt1(kBusySignX, kBusySignY, kBusySignX + kBusySignSize, kBusySignY + 37);
    host_mouse_hide();
}

void restoreColor() {
    if (wrkcard.bkgdlnk != kColourBkgdA && wrkcard.bkgdlnk != kColourBkgdB) {
        colorCard();
        return;
    }
    const int at = objsrh(cardobjtab, wrkcard.cardid, Ncard) - kColourCardFirst;
    if (at >= 0 && at < kColourCards) {
        const int v = gameCdColors[at];
        if (v & 0xF0)
            bcolor(179, 9, 500, 295, dspbuf, dspbuf, v >> 4);
        else
            fcolor(179, 9, 500, 295, dspbuf, dspbuf, v);
    }
    bcolor(8, 10, 166, 338, dspbuf, dspbuf, 1);
}

void colorCard() {}
