// text.cpp: the messages the system prints: to stderr, and onto the screen from the top-left
// corner in white cells of 8 x 16, on the text screen or in the graphics modes' video memory,
// scrolling at the bottom as the BIOS teletype did.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdarg>
#include <cstring>
#include <string>

#include "host/backend.h"
#include "host/presenter.h"

namespace {

constexpr int kCellW = 8, kCellH = 16;
const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

uint8_t glyphs[256][kCellH];
bool glyphs_made = false;
int cursor_row = 0, cursor_col = 0;
host_dump_writer dump_writer = nullptr;

// The glyphs come from a free monospaced font, rendered without smoothing; without the font the
// screen shows blank cells and stderr still has the message.
void make_glyphs() {
    glyphs_made = true;
    std::memset(glyphs, 0, sizeof glyphs);
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) return;
    FT_Face face;
    if (FT_New_Face(lib, kFontPath, 0, &face) == 0) {
        FT_Set_Pixel_Sizes(face, 0, 13);
        for (int c = 32; c < 127; ++c) {
            if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
                continue;
            FT_GlyphSlot g = face->glyph;
            int top = 12 - g->bitmap_top;   // baseline at row 12 of the cell
            for (unsigned r = 0; r < g->bitmap.rows; ++r) {
                int y = top + int(r);
                if (y < 0 || y >= kCellH) continue;
                for (unsigned x = 0; x < g->bitmap.width; ++x) {
                    int px = g->bitmap_left + int(x);
                    if (px < 0 || px >= kCellW) continue;
                    const uint8_t* row = g->bitmap.buffer + r * g->bitmap.pitch;
                    if (row[x / 8] & (0x80 >> (x % 8))) glyphs[c][y] |= uint8_t(0x80 >> px);
                }
            }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(lib);
}

void screen_geometry(unsigned mode, int* cols, int* rows) {
    int w, h;
    host_screen_size(mode, &w, &h);
    *cols = w / kCellW;
    *rows = mode == 3 ? 25 : h / kCellH;
}

size_t graphics_row_offset(unsigned mode, int line, int col) {
    if (mode == 6) return size_t(line & 3) * 0x2000 + size_t(line >> 2) * 90 + col;
    return size_t(line) * 80 + col;
}

void scroll_up(unsigned mode, int cols, int rows) {
    if (mode == 3) {
        uint16_t* t = host_text_cells();
        std::memmove(t, t + 80, sizeof(uint16_t) * 80 * 24);
        for (int i = 0; i < 80; ++i) t[24 * 80 + i] = 0x0720;
        return;
    }
    // Each scan line's cells are one run of bytes in a plane (or in the Hercules page).
    const int lines = rows * kCellH;
    if (mode != 6 && cols == 80) {   // lines of 80 bytes follow each other: one move a plane
        const size_t kept = size_t(lines - kCellH) * 80;
        for (int p = 0; p < 4; ++p) {
            uint8_t* plane = host_plane(p);
            std::memmove(plane, plane + size_t(kCellH) * 80, kept);
            std::memset(plane + kept, 0, size_t(kCellH) * 80);
        }
        return;
    }
    for (int line = 0; line < lines; ++line) {
        const bool last = line >= lines - kCellH;
        const size_t to = graphics_row_offset(mode, line, 0);
        const size_t from = graphics_row_offset(mode, last ? line : line + kCellH, 0);
        if (mode == 6) {
            uint8_t* page = host_herc_page();
            if (last) std::memset(page + to, 0, size_t(cols));
            else std::memmove(page + to, page + from, size_t(cols));
        } else {
            for (int p = 0; p < 4; ++p) {
                uint8_t* plane = host_plane(p);
                if (last) std::memset(plane + to, 0, size_t(cols));
                else std::memmove(plane + to, plane + from, size_t(cols));
            }
        }
    }
}

void put_glyph(unsigned mode, int row, int col, unsigned char c) {
    if (mode == 3) {
        host_text_cells()[row * 80 + col] = uint16_t(0x0700 | c);
        return;
    }
    const uint8_t* g = host_glyph(c);
    for (int y = 0; y < kCellH; ++y) {
        size_t at = graphics_row_offset(mode, row * kCellH + y, col);
        if (mode == 6) {
            host_herc_page()[at] = g[y];
        } else {
            for (int p = 0; p < 4; ++p) host_plane(p)[at] = g[y];
        }
    }
}

}  // namespace

const uint8_t* host_glyph(unsigned char c) {
    if (!glyphs_made) make_glyphs();
    return glyphs[c];
}

void host_text_home() { cursor_row = cursor_col = 0; }

void host_clear_text_screen() {
    if (host_video_state().mode == 3) {
        uint16_t* t = host_text_cells();
        for (int i = 0; i < 80 * 25; ++i) t[i] = 0x0720;
        host_screen_changed();
    }
    host_text_home();
}

void host_puts_screen(const char* text) {
    unsigned mode = host_video_state().mode;
    int cols, rows;
    screen_geometry(mode, &cols, &rows);
    for (const char* s = text; *s; ++s) {
        unsigned char c = static_cast<unsigned char>(*s);
        if (c == '\a') continue;
        if (c == '\r') { cursor_col = 0; continue; }
        if (c == '\n' || cursor_col >= cols) {
            cursor_col = 0;
            if (++cursor_row >= rows) {
                scroll_up(mode, cols, rows);
                cursor_row = rows - 1;
            }
            if (c == '\n') continue;
        }
        put_glyph(mode, cursor_row, cursor_col++, c);
    }
    host_screen_changed();
}

int host_printf(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::fputs(buffer, stderr);
    std::fflush(stderr);
    host_puts_screen(buffer);
    if (std::strchr(buffer, '\a')) host_bell();
    return n;
}

void host_bell() {
    host_sound(896);
    host_delay_ms(120);
    host_nosound();
}

void host_set_dump_writer(host_dump_writer writer) { dump_writer = writer; }

bool host_write_dump(const char* path) {
    FILE* f = std::fopen(path, "w");
    if (f == nullptr) {
        std::fprintf(stderr, "roamways: cannot write the state dump %s\n", path);
        return false;
    }
    std::string text = dump_writer ? dump_writer() : std::string("{}\n");
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

bool host_write_screenshot(const char* path) {
    if (!write_png(path, present_native())) {
        std::fprintf(stderr, "roamways: cannot write the screenshot %s\n", path);
        return false;
    }
    return true;
}

bool host_write_aspect_screenshot(const char* path) {
    if (!write_png(path, present_aspect(host_scale()))) {
        std::fprintf(stderr, "roamways: cannot write the screenshot %s\n", path);
        return false;
    }
    return true;
}
