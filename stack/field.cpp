// field.cpp: fields: the card's and the background's tables, their part records, the texts of
// the contents area, frames, text drawing, the scroll bar, lookups, changes and the export.
#include "stack/field.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/arena.h"
#include "base/config.h"
#include "display/effects.h"
#include "display/font.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "events/queue.h"
#include "host/byteorder.h"
#include "host/host.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/stackfile.h"
#include "stack/stackfmt.h"

uint8_t* flddataptr = nullptr;
char quoteFld[kQuoteFldSize] = {};
fld1 Bfield[kMaxFields];
fld1 Cfield[kMaxFields];
int vscroll = 0;
fld1* updfield = nullptr;
int flddatalen = 0;

namespace {
int flddata_dirty = kFldDataBytes;   // the contents area is zero from here on
}

namespace {

constexpr int kTicksMs = 55;

void upper(char* s) {
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z') *s = char(*s - 32);
}

void read_name(const fld1& f, char* out, int n) {
    partbyteread(out, n, f.scriptloc);
    out[n] = 0;
    upper(out);
}

bool in_table(int n) { return n >= 0 && n < kMaxFields; }

int even(int n) { return (n + 1) & ~1; }

int card_nfld() { return swab16(wrkcard.Nflddata); }

struct Inner {
    int lux, luy, rlx, rly;
};

Inner inner_of(const fld1* f) {
    return Inner{std::max(f->rectlux + 4, 1), std::max(f->rectluy + 2, 1),
                 std::min(f->rectrlx - 4, 510), std::min<int>(f->rectrly, 340)};
}

// The font and line height of a field. Size 10 never gets lines above 13 pixels: the scroll
// redraw uses the same rule, so a scrolled field keeps its line spacing.
int select_font(const fld1* f) {
    const int size = swab16(f->size);
    const int fontid = (swab16(f->font) & 0xFF) * 128 + (size & 0x3F);
    int lh = int16_t(swab16(f->height));
    if (size == 10 && lh > 13) lh = 13;
    SetFont(fontid, 0);
    SetLineHeight(lh);
    return lh;
}

// The frame of the field's style and its text rectangle; false for a style without either.
bool draw_frame(const fld1* f, const Inner& in) {
    switch (field_style(f)) {
    case 0: break;
    case 1: DrawWBlock(f->rectlux, in.luy, f->rectrlx, in.rly, dspbuf, 4); break;
    case 2: DrawRectangle(f->rectlux, in.luy, f->rectrlx, in.rly, dspbuf, 4); break;
    case 4: DrawShadow(f->rectlux, in.luy, f->rectrlx, in.rly, dspbuf, 4); break;
    case kScrollingField:
        DrawScroll(in.lux - 4, in.luy, in.rlx + 4, in.rly, dspbuf, 4);
        SetActiveRect(in.lux, in.luy - 2, in.rlx - 16, in.rly);
        return true;
    default: return false;
    }
    SetActiveRect(in.lux, in.luy, in.rlx, in.rly);
    return true;
}

// The scroll state of a scrolling field: its text, line count and page.
void scroll_text(fld1* f, int type) {
    int idx = 0, len = 0;
    if (Getflddata(f->id, type, card_nfld(), &idx, &len)) {
        f->dataidx = uint16_t(idx);
        f->dlength = uint16_t(len);
    }
    const Inner in = inner_of(f);
    const int lh = select_font(f);
    SetActiveRect(in.lux, f->rectluy, in.rlx - 16, in.rly);
    FindLineNumber(flddataptr, f->dataidx, f->dlength, nullptr);
    page = uint16_t(lh > 0 ? unsigned(f->rectrly - f->rectluy - 2) / unsigned(lh) : 0);
}

int queued_events() { return full ? kQueueSize : (q_tail - q_head + kQueueSize) % kQueueSize; }

bool scroll_step(int part) {
    const int lines = Nline, pg = page;
    const int before = vscroll;
    switch (part) {
    case kScrollUp:
        if (lines > pg) vscroll = std::max(vscroll - 1, 0);
        break;
    case kScrollDown:
        if (lines > pg) vscroll = std::min(vscroll + 1, lines - pg);
        break;
    case kScrollPageUp: vscroll = std::max(vscroll - pg, 0); break;
    case kScrollPageDown: vscroll = std::max(std::min(vscroll + pg, lines - pg), 0); break;
    default: return false;
    }
    redrawfield2();
    return vscroll != before;
}

// The text of a field from its text position: from_next starts one byte on (else a leading 0
// byte is dropped), stop_zero ends at the first 0 byte; 0 bytes are never copied.
int16_t text_handle(const fld1* f, int layer, bool from_next, bool stop_zero, int16_t none) {
    int idx, len;
    if (!flddataptr || !Getflddata(f->id, layer == kBkgdLayer ? 1 : 0, card_nfld(), &idx, &len))
        return none;
    const uint8_t* t = flddataptr + idx;
    if (from_next || (len > 0 && t[0] == 0)) t++, len--;
    len = std::max(len, 0);
    std::string s;
    for (int i = 0; i < len; i++) {
        if (t[i] == 0 && stop_zero) break;
        if (t[i]) s += char(t[i]);
    }
    return s2h(s.c_str());
}

}  // namespace

