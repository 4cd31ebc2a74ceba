// effects.cpp: copies between the display planes and the saved card, transfers of rectangles
// to the screen, recolouring through the white and black masks of a reference image, and the
// dissolve, black wipe, flash and screen read-back.
#include "display/effects.h"

#include <algorithm>
#include <cstring>

#include "display/pcx.h"
#include "display/video.h"
#include "host/host.h"
#include "sound/sound.h"

namespace {

constexpr uint32_t kEgaCardStart = 0x01E8;
constexpr uint32_t kVgaCardStart = 0x1548;
constexpr uint32_t kScreenRowBytes = 80;
constexpr int kScreenRows = 480 - 68;   // screen rows from the card's top in the 640 x 480 modes

int clampi(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

void limit_card(int& lux, int& luy, int& rlx, int& rly) {
    lux = clampi(lux, 0, kCardWidth - 1);
    rlx = clampi(rlx, 0, kCardWidth - 1);
    luy = clampi(luy, 0, kCardHeight - 1);
    rly = clampi(rly, 0, kCardHeight - 1);
}

uint8_t* card_byte(uint8_t** planes, int k, int y, int b) {
    return planes[k] + y * kPlaneRowBytes + b;
}

}   // namespace

uint32_t card_screen_row(int y) {
    return (get_mode() == kModeEGA ? kEgaCardStart : kVgaCardStart) + uint32_t(y) * kScreenRowBytes;
}

void select_write_plane(int k) {
    host_outp(0x3C4, 2);
    host_outp(0x3C5, uint8_t(pcode[k]));
}

void select_read_plane(int k) {
    host_outp(0x3CE, 4);
    host_outp(0x3CF, uint8_t(k));
}

// ---- the saved card -------------------------------------------------------------------------

void store_mem() {
    imgbuf_overwrite(kPlaneBytes);
    for (int k = 0; k < 4; k++) memcpy(imgbuf.planes[k], dspbuf[k], kPlaneBytes);
    restore_imgbuf = 0;
}

void canvas2mem() {
    for (int k = 0; k < 4; k++) memcpy(dspbuf[k], imgbuf[k], kPlaneBytes);
}

void canvas2mem_blk(int lux, int luy, int rlx, int rly) {
    limit_card(lux, luy, rlx, rly);
    const int n = (rlx - lux) / 8;
    if (n <= 0) return;
    for (int y = luy; y < rly; y++)
        for (int k = 0; k < 4; k++)
            memcpy(card_byte(dspbuf, k, y, lux / 8), card_byte(imgbuf, k, y, lux / 8), n);
}

void bufferset() {
    for (int k = 0; k < 4; k++) memset(dspbuf[k], 0xFF, kPlaneAlloc);
}

void bufferset_past_card() {
    for (int k = 0; k < 4; k++) memset(dspbuf[k] + kPlaneBytes, 0xFF, kPlaneAlloc - kPlaneBytes);
}

void bufferclr() {
    for (int k = 0; k < 4; k++) memset(dspbuf[k], 0x00, kPlaneAlloc);
}

// ---- showing --------------------------------------------------------------------------------

void xmemblt1(int lux, int luy, int rlx, int rly) {
    limit_card(lux, luy, rlx, rly);
    if (get_mode() == kModeHerc) {
        hermemblt1(luy, rly);
        return;
    }
    xevmemblt1(lux, luy, rlx, rly);
}

void xevmemblt1(int lux, int luy, int rlx, int rly) {
    if (gFreeze == 1) return;
    host_mouse_hide();
    int count = (rlx - lux) / 8 + 2;
    while (count * 8 + (lux & ~7) > kCardWidth) count--;
    count = std::min(count, kPlaneRowBytes);
    for (int y = luy; y <= rly && count > 0; y++)
        for (int k = 0; k < 4; k++) {
            select_write_plane(k);
            host_vga_write(card_screen_row(y) + uint32_t(lux / 8), card_byte(dspbuf, k, y, lux / 8),
                           size_t(count));
        }
    host_mouse_show();
}

void hilidsp(int lux, int luy, int rlx, int rly) {
    limit_card(lux, luy, rlx, rly);
    const int n = std::min((rlx - lux) / 8 + 1, kPlaneRowBytes - lux / 8);
    for (int y = luy; y < rly; y++)
        for (int k = 0; k < 4; k++) {
            uint8_t* p = card_byte(dspbuf, k, y, lux / 8);
            for (int i = 0; i < n; i++) p[i] = uint8_t(~p[i]);
        }
    if (get_mode() == kModeHerc) {
        hermemblt1(luy, rly);
        return;
    }
    if (gFreeze == 1) return;
    host_mouse_hide();
    for (int y = luy; y < rly; y++)
        for (int k = 0; k < 4; k++) {
            select_write_plane(k);
            host_vga_write(card_screen_row(y), card_byte(dspbuf, k, y, 0), kPlaneRowBytes);
        }
    host_mouse_show();
}

// ---- recolouring ----------------------------------------------------------------------------

namespace {

// Colours `fg` into the reference's white pixels and `bg` into its black ones (-1: leave).
void recolour(int lux, int luy, int rlx, int rly, uint8_t** vbuf, uint8_t** refbuf, int fg,
              int bg) {
    if (get_mode() == kModeHerc) return;
    limit_card(lux, luy, rlx, rly);
    for (int y = luy; y <= rly; y++)
        for (int b = lux / 8; b <= rlx / 8; b++) {
            uint8_t white = 0xFF, black = 0xFF;
            for (int k = 0; k < 4; k++) {
                white &= *card_byte(refbuf, k, y, b);
                black &= uint8_t(~*card_byte(refbuf, k, y, b));
            }
            for (int k = 0; k < 4; k++) {
                uint8_t& d = *card_byte(vbuf, k, y, b);
                if (fg >= 0) d = fg & pcode[k] ? uint8_t(d | white) : uint8_t(d & ~white);
                if (bg >= 0) d = bg & pcode[k] ? uint8_t(d | black) : uint8_t(d & ~black);
            }
        }
}

}   // namespace

void fcolor(int lux, int luy, int rlx, int rly, uint8_t** vbuf, uint8_t** refbuf, int fgcolor) {
    recolour(lux, luy, rlx, rly, vbuf, refbuf, fgcolor & 15, -1);
}

void bcolor(int lux, int luy, int rlx, int rly, uint8_t** vbuf, uint8_t** refbuf, int bgcolor) {
    recolour(lux, luy, rlx, rly, vbuf, refbuf, -1, bgcolor & 15);
}

void fbcolor(int lux, int luy, int rlx, int rly, uint8_t** vbuf, uint8_t** refbuf, int fgcolor,
             int bgcolor) {
    recolour(lux, luy, rlx, rly, vbuf, refbuf, fgcolor & 15, bgcolor & 15);
}

// ---- effects --------------------------------------------------------------------------------

namespace {

// The dissolve's generator: any uniform sequence will do.
uint32_t fader_state = 0x2545F491u;
uint32_t fader_next() {
    fader_state ^= fader_state << 13;
    fader_state ^= fader_state >> 17;
    fader_state ^= fader_state << 5;
    return fader_state;
}

}   // namespace

void fader1(int lux, int luy, int rlx, int rly) {
    if (gFreeze == 1) return;
    limit_card(lux, luy, rlx, rly);
    host_mouse_hide();
    const int w = (rlx - lux) / 8;
    const int n = rly > luy && w > 0 ? (rly - luy) * w : 0;
    if (n > 0 && get_mode() != kModeHerc) {
        for (int pick = 0; pick < kFaderPicks; pick++) {
            const int r = int(fader_next() % uint32_t(n));
            const int y = luy + r / w, b = lux / 8 + r % w;
            for (int k = 0; k < 4; k++) {
                select_write_plane(k);
                host_vga_write(card_screen_row(y) + uint32_t(b), card_byte(dspbuf, k, y, b), 1);
            }
        }
    }
    if (lux > 8 && rlx < 503 && luy > 1 && rly < 340)
        xmemblt1(lux, luy, rlx, rly);
    else
        memblt1(luy, rly);
    host_mouse_show();
}

void blackout(int lux, int luy, int rlx, int rly) {
    if (get_mode() == kModeHerc) return;
    limit_card(lux, luy, rlx, rly);
    host_mouse_hide();
    const int count = (rlx - lux) / 8 + 2;   // stays inside the screen row
    for (int y = luy; y <= rly && count > 0; y++) {
        for (int k = 0; k < 4; k++) {
            select_write_plane(k);
            host_vga_fill(card_screen_row(y) + uint32_t(lux / 8), 0, size_t(count));
        }
        if (soundOn) host_sound(unsigned(std::max(8 * (y - 1), 1)));
        host_delay_ms(1);
    }
    host_nosound();
    host_mouse_show();
}

void bltget_blk(int lux, int luy, int iwidth, int iheight, uint8_t** dst) {
    if (lux < 0 || luy < 0 || iwidth < 0 || iheight <= 0) return;
    iheight = std::min(iheight, kScreenRows - luy);   // the card's rows and those under it
    host_mouse_hide();
    const int n = iwidth / 8 + 1, s = lux % 8;
    const size_t cap = plane_bytes_of(dst);
    for (int k = 0; k < 4; k++) {
        select_read_plane(k);
        for (int r = 0; r < iheight; r++) {
            const uint32_t at = card_screen_row(luy + r) + uint32_t(lux / 8);
            for (int j = 0; j < n; j++) {
                const size_t out = size_t(r) * size_t(n) + size_t(j);
                if (out >= cap) break;
                uint8_t b = host_vga_read(at + uint32_t(j));
                if (s) b = uint8_t(b << s | host_vga_read(at + uint32_t(j) + 1) >> (8 - s));
                dst[k][out] = b;
            }
        }
    }
    host_mouse_show();
}
