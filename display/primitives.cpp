// primitives.cpp: pictures, glyphs and bitmaps placed a byte at a time with shifts and masks,
// and the filled blocks, lines, outlines, shadows and scroll bars of the card interface.
#include "display/primitives.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "display/pcx.h"
#include "display/video.h"
#include "host/host.h"
#include "sound/sound.h"

uint16_t lbytecnt = kPlaneRowBytes;

const uint16_t uparw[kCursorRows] = {0xFFFF, 0xFEFF, 0xFD7F, 0xFBBF, 0xF7DF, 0xEFEF, 0xDFF7,
                                     0x87C3, 0xF7DF, 0xF7DF, 0xF7DF, 0xF01F, 0xFFFF, 0xFFFF};
const uint16_t dnarw[kCursorRows] = {0xFFFF, 0xFFFF, 0xF01F, 0xF7DF, 0xF7DF, 0xF7DF, 0x87C3,
                                     0xDFF7, 0xEFEF, 0xF7DF, 0xFBBF, 0xFD7F, 0xFEFF, 0xFFFF};
const uint16_t mark[kCursorRows] = {0x0000, 0x7FFE, 0x7FFE, 0x7FFE, 0x7FFE, 0x7FFE, 0x7FFE,
                                    0x7FFE, 0x7FFE, 0x7FFE, 0x7FFE, 0x7FFE, 0x7FFE, 0x0000};

void CHECKVAL(int* width, int* height) {
    if (*width > kCardWidth) *width = kCardWidth;
    if (*height > kCardHeight) *height = kCardHeight;
}