fld1* field_table(int layer) { return layer == kBkgdLayer ? Bfield : Cfield; }

int field_style(const fld1* f) { return int(f->flag >> 8 & 0xFF); }

int is_field_visible(const fld1* f) { return (f->fldtype & 0x8002) != 0x8002; }

// ---- reading ---------------------------------------------------------------------------------

int FieldAlloc() {
    std::memset(Bfield, 0, sizeof Bfield);
    std::memset(Cfield, 0, sizeof Cfield);
    return 1;
}

void fieldfree(int flag) {
    fld1* t = flag ? Bfield : Cfield;
    for (int i = 0; i < kMaxFields; i++) t[i].available = 0;
}

void fieldret(int idx, uint32_t butloc, int, uint32_t loc, int type, const uint8_t* objbuf) {
    if (!in_table(idx) || !objbuf) return;
    fld1* f = type ? &Bfield[idx] : &Cfield[idx];
    fldret(f, butloc, loc, objbuf);
    if (!type && chk_showcfscript()) type_script(f->scriptloc, int32_t(f->length) - 30, 5);
}

void fldret(fld1* f, uint32_t butloc, uint32_t loc, const uint8_t* p) {
    const stackfmt::PartHead h = stackfmt::get_part_head(p);
    f->available = 1;
    f->selected = 0;
    f->fldname = nullptr;
    f->length = h.length;
    f->id = h.id;
    f->fldtype = uint16_t(h.kind | h.flags << 8);
    f->rectluy = uint16_t(h.top);
    f->rectlux = uint16_t(h.left);
    f->rectrly = uint16_t(h.bottom);
    f->rectrlx = uint16_t(h.right);
    f->layer = 0;
    f->flag = stored_flag(h);
    f->alignment = swab16(h.align);  // the text values stay in the file's byte order
    f->font = swab16(h.font);
    f->size = swab16(h.size);
    f->style = swab16(h.textstyle);
    f->height = swab16(h.height);
    f->dataidx = 0;
    f->dlength = 0;
    f->scriptloc = loc + butloc + stackfmt::kPartHeader;
}

void fielddataread(int fldsize, uint32_t bfstart, int, int) {
    if (!flddataptr) return;
    // A fresh area: no text of the previous card can be found in it. Only the bytes read for
    // the previous card can be other than zero (the field routines change none past them).
    std::memset(flddataptr, 0, size_t(flddata_dirty));
    flddatalen = std::clamp(fldsize, 0, kFldDataBytes);
    partbyteread(flddataptr, flddatalen, bfstart);
    flddata_dirty = flddatalen;
}

