// vga.cpp: the display adapter: four planes behind the map mask and the read map, the palette
// registers, the BIOS mode, the Hercules page and its ports, and the text screen of mode 3.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/backend.h"

namespace {

uint8_t planes[4][65536];
uint8_t herc[65536];
uint16_t text_cells[80 * 25];
uint8_t palette[16];
uint8_t map_mask = 0x0F;
uint8_t read_map = 0;
uint8_t seq_index = 0, gc_index = 0;
unsigned bios_mode = 0x03;
uint8_t bios_mode_byte = 0x03;
uint8_t herc_control = 0;

const uint8_t kDefaultPalette[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                     0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

void clear_text() {
    for (uint16_t& c : text_cells) c = 0x0720;
}

// count bytes into one plane from offset on, running on past its last byte to its first, as
// the adapter's addresses wrap; of a write longer than the plane, the last bytes for each
// address are kept.
void write_wrapping(uint8_t* plane, uint32_t offset, const uint8_t* bytes, size_t count) {
    size_t at = offset & 0xFFFF, done = 0;
    while (done < count) {
        const size_t n = std::min(count - done, sizeof planes[0] - at);
        std::memcpy(plane + at, bytes + done, n);
        done += n;
        at = 0;
    }
}

}  // namespace


void host_video_reset() {
    std::memset(planes, 0, sizeof planes);
    std::memset(herc, 0, sizeof herc);
    clear_text();
    std::memcpy(palette, kDefaultPalette, sizeof palette);
    map_mask = 0x0F;
    read_map = 0;
    bios_mode = bios_mode_byte = 0x03;
    herc_control = 0;
}

unsigned host_bios_get_mode() { return bios_mode_byte == 6 && bios_mode == 6 ? 6 : bios_mode; }

void host_bios_set_mode(unsigned mode) {
    bios_mode = mode & 0x7F;
    bios_mode_byte = uint8_t(bios_mode);
    std::memset(planes, 0, sizeof planes);
    clear_text();
    std::memcpy(palette, kDefaultPalette, sizeof palette);
    if (bios_mode == 0x11)
        for (int i = 1; i < 16; ++i) palette[i] = 0x3F;
    map_mask = 0x0F;
    read_map = 0;
    if (bios_mode != 6) herc_control = 0;
    int w, h;
    host_screen_size(bios_mode, &w, &h);
    host_mouse_set_limits(w - 1, h - 1);
    host_text_home();
    host_screen_changed();
}

void host_bios_set_palette(int reg, int value) {
    if (reg < 0 || reg > 15 || bios_mode == 6) return;
    palette[reg] = uint8_t(value & 0x3F);
    host_screen_changed();
}

void host_poke_bios_mode(uint8_t mode) {
    bios_mode_byte = mode;
    if (mode == 6) {
        bios_mode = 6;
        host_mouse_set_limits(719, 347);
    }
}

void host_outp(unsigned port, uint8_t value) {
    switch (port) {
    case 0x3C4: seq_index = value; break;
    case 0x3C5: if (seq_index == 2) map_mask = value & 0x0F; break;
    case 0x3CE: gc_index = value; break;
    case 0x3CF: if (gc_index == 4) read_map = value & 3; break;
    case 0x3B8: herc_control = value; host_screen_changed(); break;
    default: break;   // the Hercules configuration and CRT registers need no emulation
    }
}

// Writes run on past the plane's last byte to its first, as the adapter's addresses wrap.
void host_vga_write(uint32_t offset, const uint8_t* bytes, size_t count) {
    const auto from = reinterpret_cast<uintptr_t>(bytes);
    const auto first = reinterpret_cast<uintptr_t>(&planes[0][0]);
    if (from + count > first && from < first + sizeof planes) {   // a copy within the planes
        for (int p = 0; p < 4; ++p) {
            if (!(map_mask & (1 << p))) continue;
            for (size_t i = 0; i < count; ++i) planes[p][(offset + i) & 0xFFFF] = bytes[i];
        }
        host_screen_changed();
        return;
    }
    for (int p = 0; p < 4; ++p)
        if (map_mask & (1 << p)) write_wrapping(planes[p], offset, bytes, count);
    host_screen_changed();
}

void host_vga_write_rows(uint32_t offset, uint32_t dst_stride, const uint8_t* bytes,
                         size_t src_stride, size_t count, int rows) {
    if (rows <= 0) return;
    const auto from = reinterpret_cast<uintptr_t>(bytes);
    const auto first = reinterpret_cast<uintptr_t>(&planes[0][0]);
    const size_t span = size_t(rows - 1) * src_stride + count;
    if (from + span > first && from < first + sizeof planes) {   // a copy within the planes
        for (int r = 0; r < rows; ++r)
            host_vga_write(offset + uint32_t(r) * dst_stride, bytes + size_t(r) * src_stride, count);
        return;
    }
    // Rows that all lie inside the plane (none wraps to its start) are copied whole; a card
    // row (64 bytes) in one move.
    const size_t start = offset & 0xFFFF;
    const bool inside = start + size_t(rows - 1) * dst_stride + count <= sizeof planes[0];
    for (int p = 0; p < 4; ++p) {
        if (!(map_mask & (1 << p))) continue;
        if (inside) {
            uint8_t* dst = planes[p] + start;
            if (count == 64) {
                for (int r = 0; r < rows; ++r)
                    std::memcpy(dst + size_t(r) * dst_stride, bytes + size_t(r) * src_stride, 64);
            } else {
                for (int r = 0; r < rows; ++r)
                    std::memcpy(dst + size_t(r) * dst_stride, bytes + size_t(r) * src_stride, count);
            }
            continue;
        }
        for (int r = 0; r < rows; ++r)
            write_wrapping(planes[p], offset + uint32_t(r) * dst_stride,
                           bytes + size_t(r) * src_stride, count);
    }
    host_screen_changed();
}

void host_vga_fill(uint32_t offset, uint8_t value, size_t count) {
    for (int p = 0; p < 4; ++p) {
        if (!(map_mask & (1 << p))) continue;
        size_t at = offset & 0xFFFF, done = 0;
        while (done < count) {
            size_t n = std::min(count - done, sizeof planes[p] - at);
            std::memset(planes[p] + at, value, n);
            done += n;
            at = 0;
        }
    }
    host_screen_changed();
}

uint8_t host_vga_read(uint32_t offset) { return planes[read_map][offset & 0xFFFF]; }

void host_herc_write(uint32_t offset, const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) herc[(offset + i) & 0xFFFF] = bytes[i];
    host_screen_changed();
}

