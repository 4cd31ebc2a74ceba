// font.cpp: the font and icon tables read from resource files, the current font's strike,
// location and offset/width tables, and icon bitmaps read on every draw.
#include "display/font.h"

#include <cstring>
#include <string>
#include <vector>

#include "display/pcx.h"
#include "display/resfile.h"
#include "host/byteorder.h"
#include "host/host.h"

fonttab1 fonttab[kFonts];
int Nfont;
int currentfontidx;
uint8_t* charimg;
uint8_t* Loctab;
uint8_t* offwid;
icontab1 icontab[kIcons];
int Nicon = -1;
FILE* fontfile;
FILE* iconfile;

namespace {

constexpr int kFontDataSkip = 4 + kFontHeaderBytes;   // the length word and the header

void fill_header(fonttab1& f, const uint8_t* h) {
    int16_t* fields[] = {&f.fonttype, &f.firstchar,  &f.lastchar,    &f.widmax, &f.kernmax,
                         &f.ndescent, &f.frectwidth, &f.frectheight, &f.owtloc, &f.ascent,
                         &f.descent,  &f.leading,    &f.rowwords};
    for (int i = 0; i < 13; i++) *fields[i] = int16_t(be16(h + 2 * i));
}

long table_bytes(const fonttab1& f) { return (long(f.lastchar) - f.firstchar + 3) * 2; }
long strike_bytes(const fonttab1& f) { return long(f.frectheight) * f.rowwords * 2; }

bool read_font_entry(fonttab1& f, const ResEntry& e) {
    uint8_t b[4 + kFontHeaderBytes];
    if (fseek(fontfile, long(e.loc), SEEK_SET) != 0 || fread(b, 1, sizeof b, fontfile) != sizeof b)
        return false;
    f = fonttab1{};
    f.id = int16_t(e.id);
    f.loc = e.loc;
    f.size = be32(b);
    fill_header(f, b + 4);
    return true;
}

// The strike and tables of each font of the open font file, as read the first time the font
// was made current (empty: not read yet, or not all in the file), and where they were read.
struct GlyphsRead {
    long loc = -1;
    std::vector<uint8_t> bytes;
};
GlyphsRead glyphs_read[kFonts];
uint32_t glyphs_generation = 1;
// The buffers are zero from these bytes on (as the font readers leave them).
long charimg_used = kCharImgSize, tables_used = kFontTableBytes;

// Reads the current font's strike and tables; false when they are not all in the file.
bool load_glyphs(int index) {
    const fonttab1& f = fonttab[index];
    const long strike = strike_bytes(f), table = table_bytes(f);
    if (!Loctab || !offwid) return false;
    GlyphsRead& read_before = glyphs_read[index];
    std::vector<uint8_t>& kept = read_before.bytes;
    if (read_before.loc == long(f.loc) && kept.size() == size_t(strike + 2 * table)) {
        // Past what the font before left in them, the buffers are zero already.
        memcpy(charimg, kept.data(), size_t(strike));
        if (strike < charimg_used) memset(charimg + strike, 0, size_t(charimg_used - strike));
        memcpy(Loctab, kept.data() + strike, size_t(table));
        memcpy(offwid, kept.data() + strike + table, size_t(table));
        if (table < tables_used) {
            memset(Loctab + table, 0, size_t(tables_used - table));
            memset(offwid + table, 0, size_t(tables_used - table));
        }
        charimg_used = strike;
        tables_used = table;
        return true;
    }
    charimg_used = kCharImgSize;   // until the read below has run
    tables_used = kFontTableBytes;
    ++glyphs_generation;
    if (fseek(fontfile, long(f.loc) + kFontDataSkip, SEEK_SET) != 0) return false;
    memset(charimg, 0, kCharImgSize);
    memset(Loctab, 0, kFontTableBytes);
    memset(offwid, 0, kFontTableBytes);
    const bool read = fread(charimg, 1, size_t(strike), fontfile) == size_t(strike) &&
                      fread(Loctab, 1, size_t(table), fontfile) == size_t(table) &&
                      fread(offwid, 1, size_t(table), fontfile) == size_t(table);
    if (read) {
        charimg_used = strike;
        tables_used = table;
        read_before.loc = long(f.loc);
        kept.assign(charimg, charimg + strike);
        kept.insert(kept.end(), Loctab, Loctab + table);
        kept.insert(kept.end(), offwid, offwid + table);
    }
    return read;
}

void forget_glyphs() {
    for (GlyphsRead& g : glyphs_read) g = GlyphsRead{};
    ++glyphs_generation;
}

}   // namespace

bool font_loadable(const fonttab1& f) {
    const long table = table_bytes(f), strike = strike_bytes(f);
    return f.frectheight > 5 && table > 0 && table <= kFontTableBytes && strike > 0 &&
           strike <= kCharImgSize;
}

const fonttab1& current_font() { return fonttab[currentfontidx]; }