int Getflddata(int fldid, int layer_id, int nfld, int* idx, int* length) {
    if (!flddataptr) return 0;
    int at = 0;
    // The walk looks at nfld + 1 entries but never past the contents read for this card.
    for (int n = 0; n <= nfld && at + stackfmt::kContentsHead <= flddatalen; n++) {
        const uint8_t* e = flddataptr + at;
        const uint16_t owner = be16(e);
        const int L = be16(e + 2);
        const int start = at + stackfmt::kContentsHead;
        int pos = -1, len = 0;
        if (owner & 0x8000) {
            if (layer_id == 0 && int(uint16_t(-int16_t(owner))) == fldid)
                pos = start, len = even(L);
        } else if (layer_id == 1 && owner == fldid) {
            if (L >= 2 && start < flddatalen && flddataptr[start] == 0x80) {
                const int skip = std::min<int>(flddataptr[start + 1], L);
                pos = start + skip, len = even(L - skip);
            } else {
                pos = start + (L & 1), len = even(L);
            }
        }
        if (pos >= 0) {
            *idx = std::min(pos, kFldDataBytes);
            *length = std::clamp(len, 0, kFldDataBytes - *idx);
            return 1;
        }
        at = start + even(L);
    }
    return 0;
}

// ---- drawing ---------------------------------------------------------------------------------

void drawfield(fld1* f, int ftype, int, int mode, int nfld, char* impdata) {
    if (!is_field_visible(f)) return;
    const Inner in = inner_of(f);
    select_font(f);
    draw_frame(f, in);
    int x = in.lux, y = in.luy;
    if (mode == 1) {
        if (!impdata) return;
        DrawWBlock(f->rectlux + 1, in.luy + 1, f->rectrlx - 1, in.rly - 2, dspbuf, 4);
        const int len = int(std::strlen(impdata));
        auto* text = reinterpret_cast<uint8_t*>(impdata);
        FindLineNumber(text, 0, len, nullptr);
        FindPage(text, 0, len);
        DrawfldText(text, x, y, 0, len, f->style, vscroll, dspbuf, 4);
        return;
    }
    int idx, len;
    if (!Getflddata(f->id, ftype == kBkgdLayer ? 1 : 0, nfld, &idx, &len)) return;
    f->dataidx = uint16_t(idx);
    f->dlength = uint16_t(len);
    vscroll = 0;
    if (f->alignment != kAlignStoredOne) {
        FindLineNumber(flddataptr, idx, len, nullptr);
        FindPage(flddataptr, idx, len);
    }
    DrawfldText(flddataptr, x, y, idx, len, f->style, 0, dspbuf, 4);
}

void drawcardfield(int nfld) {
    for (fld1& f : Cfield)
        if (f.available == 1) drawfield(&f, 0, 0, 0, nfld);
}

void drawbkgdfield(int nfld) {
    for (fld1& f : Bfield)
        if (f.available == 1) drawfield(&f, kBkgdLayer, 0, 0, nfld);
}

// ---- lookups and changes ---------------------------------------------------------------------

int getFldnum(const char* fieldname, int layer) {
    char want[kFieldNameRead + 1];
    std::snprintf(want, sizeof want, "%s", fieldname);
    upper(want);
    const fld1* t = field_table(layer);
    char got[kFieldNameRead + 1];
    for (int i = 0; i < kMaxFields; i++) {
        read_name(t[i], got, kFieldNameRead);
        if (std::strcmp(got, want) == 0) return i;
    }
    return -99;
}

int fieldsrh(const char* name, int type) {
    const fld1* t = type ? Bfield : Cfield;
    char got[kFieldSrhRead + 1];
    for (int i = 0; i < kMaxFields; i++) {
        if (t[i].available != 1) continue;
        read_name(t[i], got, kFieldSrhRead);
        if (std::strcmp(got, name) == 0) return i;
    }
    return -99;
}

