// lineedit.cpp: the line editor: character keys drawn in 8-pixel cells in the current font,
// Backspace, the bell at the limit, Enter; every other event is taken off and dropped.
#include "events/lineedit.h"

#include <algorithm>
#include <cstring>

#include "display/font.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "events/queue.h"
#include "host/byteorder.h"
#include "host/host.h"

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr unsigned kCharKeyMode = 0xFF00;  // key mode of keys without a character

void show_card() { memblt1(0, kCardHeight); }

void draw_glyph(int x, int y, unsigned char c) {
    if (!Loctab || !charimg) return;
    const fonttab1& f = current_font();
    const int loc = be16(Loctab + 2 * c), wid = be16(Loctab + 2 * c + 2) - loc;
    if (wid <= 0) return;
    alignchar(unsigned(loc), wid, f.frectheight, charimg, f.rowwords);
    putcharand(x, y, wid, f.frectheight, charimgbuf, dspbuf, 4);
}

}  // namespace

int keyin1(int locx, int locy, char* container, int maxNumChars) {
    unsigned char buf[kLineBufSize];
    unsigned cindex = 0;
    const unsigned limit = unsigned(std::clamp(maxNumChars, 0, kLineBufSize - 1));
    int x = locx;
    int kexit = 0;
    while (ctrl_break == 0 && kexit == 0) {
        if (!poll_queue(true)) {
            if (host_quit_requested()) break;
            continue;
        }
        const int slot = q_head;
        const bool key = queue[slot] == kEvKey && qdata[slot][2] != kCharKeyMode;
        const unsigned char c = uint8_t(qdata[slot][1] & 0xFF);
        de_queue();
        if (!key) continue;  // mouse events, keys without a character
        if (c == kEnter) {
            buf[cindex] = 0;
            std::memcpy(container, buf, cindex + 1);
            kexit = 1;
            flush_queue();
        } else if (c == kBackspace) {
            if (cindex > 0) cindex--;
            x -= kLineCell;
            if (x <= locx) {
                x = locx;
                cindex = 0;
            }
            DrawWBlock(x, locy, x + kLineCell - 1, locy + kLineCellHeight - 1, dspbuf, 4);
            show_card();
        } else if (cindex >= limit || (c >= 0x20 && c <= 0x7D && x > locx + kLineReach)) {
            host_printf("\a");  // the box is full
        } else if (c >= 0x20 && c <= 0x7D) {
            buf[cindex++] = c;
            if (c != ' ') draw_glyph(x, locy, c);
            x += kLineCell;
            show_card();
        }
    }
    return kexit;
}