namespace {

enum class Op { Copy, And, Xor };

// Eight bytes of a plane as one word: the first byte the most significant, as in a row.
uint64_t to_memory_order(uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(v);
    return v;
}
uint64_t from_memory_order(uint64_t v) { return to_memory_order(v); }
uint64_t load_word(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
void store_word(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }
void and_word(uint8_t* p, uint64_t m) { store_word(p, load_word(p) & m); }

// n bytes of a row (at most a card row) between buffers apart: two moves of fixed size from
// each end, which may overlap, in place of a call.
inline void copy_row(uint8_t* d, const uint8_t* s, size_t n) {
    if (n > 64) {
        std::memcpy(d, s, n);
    } else if (n >= 32) {
        std::memcpy(d, s, 32);
        std::memcpy(d + n - 32, s + n - 32, 32);
    } else if (n >= 16) {
        std::memcpy(d, s, 16);
        std::memcpy(d + n - 16, s + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else {
        for (size_t i = 0; i < n; i++) d[i] = s[i];
    }
}

// A destination plane: its bytes, its row stride and how many bytes it holds.
struct Target {
    uint8_t* bytes;
    int stride;
    size_t size;
};

// A source row in one plane, read safely: bytes past the plane read as 0.
struct SourceRow {
    const uint8_t* plane;
    size_t start, size;
    uint8_t at(int i) const {
        size_t p = start + size_t(i);
        return i >= 0 && p < size ? plane[p] : 0;
    }
};

// How one row of a source lands on a target row (the shared horizontal placement).
struct Span {
    int x;       // first pixel
    int w;       // width in pixels
    int count;   // bytes written from byte x / 8
    bool wide;   // cpy/trn form: the last byte keeps the pixels right of (x + w) mod 8, or all
};

// The source byte that lands on destination byte i of the span.
uint8_t shifted(const SourceRow& src, int s, int i) {
    if (s == 0) return src.at(i);
    uint8_t cur = uint8_t(src.at(i) >> s);
    return i == 0 ? cur : uint8_t(src.at(i - 1) << (8 - s) | cur);
}

// The target bits of destination byte i that the placement leaves alone.
uint8_t keep_mask(const Span& sp, int i) {
    const int s = sp.x % 8;
    uint8_t keep = 0;
    if (i == 0) keep = uint8_t(~(0xFF >> s));
    if (i == sp.count - 1) {
        const int e = (sp.x + sp.w) % 8;
        keep |= e ? uint8_t(0xFF >> e) : (sp.wide ? 0xFF : 0x00);
    }
    return keep;
}

// Bytes of a row that lie inside the target row: nothing is written past a row's end.
int clip_count(const Span& sp, const Target& t) { return std::min(sp.count, t.stride - sp.x / 8); }

inline void place_byte(uint8_t& d, const Span& sp, const SourceRow& src, int s, int i, Op op) {
    const uint8_t v = shifted(src, s, i), keep = keep_mask(sp, i);
    switch (op) {
        case Op::Copy: d = uint8_t((d & keep) | (v & ~keep)); break;
        case Op::And: d = uint8_t(d & (v | keep)); break;
        case Op::Xor: d = uint8_t(d ^ (v & ~keep)); break;
    }
}

// The bytes between a span's two ends keep nothing of the target: with the whole row inside
// the target and the source bytes they take inside the source, they are placed in one loop.
template <Op op>
inline uint64_t placed(uint64_t d, uint64_t v) {
    return op == Op::Copy ? v : op == Op::And ? d & v : d ^ v;
}

template <Op op>
void place_middle(uint8_t* d, const uint8_t* p, int s, int from, int to) {
    if (s == 0) {
        if (op == Op::Copy) {
            std::memcpy(d + from, p + from, size_t(to - from));
            return;
        }
        int i = from;
        for (; i + 8 <= to; i += 8) store_word(d + i, placed<op>(load_word(d + i), load_word(p + i)));
        for (; i < to; i++) {
            if (op == Op::And) d[i] &= p[i];
            else d[i] ^= p[i];
        }
        return;
    }
    // Eight bytes at a time: bytes i - 1 to i + 6 of the source, in row order, shifted right
    // by s with the top bits of byte i + 7 shifted in.
    int i = from;
    for (; i + 8 <= to; i += 8) {
        const uint64_t w = from_memory_order(load_word(p + i - 1));
        const uint64_t v = w << (8 - s) | uint64_t(p[i + 7] >> s);
        store_word(d + i, placed<op>(load_word(d + i), to_memory_order(v)));
    }
    for (; i < to; i++) {
        const uint8_t v = uint8_t(p[i - 1] << (8 - s) | p[i] >> s);
        if (op == Op::Copy) d[i] = v;
        else if (op == Op::And) d[i] &= v;
        else d[i] ^= v;
    }
}

void place_row(const Target& t, int y, const Span& sp, const SourceRow& src, Op op) {
    if (y < 0 || sp.x < 0) return;
    const int n = clip_count(sp, t);
    const size_t row = size_t(y) * size_t(t.stride) + size_t(sp.x / 8);
    const int s = sp.x % 8;
    const int middle_end = std::min(n, sp.count - 1);
    uint8_t* d = t.bytes + row;
    const uint8_t* p = src.plane + src.start;
    const auto apart = [](const uint8_t* a, size_t an, const uint8_t* b, size_t bn) {
        const auto ia = reinterpret_cast<uintptr_t>(a), ib = reinterpret_cast<uintptr_t>(b);
        return ia + an <= ib || ib + bn <= ia;
    };
    if (n > 2 && middle_end > 1 && row + size_t(n) <= t.size &&
        src.start + size_t(middle_end) <= src.size && apart(d, size_t(n), p, size_t(middle_end))) {
        place_byte(d[0], sp, src, s, 0, op);
        switch (op) {
            case Op::Copy: place_middle<Op::Copy>(d, p, s, 1, middle_end); break;
            case Op::And: place_middle<Op::And>(d, p, s, 1, middle_end); break;
            case Op::Xor: place_middle<Op::Xor>(d, p, s, 1, middle_end); break;
        }
        for (int i = middle_end; i < n; i++) place_byte(d[i], sp, src, s, i, op);
        return;
    }
    for (int i = 0; i < n; i++) {
        if (row + size_t(i) >= t.size) return;
        place_byte(t.bytes[row + size_t(i)], sp, src, s, i, op);
    }
}

// Rows of a source plane set onto rows of one target plane.
void place_plane(const Target& t, int y, int h, const Span& sp, const uint8_t* plane,
                 size_t plane_size, int src_stride, Op op) {
    const int rows = std::min(h, int(t.size / size_t(t.stride)) - y);
    if (rows <= 0) return;
    // Copies on whole bytes with every row inside both planes: each row's first byte under
    // its mask, the bytes up to its last one copied whole, the rest byte by byte, as place_row
    // places them, without working out the row's placement again for each row.
    const int n = clip_count(sp, t), middle_end = std::min(n, sp.count - 1);
    const size_t last_row = size_t(y + rows - 1) * size_t(t.stride) + size_t(sp.x / 8);
    const size_t last_src = size_t(rows - 1) * size_t(src_stride);
    if (op == Op::Copy && sp.x % 8 == 0 && y >= 0 && sp.x >= 0 && n > 2 && middle_end > 1 &&
        last_row + size_t(n) <= t.size && last_src + size_t(middle_end) <= plane_size &&
        (t.bytes + t.size <= plane || plane + plane_size <= t.bytes)) {
        const uint8_t keep0 = keep_mask(sp, 0);
        // Rows whose every byte is taken whole (the span on byte edges, inside the target
        // row): one copy a row, or one for all of them when rows follow each other in both.
        if (keep0 == 0 && n == sp.count && keep_mask(sp, n - 1) == 0 &&
            last_src + size_t(n) <= plane_size) {
            uint8_t* d = t.bytes + size_t(y) * size_t(t.stride) + size_t(sp.x / 8);
            if (n == t.stride && n == src_stride) {
                std::memcpy(d, plane, size_t(rows) * size_t(n));
                return;
            }
            for (int r = 0; r < rows; r++)
                copy_row(d + size_t(r) * size_t(t.stride), plane + size_t(r) * size_t(src_stride),
                         size_t(n));
            return;
        }
        for (int r = 0; r < rows; r++) {
            uint8_t* d = t.bytes + size_t(y + r) * size_t(t.stride) + size_t(sp.x / 8);
            const SourceRow src{plane, size_t(r) * size_t(src_stride), plane_size};
            const uint8_t* p = plane + src.start;
            d[0] = uint8_t((d[0] & keep0) | (p[0] & ~keep0));
            copy_row(d + 1, p + 1, size_t(middle_end - 1));
            for (int i = middle_end; i < n; i++) place_byte(d[i], sp, src, 0, i, op);
        }
        return;
    }
    for (int r = 0; r < rows; r++)
        place_row(t, y + r, sp, SourceRow{plane, size_t(r) * size_t(src_stride), plane_size}, op);
}

Target card_plane(int k) { return Target{dspbuf[k], kPlaneRowBytes, size_t(kPlaneBytes)}; }

// The target planes of the routines that take `layer`.
Target layer_plane(uint8_t** planes, int layer, int k) {
    if (layer == 4) lbytecnt = kPlaneRowBytes;
    size_t size = plane_bytes_of(planes);
    if (size >= size_t(kPlaneBytes) && lbytecnt == kPlaneRowBytes) size = kPlaneBytes;
    return Target{planes[k], lbytecnt ? lbytecnt : 1, size};
}

// A picture from `src` (1 or 4 planes, per `nplane`) onto the display planes.
void picture_onto_card(int x, int y, int w, int h, uint8_t** src, int src_stride, int count,
                       bool wide, Op op) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0) return;
    if (nplane != 1 && nplane != 4) return;
    const Span sp{x, w, count, wide};
    const size_t src_size = plane_bytes_of(src);
    for (int k = 0; k < 4; k++)
        place_plane(card_plane(k), y, std::min(h, kCardHeight - y), sp, src[nplane == 4 ? k : 0],
                    src_size, src_stride, op);
}

int word_stride(int w) { return (w + 15) / 16 * 2; }
int byte_stride(int w) { return (w + 7) / 8; }
int span_count(int x, int w) { return (x + w - 1) / 8 - x / 8 + 1; }

// The byte count of `putimagecpy` and `putimagetrn`.
int wide_count(int x, int w) {
    int count = (x % 8 + w) / 8 + 1;
    if (x % 8 && count < word_stride(w)) count = word_stride(w);
    while (count > 0 && x / 8 + count > kPlaneRowBytes + 1) count--;
    return count;
}

void globals_checked(int& w, int& h) {
    w = imgwidth;
    h = imgheight;
    CHECKVAL(&w, &h);
    imgwidth = int16_t(w);
    imgheight = int16_t(h);
}

}   // namespace

void putimagecpy(int x, int y, int w, int h, uint8_t** src) {
    if (x < 0 || y < 0 || w < 0 || h < 0) return;
    CHECKVAL(&w, &h);
    picture_onto_card(x, y, w, h, src, word_stride(w), wide_count(x, w), true, Op::Copy);
}

void putimageand(int x, int y, uint8_t** src) {
    int w, h;
    globals_checked(w, h);
    picture_onto_card(x, y, w, h, src, byte_stride(w), span_count(x, w), false, Op::And);
}

void putpicture(int x, int y, uint8_t** src, int stride, bool copy) {
    int w, h;
    globals_checked(w, h);
    if (stride < byte_stride(w)) stride = byte_stride(w);
    picture_onto_card(x, y, w, h, src, stride, span_count(x, w), false, copy ? Op::Copy : Op::And);
}

void putmaskxor(int x, int y, uint8_t** src) {
    int w, h;
    globals_checked(w, h);
    picture_onto_card(x, y, w, h, src, byte_stride(w), span_count(x, w), false, Op::Xor);
}

void putimagetrn(int x, int y, uint8_t** src) {
    int w, h;
    globals_checked(w, h);
    const int stride = word_stride(w), count = wide_count(x, w);
    if (nplane == 1) {
        picture_onto_card(x, y, w, h, src, stride, count, true, Op::And);
        return;
    }
    if (nplane != 4 || x < 0 || y < 0 || w <= 0 || h <= 0) return;
    // Colour 15 (white in all four source planes) lets the card through.
    const Span sp{x, w, count, true};
    const size_t src_size = plane_bytes_of(src);
    const int s = x % 8;
    const int n = std::min(count, kPlaneRowBytes - x / 8);
    for (int r = 0; r < h && y + r < kCardHeight; r++) {
        SourceRow row[4];
        for (int k = 0; k < 4; k++)
            row[k] = SourceRow{src[k], size_t(r) * size_t(stride), src_size};
        for (int i = 0; i < n; i++) {
            uint8_t v[4], white = 0xFF;
            for (int k = 0; k < 4; k++) white &= v[k] = shifted(row[k], s, i);
            const uint8_t keep = uint8_t(keep_mask(sp, i) | white);
            const size_t at = size_t(y + r) * kPlaneRowBytes + size_t(x / 8 + i);
            for (int k = 0; k < 4; k++)
                dspbuf[k][at] = uint8_t((dspbuf[k][at] & keep) | (v[k] & ~keep));
        }
    }
}

namespace {

// The source of a placement at x, y from the picture planes whose rows lie `stride` apart,
// `count` bytes placed from each (the placements read no more of a row than they place inside
// the card's row): the kept picture that waits to be copied into them when it holds every
// byte read, else the planes, completed.
uint8_t** picture_source(PicturePlanes& p, int x, int y, int h, int stride, int count,
                         uint8_t** view) {
    const int rows = std::min(h, kCardHeight - y);
    if (x >= 0) count = std::min(count, kPlaneRowBytes - x / 8);
    if (imgbuf_waiting && &p == &imgbuf && rows > 0 && count > 0 && stride >= 0) {
        const size_t reach = size_t(rows - 1) * size_t(stride) + size_t(count);
        if (imgbuf_view(reach, nplane == 4 ? 4 : 1, view)) return view;
    }
    return p;
}

}   // namespace

void putimagecpy(int x, int y, int w, int h, PicturePlanes& src) {
    if (x < 0 || y < 0 || w < 0 || h < 0) return;
    CHECKVAL(&w, &h);
    uint8_t* view[4];
    putimagecpy(x, y, w, h, picture_source(src, x, y, h, word_stride(w), wide_count(x, w), view));
}

void putpicture(int x, int y, PicturePlanes& src, int stride, bool copy) {
    int w = imgwidth, h = imgheight;
    CHECKVAL(&w, &h);
    uint8_t* view[4];
    const int used = std::max(stride, byte_stride(w));
    putpicture(x, y, picture_source(src, x, y, h, used, span_count(x, w), view), stride, copy);
}

void putmaskxor(int x, int y, PicturePlanes& src) {
    int w = imgwidth, h = imgheight;
    CHECKVAL(&w, &h);
    uint8_t* view[4];
    putmaskxor(x, y, picture_source(src, x, y, h, byte_stride(w), span_count(x, w), view));
}

void putimagetrn(int x, int y, PicturePlanes& src) {
    int w = imgwidth, h = imgheight;
    CHECKVAL(&w, &h);
    uint8_t* view[4];
    putimagetrn(x, y, picture_source(src, x, y, h, word_stride(w), wide_count(x, w), view));
}

void getimageicon(int x, int y, uint8_t** dst) {
    if (x < 0 || y < 0) return;
    const int s = x % 8;
    for (int k = 0; k < 4; k++) {
        for (int r = 0; r < kIconSize; r++) {
            const SourceRow row{dspbuf[k], size_t(y + r) * kPlaneRowBytes + size_t(x / 8),
                                size_t(kPlaneAlloc)};
            for (int j = 0; j < 4; j++) {
                uint8_t b = row.at(j);
                if (s) b = uint8_t(b << s | row.at(j + 1) >> (8 - s));
                dst[k][r * 4 + j] = b;
            }
        }
    }
}

namespace {

// The rows of a glyph from one source plane into `planes` target planes of the same size:
// each row's bytes worked out once (n at most 128), then set into every plane.
template <Op op>
void glyph_rows(const Target* t, int planes, int x, int y, int h, int n, const Span& sp,
                const uint8_t* s0, size_t src_size, int bs) {
    const size_t size = t[0].size;
    const int stride = t[0].stride, sh = x % 8;
    const int rows = std::min(h, int(size / size_t(stride)) - y);
    uint8_t keep[128], v[128];
    for (int i = 0; i < n; i++) keep[i] = keep_mask(sp, i);
    for (int r = 0; r < rows; r++) {
        const size_t row = size_t(y + r) * size_t(stride) + size_t(x / 8);
        if (row >= size) break;
        const int m = int(std::min(size_t(n), size - row));   // nothing past the plane's end
        const SourceRow from{s0, size_t(r) * size_t(bs), src_size};
        if (from.start + size_t(m) <= src_size) {   // the row inside the source: read directly
            const uint8_t* p = s0 + from.start;
            for (int i = 0; i < m; i++) {
                const uint8_t b = sh == 0 ? p[i]
                                  : uint8_t((i ? p[i - 1] << (8 - sh) : 0) | p[i] >> sh);
                v[i] = op == Op::And ? uint8_t(b | keep[i]) : uint8_t(b & ~keep[i]);
            }
        } else {
            for (int i = 0; i < m; i++) {
                const uint8_t b = shifted(from, sh, i);
                v[i] = op == Op::And ? uint8_t(b | keep[i]) : uint8_t(b & ~keep[i]);
            }
        }
        if (op != Op::Copy) {   // a row that changes nothing (AND with ones, XOR with zeros)
            bool none = true;
            for (int i = 0; i < m && none; i++) none = v[i] == (op == Op::And ? 0xFF : 0x00);
            if (none) continue;
        }
        for (int k = 0; k < planes; k++) {
            uint8_t* d = t[k].bytes + row;
            for (int i = 0; i < m; i++) {
                if (op == Op::Copy) d[i] = uint8_t((d[i] & keep[i]) | v[i]);
                else if (op == Op::And) d[i] &= v[i];
                else d[i] ^= v[i];
            }
        }
    }
}

void glyph_into(int x, int y, int w, int h, uint8_t** src, uint8_t** dst, int layer, Op op) {
    imgwidth = int16_t(w);
    imgheight = int16_t(h);
    nplane = 1;
    if (w <= 0 || h <= 0 || x < 0 || y < 0) return;
    const Span sp{x, w, span_count(x, w), false};
    const size_t src_size = plane_bytes_of(src);
    const int planes = std::min(layer, 4);
    if (planes <= 0) return;
    Target t[4];
    for (int k = 0; k < planes; k++) t[k] = layer_plane(dst, layer, k);
    // Every plane takes the same bytes of the one source plane: each row's bytes are worked
    // out once and set into every plane, as placing the row in each plane in turn would.
    constexpr int kMaxRowBytes = 128;
    const int n = std::min(sp.count, t[0].stride - x / 8);
    if (n <= 0) return;   // the glyph lies right of the plane: nothing of it shows
    bool shared = n <= kMaxRowBytes;
    const auto* s0 = src[0];
    for (int k = 0; k < planes && shared; k++) {
        const auto* b = t[k].bytes;
        shared = t[k].stride == t[0].stride && t[k].size == t[0].size &&
                 (b + t[k].size <= s0 || s0 + src_size <= b);
    }
    if (!shared) {
        for (int k = 0; k < planes; k++)
            place_plane(t[k], y, h, sp, s0, src_size, byte_stride(w), op);
        return;
    }
    switch (op) {
        case Op::Copy: glyph_rows<Op::Copy>(t, planes, x, y, h, n, sp, s0, src_size, byte_stride(w)); break;
        case Op::And: glyph_rows<Op::And>(t, planes, x, y, h, n, sp, s0, src_size, byte_stride(w)); break;
        case Op::Xor: glyph_rows<Op::Xor>(t, planes, x, y, h, n, sp, s0, src_size, byte_stride(w)); break;
    }
}

}   // namespace

void putcharand(int x, int y, int w, int h, uint8_t** src, uint8_t** dst, int layer) {
    glyph_into(x, y, w, h, src, dst, layer, Op::And);
}

void putcharcpy(int x, int y, int w, int h, uint8_t** src, uint8_t** dst, int layer) {
    glyph_into(x, y, w, h, src, dst, layer, Op::Copy);
}

bool glyph_target(uint8_t** dst, int layer) {
    if (layer != 4 || !charimgbuf[0] || plane_bytes_of(dst) < size_t(kPlaneBytes)) return false;
    for (int k = 0; k < 4; k++)
        if (!dst[k]) return false;
    return true;
}

bool glyph_clearable(int x, int y, const uint8_t* strike, int w, int h) {
    return strike && w > 0 && w <= kMostGlyphColumns && h > 0 && x >= 0 && y >= 0 &&
           (w + 7) / 8 * h <= kCharImgBytes;
}

uint64_t glyph_row_ink(const uint8_t* strike, long strike_bytes, int rowwords, unsigned charloc,
                       int w, int r) {
    const long at = long(r) * rowwords * 2 + long(charloc / 8);
    uint64_t ink = 0;
    if (at >= 0 && at + 8 <= strike_bytes) {
        std::memcpy(&ink, strike + at, 8);
        ink = __builtin_bswap64(ink);
    } else {
        for (int j = 0; j < 8; j++) {
            const long p = at + j;
            ink = ink << 8 | (p >= 0 && p < strike_bytes ? strike[p] : 0);
        }
    }
    return ink << (charloc % 8) & ~uint64_t(0) << (64 - w);
}

bool clearglyph(int x, int y, const uint8_t* strike, long strike_bytes, int rowwords,
                unsigned charloc, int w, int h, uint8_t** dst, int layer) {
    if (!glyph_target(dst, layer) || !glyph_clearable(x, y, strike, w, h)) return false;
    const size_t size = plane_bytes_of(dst);
    lbytecnt = kPlaneRowBytes;
    imgwidth = int16_t(w);
    imgheight = int16_t(h);
    nplane = 1;
    const int rows = std::min(h, kCardHeight - y);
    const int first = x / 8, sh = x % 8;
    const int bytes = std::min((sh + w + 7) / 8, kPlaneRowBytes - first);
    if (bytes <= 0) return true;   // right of the card: nothing of it shows
    for (int r = 0; r < rows; r++) {
        uint64_t ink = glyph_row_ink(strike, strike_bytes, rowwords, charloc, w, r) >> sh;
        if (bytes < 8) ink &= ~uint64_t(0) << (64 - 8 * bytes);   // nothing past the row
        if (ink == 0) continue;
        const size_t row = size_t(y + r) * kPlaneRowBytes + size_t(first);
        if (row + 8 <= size) {   // the row's bytes cleared in one word a plane
            const uint64_t clear = ~to_memory_order(ink);
            for (int k = 0; k < 4; k++) and_word(dst[k] + row, clear);
            continue;
        }
        for (int i = 0; i < bytes; i++) {
            const uint8_t b = uint8_t(ink >> (56 - 8 * i));
            if (!b) continue;
            for (int k = 0; k < 4; k++) dst[k][row + size_t(i)] &= uint8_t(~b);
        }
    }
    return true;
}

void clear_glyph_rows(uint8_t** dst, int first, int y, int from, int to, int words,
                      const uint64_t* clear) {
    const int end = std::min(to, kCardHeight - y);
    uint8_t* d[4] = {dst[0] + first, dst[1] + first, dst[2] + first, dst[3] + first};
    for (int r = from; r < end; r++) {
        const size_t row = size_t(y + r) * kPlaneRowBytes;
        const uint64_t* c = clear + size_t(r - from) * size_t(words);
        for (int j = 0; j < words; j++) {
            const uint64_t m = c[j];
            if (m == ~uint64_t(0)) continue;
            const size_t at = row + size_t(8 * j);
            and_word(d[0] + at, m);
            and_word(d[1] + at, m);
            and_word(d[2] + at, m);
            and_word(d[3] + at, m);
        }
    }
}

void putcursor(int x, int y, const uint16_t* bitmap, uint8_t** dst, int layer) {
    if (nplane != 1 || x < 0 || y < 0) return;
    uint8_t bytes[kCursorRows * 2];
    for (int r = 0; r < kCursorRows; r++) {
        bytes[2 * r] = uint8_t(bitmap[r] >> 8);
        bytes[2 * r + 1] = uint8_t(bitmap[r]);
    }
    const Span sp{x, 16, span_count(x, 16), false};
    for (int k = 0; k < layer && k < 4; k++)
        place_plane(layer_plane(dst, layer, k), y, kCursorRows, sp, bytes, sizeof bytes, 2,
                    Op::And);
}

void putmark(int x, int y, uint8_t** dst, int layer) { putcursor(x, y, mark, dst, layer); }

// ---- shapes ---------------------------------------------------------------------------------

namespace {

enum class Fill { White, Black, Invert };

inline uint8_t fill_byte(uint8_t d, uint8_t m, Fill f) {
    return f == Fill::White ? uint8_t(d | m) : f == Fill::Black ? uint8_t(d & ~m) : uint8_t(d ^ m);
}

// The four planes of a card-sized target, which the routines below fill as they fill any
// target, with the planes' geometry known.
bool card_planes(uint8_t** planes, int layer) {
    return layer == 4 && plane_bytes_of(planes) >= size_t(kPlaneBytes);
}

// Pixels x0 to x1 of row y in `layer` planes; pixels outside the target's rows are not touched.
void fill_span(uint8_t** planes, int layer, int y, int x0, int x1, Fill f) {
    if (card_planes(planes, layer)) {
        lbytecnt = kPlaneRowBytes;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, kCardWidth - 1);
        if (y < 0 || x0 > x1 || y >= kCardHeight) return;
        const int first = x0 / 8, last = x1 / 8;
        const auto mask = [&](int b) {
            const int from = std::max(x0 - b * 8, 0), to = std::min(x1 - b * 8, 7);
            return uint8_t((0xFF >> from) & (0xFF << (7 - to)));
        };
        const uint8_t mf = mask(first), ml = mask(last);
        const size_t row = size_t(y) * kPlaneRowBytes;
        for (int k = 0; k < 4; k++) {
            uint8_t* d = planes[k] + row;
            d[first] = fill_byte(d[first], mf, f);
            if (last == first) continue;
            uint8_t* mid = d + first + 1;
            const size_t n = size_t(last - first - 1);
            if (f == Fill::White) std::memset(mid, 0xFF, n);
            else if (f == Fill::Black) std::memset(mid, 0x00, n);
            else for (size_t i = 0; i < n; i++) mid[i] = uint8_t(mid[i] ^ 0xFF);
            d[last] = fill_byte(d[last], ml, f);
        }
        return;
    }
    for (int k = 0; k < layer && k < 4; k++) {
        const Target t = layer_plane(planes, layer, k);
        x0 = std::max(x0, 0);
        x1 = std::min(x1, t.stride * 8 - 1);
        if (y < 0 || x0 > x1) return;
        if (y >= kCardHeight && t.stride == kPlaneRowBytes) return;
        const size_t row = size_t(y) * size_t(t.stride);
        const auto one = [&](int b) {
            const int from = std::max(x0 - b * 8, 0), to = std::min(x1 - b * 8, 7);
            const uint8_t m = uint8_t((0xFF >> from) & (0xFF << (7 - to)));
            uint8_t& d = t.bytes[row + size_t(b)];
            d = f == Fill::White   ? uint8_t(d | m)
                : f == Fill::Black ? uint8_t(d & ~m)
                                   : uint8_t(d ^ m);
        };
        const int first = x0 / 8, last = x1 / 8;
        if (last - first >= 2 && row + size_t(last) < t.size) {
            // The whole span inside the plane: the bytes between its ends are set whole.
            one(first);
            uint8_t* mid = t.bytes + row + size_t(first) + 1;
            const size_t n = size_t(last - first - 1);
            if (f == Fill::White) std::memset(mid, 0xFF, n);
            else if (f == Fill::Black) std::memset(mid, 0x00, n);
            else for (size_t i = 0; i < n; i++) mid[i] = uint8_t(mid[i] ^ 0xFF);
            one(last);
            continue;
        }
        for (int b = first; b <= last; b++) {
            if (row + size_t(b) >= t.size) return;
            one(b);
        }
    }
}

// n bytes set to v: short runs by a few overlapping stores, long ones by memset.
inline void set_bytes(uint8_t* p, uint8_t v, size_t n) {
    const uint64_t v8 = 0x0101010101010101ull * v;
    const uint32_t v4 = uint32_t(v8);
    if (n >= 16) {
        std::memset(p, v, n);
    } else if (n >= 8) {
        std::memcpy(p, &v8, 8);
        std::memcpy(p + n - 8, &v8, 8);
    } else if (n >= 4) {
        std::memcpy(p, &v4, 4);
        std::memcpy(p + n - 4, &v4, 4);
    } else {
        for (size_t i = 0; i < n; i++) p[i] = v;
    }
}

template <Fill f>
inline uint8_t filled(uint8_t d, uint8_t m) {
    return f == Fill::White ? uint8_t(d | m) : f == Fill::Black ? uint8_t(d & ~m) : uint8_t(d ^ m);
}
template <Fill f>
inline uint64_t filled(uint64_t d, uint64_t m) {
    return f == Fill::White ? d | m : f == Fill::Black ? d & ~m : d ^ m;
}

enum class SpanKind { None, Byte, Word, Ends };

// Rows y0 to y1 - 1 of n planes alike, filled from byte `first` of each row: one byte under
// mf (Byte), one word under `word` (Word), or a word at each end of `span` bytes with whole
// bytes between (Ends); each plane's rows in turn.
template <Fill f>
void fill_rows(const Target* t, int n, int y0, int y1, int first, int span, SpanKind kind,
               uint8_t mf, uint64_t word, uint64_t head, uint64_t tail) {
    const size_t stride = size_t(t[0].stride);
    for (int k = 0; k < n; k++) {
        uint8_t* d = t[k].bytes + size_t(y0) * stride + size_t(first);
        for (int y = y0; y < y1; y++, d += stride) {
            if (kind == SpanKind::Byte) {
                *d = filled<f>(*d, mf);
            } else if (kind == SpanKind::Word) {
                store_word(d, filled<f>(load_word(d), word));
            } else {
                // Both ends read before either is written: a read of bytes just written in
                // part waits for the write.
                const uint64_t a = load_word(d), b = load_word(d + span - 8);
                store_word(d, filled<f>(a, head));
                if (span > 16) set_bytes(d + 8, f == Fill::White ? 0xFF : 0x00, size_t(span - 16));
                store_word(d + span - 8, filled<f>(b, tail));
            }
        }
    }
}

// Rows from to end of byte b of the four card planes, under mask m.
template <Fill f>
void fill_column(uint8_t** planes, int b, int from, int end, uint8_t m) {
    uint8_t* d0 = planes[0] + b;
    uint8_t* d1 = planes[1] + b;
    uint8_t* d2 = planes[2] + b;
    uint8_t* d3 = planes[3] + b;
    for (size_t at = size_t(from) * kPlaneRowBytes, stop = size_t(end + 1) * kPlaneRowBytes;
         at < stop; at += kPlaneRowBytes) {
        d0[at] = filled<f>(d0[at], m);
        d1[at] = filled<f>(d1[at], m);
        d2[at] = filled<f>(d2[at], m);
        d3[at] = filled<f>(d3[at], m);
    }
}

// Rows luy to rly as fill_span fills each: the planes and the row's byte masks are worked out
// once; a row that runs past the planes' end, and every one after it, is left to fill_span.
void fill_rect(uint8_t** planes, int layer, int lux, int luy, int rlx, int rly, Fill f) {
    if (lux == rlx && lux >= 0 && lux < kCardWidth && card_planes(planes, layer)) {
        // One column of the card: its byte in each plane, row by row.
        lbytecnt = kPlaneRowBytes;
        const uint8_t m = uint8_t(0x80 >> (lux % 8));
        const int from = std::max(luy, 0), end = std::min(rly, kCardHeight - 1);
        if (end < from) return;
        if (f == Fill::White) fill_column<Fill::White>(planes, lux / 8, from, end, m);
        else if (f == Fill::Black) fill_column<Fill::Black>(planes, lux / 8, from, end, m);
        else fill_column<Fill::Invert>(planes, lux / 8, from, end, m);
        return;
    }
    const int n = std::min(layer, 4);
    if (n <= 0) return;
    Target t[4];
    for (int k = 0; k < n; k++) t[k] = layer_plane(planes, layer, k);
    int y = std::max(luy, 0);
    bool same = true;
    for (int k = 1; k < n; k++) same = same && t[k].stride == t[0].stride && t[k].size == t[0].size;
    const int x0 = std::max(lux, 0), x1 = std::min(rlx, t[0].stride * 8 - 1);
    if (same && x0 <= x1) {
        const int first = x0 / 8, last = x1 / 8;
        const auto mask = [&](int b) {
            const int from = std::max(x0 - b * 8, 0), to = std::min(x1 - b * 8, 7);
            return uint8_t((0xFF >> from) & (0xFF << (7 - to)));
        };
        const uint8_t mf = mask(first), ml = mask(last);
        const auto apply = [f](uint8_t& d, uint8_t m) {
            d = f == Fill::White ? uint8_t(d | m) : f == Fill::Black ? uint8_t(d & ~m) : uint8_t(d ^ m);
        };
        const size_t between = last > first ? size_t(last - first - 1) : 0;
        const uint8_t whole = f == Fill::White ? 0xFF : 0x00;
        // A span of two to eight bytes is one word of the row under the span's mask (the
        // first byte mf, the last ml, those between whole, none past it). A longer one, filled
        // white or black, is a word at each end (the first and last eight bytes, which may
        // overlap: setting a bit twice sets it once) and whole bytes between.
        const auto span_word = [](int bytes, uint8_t first_mask, uint8_t last_mask) {
            uint64_t w = 0;
            for (int b = 0; b < bytes; b++)
                w |= uint64_t(b == 0 ? first_mask : b == bytes - 1 ? last_mask : 0xFF)
                     << (56 - 8 * b);
            return to_memory_order(w);
        };
        const int span = last - first + 1;
        const uint64_t word = span >= 2 && span <= 8 ? span_word(span, mf, ml) : 0;
        const bool ends = span > 8 && f != Fill::Invert;
        const uint64_t head = ends ? span_word(8, mf, 0xFF) : 0;
        const uint64_t tail = ends ? span_word(8, 0xFF, ml) : 0;
        const auto apply_word = [f](uint8_t* d, uint64_t m) {
            const uint64_t v = load_word(d);
            store_word(d, f == Fill::White ? v | m : f == Fill::Black ? v & ~m : v ^ m);
        };
        // The rows that every check below lets through to one of the three forms, all at once.
        const SpanKind kind = span == 1 ? SpanKind::Byte
                              : word    ? SpanKind::Word
                              : ends    ? SpanKind::Ends
                                        : SpanKind::None;
        const size_t stride = size_t(t[0].stride), size = t[0].size;
        const auto rows_below = [&](size_t bytes) {   // rows y with y * stride + bytes <= size
            return size >= bytes ? long((size - bytes) / stride) + 1 : 0L;
        };
        long fast_end = long(rly) + 1;
        if (t[0].stride == kPlaneRowBytes) fast_end = std::min(fast_end, long(kCardHeight));
        fast_end = std::min(fast_end, rows_below(size_t(last) + 1));
        if (kind == SpanKind::Word) fast_end = std::min(fast_end, rows_below(size_t(first) + 8));
        if (kind != SpanKind::None && y < fast_end) {
            const int y1 = int(fast_end);
            if (f == Fill::White)
                fill_rows<Fill::White>(t, n, y, y1, first, span, kind, mf, word, head, tail);
            else if (f == Fill::Black)
                fill_rows<Fill::Black>(t, n, y, y1, first, span, kind, mf, word, head, tail);
            else
                fill_rows<Fill::Invert>(t, n, y, y1, first, span, kind, mf, word, head, tail);
            y = y1;
        }
        for (; y <= rly; y++) {
            if (y >= kCardHeight && t[0].stride == kPlaneRowBytes) return;
            const size_t row = size_t(y) * size_t(t[0].stride);
            if (row + size_t(last) >= t[0].size) break;
            if (word && row + size_t(first) + 8 <= t[0].size) {
                for (int k = 0; k < n; k++) apply_word(t[k].bytes + row + first, word);
                continue;
            }
            if (ends) {
                for (int k = 0; k < n; k++) {
                    // Both ends read before either is written: a read of bytes just written
                    // in part waits for the write.
                    uint8_t* d = t[k].bytes + row;
                    const uint64_t a = load_word(d + first), b = load_word(d + last - 7);
                    store_word(d + first, f == Fill::White ? a | head : a & ~head);
                    if (span > 16) set_bytes(d + first + 8, whole, size_t(span - 16));
                    store_word(d + last - 7, f == Fill::White ? b | tail : b & ~tail);
                }
                continue;
            }
            for (int k = 0; k < n; k++) {
                uint8_t* d = t[k].bytes + row;
                apply(d[first], mf);
                if (last == first) continue;
                uint8_t* mid = d + first + 1;
                if (f == Fill::Invert) {
                    for (size_t i = 0; i < between; i++) mid[i] = uint8_t(mid[i] ^ 0xFF);
                } else {
                    set_bytes(mid, whole, between);
                }
                apply(d[last], ml);
            }
        }
    }
    for (; y <= rly; y++) fill_span(planes, layer, y, lux, rlx, f);
}

// The limits of the shape routines.
void limit_lu(int& lux, int& luy) {
    if (lux < 0) lux = 0;
    if (luy < 0) luy = 0;
}
void limit_rl(int& rlx, int& rly) {
    if (rlx > kCardWidth) rlx = kCardWidth;
    if (rly > kCardHeight) rly = kCardHeight;
}

}   // namespace

