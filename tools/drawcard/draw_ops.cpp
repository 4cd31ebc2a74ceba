// draw_ops.cpp: the commands of the card drawing language, each a call of the display routines.
#include "tools/drawcard/draw_ops.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "display/charset.h"
#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/picindex.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "host/host.h"
#include "stack/objects.h"
#include "stack/paint.h"

const char* const kDrawCommandHelp =
    "Commands, one a line ('#' starts a comment; text in double quotes, \\r is a carriage return,\n"
    "\\xHH a byte):\n"
    "  white | black                      fill the card\n"
    "  card-picture FILE                  a PCX or packed picture placed as on a card\n"
    "  pcx FILE X Y cpy|and|xor|trn       a PCX file at (X, Y)\n"
    "  picture ID X Y cpy|and|xor|trn     a game picture from sbmp\n"
    "  cicon ID X Y cpy|trn               a colour icon from clricons\n"
    "  icon ID X Y cpy|trn|inv            a black-and-white icon from iconlib.icn\n"
    "  font ID [STYLE] | lineheight N | rect L T R B\n"
    "  text X Y \"...\"                     wrapped plain text\n"
    "  field X Y SCROLL STYLE \"...\"       field text (style 1 bold)\n"
    "  frame | wblock | bblock | rectangle | shadow | scroll | reverse  L T R B\n"
    "  hline L Y R | vline X T B | wvline X T B | line X1 Y1 X2 Y2 | mark X Y\n"
    "  fcolor | bcolor  L T R B COLOUR    recolour white (black) pixels\n"
    "  store | restore                    save the card / bring it back\n"
    "  show                               copy the card to the screen\n"
    "  palette REGISTER VALUE             set a palette register (6-bit colour) for --screenshot\n"
    "  dissolve L T R B | blackout L T R B | hilite L T R B   screen effects\n"
    "  screen                             read the screen's card area back into the card\n";

