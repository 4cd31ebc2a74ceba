// presenter.cpp: the four graphics modes and the text screen turned into pixels, the pointer
// drawn over them as the mouse driver drew it, and the scaling for the window.
#include "host/presenter.h"

#include "host/backend.h"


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

void present_planar(const VideoState& v, Picture& pic, bool colour) {
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            size_t at = size_t(y) * 80 + x / 8;
            int bit = 7 - (x & 7);
            int index = (v.planes[0][at] >> bit) & 1;
            if (colour)
                for (int p = 1; p < 4; ++p) index |= ((v.planes[p][at] >> bit) & 1) << p;
            pic.pixels[size_t(y) * pic.width + x] = palette_colour(v.palette[index]);
        }
}

void present_herc(const VideoState& v, Picture& pic) {
    if (!v.herc_graphics) return;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            size_t at = size_t(y & 3) * 0x2000 + size_t(y >> 2) * 90 + x / 8;
            if ((v.herc[at] >> (7 - (x & 7))) & 1) pic.pixels[size_t(y) * pic.width + x] = kHercLit;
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

Picture present_native() {
    VideoState v = host_video_state();
    Picture pic;
    host_screen_size(v.mode, &pic.width, &pic.height);
    pic.pixels.assign(size_t(pic.width) * pic.height, 0);
    switch (v.mode) {
    case 6: present_herc(v, pic); break;
    case 0x10:
    case 0x12: present_planar(v, pic, true); break;
    case 0x11: present_planar(v, pic, false); break;
    default: present_text(v, pic); break;
    }
    draw_focus(pic);
    draw_pointer(pic);
    return pic;
}

Picture present_scaled(int scale) {
    Picture native = present_native();
    Picture out;
    unsigned mode = host_video_state().mode;
    host_shown_size(mode, scale, &out.width, &out.height);
    out.pixels.resize(size_t(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const uint32_t* src = &native.pixels[size_t(y * native.height / out.height) * native.width];
        uint32_t* dst = &out.pixels[size_t(y) * out.width];
        for (int x = 0; x < out.width; ++x) dst[x] = src[size_t(x) * native.width / out.width];
    }
    return out;
}
