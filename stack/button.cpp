// button.cpp: buttons: the card's and the background's tables, their part records, the style
// routines with icons and names, lookups, property changes and the patches under icons.
#include "stack/button.h"

#include <algorithm>
#include <cstring>

#include "base/arena.h"
#include "base/config.h"
#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "host/byteorder.h"
#include "host/host.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/stackfile.h"
#include "stack/stackfmt.h"

but1 Bbutton[kMaxButtons];
but1 Cbutton[kMaxButtons];
char buttonname[kButtonNameSize];
char target[kTargetSize];
int topButtonSaveIndex = 0;

namespace {

constexpr int kTicksMs = 55;  // one BIOS timer tick

void upper(char* s) {
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z') *s = char(*s - 32);
}

// The upper-cased name of a part: the first n bytes at its scriptloc.
void read_name(const but1& b, char* out, int n) {
    partbyteread(out, n, b.scriptloc);
    out[n] = 0;
    upper(out);
}

bool in_table(int n) { return n >= 0 && n < kMaxButtons; }

but1* entry(int type, int n) { return in_table(n) ? &button_table(type)[n] : nullptr; }

// The corner of an icon `size` wide (32 unless told) centred in a rectangle; 0 when the centre
// is nearer the edge than half of it.
int icon_corner(int lo, int hi, int size = kIconSize) {
    int c = (lo + hi) / 2;
    return c < size / 2 ? 0 : c - size / 2;
}

int text_font_id(int font, int size) { return ((font * 128) & 0x7FFF) + (size & 0x3F); }

// Name and inversion, the common end of the style routines.
void name_and_inversion(but1* b, int iconflag) {
    if (b->flag & kShowName) show_butname(b, iconflag);
    if (b->flag & kHilite) ReverseVideo(b->rectlux, b->rectluy, b->rectrlx, b->rectrly);
}

int draw_own_icon(but1* b, int invert, int mode, int shift) {
    if (!b->iconidx) return 0;
    return drawicon2(b->iconidx, b->rectlux, b->rectluy - shift, b->rectrlx, b->rectrly - shift,
                     invert, mode);
}

int name_shift(const but1* b) { return b->flag & kShowName ? 6 : 0; }

bool pixel(const uint8_t* plane, int x, int y) {
    return plane[y * kPlaneRowBytes + x / 8] & (0x80 >> (x % 8));
}

void put_pixel(uint8_t* plane, int x, int y, bool on) {
    uint8_t& byte = plane[y * kPlaneRowBytes + x / 8];
    byte = on ? uint8_t(byte | 0x80 >> (x % 8)) : uint8_t(byte & ~(0x80 >> (x % 8)));
}

void patch_corner(const but1* b, int& x, int& y) {
    x = icon_corner(b->rectlux, b->rectrlx);
    y = icon_corner(b->rectluy, b->rectrly);
}

void wait_ticks(int n) { host_delay_ms(unsigned(n * kTicksMs)); }

int part_count(uint16_t norna, int cap) { return std::min(int(swab16(norna)), cap); }

}  // namespace

uint32_t stored_flag(const stackfmt::PartHead& h) {
    return uint32_t(h.display) | uint32_t(h.style) << 8 | uint32_t(h.kept >> 8) << 16 |
           uint32_t(h.kept & 0xFF) << 24;
}

but1* button_table(int type) { return type == kCardButtons ? Cbutton : Bbutton; }

int button_style(const but1* b) { return int(b->flag >> 8 & 0xFF); }

// ---- reading ---------------------------------------------------------------------------------

int ButtonAlloc() {
    std::memset(Bbutton, 0, sizeof Bbutton);
    std::memset(Cbutton, 0, sizeof Cbutton);
    return 1;
}

void buttonfree(int flag) {
    but1* t = flag ? Bbutton : Cbutton;
    for (int i = 0; i < kMaxButtons; i++) t[i].available = 0;
}

void buttonret(int idx, uint32_t butloc, int, uint32_t loc, int type, const uint8_t* objbuf) {
    if (!in_table(idx) || !objbuf) return;
    but1* b = type ? &Bbutton[idx] : &Cbutton[idx];
    butret(b, butloc, loc, objbuf);
    if (!type && chk_showcbscript()) type_script(b->scriptloc, int32_t(b->length) - 30, 4);
}