namespace {

using Args = std::vector<std::string>;

// Splits a command line into words; a double-quoted word keeps its spaces and escapes.
bool split(const std::string& line, Args& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            i++;
            continue;
        }
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            std::string plain;   // UTF-8 as written, turned into the 8-bit set at each escape
            for (i++; i < line.size() && line[i] != '"'; i++) {
                if (line[i] != '\\' || i + 1 >= line.size()) {
                    plain += line[i];
                    continue;
                }
                word += utf8_to_charset(plain);
                plain.clear();
                const char e = line[++i];
                if (e == 'r')
                    word += '\r';
                else if (e == 'x' && i + 2 < line.size()) {
                    word += char(std::stoi(line.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else
                    word += e;
            }
            word += utf8_to_charset(plain);
            if (i >= line.size()) {
                error = "a quoted text is not closed";
                return false;
            }
            i++;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        out.push_back(word);
    }
    return true;
}

int num(const Args& a, size_t i) { return std::stoi(a.at(i)); }

// Puts the picture planes at (x, y) with a raster operation.
bool place(uint8_t** src, int x, int y, int w, int h, const std::string& op, std::string& error) {
    if (op == "cpy")
        putimagecpy(x, y, w, h, src);
    else if (op == "and")
        putimageand(x, y, src);
    else if (op == "xor")
        putmaskxor(x, y, src);
    else if (op == "trn")
        putimagetrn(x, y, src);
    else {
        error = "unknown operation " + op;
        return false;
    }
    return true;
}


bool open_picture(const std::string& path, FILE*& f, std::string& error) {
    f = fopen(path.c_str(), "rb");
    if (!f) error = "cannot open " + path;
    return f != nullptr;
}

using Rect4 = void (*)(int, int, int, int, uint8_t**, int);

const std::map<std::string, Rect4> kShapes = {
    {"frame", DrawRECT},          {"wblock", DrawWBlock}, {"bblock", DrawBBlock},
    {"rectangle", DrawRectangle}, {"shadow", DrawShadow}, {"scroll", DrawScroll},
};

bool run(const Args& a, std::string& error) {
    const std::string& c = a[0];
    if (c == "white")
        bufferset();
    else if (c == "black")
        bufferclr();
    else if (c == "card-picture" || c == "pcx") {
        FILE* f;
        if (!open_picture(a.at(1), f, error)) return false;
        pcxtodisplay_at(f, 0, imgbuf);
        fclose(f);
        if (c == "card-picture")
            lay_card_picture();
        else
            return place(imgbuf, num(a, 2), num(a, 3), imgwidth, imgheight, a.at(4), error);
    } else if (c == "picture") {
        if (pcxtodisplay2(num(a, 1), imgbuf) == -99) return error = "no picture " + a[1], false;
        return place(imgbuf, num(a, 2), num(a, 3), imgwidth, imgheight, a.at(4), error);
    } else if (c == "cicon") {
        if (pcxtodisplay3(num(a, 1), icnimgbuf) == -99)
            return error = "no colour icon " + a[1], false;
        return place(icnimgbuf, num(a, 2), num(a, 3), kIconSize, kIconSize, a.at(4), error);
    } else if (c == "icon") {
        if (!geticon(num(a, 1), 0, icnimgbuf)) return error = "no icon " + a[1], false;
        imgwidth = imgheight = kIconSize;
        std::string op = a.at(4);
        if (op == "inv") {
            for (int i = 0; i < kIconPlaneUsed; i++) icnimgbuf[0][i] = uint8_t(~icnimgbuf[0][i]);
            op = "trn";
        }
        return place(icnimgbuf, num(a, 2), num(a, 3), kIconSize, kIconSize, op, error);
    } else if (c == "font")
        SetFont(num(a, 1), a.size() > 2 ? num(a, 2) : 0);
    else if (c == "lineheight")
        SetLineHeight(num(a, 1));
    else if (c == "rect")
        SetActiveRect(num(a, 1), num(a, 2), num(a, 3), num(a, 4));
    else if (c == "text") {
        int x = num(a, 1), y = num(a, 2);
        DrawText(x, y, a.at(3).c_str(), dspbuf, 4);
    } else if (c == "field") {
        int x = num(a, 1), y = num(a, 2);
        std::string t = a.at(5);
        DrawfldText(reinterpret_cast<uint8_t*>(t.data()), x, y, 0, int(t.size()), num(a, 4),
                    num(a, 3), dspbuf, 4);
    } else if (kShapes.count(c))
        kShapes.at(c)(num(a, 1), num(a, 2), num(a, 3), num(a, 4), dspbuf, 4);
    else if (c == "reverse")
        ReverseVideo(num(a, 1), num(a, 2), num(a, 3), num(a, 4));
    else if (c == "hline")
        DrawBHline(num(a, 1), num(a, 2), num(a, 3), dspbuf, 4);
    else if (c == "vline")
        DrawBVline(num(a, 1), num(a, 2), num(a, 3), dspbuf, 4);
    else if (c == "wvline")
        DrawWVline(num(a, 1), num(a, 2), num(a, 3), dspbuf, 4);
    else if (c == "line")
        DrawXY(num(a, 1), num(a, 2), num(a, 3), num(a, 4), dspbuf, 4);
    else if (c == "mark") {
        nplane = 1;
        putmark(num(a, 1), num(a, 2), dspbuf, 4);
    } else if (c == "fcolor")
        fcolor(num(a, 1), num(a, 2), num(a, 3), num(a, 4), dspbuf, dspbuf, num(a, 5));
    else if (c == "bcolor")
        bcolor(num(a, 1), num(a, 2), num(a, 3), num(a, 4), dspbuf, dspbuf, num(a, 5));
    else if (c == "store")
        store_mem();
    else if (c == "restore")
        canvas2mem();
    else if (c == "show")
        memblt1(0, kCardHeight);
    else if (c == "palette")
        setPCol(num(a, 1), num(a, 2));
    else if (c == "dissolve")
        fader1(num(a, 1), num(a, 2), num(a, 3), num(a, 4));
    else if (c == "blackout")
        blackout(num(a, 1), num(a, 2), num(a, 3), num(a, 4));
    else if (c == "hilite")
        hilidsp(num(a, 1), num(a, 2), num(a, 3), num(a, 4));
    else if (c == "screen") {
        for (int k = 0; k < 4; k++) {
            select_read_plane(k);
            for (int y = 0; y < kCardHeight; y++)
                for (int b = 0; b < kPlaneRowBytes; b++)
                    dspbuf[k][y * kPlaneRowBytes + b] =
                        host_vga_read(card_screen_row(y) + uint32_t(b));
        }
    } else {
        error = "unknown command " + c;
        return false;
    }
    return true;
}

}   // namespace

void draw_begin() {
    GraphAlloc();
    GbufAlloc();
    bufcharimgalloc();
    if (!lpGMemPcx) lpcxbufalloc();
    if (!charimg) fontalloc();
    bufferset();
    nplane = 1;
}

void draw_open_world() {
    cicnsidxrd();
    bmpidxrd();
    open_picture_files();
    if (!iconfile) InitIcon("iconlib.icn");
    if (!fontfile) InitFont("sysfont.fnt");
}

bool draw_command(const std::string& line, std::string& error) {
    Args a;
    if (!split(line, a, error)) return false;
    if (a.empty()) return true;
    try {
        return run(a, error);
    } catch (const std::exception&) {
        error = "missing or wrong numbers in: " + line;
        return false;
    }
}

bool draw_script(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); n++) {
        std::string e;
        if (!draw_command(line, e)) {
            error = "line " + std::to_string(n) + ": " + e;
            return false;
        }
    }
    return true;
}
