// text.cpp: measuring, wrapping and drawing text in the current font, field text with
// scrolling, embedded blocks and bold, line counting and entry search, and message frames.
#include "display/text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "display/font.h"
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

void DrawWord(int locx, int locy, const char* str, uint8_t** planes, int layer) {
    if (!Loctab || !charimg) return;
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