void butret(but1* b, uint32_t butloc, uint32_t loc, const uint8_t* p) {
    const stackfmt::PartHead h = stackfmt::get_part_head(p);
    b->available = 1;
    b->selected = 0;
    b->newflag = 0;
    b->length = h.length;
    b->id = h.id;
    b->buttontype = uint16_t(h.kind | h.flags << 8);
    b->rectluy = uint16_t(h.top);
    b->rectlux = uint16_t(h.left);
    b->rectrly = uint16_t(h.bottom);
    b->rectrlx = uint16_t(h.right);
    b->flag = stored_flag(h);
    b->iconidx = h.icon;
    b->alignment = swab16(h.align);  // the text values stay in the file's byte order
    b->font = swab16(h.font);
    b->size = swab16(h.size);
    b->style = swab16(h.textstyle);
    b->height = swab16(h.height);
    b->nameidx = 0;
    b->scriptloc = loc + butloc + stackfmt::kPartHeader;
}

// ---- lookups ---------------------------------------------------------------------------------

int get_but_number(int type, int id) {
    const but1* t = button_table(type);
    for (int i = 0; i < kMaxButtons; i++)
        if (t[i].id == uint16_t(id)) return i;
    return -99;
}

int buttonsrh(int btype, const char* name) {
    const but1* t = button_table(btype);
    char got[kLookupNameRead + 1];
    for (int i = 0; i < kMaxButtons; i++) {
        if (t[i].available != 1) continue;
        read_name(t[i], got, kLookupNameRead);
        if (std::strcmp(got, name) == 0) return i;
    }
    return -99;
}

int16_t get_but_name(int btype, int number) {
    char got[kLookupNameRead + 1] = "";
    if (const but1* b = entry(btype, number - 1)) read_name(*b, got, kLookupNameRead);
    return s2h(got);
}

int16_t find_cd_button_script(int number, int dump) {
    static char area[kButtonScriptWindow + 1];
    std::memset(area, 0, sizeof area);
    const but1* b = entry(kCardButtons, number - 1);
    if (b && b->available == 1) {
        // Only the part's own bytes: what follows the record is another part.
        int own = std::clamp(int(b->length) - stackfmt::kPartHeader, 0, kButtonScriptWindow);
        partbyteread(area, own, b->scriptloc);
    }
    size_t at = std::strlen(area);
    if (at < sizeof area - 1) at++;
    if (at < sizeof area - 1 && area[at] == 0) at++;
    char* script = area + at;
    upper(script);
    if (dump == 0) return s2h(script);
    std::snprintf(quoteFld, kQuoteFldSize, "%s", script);
    return 1;
}

int get_butlocx(int btype, int bnumber) {
    const but1* b = entry(btype, bnumber);
    return b ? (b->rectlux + b->rectrlx) / 2 - 16 : 0;
}

int get_butlocy(int btype, int bnumber) {
    const but1* b = entry(btype, bnumber);
    return b ? (b->rectluy + b->rectrly) / 2 - 16 : 0;
}

void get_butname(const but1* b) {
    partbyteread(buttonname, kButtonNameRead, b->scriptloc);
    buttonname[kButtonNameRead] = 0;
}

int is_button_visible(const but1* b) { return (b->buttontype & 0x8001) != 0x8001; }

int get_button_hilite(const char* btnname) {
    int n = buttonsrh(kCardButtons, btnname);
    if (n == -99) return 0;
    return Cbutton[n].flag & kHilite ? 1 : 0;
}

int chk_box(int bnum) {
    return in_table(bnum) && button_style(&Cbutton[bnum]) == kStyleCheckBox ? 1 : 0;
}

int buttoncapture(const but1* b, int ptx, int pty, uint32_t* scriptloc, uint32_t* len) {
    if (ptx < b->rectlux || ptx > b->rectrlx || pty < b->rectluy || pty > b->rectrly) return 0;
    *scriptloc = b->scriptloc;
    *len = b->length;
    partbyteread(target, kButtonNameRead, b->scriptloc);
    target[kButtonNameRead] = 0;
    upper(target);
    if (ip1) ip1.seek(long(b->scriptloc));
    return 1;
}

