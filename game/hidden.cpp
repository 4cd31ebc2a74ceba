// hidden.cpp: game C, the hidden word: nine letter tiles hold the word's letters and others;
// the player clicks letters until the word is whole, and may miss three times.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/random.h"
#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "game/board.h"
#include "game/gamefile.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/questions.h"
#include "game/state.h"
#include "host/host.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"

namespace {

constexpr int kTileX = 182, kTileStep = 36, kTileY = 125;
constexpr int kLetterX = 190, kLetterY = 159;
constexpr int kWordAt = 3;            // the display's three blanks before the word
constexpr char kFoundMark = 26, kMissMark = 25, kEmptyTile = -1;
constexpr int kMissSound = 30;

int tile_of(int n) { return static_cast<signed char>(anitem[n]); }

void tile_picture(int n, int32_t id) {
    if (pcxtodisplay2(id, imgbuf) == -99) return;
    const int x = kTileX + kTileStep * n;
    putimagecpy(x, kTileY, imgwidth, imgheight, imgbuf);
    xmemblt1(x, kTileY, x + imgwidth - 1, kTileY + imgheight - 1);
}

void show_missed(const char* format, int misses) {
    char text[32];
    std::snprintf(text, sizeof text, format, misses);
    put_card_field(kMissedField, text, bgcol);
}

}  // namespace

void CGame(int gameType, int level, uint32_t cdid) {
    go_card(cdid);
    char line[kGameLineBuf] = {};
    getline(gnum[kTileCopy], gameType, level, line, sizeof line);
    aline[0] = 0;
    scrambleString[0] = 0;
    getitem(1, line, aline, kLineSize < kGameItemBuf ? kLineSize : kGameItemBuf);
    getitem(2, line, scrambleString, kScrambleSize);
    it4 = 0;
    it3 = 0;
    it5 = int(std::strlen(aline));
    for (int p = 0; p < kLetterTiles; ++p) anitem[p] = kEmptyTile;
    for (int i = 0; i < kLetterTiles;) {
        const int p = roam_rand() % kLetterTiles;
        if (tile_of(p) != kEmptyTile) continue;
        anitem[p] = char(i++);
    }
    char question[160];
    std::snprintf(question, sizeof question,
                  "Click the letters to find the hidden word.\r     You can only miss three "
                  "times.\r        This is a %d letter word.",
                  it5);
    typeIt(getFldnum("MAINQUESTION", 1), 0, question, 0);
    const int shown = it5 < kWordShown ? it5 : kWordShown;
    std::snprintf(quoteFld, kQuoteFldSize, "   %.*s", shown, "??????");
    SetFont(kLetterFont, 0);
    for (int i = 0; i < kLetterTiles; ++i) {
        tile_picture(i, kTileFaceDown);
        const char letter[2] = {scrambleString[tile_of(i)], 0};
        int x = kLetterX + kTileStep * i, y = kLetterY;
        DrawText(x, y, letter, dspbuf, 4);
    }
    memblt1(0, kCardHeight);
    put_card_field(kWordField, quoteFld, bgcol);
    show_missed("      %d \r missed", 0);
    info_line("Try the vowels first.", 1);
}

void C_check() {
    const int n = targetnum;
    if (n > kLetterTiles - 1) {
        host_printf("The button pressed is item %d\n", n);
        mydelay(20);
        return;
    }
    if (n < 0 || tile_of(n) > 20 || tile_of(n) < 0) return;
    if (it4 >= kMisses || (it5 > 0 && it3 >= it5)) return;   // the word is decided
    play_voice(0, "Clic1");
    if (Cbutton[n].available == 1) {
        const but1& b = Cbutton[n];
        DrawWBlock(b.rectlux, b.rectluy, b.rectrlx, b.rectrly, dspbuf, 4);
        canvas2mem_blk(b.rectlux, b.rectluy, b.rectrlx, b.rectrly);
    }
    tile_picture(n, kTileUsed);
    const char letter = scrambleString[tile_of(n)];
    int found = 0;
    const int length = int(std::strlen(aline));
    for (int j = 0; j < length; ++j) {
        if (aline[j] != letter) continue;
        ++found;
        if (j < kWordShown) quoteFld[kWordAt + j] = letter;
    }
    if (found > 0) {
        it3 += found;
        anitem[n] = kFoundMark;
        put_card_field(kWordField, quoteFld, bgcol);
        play_voice(0, "goodsmell");
    } else {
        anitem[n] = kMissMark;
        ++it4;
        show_missed("   %d \r missed", it4);
        play_voice(kMissSound, "");
        mydelay(2);
        tile_picture(n, kTileFaceDown);
        play_voice(0, "hinge");
        if (it4 == 2) info_line("Whoa, this is hard!", 1);
    }
    if (it3 >= it5) {
        _success(0);
    } else if (it4 >= kMisses) {
        std::snprintf(quoteFld, kQuoteFldSize, "   %.*s", kWordShown, aline);
        put_card_field(kWordField, quoteFld, 2);
        showRight(kWordField, 0);
        _fail(0);
    }
}