void DrawRECT(int lux, int luy, int rlx, int rly, uint8_t** planes, int layer) {
    limit_rl(rlx, rly);
    fill_span(planes, layer, luy, lux, rlx, Fill::Black);
    fill_span(planes, layer, rly, lux, rlx, Fill::Black);
    fill_rect(planes, layer, lux, luy, lux, rly, Fill::Black);
    fill_rect(planes, layer, rlx, luy, rlx, rly, Fill::Black);
}

void DrawWBlock(int lux, int luy, int rlx, int rly, uint8_t** planes, int layer) {
    limit_lu(lux, luy);
    limit_rl(rlx, rly);
    if (rlx - lux < 4)
        fill_rect(planes, layer, lux, luy, lux + 1, rly, Fill::White);
    else
        fill_rect(planes, layer, lux, luy, rlx, rly, Fill::White);
}

void DrawBBlock(int lux, int luy, int rlx, int rly, uint8_t** planes, int layer) {
    limit_lu(lux, luy);
    limit_rl(rlx, rly);
    fill_rect(planes, layer, lux, luy, rlx, rly, Fill::Black);
}

void DrawBHline(int lux, int luy, int rlx, uint8_t** planes, int layer) {
    if (rlx > kCardWidth) rlx = kCardWidth;
    fill_span(planes, layer, luy, lux, rlx, Fill::Black);
}

