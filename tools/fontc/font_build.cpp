// font_build.cpp: glyph rendering with FreeType's monochrome rasteriser, the strike, the
// location and offset/width tables, and the fonts list of the content.
#include "tools/fontc/font_build.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "display/charset.h"
#include "display/font.h"
#include "display/resfile.h"
#include "host/byteorder.h"

namespace {

constexpr int kChars = 256;
constexpr int kTableEntries = kChars + 2;   // lastchar - firstchar + 3 with 0 to 255

struct Glyph {
    int width = 0, rows = 0, left = 0, top = 0, advance = 0;
    std::vector<uint8_t> bits;   // rows x width, 1 = ink
};

bool printable(int c) { return c >= 32 && c != 127; }

Glyph render(FT_Face face, int c) {
    Glyph g;
    if (!printable(c)) return g;
    const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(charset_to_unicode(uint8_t(c))));
    if (index == 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
        return g;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.advance = int(slot->advance.x >> 6);
    g.width = int(bm.width);
    g.rows = int(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.bits.resize(size_t(g.width) * g.rows);
    for (int y = 0; y < g.rows; y++)
        for (int x = 0; x < g.width; x++)
            g.bits[size_t(y) * g.width + x] = (bm.buffer[y * bm.pitch + x / 8] >> (7 - x % 8)) & 1;
    return g;
}

void put16(std::vector<uint8_t>& out, int v) {
    uint8_t b[2];
    put_be16(b, uint16_t(v));
    out.insert(out.end(), b, b + 2);
}

struct Metrics {
    int ascent = 0, descent = 0, kernmax = 0, widmax = 0, rectwidth = 0;
};

Metrics measure(const std::vector<Glyph>& glyphs) {
    Metrics m;
    for (const Glyph& g : glyphs) {
        if (g.width == 0 && g.advance == 0) continue;
        if (g.width) {
            m.ascent = std::max(m.ascent, g.top);
            m.descent = std::max(m.descent, g.rows - g.top);
            m.kernmax = std::min(m.kernmax, g.left);
        }
        m.widmax = std::max(m.widmax, g.advance);
        m.rectwidth = std::max(m.rectwidth, g.width);
    }
    return m;
}

int strike_width(const std::vector<Glyph>& glyphs) {
    int w = 0;
    for (const Glyph& g : glyphs) w += g.width;
    return w;
}

std::vector<uint8_t> encode(const std::vector<Glyph>& glyphs, const Metrics& m, int leading) {
    const int height = m.ascent + m.descent;
    const int rowwords = std::max(1, (strike_width(glyphs) + 15) / 16);
    std::vector<uint8_t> strike(size_t(rowwords) * 2 * height, 0);
    std::vector<int> loc(kTableEntries, 0);
    int x = 0;
    for (int c = 0; c < kChars; c++) {
        loc[c] = x;
        const Glyph& g = glyphs[c];
        for (int y = 0; y < g.rows; y++)
            for (int i = 0; i < g.width; i++) {
                const int row = m.ascent - g.top + y;
                if (!g.bits[size_t(y) * g.width + i] || row < 0 || row >= height) continue;
                strike[size_t(row) * rowwords * 2 + (x + i) / 8] |= uint8_t(0x80 >> ((x + i) % 8));
            }
        x += g.width;
    }
    loc[kChars] = loc[kChars + 1] = x;
    std::vector<uint8_t> r;
    const int owtloc = (kFontHeaderBytes - 16 + int(strike.size()) + kTableEntries * 2) / 2;
    for (int v : {0x9000, 0, kChars - 1, m.widmax, m.kernmax, -m.descent, m.rectwidth, height,
                  owtloc, m.ascent, m.descent, leading, rowwords})
        put16(r, v);
    r.insert(r.end(), strike.begin(), strike.end());
    for (int v : loc) put16(r, v);
    for (int c = 0; c < kTableEntries; c++) {
        if (c >= kChars) {
            put16(r, c == kChars ? 0 : 0xFFFF);
            continue;
        }
        const Glyph& g = glyphs[c];
        const int offset = g.width ? g.left - m.kernmax : 0;
        put16(r, std::clamp(offset, 0, 255) << 8 | std::clamp(g.advance, 0, 255));
    }
    return r;
}

}   // namespace

bool build_font(const FontRequest& req, BuiltFont& out, std::string& error) {
    if (req.size <= 0 || req.size >= 64) {
        error = "point size " + std::to_string(req.size) + " is not between 1 and 63";
        return false;
    }
    if (req.pixels < 0 || req.pixels >= 64) {
        error = "pixel size " + std::to_string(req.pixels) + " is not between 1 and 63";
        return false;
    }
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) {
        error = "FreeType does not start";
        return false;
    }
    FT_Face face;
    if (FT_New_Face(lib, req.ttf_path.c_str(), 0, &face)) {
        FT_Done_FreeType(lib);
        error = "cannot read the font " + req.ttf_path;
        return false;
    }
    FT_Set_Char_Size(face, 0, FT_F26Dot6(req.pixels ? req.pixels : req.size) * 64, 72, 72);
    std::vector<Glyph> glyphs(kChars);
    for (int c = 0; c < kChars; c++) glyphs[c] = render(face, c);
    const int leading =
        std::max(0, int(face->size->metrics.height >> 6) - int(face->size->metrics.ascender >> 6) +
                        int(face->size->metrics.descender >> 6));
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    // The strike must fit its buffer: the upper half of the set goes first, from its top.
    Metrics m = measure(glyphs);
    out.dropped = 0;
    for (int c = kChars - 1; c >= 128; c--) {
        const int h = m.ascent + m.descent;
        if ((strike_width(glyphs) + 15) / 16 * 2 * h <= kCharImgSize) break;
        if (glyphs[c].width || glyphs[c].advance) out.dropped++;
        glyphs[c] = Glyph{};
        m = measure(glyphs);
    }
    if (m.ascent + m.descent <= 5) {
        error = "font " + std::to_string(req.number) + " size " + std::to_string(req.size) +
                " is too small to load";
        return false;
    }
    if ((strike_width(glyphs) + 15) / 16 * 2 * (m.ascent + m.descent) > kCharImgSize) {
        error = "font " + std::to_string(req.number) + " size " + std::to_string(req.size) +
                " is too large for the strike";
        return false;
    }
    out.id = uint16_t(req.number * 128 + req.size);
    out.resource = encode(glyphs, m, leading);
    return true;
}