uint32_t font_glyphs_generation() { return glyphs_generation; }

int fontalloc() {
    if (!charimg) charimg = static_cast<uint8_t*>(host_farmalloc(kCharImgSize));
    if (!Loctab) Loctab = static_cast<uint8_t*>(host_farmalloc(kFontTableBytes));
    if (!offwid) offwid = static_cast<uint8_t*>(host_farmalloc(kFontTableBytes));
    for (uint8_t* p : {charimg, Loctab, offwid})
        if (p) memset(p, 0, p == charimg ? kCharImgSize : kFontTableBytes);
    ++glyphs_generation;
    return charimg && Loctab && offwid;
}

int InitFont(const char* fontlib) {
    if (fontfile) fclose(fontfile);   // a font file read again replaces the one open
    forget_glyphs();
    fontfile = host_fopen(fontlib, "rb");
    if (!fontfile) {
        host_printf("roamways: cannot open %s: no text will be drawn\n",
                    host_data_path(fontlib).c_str());
        return 0;
    }
    std::vector<ResEntry> entries;
    long count;
    std::string error;
    if (!res_read_directory(fontfile, kFonts, entries, count, error))
        host_printf("The font file %s is damaged: %s\n", host_data_path(fontlib).c_str(),
                    error.c_str());
    if (count > kFonts) {
        host_printf("%c Font Overflow:  you have %ld and have allocated only %d spaces!\n", 7,
                    count, kFonts);
        host_delay_ms(4000);
    }
    Nfont = 0;
    for (const ResEntry& e : entries) {
        if (!read_font_entry(fonttab[Nfont], e)) {
            host_printf("The font file %s is damaged: font %u lies outside it\n",
                        host_data_path(fontlib).c_str(),
                        unsigned(e.id));
            break;
        }
        Nfont++;
    }
    // The third font starts current; a file of fewer fonts starts with its first.
    if (Nfont > 0) FindFont(fonttab[Nfont > 2 ? 2 : 0].id);
    return 1;
}

// A font over the loading limits, or one whose data is not in the file, is not made current:
// its metrics would be mixed with the previous font's glyphs.
void FindFont(int fontid) {
    for (int i = 0; i < Nfont; i++) {
        if (fonttab[i].id != int16_t(fontid)) continue;
        if (!font_loadable(fonttab[i])) return;
        if (charimg && !load_glyphs(i)) {
            host_printf("The glyphs of font %d lie outside the font file\n", fontid);
            ++glyphs_generation;
            memset(charimg, 0, kCharImgSize);
            memset(Loctab, 0, kFontTableBytes);
            memset(offwid, 0, kFontTableBytes);
        }
        currentfontidx = i;   // without the buffers (no fontalloc) the font has no glyphs
        return;
    }
}

void SetFont(int fontid, int fontstyle) {
    if (int16_t(fontid) != fonttab[currentfontidx].id) FindFont(fontid);
    fonttab[currentfontidx].fontstyle = uint16_t(fontstyle);
}

int InitIcon(const char* iconlib) {
    if (iconfile) fclose(iconfile);
    iconfile = host_fopen(iconlib, "rb");
    if (!iconfile) {
        host_printf("Could not find the file %s: no icon will be drawn\n",
                    host_data_path(iconlib).c_str());
        return 0;
    }
    std::vector<ResEntry> entries;
    long count;
    std::string error;
    if (!res_read_directory(iconfile, kIcons, entries, count, error))
        host_printf("The icon file %s is damaged: %s\n", host_data_path(iconlib).c_str(),
                    error.c_str());
    if (count - 1 >= kIcons) {
        host_printf("%c Icon Overflow:  you have %ld and have allocated only %d spaces!\n", 7,
                    count - 1, kIcons);
        host_delay_ms(4000);
    }
    Nicon = -1;
    for (const ResEntry& e : entries) icontab[++Nicon] = icontab1{e.id, int32_t(e.loc)};
    return 1;
}

int geticon(int iconid, int, uint8_t** planes) {
    if (iconid == 0 || !iconfile) return 0;
    for (int i = 0; i <= Nicon; i++) {
        if (icontab[i].id != uint16_t(iconid)) continue;
        uint8_t* dst = planes[0];
        if (fseek(iconfile, long(icontab[i].loc) + 4, SEEK_SET) != 0 ||
            fread(dst, 1, kIconBytes, iconfile) != size_t(kIconBytes)) {
            host_printf("Icon %d lies outside the icon file\n", iconid);
            return 0;
        }
        for (int b = 0; b < kIconBytes; b++) dst[b] = uint8_t(~dst[b]);
        nplane = 1;
        return 1;
    }
    return 0;
}

void font_close() {
    if (fontfile) fclose(fontfile);
    if (iconfile) fclose(iconfile);
    fontfile = iconfile = nullptr;
    forget_glyphs();
    Nfont = 0;
    Nicon = -1;
    currentfontidx = 0;
}
