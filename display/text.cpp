// text.cpp: measuring, wrapping and drawing text in the current font, field text with
// scrolling, embedded blocks and bold, line counting and entry search, and message frames.
#include "display/text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "host/byteorder.h"

int16_t Lnheight;
ActiveRect1 Arect;
uint16_t Nline;
uint16_t page;

void SetLineHeight(int lnheight) { Lnheight = int16_t(lnheight); }

void SetActiveRect(int lux, int luy, int rlx, int rly) {
    Arect = ActiveRect1{uint16_t(lux), uint16_t(luy), uint16_t(rlx), uint16_t(rly - Lnheight)};
}

int mylower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// ---- glyphs ---------------------------------------------------------------------------------

void alignchar(unsigned charloc, int charwid, int charheight, const uint8_t* strike, int rowwords) {
    uint8_t* out = charimgbuf[0];
    if (!out || !strike || charwid <= 0 || charheight <= 0) return;
    const int nb = (charwid + 7) / 8;
    const int rows = std::min(charheight, kCharImgBytes / nb);
    const int s = int(charloc % 8);
    const int tail = charwid % 8 ? charwid % 8 : 8;
    auto at = [&](long p) -> uint8_t { return p >= 0 && p < kCharImgSize ? strike[p] : 0; };
    for (int r = 0; r < rows; r++) {
        const long row = long(r) * rowwords * 2 + long(charloc / 8);
        for (int j = 0; j < nb; j++) {
            const uint8_t b =
                s ? uint8_t(at(row + j) << s | at(row + j + 1) >> (8 - s)) : at(row + j);
            out[r * nb + j] = uint8_t(~b);
        }
        out[r * nb + nb - 1] |= uint8_t(0xFF >> tail);
    }
}

int char_advance(uint8_t c) { return offwid ? offwid[2 * c + 1] : 0; }

namespace {

int char_offset(uint8_t c) { return offwid ? offwid[2 * c] : 0; }

// Width in pixels of a word for layout: control characters take no room.
int measure_char(uint8_t c) { return c < 31 ? 0 : char_advance(c); }

// The typographic characters that field text shows in their plain forms.
uint8_t plain(uint8_t c) {
    switch (c) {
        case 0xD2:
        case 0xD3: return 0x22;
        case 0xD5: return 0x27;
        case 0xD1: return 0x2D;
        default: return c;
    }
}

}   // namespace

int GetStringWidth(const char* str) {
    int w = 0;
    for (const uint8_t* p = reinterpret_cast<const uint8_t*>(str); *p; p++) w += char_advance(*p);
    return w;
}

int GetWordWidth(const char* str) {
    int w = 0;
    for (const uint8_t* p = reinterpret_cast<const uint8_t*>(str); *p && *p != ' '; p++)
        w += measure_char(*p);
    return w;
}