bool read_font_list(const std::string& path, const std::string& font_dir,
                    std::vector<FontRequest>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); n++) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string number, sizes, file;
        if (!(words >> number)) continue;
        if (!(words >> sizes >> file)) {
            error = path + ":" + std::to_string(n) + ": expected NUMBER SIZES FILE";
            return false;
        }
        if (file.find('/') == std::string::npos) file = font_dir + "/" + file;
        std::istringstream list(sizes);
        std::string size;
        while (std::getline(list, size, ',')) {
            FontRequest r;
            const size_t at = size.find('@');
            try {
                r.number = std::stoi(number);
                size_t used = 0;
                r.size = std::stoi(size.substr(0, at), &used);
                if (used != std::min(at, size.size())) throw std::invalid_argument(size);
                if (at != std::string::npos) {
                    r.pixels = std::stoi(size.substr(at + 1), &used);
                    if (used != size.size() - at - 1 || r.pixels <= 0)
                        throw std::invalid_argument(size);
                }
            } catch (const std::exception&) {
                error = path + ":" + std::to_string(n) + ": not a number";
                return false;
            }
            if (r.number < 0 || r.number > 255) {
                error = path + ":" + std::to_string(n) + ": font number " + number +
                        " is not between 0 and 255";
                return false;
            }
            r.ttf_path = file;
            out.push_back(r);
        }
    }
    return true;
}

bool list_font_file(const std::string& path, std::string& listing, std::string& error) {
    std::ostringstream body;
    long count = 0;
    auto visit = [&](FILE* f, const ResEntry& e, const uint8_t* b) {
        if (!b) {
            error = "font " + std::to_string(e.id) + " lies outside the file";
            return false;
        }
        const uint8_t* h = b + 4;
        const int rowwords = int16_t(be16(h + 24)), height = int16_t(be16(h + 14));
        std::vector<uint8_t> ow(kTableEntries * 2);
        fseek(f,
              long(e.loc) + 4 + kFontHeaderBytes + long(rowwords) * 2 * height + kTableEntries * 2,
              SEEK_SET);
        int present = 0;
        if (fread(ow.data(), 1, ow.size(), f) == ow.size())
            for (int c = 0; c < kChars; c++) present += ow[2 * c + 1] != 0;
        body << e.id << " " << e.id / 128 << " " << e.id % 128 << " " << height << " "
             << int16_t(be16(h + 18)) << " " << int16_t(be16(h + 20)) << " "
             << int16_t(be16(h + 8)) << " " << rowwords << " " << present << "\n";
        return true;
    };
    const ResWalk walked = res_walk_file(path, 1000, 4 + kFontHeaderBytes, count, visit, error);
    if (walked == ResWalk::unopened) return false;
    listing = "# " + std::to_string(count) + " fonts in " + path +
              "\n# id number size height ascent descent kernmax rowwords chars\n" + body.str();
    return walked == ResWalk::done;
}