// ---- property changes ------------------------------------------------------------------------

void set_button_visible(int object_type, int object_number, int flag) {
    but1* b = entry(object_type, object_number);
    if (!b || b->available != 1) return;
    const bool card = object_type == kCardButtons;
    if (flag == 1) {
        if (card && b->iconidx && !is_button_visible(b)) SaveButtonBackGround(b);
        b->buttontype &= 0x7FFE;
    } else {
        if (card && b->iconidx && is_button_visible(b)) RestoreButtonBackGround(b);
        b->buttontype |= 0x8001;
    }
    if (card)
        drawcardbutton(b);
    else
        drawbkgdbutton(b);
    xmemblt1(b->rectlux, b->rectluy, b->rectrlx, b->rectrly);
}

void set_button_hilite(int object_type, int object_number, int flag) {
    but1* b = entry(object_type, object_number);
    if (!b || b->available != 1) return;
    if (flag == 1)
        b->flag |= kHilite;
    else
        b->flag &= ~kHilite;
    if (object_type == kCardButtons)
        drawcardbutton(b);
    else
        drawbkgdbutton(b);
    memblt1(0, kCardHeight);
}

void set_button_icon(int object_type, int object_number, int iconidx) {
    but1* b = entry(object_type, object_number);
    if (!b || b->available != 1) return;
    const bool patched = object_type == kCardButtons && is_button_visible(b);
    if (patched) {
        if (b->iconidx == 0 && iconidx != 0)
            SaveButtonBackGround(b);
        else if (b->iconidx != 0)
            RestoreButtonBackGround(b);
    }
    b->iconidx = uint16_t(iconidx);
    if (patched) {
        if (iconidx != 0)
            SaveButtonBackGround(b);
        else
            RestoreButtonBackGround(b);
    }
    if (is_button_visible(b)) {
        drawbutton(b, 0);
        xmemblt1(b->rectlux, b->rectluy, b->rectrlx, b->rectrly);
    }
}

void set_button_loc(int object_type, int object_number, int locx, int locy) {
    but1* b = entry(object_type, object_number);
    if (!b || b->available != 1) return;
    // Only card buttons keep patches: the two layers' ids are not distinct.
    const bool card = object_type == kCardButtons;
    const bool visible = is_button_visible(b);
    if (visible && card) RestoreButtonBackGround(b);
    const int w = b->rectrlx - b->rectlux, h = b->rectrly - b->rectluy;
    b->rectlux = uint16_t(locx);
    b->rectluy = uint16_t(locy);
    b->rectrlx = uint16_t(locx + w);
    b->rectrly = uint16_t(locy + h);
    if (visible) {
        if (card) SaveButtonBackGround(b);
        drawbutton(b, 0);
        memblt1(0, kCardHeight);
    }
}

// ---- drawing ---------------------------------------------------------------------------------

void drawcardbutton(but1* b) {
    if (b->available != 1 || !is_button_visible(b)) return;
    drawbutton(b, b->selected == 1 ? 3 : 0);
}

void drawbkgdbutton(but1* b) {
    if (chk_showbbscript()) type_script(b->scriptloc, int32_t(b->length) - 30, 6);
    if (b->available != 1 || !is_button_visible(b)) return;
    drawbutton(b, (b->flag & 0xC0) == 0xC0 ? 3 : 0);
}

void drawbutton(but1* b, int invert, int) {
    b->rectrlx = std::min<uint16_t>(b->rectrlx, kCardWidth - 1);
    b->rectrly = std::min<uint16_t>(b->rectrly, kCardHeight - 1);
    switch (button_style(b)) {
    case kStyleTransparent: transbutton(b, invert); break;
    case kStyleOpaque: opaquebutton(b, invert); break;
    case kStyleRectangle:
    case kStyleRoundRect: rectbutton(b, invert); break;
    case kStyleShadow: shadowbutton(b, invert); break;
    case kStyleCheckBox:
    case kStyleRadio: checkerbutton(b, invert); break;
    default: break;
    }
}