namespace {

// Words drawn lately whose every glyph clearglyph takes, by the font's glyph data, the text and
// the pen's place within a byte: the ink of all their glyphs row by row, relative to the byte
// the word begins in (clearing it at once clears what clearing the glyphs in turn clears, each
// clearing bits only), and what the glyph buffer holds after the last glyph's alignchar.
struct WordInk {
    uint32_t generation = 0;   // font_glyphs_generation; 0: an empty entry
    int font = 0, shift = 0, length = 0;
    char text[kFieldWordBytes];
    bool plain = false;   // some glyph is drawn another way: the word is drawn glyph by glyph
    int extent = 0;       // the bytes from the word's first that the glyphs' rows reach
    int from = 0, to = 0, words = 0;   // the rows with ink, and the words of a row
    int last_width = 0, height = 0;
    std::vector<uint64_t> clear;    // (to - from) rows of `words`, as clear_glyph_rows takes them
    std::vector<uint8_t> aligned;   // the glyph buffer's first bytes after the last glyph
};

constexpr int kWordsKept = 256;
constexpr int kMostWordRows = 64;
WordInk words_kept[kWordsKept];
bool keep_words = true;

// A word whose first byte is its most significant, as it lies in memory.
uint64_t be64_to_memory(uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(v);
    return v;
}

// Works out what drawing the word at a pen `shift` pixels into a byte clears; false when a
// glyph would not go through clearglyph (or the word is too wide or high to keep).
bool make_word(WordInk& w, const uint8_t* p, const fonttab1& f) {
    const int h = f.frectheight;
    if (h <= 0 || h > kMostWordRows) return false;
    uint64_t rows[kMostWordRows][kPlaneRowBytes / 8 + 1] = {};
    int pen = w.shift, last_loc = 0;
    w.extent = 0;
    for (int n = 0; n < w.length; n++) {
        const uint8_t c = p[n];
        const int loc = be16(Loctab + 2 * c), wid = be16(Loctab + 2 * c + 2) - loc;
        const int k = f.kernmax + char_offset(c);
        const int x = k > 0 ? pen + k : pen;
        if (!glyph_clearable(x, 0, charimg, wid, h)) return false;
        const int first = x / 8, sh = x % 8;
        w.extent = std::max(w.extent, first + (sh + wid + 7) / 8);
        if (w.extent > kPlaneRowBytes) return false;
        const int q = first / 8, o = first % 8;
        for (int r = 0; r < h; r++) {
            const uint64_t ink =
                glyph_row_ink(charimg, kCharImgSize, f.rowwords, unsigned(loc), wid, r) >> sh;
            rows[r][q] |= ink >> (8 * o);
            if (o) rows[r][q + 1] |= ink << (64 - 8 * o);
        }
        last_loc = loc;
        w.last_width = wid;
        pen += char_advance(c);
    }
    w.height = h;
    w.words = (w.extent + 7) / 8;
    w.from = h;
    w.to = 0;
    for (int r = 0; r < h; r++)
        for (int j = 0; j < w.words; j++)
            if (rows[r][j]) {
                w.from = std::min(w.from, r);
                w.to = r + 1;
            }
    w.clear.clear();
    for (int r = w.from; r < w.to; r++)
        for (int j = 0; j < w.words; j++) w.clear.push_back(~be64_to_memory(rows[r][j]));
    alignchar(unsigned(last_loc), w.last_width, h, charimg, f.rowwords);
    const int nb = (w.last_width + 7) / 8;
    const size_t bytes = size_t(std::min(h, kCharImgBytes / nb) * nb);
    w.aligned.assign(charimgbuf[0], charimgbuf[0] + bytes);
    return true;
}

// Draws the word as a kept one; false (nothing drawn) when it is to be drawn glyph by glyph.
bool draw_kept_word(int locx, int locy, const char* str, uint8_t** planes, int layer) {
    if (!keep_words || locx < 0 || locy < 0 || !glyph_target(planes, layer)) return false;
    const auto* p = reinterpret_cast<const uint8_t*>(str);
    int length = 0;
    uint32_t hash = 2166136261u;
    while (length < kFieldWordBytes && p[length]) hash = (hash ^ p[length++]) * 16777619u;
    if (length == 0 || length == kFieldWordBytes) return false;
    const uint32_t generation = font_glyphs_generation();
    const int shift = locx % 8;
    hash = ((hash ^ uint32_t(shift)) * 16777619u ^ uint32_t(currentfontidx)) * 16777619u;
    WordInk& w = words_kept[(hash ^ hash >> 16) % kWordsKept];
    if (w.generation != generation || w.font != currentfontidx || w.shift != shift ||
        w.length != length || std::memcmp(w.text, p, size_t(length)) != 0) {
        w.generation = generation;
        w.font = currentfontidx;
        w.shift = shift;
        w.length = length;
        std::memcpy(w.text, p, size_t(length));
        w.plain = !make_word(w, p, current_font());
    }
    if (w.plain || locx / 8 + w.extent > kPlaneRowBytes) return false;
    clear_glyph_rows(planes, locx / 8, locy, w.from, w.to, w.words, w.clear.data());
    // The globals as the last glyph's clearglyph and alignchar leave them.
    lbytecnt = kPlaneRowBytes;
    imgwidth = int16_t(w.last_width);
    imgheight = int16_t(w.height);
    nplane = 1;
    std::memcpy(charimgbuf[0], w.aligned.data(), w.aligned.size());
    return true;
}

}   // namespace

void keep_drawn_words(bool on) {
    keep_words = on;
    for (WordInk& w : words_kept) w.generation = 0;
}

