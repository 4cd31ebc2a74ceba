// presenter.cpp: the four graphics modes and the text screen turned into pixels (only the rows
// whose adapter bytes changed made again), the pointer drawn over them as the mouse driver drew
// it, and the scaling for the window.
#include "host/presenter.h"

#include "host/backend.h"

#include <algorithm>
#include <cstring>


namespace {

constexpr uint32_t kHercLit = 0xF0F0F0;

// Our pointer: an arrow, 'X' black outline, '.' white.
const char* const kPointer[] = {
    "X",          "XX",         "X.X",        "X..X",       "X...X",      "X....X",
    "X.....X",    "X......X",   "X.......X",  "X........X", "X.....XXXXX", "X..X..X",
    "X.X X..X",   "XX  X..X",   "X    X..X",  "     X..X",  "      XX",
};

void draw_pointer(Picture& pic) {
    if (!host_mouse_visible()) return;
    int mx, my;
    host_mouse_status(&mx, &my);
    int rows = int(sizeof kPointer / sizeof kPointer[0]);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; kPointer[r][c]; ++c) {
            char k = kPointer[r][c];
            int x = mx + c, y = my + r;
            if (k == ' ' || x >= pic.width || y >= pic.height) continue;
            pic.pixels[size_t(y) * pic.width + x] = k == 'X' ? 0x000000 : 0xFFFFFF;
        }
}

struct FocusFrame {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};
FocusFrame focus;

// Two pixels wide just outside the part, black and white by turns every three pixels, so that it
// shows on any colour.
void draw_focus(Picture& pic) {
    if (focus.x1 < focus.x0 || focus.y1 < focus.y0) return;
    auto dot = [&pic](int x, int y, int along) {
        if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) return;
        pic.pixels[size_t(y) * pic.width + x] = (along / 3) % 2 ? 0xFFFFFF : 0x000000;
    };
    for (int w = 1; w <= 2; ++w) {
        const int x0 = focus.x0 - w, y0 = focus.y0 - w, x1 = focus.x1 + w, y1 = focus.y1 + w;
        for (int x = x0; x <= x1; ++x) dot(x, y0, x - x0), dot(x, y1, x - x0);
        for (int y = y0; y <= y1; ++y) dot(x0, y, y - y0), dot(x1, y, y - y0);
    }
}

// The last screen turned into pixels, without the pointer, with the adapter bytes each row was
// made from: a row whose bytes, palette and mode are as they were is not made again.
struct Shown {
    unsigned mode = ~0u;
    bool herc_graphics = false;
    uint8_t palette[16] = {};
    int row_bytes = 0;             // adapter bytes a row is made from
    std::vector<uint8_t> source;   // row by row
    std::vector<uint8_t> changed;  // rows made again by the last call
    std::vector<uint8_t> unscaled; // rows made again since the scaled screen was last made
    bool remade = true;            // the whole screen made again since then
    Picture pic;
};
Shown shown;

// The eight bits of a byte spread over eight bytes, the leftmost pixel (bit 7) in the lowest.
struct Spread {
    uint64_t bytes[256];
    constexpr Spread() : bytes() {
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 8; ++i) bytes[b] |= uint64_t((b >> (7 - i)) & 1) << (8 * i);
    }
};
constexpr Spread kSpread;

void planar_row(const VideoState& v, uint32_t* out, int width, int y, bool colour,
                const uint32_t* colours) {
    const size_t row = size_t(y) * 80;
    for (int b = 0; b < width / 8; ++b) {
        uint64_t index = kSpread.bytes[v.planes[0][row + b]];
        if (colour)
            index |= kSpread.bytes[v.planes[1][row + b]] << 1 | kSpread.bytes[v.planes[2][row + b]] << 2 |
                     kSpread.bytes[v.planes[3][row + b]] << 3;
        for (int i = 0; i < 8; ++i) out[b * 8 + i] = colours[(index >> (8 * i)) & 15];
    }
}

// The rows of the planar and Hercules screens whose bytes changed, made again into shown.pic.
void update_rows(const VideoState& v, bool planar, bool colour) {
    Picture& pic = shown.pic;
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = palette_colour(v.palette[i]);
    const int rb = planar ? 4 * 80 : 90;
    uint8_t bytes[4 * 80];
    for (int y = 0; y < pic.height; ++y) {
        if (planar) {
            for (int p = 0; p < 4; ++p) std::memcpy(bytes + p * 80, v.planes[p] + size_t(y) * 80, 80);
        } else {
            std::memcpy(bytes, v.herc + size_t(y & 3) * 0x2000 + size_t(y >> 2) * 90, 90);
        }
        uint8_t* kept = &shown.source[size_t(y) * size_t(rb)];
        if (!shown.changed[size_t(y)] && std::memcmp(kept, bytes, size_t(rb)) == 0) continue;
        std::memcpy(kept, bytes, size_t(rb));
        shown.changed[size_t(y)] = 1;
        uint32_t* out = &pic.pixels[size_t(y) * pic.width];
        if (planar) {
            planar_row(v, out, pic.width, y, colour, colours);
        } else {
            for (int x = 0; x < pic.width; ++x)
                out[x] = v.herc_graphics && ((bytes[size_t(x / 8)] >> (7 - (x & 7))) & 1) ? kHercLit : 0;
        }
    }
}