void transbutton(but1* b, int invert) { name_and_inversion(b, draw_own_icon(b, invert, 2, 0)); }

void opaquebutton(but1* b, int invert) {
    if (!b->iconidx) DrawWBlock(b->rectlux, b->rectluy, b->rectrlx, b->rectrly, dspbuf, 4);
    name_and_inversion(b, draw_own_icon(b, invert, 0, name_shift(b)));
}

void rectbutton(but1* b, int invert) {
    DrawRectangle(b->rectlux, b->rectluy, b->rectrlx, b->rectrly, dspbuf, 4);
    name_and_inversion(b, draw_own_icon(b, invert, 0, name_shift(b)));
}

void shadowbutton(but1* b, int invert) {
    DrawShadow(b->rectlux, b->rectluy, b->rectrlx, b->rectrly, dspbuf, 4);
    name_and_inversion(b, draw_own_icon(b, invert, 2, 0));
}

void checkerbutton(but1* b, int invert) {
    const int c = (b->rectluy + b->rectrly) / 2;
    const int lx = b->rectlux + 1, rx = b->rectlux + 9;
    if (invert == 1) {
        DrawBBlock(lx, c - 4, rx, c + 4, dspbuf, 4);
    } else {
        DrawWBlock(lx, c - 4, rx, c + 4, dspbuf, 4);
        DrawRECT(lx, c - 4, rx, c + 4, dspbuf, 4);
    }
    if (b->flag & kShowName) show_butname(b, 0);
}

void checkerbutton(int num, int checked) {
    if (in_table(num) && Cbutton[num].available == 1) checkerbutton(&Cbutton[num], checked);
}

int drawicon2(int iconidx, int lx, int ly, int rx, int ry, int invert, int mode) {
    imgwidth = imgheight = kIconSize;
    bool colour = pcxtodisplay3(iconidx, icnimgbuf) != -99;
    if (!colour && !geticon(iconidx, 0, icnimgbuf)) return 0;
    // A colour icon wider than 32 (a word written as a picture, up to 80) is drawn whole,
    // centred as the square one is; any other size is taken as 32 x 32.
    const bool wide = colour && imgwidth > kIconSize && imgwidth <= kWideIconWidth &&
                      imgheight == kIconSize;
    const int w = wide ? imgwidth : kIconSize;
    imgwidth = int16_t(w);
    imgheight = kIconSize;
    const int x = icon_corner(lx, rx, w), y = icon_corner(ly, ry);
    if (mode < 2) {
        putimagecpy(x, y, w, kIconSize, icnimgbuf);
        return 1;
    }
    if (!colour && invert == 3)
        for (int i = 0; i < kIconPlaneUsed; i++) icnimgbuf[0][i] = uint8_t(~icnimgbuf[0][i]);
    putimagetrn(x, y, icnimgbuf);
    return 1;
}

int drawicon(int iconidx, int x, int y, int mode) {
    return drawicon2(iconidx, x, y, x + kIconSize, y + kIconSize, 0, mode);
}

void drawCicon(int iconidx, int dlocx, int dlocy, int mode) {
    if (pcxtodisplay3(iconidx, icnimgbuf) == -99) return;
    const int x = std::max(dlocx - 16, 0), y = std::max(dlocy - 16, 0);
    imgwidth = imgheight = kIconSize;
    if (mode > 1) {
        putimagetrn(x, y, icnimgbuf);
    } else if (mode == 1) {
        DrawWBlock(x, y, x + kIconSize - 1, y + 24, dspbuf, 4);
        putimagetrn(x, y, icnimgbuf);
    } else {
        putimagecpy(x, y, kIconSize, kIconSize, icnimgbuf);
    }
}