int get_fld_number(int id, int type) {
    const fld1* t = field_table(type);
    for (int i = 0; i < kMaxFields; i++)
        if (t[i].id == uint16_t(id)) return i;
    return -99;
}

int16_t get_field_data(const char* fieldname, int layer) {
    const fld1* t = field_table(layer);
    char got[kFieldNameRead + 1];
    for (int i = 0; i < kMaxFields; i++) {
        if (t[i].available != 1) continue;
        read_name(t[i], got, kFieldNameRead);
        if (std::strcmp(got, fieldname) == 0)
            return text_handle(&t[i], layer, false, false, s2h(""));
    }
    return s2h("");
}

int16_t get_field_data1(int number, int layer) {
    const fld1* t = field_table(layer);
    if (!in_table(number) || t[number].available != 1) return s2h("");
    // A field without text gives an empty text too, never a handle that is not its own.
    return text_handle(&t[number], layer, true, true, s2h(""));
}

int writefld(const char* fname, int ftype, int fnum, int nfld) {
    const bool to_file = fname && *fname;
    FILE* out = nullptr;
    if (to_file && !(out = host_fopen(fname, "w"))) {
        host_printf("Out of File Handlers !!!\n");
        return -99;
    }
    int idx = 0, len = 0;
    const fld1* t = field_table(ftype);
    bool has = in_table(fnum) && t[fnum].available == 1 && flddataptr &&
               Getflddata(t[fnum].id, ftype == kBkgdLayer ? 1 : 0, nfld, &idx, &len);
    if (!has) len = 0;
    int count = 0, q = 0;
    for (int i = 0; i < len; i++) {
        const uint8_t c = flddataptr[idx + i];
        ++count;
        const bool wrap = c == ' ' && count > kExportLine;
        if (to_file) {
            if (c == 0) continue;  // the text's leading byte and padding are no text
            if (wrap || c == kCR) {
                std::fputc('\n', out);
                count = 0;
            } else {
                std::fputc(c, out);
            }
        } else if (q < kQuoteFldSize - 1) {
            if (wrap || c == kCR) count = 0;
            quoteFld[q++] = c == 0 ? ' ' : char(c);
        }
    }
    if (to_file)
        std::fclose(out);
    else
        quoteFld[q] = 0;
    return 1;
}

int find_field_visible(int object_type, int object_number) {
    const fld1* t = object_type == kCardFields ? Cfield : Bfield;
    return in_table(object_number) && t[object_number].available == 1 &&
           is_field_visible(&t[object_number]);
}

namespace {

fld1* changed_field(int object_type, int object_number, int flag) {
    fld1* t = object_type == kCardFields ? Cfield : Bfield;
    if (!in_table(object_number) || t[object_number].available != 1) return nullptr;
    fld1* f = &t[object_number];
    if (flag == 1)
        f->fldtype &= 0x7FFF;
    else
        f->fldtype |= 0x8002;
    vscroll = 0;
    return f;
}

}  // namespace

void set_field_visible(int object_type, int object_number, int flag) {
    fld1* f = changed_field(object_type, object_number, flag);
    if (f && flag == 1)
        drawfield(f, object_type == kCardFields ? 0 : kBkgdLayer, 0, 0, card_nfld());
}

void set_field_hilite(int object_type, int object_number, int flag) {
    changed_field(object_type, object_number, flag);
}

void hideCdFlds(const char* fieldname, int theVisible) {
    char key[kLabelRead + 1];
    std::snprintf(key, sizeof key, "%s", fieldname);
    upper(key);
    const int parts = std::min<int>(swab16(wrkcard.Norna), kMaxCardParts);
    char got[kLabelRead + 1];
    for (int i = 0; i < parts; i++) {
        if (card_order[i] & kOrderButton) continue;
        const int n = card_order[i];
        if (!in_table(n)) continue;
        read_name(Cfield[n], got, kLabelRead);
        if (!isXinY(key, got)) continue;
        if (theVisible)
            Cfield[n].fldtype &= 0x7FFF;
        else
            Cfield[n].fldtype |= 0x8002;
    }
}