void present_text(const VideoState& v, Picture& pic) {
    static const uint8_t kTextColours[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                             0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
    for (int row = 0; row < 25; ++row)
        for (int col = 0; col < 80; ++col) {
            uint16_t cell = v.text[row * 80 + col];
            const uint8_t* g = host_glyph(uint8_t(cell & 0xFF));
            uint32_t fg = palette_colour(kTextColours[(cell >> 8) & 15]);
            uint32_t bg = palette_colour(kTextColours[(cell >> 12) & 7]);
            for (int gy = 0; gy < 16; ++gy)
                for (int gx = 0; gx < 8; ++gx)
                    pic.pixels[size_t(row * 16 + gy) * pic.width + col * 8 + gx] =
                        (g[gy] >> (7 - gx)) & 1 ? fg : bg;
        }
}

}  // namespace

void host_set_focus_frame(int x0, int y0, int x1, int y1) {
    if (focus.x0 == x0 && focus.y0 == y0 && focus.x1 == x1 && focus.y1 == y1) return;
    focus = {x0, y0, x1, y1};
    host_screen_changed();
}

uint32_t palette_colour(uint8_t v) {
    auto level = [v](int primary, int secondary) {
        return uint32_t(((v >> primary) & 1) * 0xAA + ((v >> secondary) & 1) * 0x55);
    };
    return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}

namespace {

// Brings shown.pic up to the adapter's memory; shown.changed marks the rows made again.
void update_shown() {
    VideoState v = host_video_state();
    int w, h;
    host_screen_size(v.mode, &w, &h);
    const bool planar = v.mode == 0x10 || v.mode == 0x11 || v.mode == 0x12;
    const bool herc = v.mode == 6;
    const int rb = planar ? 4 * 80 : herc ? 90 : 0;
    const bool same = shown.mode == v.mode && shown.pic.width == w && shown.pic.height == h &&
                      shown.herc_graphics == v.herc_graphics && shown.row_bytes == rb &&
                      std::memcmp(shown.palette, v.palette, sizeof shown.palette) == 0;
    shown.changed.assign(size_t(h), same ? 0 : 1);
    if (!same) {
        shown.mode = v.mode;
        shown.herc_graphics = v.herc_graphics;
        shown.row_bytes = rb;
        std::memcpy(shown.palette, v.palette, sizeof shown.palette);
        shown.pic.width = w;
        shown.pic.height = h;
        shown.pic.pixels.assign(size_t(w) * h, 0);
        shown.source.assign(size_t(h) * size_t(rb), 0);
    }
    if (!same) shown.remade = true;
    if (planar || herc) {
        update_rows(v, planar, v.mode != 0x11);
    } else {
        std::fill(shown.pic.pixels.begin(), shown.pic.pixels.end(), 0);
        present_text(v, shown.pic);
        shown.mode = ~0u;   // the text screen is made whole every time
        shown.remade = true;
    }
    shown.unscaled.resize(size_t(h), 0);
    for (int y = 0; y < h; ++y) shown.unscaled[size_t(y)] |= shown.changed[size_t(y)];
}

// The scaled screen of the last call, and the rows of the native screen the pointer and the
// focus frame covered.
struct Scaled {
    int scale = 0;
    Picture pic;
    std::vector<int> column;   // the native column of each column shown
    int over_from = 0, over_to = 0;
    int made_from = 0, made_to = 0;   // the rows the last call made again
};
Scaled scaled;

constexpr int kPointerRows = int(sizeof kPointer / sizeof kPointer[0]);

// The rows the pointer and the focus frame are drawn on, as one range [*from, *to).
void overlay_rows(int height, int* from, int* to) {
    int a = height, b = 0;
    if (host_mouse_visible()) {
        int mx, my;
        host_mouse_status(&mx, &my);
        a = std::min(a, my);
        b = std::max(b, my + kPointerRows);
    }
    if (focus.x1 >= focus.x0 && focus.y1 >= focus.y0) {
        a = std::min(a, focus.y0 - 2);
        b = std::max(b, focus.y1 + 3);
    }
    *from = std::max(0, a);
    *to = std::min(height, b);
    if (*to < *from) *to = *from;
}

}  // namespace

Picture present_native() {
    update_shown();
    Picture pic = shown.pic;
    draw_focus(pic);
    draw_pointer(pic);
    return pic;
}