void DrawWord(int locx, int locy, const char* str, uint8_t** planes, int layer) {
    if (!Loctab || !charimg) return;
    if (draw_kept_word(locx, locy, str, planes, layer)) return;
    const fonttab1& f = current_font();
    int pen = locx;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(str);
    // Glyphs are cleared straight from the strike where they can be; the last one is aligned
    // all the same, so that the glyph buffer holds it as after drawing it through the buffer.
    int last_loc = -1, last_wid = 0;
    for (int n = 0; p[n] && n < 65532; n++) {
        const uint8_t c = p[n];
        const int loc = be16(Loctab + 2 * c), wid = be16(Loctab + 2 * c + 2) - loc;
        const int k = f.kernmax + char_offset(c);
        const int x = k > 0 ? pen + k : pen;
        if (clearglyph(x, locy, charimg, kCharImgSize, f.rowwords, unsigned(loc), wid,
                       f.frectheight, planes, layer)) {
            last_loc = loc;
            last_wid = wid;
        } else {
            last_loc = -1;
            alignchar(unsigned(loc), wid, f.frectheight, charimg, f.rowwords);
            putcharand(x, locy, std::max(wid, 0), f.frectheight, charimgbuf, planes, layer);
        }
        pen += char_advance(c);
    }
    if (last_loc >= 0) alignchar(unsigned(last_loc), last_wid, f.frectheight, charimg, f.rowwords);
}

void DrawText(int& locx, int& locy, const char* str, uint8_t** planes, int layer) {
    int x = locx, y = locy;
    const char* p = str;
    const int space = char_advance(' ');
    for (;;) {
        char word[kTextWordBytes];
        int n = 0;
        while (p[n] && p[n] != ' ' && p[n] != char(kCR) && n < kTextWordBytes - 1)
            word[n] = p[n], n++;
        word[n] = 0;
        const int w = GetWordWidth(word);
        if (x + w > Arect.rlx) {
            if (y + Lnheight > Arect.rly) break;
            x = Arect.lux;
            y += Lnheight;
        }
        DrawWord(x, y, word, planes, layer);
        if (!p[n]) break;
        // A long word goes on in the next piece.
        const bool cut = p[n] != ' ' && p[n] != char(kCR);
        x += cut ? w : w + space;
        p += cut ? n : n + 1;
    }
    locx = x;
    locy = y;
}

// ---- field text -----------------------------------------------------------------------------

namespace {

int skip_block(const uint8_t* t, int i, int end) {
    const int n = i + 1 < end ? t[i + 1] : 2;
    return i + std::max(n, 2);   // a block always covers its mark and its length byte
}

bool word_stop(uint8_t c) { return c == ' ' || c == kCR || c == 0 || c == kEmbedded; }

// The end of the word at i: at a stop byte, the text's end, or the word buffer's capacity.
int word_end(const uint8_t* t, int i, int end) {
    int j = i;
    while (j < end && !word_stop(plain(t[j])) && j - i < kFieldWordBytes - 1) j++;
    return j;
}

int measure(const uint8_t* t, int i, int j) {
    int w = 0;
    for (int k = i; k < j; k++) w += measure_char(plain(t[k]));
    return w;
}

// Where the pen goes after a word: past it and a space when one follows; past the word alone
// when a block, a 0 byte or the rest of a long word follows (the next word must not land on
// it); at a return or the end it stays. Returns the index after what was passed.
int advance_pen(const uint8_t* t, int j, int end, int w, int& x) {
    if (j >= end) return j;
    const uint8_t next = plain(t[j]);
    if (next == ' ') {
        x += w + char_advance(' ');
        return j + 1;
    }
    if (next != kCR) x += w;
    return j;
}

// The word-wrap walk of a field's text over the active rectangle, as drawing lays it out:
// on_break(i) at every line break (after a carriage return, or before a word that wraps) and
// on_word(i, j) for every word. The walk stops where on_break returns true and gives that
// position; having run through, it gives `end`.
template <class OnBreak, class OnWord>
int wrap_walk(const uint8_t* t, int idx, int end, OnBreak on_break, OnWord on_word) {
    int i = idx, x = Arect.lux;
    if (i < end && t[i] == 0) i++;
    while (i < end) {
        const uint8_t c = plain(t[i]);
        if (c == kCR) {
            i++;
            x = Arect.lux;   // a return starts the next line at the left, as drawing does
            if (on_break(i)) return i;
            continue;
        }
        if (c == 0) {
            i++;
            continue;
        }
        if (c == kEmbedded) {
            i = skip_block(t, i, end);
            continue;
        }
        const int j = word_end(t, i, end), w = measure(t, i, j);
        if (x + w > Arect.rlx) {
            x = Arect.lux;
            if (on_break(i)) return i;
        }
        on_word(i, j);
        i = advance_pen(t, j, end, w, x);
    }
    return end;
}

}   // namespace