void DrawBVline(int lux, int luy, int rly, uint8_t** planes, int layer) {
    limit_lu(lux, luy);
    if (rly > kCardHeight) rly = kCardHeight;
    fill_rect(planes, layer, lux, luy, lux, rly, Fill::Black);
}

void DrawWVline(int lux, int luy, int rly, uint8_t** planes, int layer) {
    limit_lu(lux, luy);
    if (rly > kCardHeight) rly = kCardHeight;
    fill_rect(planes, layer, lux, luy, lux, rly, Fill::White);
}

void DrawRectangle(int lux, int luy, int rlx, int rly, uint8_t** planes, int layer) {
    DrawWBlock(lux, luy, rlx, rly, planes, layer);
    DrawRECT(lux, luy, rlx, rly, planes, layer);
}

void DrawShadow(int lux, int luy, int rlx, int rly, uint8_t** planes, int layer) {
    DrawRectangle(lux, luy, rlx, rly, planes, layer);
    DrawBBlock(lux + 2, rly, rlx + 2, rly + 2, planes, layer);
    DrawBVline(rlx + 1, luy + 2, rly + 2, planes, layer);
    DrawBVline(rlx + 2, luy + 2, rly + 2, planes, layer);
}

void DrawScroll(int lux, int luy, int rlx, int rly, uint8_t** planes, int layer) {
    nplane = 1;
    DrawRectangle(lux, luy, rlx, rly, planes, layer);
    DrawBVline(rlx - 16, luy, rly, planes, layer);
    DrawBHline(rlx - 16, luy + 15, rlx, planes, layer);
    DrawBHline(rlx - 16, rly - 15, rlx, planes, layer);
    putcursor(rlx - 15, luy + 1, uparw, planes, layer);
    putcursor(rlx - 15, rly - 14, dnarw, planes, layer);
}

