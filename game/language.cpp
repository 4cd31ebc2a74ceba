// language.cpp: the language pages, a small dictionary of the game file's language section in
// ten languages, and the region sounds of the map and language questions.
#include "game/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "base/random.h"
#include "display/effects.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "game/board.h"
#include "game/gamefile.h"
#include "game/game.h"
#include "game/helpers.h"
#include "game/questions.h"
#include "game/state.h"
#include "host/byteorder.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/paint.h"

int langPageIndex[kLangPages + 1] = {1, 13, 25, 36, 46};
int id2LangField[kLangItems] = {0, 1, 0, 8, 3, 7, 0, 9, 6, 5, 4, 2};
int currentLangPage = 1;
int langFlag = 0;

namespace {

constexpr int kLangGameType = 1;   // the language question's section, read on level 1
constexpr int kLeftPictureX = 109, kRightPictureX = 308, kPictureY = 68;
constexpr int kPagePictures = 2188;   // 2188 + 2p on the left, 2189 + 2p on the right

constexpr int kCardRight = 511, kCardBottom = 341;

bool written_in_pictures(int langID) {
    return langID == kArabic || langID == kJapanese || langID == kHebrew;
}

// Draws the ten names plain but the chosen one bold, and tints the chosen one. The bold is
// the field's only while its name is drawn: a later repaint of the card draws every name plain,
// so that a name chosen before never stays bold under the next one.
void show_names(int langID) {
    const int chosen = id2LangField[langID];
    const int nfld = swab16(wrkcard.Nflddata);
    for (int i = 0; i < kLangNames; ++i) {
        fld1& f = Bfield[i];
        if (f.available != 1) continue;
        f.style = uint16_t(i == chosen ? (f.style | 1) : (f.style & ~1));
        drawfield(&f, kBkgdLayer, 0, 0, nfld);
        f.style = uint16_t(f.style & ~1);
    }
    const fld1& f = Bfield[chosen];
    if (f.available != 1) return;
    const int lux = std::min<int>(f.rectlux, kCardRight), luy = std::min<int>(f.rectluy, kCardBottom);
    const int rlx = std::min<int>(f.rectrlx, kCardRight), rly = std::min<int>(f.rectrly, kCardBottom);
    tint_black(lux, luy, rlx, rly, kLangTint);
    xmemblt1(lux, luy, rlx, rly);
}

// Row r's word: the icon on card button r, or the text in card field r.
void show_word(int r, int langID, const std::string& word) {
    if (written_in_pictures(langID)) {
        if (Cbutton[r].available != 1) return;
        set_button_icon(kCardButtons, r, std::atoi(word.c_str()));
        set_button_visible(kCardButtons, r, 1);
        return;
    }
    put_card_field(r, word.c_str(), bgcol);
}

void show_picture(int32_t id, int x, int y) {
    if (pcxtodisplay2(id, imgbuf) == -99) return;
    putimagecpy(x, y, imgwidth, imgheight, imgbuf);
    xmemblt1(x, y, x + imgwidth - 1, y + imgheight - 1);
}

// The region of a level: its music, greeting voice and caption.
struct RegionSound {
    const char* music;
    const char* greeting;
    const char* caption;
};

const RegionSound* region_sound(int level) {
    static const RegionSound kSounds[8] = {
        {"Music of S. America", "Spanish", "Hola!\r(Hello in Spanish)."},
        {"Music of S. America", "Spanish", "Hola!\r(Hello in Spanish)."},
        {"Music of S. America", "Spanish", "Hola!\r(Hello in Spanish)."},
        {"Music of Europe", "Croation", "Hello in Croatian."},
        {"Acoustic Guitar", "chinese", "Hello, How are you feeling? (in Chinese)"},
        {"Music of Africa", "French", "(Hello in French.)"},
        {"Music of Africa", "Swahili", "Jambo! Jina langu ni Baraka.\r(Hello! My name is Baraka.)"},
        {"Music of Oceania", "Australian", "Good day, mate!"},
    };
    return level >= 1 && level <= 8 ? &kSounds[level - 1] : nullptr;
}

}  // namespace

void ShowLanguagePage(int langID) {
    if (langID < 0 || langID >= kLangItems) return;
    activeLangID = langID;
    show_names(langID);
    const int p = std::clamp(currentLangPage, 1, kLangPages);
    const int lines = GetGameTypeLineCount(kLangGameType, 1);
    for (int n = langPageIndex[p - 1], r = 0; n < langPageIndex[p] && r < kLangRows; ++n, ++r) {
        if (n > lines) break;   // past the section the lines are another game's
        char line[kGameLineBuf] = {};
        getline(n, kLangGameType, 1, line, sizeof line);
        char item[kGameItemBuf] = {};
        getitem(langID, line, item, sizeof item);
        if (item[0] != 0) show_word(r, langID, item);
    }
    show_picture(kPagePictures + 2 * p, kLeftPictureX, kPictureY);
    show_picture(kPagePictures + 1 + 2 * p, kRightPictureX, kPictureY);
    gFreeze = 0;
    memblt1(0, kCardBottom + 1);
}

void ShowFirstLanguagePage() {
    if (langFlag == 1) return;
    currentLangPage = 1;
    gFreeze = 1;
    ShowLanguagePage(kLangEnglish);
}

void ClearLangCard() {
    for (int r = 0; r < kLangRows; ++r) {
        set_button_icon(kCardButtons, r, 0);
        set_button_visible(kCardButtons, r, 0);
        set_field_visible(kCardFields, r, 0);
    }
    langFlag = 1;
    paintcard(0);
    langFlag = 0;
}

void DoLangMisc() {
    std::string word = read_operand();
    for (char& c : word) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (word.empty()) return;
    if (word[0] == 'B') {
        const int langID = std::atoi(word.c_str() + 1);
        if (langID < 1 || langID >= kLangItems) return;
        gFreeze = 1;
        ClearLangCard();
        ShowLanguagePage(langID);
    } else if (word[0] == 'P') {
        const char turn = word.size() > 1 ? word[1] : 0;
        if (turn == 'P' && currentLangPage > 1) --currentLangPage;
        if (turn == 'N' && currentLangPage < kLangPages) ++currentLangPage;
        gFreeze = 1;
        ClearLangCard();
        ShowLanguagePage(activeLangID);
    }
}

void playLanguageMusic(int level) {
    if (const RegionSound* s = region_sound(level)) play_voice(0, s->music);
}

void playLanguageVoice(int level, int caption) {
    const RegionSound* s = region_sound(level);
    if (!s) return;
    play_voice(0, s->greeting);
    if (caption == 1) info_line(s->caption, 1);
}

void playLanguageSound(int level, int caption) {
    if (roam_rand() % 2 == 1)
        playLanguageVoice(level, caption);
    else
        playLanguageMusic(level);
}