const Picture& present_shown(int scale) {
    update_shown();
    // The focus frame and the pointer are drawn into the kept screen while it is scaled, and
    // the rows they are on put back after.
    Picture& native = shown.pic;
    // The rows under them, now and the last time, are made again with the changed ones.
    int from = 0, to = 0;
    overlay_rows(native.height, &from, &to);
    std::vector<uint8_t> redo = shown.unscaled;
    std::fill(shown.unscaled.begin(), shown.unscaled.end(), 0);
    for (int y = scaled.over_from; y < scaled.over_to && y < native.height; ++y) redo[size_t(y)] = 1;
    for (int y = from; y < to; ++y) redo[size_t(y)] = 1;
    scaled.over_from = from;
    scaled.over_to = to;
    const std::vector<uint32_t> under(native.pixels.begin() + ptrdiff_t(size_t(from) * native.width),
                                      native.pixels.begin() + ptrdiff_t(size_t(to) * native.width));
    draw_focus(native);
    draw_pointer(native);

    Picture& out = scaled.pic;
    int ow, oh;
    host_shown_size(host_video_state().mode, scale, &ow, &oh);
    const bool whole = scaled.scale != scale || out.width != ow || out.height != oh ||
                       int(scaled.column.size()) != ow || shown.remade;
    shown.remade = false;
    if (whole) {
        scaled.scale = scale;
        out.width = ow;
        out.height = oh;
        out.pixels.assign(size_t(ow) * oh, 0);
        scaled.column.resize(size_t(ow));
        for (int x = 0; x < ow; ++x) scaled.column[size_t(x)] = int(size_t(x) * native.width / ow);
    }
    int last_made = -1, last_source = -1;
    scaled.made_from = oh;
    scaled.made_to = 0;
    for (int y = 0; y < oh; ++y) {
        const int sy = int(size_t(y) * native.height / oh);
        if (!whole && !redo[size_t(sy)]) continue;
        scaled.made_from = std::min(scaled.made_from, y);
        scaled.made_to = y + 1;
        uint32_t* dst = &out.pixels[size_t(y) * ow];
        if (last_made == y - 1 && last_source == sy) {
            std::memcpy(dst, dst - ow, size_t(ow) * 4);
        } else if (ow % native.width == 0) {   // each pixel the same number of times
            const uint32_t* src = &native.pixels[size_t(sy) * native.width];
            const int k = ow / native.width;
            if (k == 2) {
                for (int x = 0; x < native.width; ++x) dst[2 * x] = dst[2 * x + 1] = src[x];
            } else {
                for (int x = 0; x < native.width; ++x)
                    for (int j = 0; j < k; ++j) dst[x * k + j] = src[x];
            }
        } else {
            const uint32_t* src = &native.pixels[size_t(sy) * native.width];
            for (int x = 0; x < ow; ++x) dst[x] = src[scaled.column[size_t(x)]];
        }
        last_made = y;
        last_source = sy;
    }
    std::copy(under.begin(), under.end(),
              native.pixels.begin() + ptrdiff_t(size_t(from) * native.width));
    return out;
}

void present_shown_rows(int* from, int* to) {
    *from = std::min(scaled.made_from, scaled.made_to);
    *to = scaled.made_to;
}

Picture present_scaled(int scale) { return present_shown(scale); }

Picture present_aspect(int scale) {
    if (scale < 1) scale = 1;
    Picture native = present_native();
    Picture out;
    out.width = native.width * scale;
    out.height = out.width * 3 / 4;
    out.pixels.resize(size_t(out.width) * out.height);
    // View row y covers screen rows [y * H / h', (y + 1) * H / h'): within one screen row it is
    // that row, across two it is the two mixed by how much of each it covers. A view that is a
    // whole number of times as high (VGA) mixes nothing.
    const long H = native.height, V = out.height;
    for (int y = 0; y < out.height; ++y) {
        long from = y * H, to = (y + 1) * H;   // in 1/V of a screen row
        int r0 = int(from / V), r1 = int((to - 1) / V);
        if (r1 >= native.height) r1 = native.height - 1;
        uint32_t w0 = uint32_t(r0 == r1 ? H : (r0 + 1) * V - from), w1 = uint32_t(H) - w0;
        const uint32_t* a = &native.pixels[size_t(r0) * native.width];
        const uint32_t* b = &native.pixels[size_t(r1) * native.width];
        uint32_t* dst = &out.pixels[size_t(y) * out.width];
        for (int x = 0; x < native.width; ++x) {
            uint32_t p = a[x], q = b[x], mixed = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                mixed |= ((((p >> shift) & 255) * w0 + ((q >> shift) & 255) * w1 + uint32_t(H) / 2) /
                          uint32_t(H))
                         << shift;
            for (int k = 0; k < scale; ++k) dst[x * scale + k] = mixed;
        }
    }
    return out;
}