void ReverseVideo(int lux, int luy, int rlx, int rly) {
    limit_lu(lux, luy);
    limit_rl(rlx, rly);
    fill_rect(dspbuf, 4, lux, luy, rlx, rly, Fill::Invert);
}

void ReverseV(int lux, int luy, int rlx, int rly, uint8_t** planes) {
    limit_lu(lux, luy);
    limit_rl(rlx, rly);
    const int stride = (rlx - lux + 1) / 8;
    if (stride <= 0) return;
    lbytecnt = uint16_t(stride);
    const size_t size = plane_bytes_of(planes);
    for (int y = luy; y <= rly; y++)
        for (int b = lux / 8; b < rlx / 8; b++) {
            const size_t at = size_t(y) * size_t(stride) + size_t(b);
            if (at < size) planes[0][at] = uint8_t(~planes[0][at]);
        }
}

void DrawXY(int lx, int ly, int rx, int ry, uint8_t** planes, int layer) {
    lx = std::clamp(lx, 0, kCardWidth - 1);
    rx = std::clamp(rx, 0, kCardWidth - 1);
    ly = std::clamp(ly, 0, kCardHeight - 1);
    ry = std::clamp(ry, 0, kCardHeight - 1);
    if (ly == ry) {
        if (lx != rx) fill_span(planes, layer, ly, std::min(lx, rx), std::max(lx, rx), Fill::Black);
        memblt1(std::max(ly - 2, 0), std::min(ly + 2, kCardHeight));
        return;
    }
    int start = ly, end = ry, x0 = lx, x1 = rx;
    if (ly > ry) {
        start = ry;
        end = ly;
        x0 = rx;
        x1 = lx;
    }
    const double slope = double(x1 - x0) / double(end - start);
    int prev = x0;
    for (int i = start; i <= end; i++) {
        const int x = int(slope * (i - start) + x0);
        if (x - prev > 2) fill_span(planes, layer, i - 1, prev, x - 1, Fill::Black);
        if (prev - x > 2) fill_span(planes, layer, i - 1, x + 1, prev, Fill::Black);
        host_delay_ms(8);
        fill_span(planes, layer, i, x, x, Fill::Black);
        prev = x;
    }
    if (soundOn) host_sound(25);
    memblt1(start, end);
    host_nosound();
}