int isXinY(const char* key, const char* name) {
    const size_t n = std::min<size_t>(std::strlen(key), 3);
    if (n == 0) return 0;
    for (const char* p = name; *p; ++p)
        if (std::strncmp(p, key, n) == 0) return 1;
    return 0;
}

// ---- hit test and the scroll bar -------------------------------------------------------------

int fieldcapture(fld1* f, int ptx, int pty, uint32_t* scriptloc, uint32_t* len, int type) {
    if (ptx < f->rectlux || ptx > f->rectrlx || pty < f->rectluy || pty > f->rectrly) return 0;
    const int part = field_style(f) == kScrollingField && queue[q_head] == kEvMouseDown
                         ? Scroll_check(ptx, pty, f)
                         : kScrollNone;
    if (part == kScrollNone) {
        *scriptloc = f->scriptloc;
        *len = f->length;
        return 1;
    }
    // The scroll belongs to one field: pressing another field's bar starts it from its top.
    if (updfield != f) vscroll = 0;
    if (vscroll == 0 || updfield != f) scroll_text(f, type);
    updfield = f;
    Scroll_on(ptx, pty, f, type);
    return 2;
}

int Scroll_check(int ptx, int pty, const fld1* f) {
    if (ptx < f->rectrlx - 15 || ptx > f->rectrlx || pty > f->rectrly) return kScrollNone;
    if (pty >= f->rectrly - 14) return kScrollDown;
    if (pty < f->rectluy + 1) return kScrollNone;
    if (pty <= f->rectluy + 15) return kScrollUp;
    return pty > f->rectluy + (f->rectrly - f->rectluy - 29) / 2 + 15 ? kScrollPageDown
                                                                      : kScrollPageUp;
}

int scroll_field_line(fld1* f, int layer, int down) {
    if (field_style(f) != kScrollingField) return 0;
    if (updfield != f) vscroll = 0;
    if (vscroll == 0 || updfield != f) scroll_text(f, layer);
    updfield = f;
    return scroll_step(down ? kScrollDown : kScrollUp) ? 1 : 0;
}

int Scroll_on(int ptx, int pty, fld1* f, int) {
    const int part = Scroll_check(ptx, pty, f);
    // One step per redraw while the button stays down on the same part and nothing else came.
    while (ctrl_break == 0 && !host_quit_requested()) {
        scroll_step(part);
        host_delay_ms(kTicksMs);
        if (queued_events() > 1) break;
        poll_queue(true);
        int x, y;
        const int buttons = host_mouse_status(&x, &y);
        if (queued_events() > 1 || !(buttons & 1)) break;
        if (Scroll_check(x - mouse_origin_x, y - mouse_origin_y, f) != part) break;
    }
    flush_queue();
    return 0;
}

void redrawfield2() {
    fld1* f = updfield;
    if (!f || !is_field_visible(f)) return;
    const Inner in = inner_of(f);
    select_font(f);
    DrawScroll(in.lux - 4, in.luy, in.rlx + 4, in.rly, dspbuf, 4);
    SetActiveRect(in.lux, f->rectluy, in.rlx - 16, in.rly);
    int x = in.lux, y = in.luy;
    DrawfldText(flddataptr, x, y, f->dataidx, f->dlength, f->style, vscroll, dspbuf, 4);
    xmemblt1(f->rectlux, f->rectluy, f->rectrlx, f->rectrly);
}

int flddataalloc() {
    if (!flddataptr) flddataptr = static_cast<uint8_t*>(host_farmalloc(kFldDataBytes));
    if (!flddataptr) return 0;
    std::memset(flddataptr, 0, kFldDataBytes);
    flddata_dirty = 0;
    return 1;
}