void show_butname(but1* b, int iconflag) {
    get_butname(b);
    const int fontid = iconflag ? text_font_id(kIconNameFont, kIconNameSize)
                                : text_font_id(swab16(b->font), swab16(b->size));
    SetFont(fontid, 0);
    SetLineHeight(int16_t(swab16(b->height)));
    SetActiveRect(b->rectlux, b->rectluy, b->rectrlx, b->rectrly);
    const int fh = current_font().frectheight;
    int y = (b->rectluy + b->rectrly) / 2 - fh / 2 + (iconflag ? 16 : 0);
    char text[kButtonNameSize];
    std::strcpy(text, buttonname);
    char* t = text;
    if (uint8_t(text[0]) == kEntryMark) {
        // A marked name: the mark and the closing character go, and the blanks around the word.
        size_t n = std::strlen(text);
        if (n >= 2) text[n - 1] = 0;
        t = text + 1;
        while (*t == ' ') t++;
        for (size_t e = std::strlen(t); e > 0 && t[e - 1] == ' '; e--) t[e - 1] = 0;
    }
    const int width = GetStringWidth(t);
    int x = b->rectlux + (b->rectrlx - b->rectlux - width) / 2;
    DrawWBlock(x - 1, y, x + width, y + fh, dspbuf, 4);
    DrawText(x, y, t, dspbuf, 4);
}

void flashbutton(const but1* b) {
    if (!is_button_visible(b)) return;
    hilidsp(b->rectlux, b->rectluy, b->rectrlx, b->rectrly);
    wait_ticks(3);
    hilidsp(b->rectlux, b->rectluy, b->rectrlx, b->rectrly);
}

void flashbuttons() {
    for (int i = 0; i < part_count(wrkbkgd.Norna, kMaxBkgdParts); i++)
        if (bkgd_order[i] & kOrderButton) {
            int n = bkgd_order[i] & 0x3FFF;
            if (in_table(n) && Bbutton[n].available == 1) flashbutton(&Bbutton[n]);
        }
    for (int i = 0; i < part_count(wrkcard.Norna, kMaxCardParts); i++)
        if (card_order[i] & kOrderButton) {
            int n = card_order[i] & 0x3FFF;
            if (in_table(n) && Cbutton[n].available == 1) flashbutton(&Cbutton[n]);
        }
}

// ---- saved patches ---------------------------------------------------------------------------

uint8_t* GetSaveButtonRegionPtr(const but1* bp, int flag) {
    uint8_t* block = bkgdbuf[0];
    if (!block) return nullptr;
    for (int i = 0; i < topButtonSaveIndex; i++)
        if (le16(block + kPatchOwners + 2 * i) == bp->id)
            return block + kPatchData + kPatchSlotBytes * i;
    if (flag != 1 || topButtonSaveIndex >= kPatchSlots) return nullptr;
    int i = topButtonSaveIndex++;
    put_le16(block + kPatchOwners + 2 * i, bp->id);
    return block + kPatchData + kPatchSlotBytes * i;
}

void SaveButtonBackGround(const but1* b) {
    uint8_t* slot = GetSaveButtonRegionPtr(b, 1);
    if (!slot || !dspbuf[0]) return;
    int x0, y0;
    patch_corner(b, x0, y0);
    std::memset(slot, 0xFF, 4 * kPatchPlaneBytes);
    for (int k = 0; k < 4; k++)
        for (int r = 0; r < kIconSize && y0 + r < kCardHeight; r++)
            for (int c = 0; c < kIconSize && x0 + c < kCardWidth; c++)
                if (!pixel(dspbuf[k], x0 + c, y0 + r))
                    slot[k * kPatchPlaneBytes + r * 4 + c / 8] &= uint8_t(~(0x80 >> (c % 8)));
}

void RestoreButtonBackGround(const but1* b) {
    uint8_t* slot = GetSaveButtonRegionPtr(b, 0);
    if (!slot || !dspbuf[0]) return;
    int x0, y0;
    patch_corner(b, x0, y0);
    for (int k = 0; k < 4; k++)
        for (int r = 0; r < kIconSize && y0 + r < kCardHeight; r++)
            for (int c = 0; c < kIconSize && x0 + c < kCardWidth; c++)
                put_pixel(dspbuf[k], x0 + c, y0 + r,
                          slot[k * kPatchPlaneBytes + r * 4 + c / 8] & (0x80 >> (c % 8)));
}
