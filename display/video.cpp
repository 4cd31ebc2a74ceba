// video.cpp: the video mode, the card's place on the screen, the plane buffers, and the
// whole-row transfers from the planes to video memory (EGA/VGA one plane at a time; Hercules
// as the OR of the four planes).
#include "display/video.h"

#include <cstring>

#include "host/host.h"

uint16_t old_mode = 3;
uint16_t current_mode = kModeVGA;
int16_t mouse_origin_x = 64, mouse_origin_y = 68;
int16_t gFreeze = 0;
const int16_t pcode[4] = {1, 2, 4, 8};
int Galloc = 0;

uint8_t* dspbuf[4] = {};
PicturePlanes imgbuf;
bool imgbuf_waiting = false;
uint8_t* bkgdbuf[1] = {};
uint8_t* icnimgbuf[4] = {};
uint8_t* rimgbuf[4] = {};
uint8_t* charimgbuf[4] = {};

namespace {

constexpr unsigned kSeqIndex = 0x3C4, kSeqData = 0x3C5, kMapMaskReg = 2;
constexpr uint32_t kEgaCardOffset = 0x01E8, kVgaCardOffset = 0x1548;
constexpr int kScreenRowBytes = 80;
constexpr int kHercRowBytes = 90, kHercRows = 348, kHercBank = 0x2000;
constexpr size_t kScreenFill = 0xC800;

void select_plane(int k) {
    host_outp(kSeqIndex, kMapMaskReg);
    host_outp(kSeqData, uint8_t(pcode[k]));
}

uint32_t herc_row(int y) { return uint32_t(y & 3) * kHercBank + uint32_t(y >> 2) * kHercRowBytes; }

void clamp_rows(int* luy, int* rly) {
    if (*luy < 0) *luy = 0;
    if (*rly > kCardHeight) *rly = kCardHeight;
}

void ev_rows(uint8_t* const planes[4], int luy, int rly) {
    if (gFreeze == 1) return;
    clamp_rows(&luy, &rly);
    host_mouse_hide();
    uint32_t at = (current_mode == kModeEGA ? kEgaCardOffset : kVgaCardOffset) + uint32_t(luy) * kScreenRowBytes;
    // Plane by plane: each screen byte is written last by the same plane as row by row.
    if (luy < rly)
        for (int k = 0; k < 4; ++k) {
            select_plane(k);
            if (planes[k])
                host_vga_write_rows(at, kScreenRowBytes, planes[k] + size_t(luy) * kPlaneRowBytes,
                                    kPlaneRowBytes, kPlaneRowBytes, rly - luy);
        }
    host_mouse_show();
}

void herc_rows(uint8_t* const planes[4], int luy, int rly) {
    if (gFreeze == 1) return;
    clamp_rows(&luy, &rly);
    host_mouse_hide();
    uint8_t row[kPlaneRowBytes];
    for (int y = luy; y < rly; ++y) {
        std::memset(row, 0, sizeof row);
        for (int k = 0; k < 4; ++k)
            if (planes[k])
                for (int i = 0; i < kPlaneRowBytes; ++i) row[i] |= planes[k][size_t(y) * kPlaneRowBytes + i];
        host_herc_write(herc_row(y), row, kPlaneRowBytes);
    }
    host_mouse_show();
}

uint8_t* plane_alloc(size_t bytes) { return static_cast<uint8_t*>(host_farmalloc(bytes)); }

}  // namespace

unsigned get_video() { return host_bios_get_mode(); }

void set_video(unsigned mode) {
    switch (mode) {
    case kModeHerc: mouse_origin_x = 0; mouse_origin_y = 0; break;
    case kModeEGA: mouse_origin_x = 64; mouse_origin_y = 6; break;
    default: mouse_origin_x = 64; mouse_origin_y = 68; break;
    }
    old_mode = uint16_t(get_video());
    current_mode = uint16_t(mode);
    if (mode == kModeHerc) {
        set_herc();
        clr0();
    } else {
        host_bios_set_mode(mode);
    }
}

void restore_video() { host_bios_set_mode(old_mode); }

unsigned get_mode() { return current_mode; }

void set_herc() {
    host_outp(0x3BF, 1);
    host_outp(0x3B8, 0);
    static const uint8_t kCrtc[][2] = {{0, 0x35}, {1, 0x2D}, {2, 0x2E}, {3, 0x07}, {4, 0x5B},
                                       {5, 0x02}, {6, 0x57}, {7, 0x57}, {9, 0x03}};
    for (const auto& r : kCrtc) {
        host_outp(0x3B4, r[0]);
        host_outp(0x3B5, r[1]);
    }
    host_outp(0x3B8, 0x0A);
    host_poke_bios_mode(kModeHerc);
    clr0();
}

void clr0() {
    static const uint8_t zeros[kHercRowBytes] = {};
    for (int r = 0; r < kHercRows; ++r) host_herc_write(herc_row(r), zeros, kHercRowBytes);
}

void set_screen(int code) {
    if (current_mode == kModeHerc) return;
    host_mouse_hide();
    host_mouse_hide();
    for (int k = 0; k < 4; ++k) {
        select_plane(k);
        host_vga_fill(0, (code >> k) & 1 ? 0xAA : 0x00, kScreenFill);
    }
    host_mouse_show();
}

void setPCol(int palette, int color) {
    if (current_mode == kModeHerc) return;
    host_bios_set_palette(palette, color);
}

void memblt1(int luy, int rly) {
    if (current_mode == kModeHerc)
        hermemblt1(luy, rly);
    else
        evmemblt1(luy, rly);
}

void memblt2() {
    if (current_mode == kModeHerc)
        hermemblt2();
    else
        evmemblt2();
}

void evmemblt1(int luy, int rly) { ev_rows(dspbuf, luy, rly); }
void evmemblt2() { ev_rows(imgbuf, 0, kCardHeight); }
void hermemblt1(int luy, int rly) { herc_rows(dspbuf, luy, rly); }
void hermemblt2() { herc_rows(imgbuf, 0, kCardHeight); }

int GraphAlloc() {
    for (uint8_t*& p : imgbuf)
        if (!p && !(p = plane_alloc(kPlaneAlloc))) return 0;
    for (uint8_t*& p : dspbuf)
        if (!p && !(p = plane_alloc(kPlaneAlloc))) return 0;
    if (!bkgdbuf[0] && !(bkgdbuf[0] = plane_alloc(kPlaneAlloc))) return 0;
    Galloc = 1;
    return 1;
}

int GbufAlloc() {
    for (uint8_t*& p : icnimgbuf)
        if (!p && !(p = plane_alloc(kIconImgBytes))) return 0;
    for (uint8_t*& p : rimgbuf)
        if (!p && !(p = plane_alloc(kIconPlaneBytes))) return 0;
    return 1;
}

int bufcharimgalloc() {
    if (!charimgbuf[0]) charimgbuf[0] = plane_alloc(kCharImgBytes);
    return charimgbuf[0] != nullptr;
}