int FindStart(const uint8_t* t, int idx, int length, int vscroll) {
    if (vscroll == 0) return idx;
    int lines = 0;
    return wrap_walk(t, idx, idx + length, [&](int) { return ++lines == vscroll; },
                     [](int, int) {});
}

int FindLineNumber(const uint8_t* t, int idx, int length, const char* inStr) {
    const int end = idx + length;
    int breaks = 0, best = 0, best_line = 0;
    auto on_break = [&](int) {
        breaks++;
        return false;
    };
    auto on_word = [&](int i, int j) {
        for (int k = i; inStr && k < j; k++) {
            if (t[k] != kEntryMark) continue;
            char window[kMatchWindow + 1];
            const int n = std::min(kMatchWindow, end - k);
            memcpy(window, t + k, size_t(n));
            window[n] = 0;
            const int score = isXinYnocase(inStr, window);
            if (score > 0 && score >= best) {
                best = score;
                best_line = std::max(breaks - 1, 0);
            }
        }
    };
    wrap_walk(t, idx, end, on_break, on_word);
    Nline = uint16_t(breaks + (length > 0 && t[end - 1] != kCR ? 1 : 0));
    return best_line;
}

void FindPage(const uint8_t*, int, int) {
    page = Lnheight > 0 ? uint16_t(uint16_t(Arect.rly - Arect.luy) / uint16_t(Lnheight)) : 0;
}

int GetTextWidth(const uint8_t* t, int idx, int length) {
    int w = 0;
    for (int i = idx; i < idx + length; i++)
        if (t[i] != kCR && t[i] != 0) w += char_advance(t[i]);
    return w;
}

void DrawfldText(uint8_t* t, int& locx, int& locy, int idx, int length, int style, int vscroll,
                 uint8_t** planes, int layer) {
    const int end = idx + length;
    int i = FindStart(t, idx, length, vscroll);
    if (i < end && t[i] == 0) i++;
    if (i < end && t[i] == kEmbedded) i = skip_block(t, i, end);
    int x = Arect.lux, y = locy;
    while (i < end) {
        const uint8_t c = t[i] = plain(t[i]);
        if (c == kCR) {
            if (y + Lnheight > Arect.rly) break;
            x = Arect.lux;
            y += Lnheight;
            i++;
            continue;
        }
        if (c == 0) break;
        if (c == kEmbedded) {
            i = skip_block(t, i, end);
            continue;
        }
        const int j = word_end(t, i, end), w = measure(t, i, j);
        char word[kFieldWordBytes];
        for (int k = i; k < j; k++) word[k - i] = char(t[k] = plain(t[k]));
        word[j - i] = 0;
        if (x + w > Arect.rlx) {
            if (y + Lnheight > Arect.rly) break;
            x = Arect.lux;
            y += Lnheight;
        }
        DrawWord(x, y, word, planes, layer);
        if (style & 1) DrawWord(x + 1, y, word, planes, layer);
        if (j < end) t[j] = plain(t[j]);
        i = advance_pen(t, j, end, w, x);
    }
    locx = x;
    locy = y;
}

// ---- message frames -------------------------------------------------------------------------

void DrawFrame(int fontid, int lux, int luy, int rlx, int rly) {
    DrawShadow(lux, luy, rlx, rly, dspbuf, 4);
    DrawRECT(lux + 2, luy + 2, rlx - 2, rly - 2, dspbuf, 4);
    SetFont(fontid, 0);
    SetLineHeight(current_font().frectheight);
    SetActiveRect(lux + 8, luy + 5, rlx, rly - 5);
}

void DrawFrameTxt(const char* msg, int locx, int locy) {
    std::string text(msg);   // field drawing translates its text in place
    DrawfldText(reinterpret_cast<uint8_t*>(text.data()), locx, locy, 0, int(text.size()), 0, 0,
                dspbuf, 4);
}

// ---- matching -------------------------------------------------------------------------------

int isXinYnocase(const char* str, const char* text) {
    std::string s(str);
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        s.clear();
    else
        s = s.substr(a, s.find_last_not_of(' ') - a + 1);
    if (s.size() > size_t(kMatchChars)) s.resize(kMatchChars);
    if (s.empty()) return 0;
    const size_t n = strlen(text);
    for (size_t i = 0; i + s.size() <= n; i++) {
        size_t k = 0;
        while (k < s.size() && mylower(uint8_t(text[i + k])) == mylower(uint8_t(s[k]))) k++;
        if (k == s.size()) return text[i + k] == char(kCR) ? 3 : 1;
    }
    return 0;
}