// Direct access for the host's own text output.
uint8_t* host_plane(int p) { return planes[p]; }
uint8_t* host_herc_page() { return herc; }
uint16_t* host_text_cells() { return text_cells; }

VideoState host_video_state() {
    return VideoState{bios_mode, {planes[0], planes[1], planes[2], planes[3]}, herc,
                      (herc_control & 0x02) != 0, palette, text_cells};
}

void host_screen_size(unsigned mode, int* width, int* height) {
    switch (mode) {
    case 6: *width = 720; *height = 348; break;
    case 0x10: *width = 640; *height = 350; break;
    case 0x11:
    case 0x12: *width = 640; *height = 480; break;
    default: *width = 640; *height = 400; break;   // the text screen, 80 x 25 cells of 8 x 16
    }
}

void host_card_origin(unsigned mode, int* x, int* y) {
    switch (mode) {
    case 6: *x = 0; *y = 0; break;
    case 0x10: *x = 64; *y = 6; break;
    default: *x = 64; *y = 68; break;
    }
}

void host_shown_size(unsigned mode, int scale, int* width, int* height) {
    int w, h;
    host_screen_size(mode, &w, &h);
    if (scale < 1) scale = 1;
    if (h * 4 == w * 3) {
        *width = w * scale;
        *height = h * scale;
    } else {   // shown at 4:3: a whole number of times as high, the width following the aspect
        *height = h * scale;
        *width = (h * scale * 4 + 1) / 3;
    }
}
