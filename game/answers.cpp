// answers.cpp: the four-answer questions: choosing the answer lines, typing the question,
// showing the answers; the set-ups of the games B (how do you write it), D (picture), E (map)
// and F, G, I (free text).
#include <cstdio>
#include <cstring>
#include <string>

#include "base/random.h"
#include "display/effects.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "events/queue.h"
#include "game/board.h"
#include "game/gamefile.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/language.h"
#include "game/marker.h"
#include "game/questions.h"
#include "game/state.h"
#include "host/host.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"

namespace {

constexpr unsigned kTypingStepMs = 15;
constexpr unsigned kTypingClickHz = 20;
constexpr int kLongBlankRun = 16;
constexpr int kPictureX = 216, kPictureY = 115;   // the picture question's picture
constexpr int kPictureInset = 16;                 // B: the picture inside button 0

struct Answers {
    int line[kAnswerFields] = {};
    int orig = 0;
};

Answers pick_answers(int gameType, int level, int usedLine) {
    Answers a;
    pickThree(gameType, level, usedLine, &a.line[0], &a.line[1], &a.line[2], &a.line[3], &a.orig);
    return a;
}

// The tile's own line.
std::string tile_line(int gameType, int level) {
    char line[kGameLineBuf] = {};
    getline(gnum[kTileCopy], gameType, level, line, sizeof line);
    return line;
}

std::string item_of(const std::string& line, int n, bool semicolons = false) {
    char item[kGameItemBuf] = {};
    if (semicolons) getHitem(n, line.c_str(), item, sizeof item);
    else getitem(n, line.c_str(), item, sizeof item);
    return item;
}

int number_of(const std::string& text) {
    int n = 0;
    i_str2num(text.c_str(), &n);
    return n;
}

// Answer i into card field i when it is not empty.
void show_answer(int i, const std::string& text) {
    if (text.empty()) return;
    put_card_field(i, text.c_str(), bgcol);
    play_voice(0, "Clic1");
}

// Item `item` of each answer line into its field.
void show_answers(int gameType, int level, const Answers& a, int item) {
    for (int i = 0; i < kAnswerFields; ++i) {
        if (a.line[i] == 0) continue;
        char line[kGameLineBuf] = {};
        getline(a.line[i], gameType, level, line, sizeof line);
        show_answer(i, item_of(line, item));
    }
}

void draw_picture(int32_t id, int x, int y) {
    if (pcxtodisplay2(id, imgbuf) == -99) return;
    putimagecpy(x, y, imgwidth, imgheight, imgbuf);
    xmemblt1(x, y, x + imgwidth - 1, y + imgheight - 1);
}

void clear_info() { info_line("", 1); }

int main_question() { return getFldnum("MAINQUESTION", 1); }

// The text of a typing step into the field.
void type_step(fld1* f, int layer, const std::string& text, int lux, int luy, int rlx, int rly) {
    std::string copy = text;
    drawfield(f, layer, 0, 1, 0, copy.data());
    xmemblt1(lux, luy, rlx, rly);
}

}  // namespace

int NumbersUnique(const int* picks, int i) {
    for (int k = 0; k < i; ++k)
        if (picks[k] == picks[i]) return 0;
    return 1;
}

void pickThree(int gameType, int level, int usedLine, int* p1, int* p2, int* p3, int* p4,
               int* orig) {
    const int lines = GetGameTypeLineCount(gameType, level);
    int picks[kAnswerFields] = {usedLine, 0, 0, 0};
    if (lines >= kAnswerFields) {
        for (int i = 1; i < kAnswerFields; ++i) {
            do picks[i] = roam_rand() % lines + 1;
            while (!NumbersUnique(picks, i));
        }
    } else {
        // Too few lines for four different answers: the ones there are, the rest left empty.
        std::fprintf(stderr, "roamways: section %d of the game file has %d lines, 4 are needed\n",
                     GetGameTypeID(gameType, level), lines);
        int i = 1;
        for (int l = 1; l <= lines && i < kAnswerFields; ++l)
            if (l != usedLine) picks[i++] = l;
    }
    const int o = roam_rand() % kAnswerFields;
    std::swap(picks[0], picks[o]);
    *p1 = picks[0];
    *p2 = picks[1];
    *p3 = picks[2];
    *p4 = picks[3];
    *orig = o;
}

int typeIt(int FldNo, int CdFld, const char* txt2type, int clr) {
    if (FldNo < 0 || FldNo >= kMaxFields) return 1;
    const int layer = CdFld ? 0 : kBkgdLayer;
    fld1* f = CdFld ? &Cfield[FldNo] : &Bfield[FldNo];
    if (f->available != 1) return 1;
    const int lux = std::min<int>(f->rectlux, kCardWidth - 1);
    const int luy = std::min<int>(f->rectluy, kCardHeight - 1);
    const int rlx = std::min<int>(f->rectrlx, kCardWidth - 1);
    const int rly = std::min<int>(f->rectrly, kCardHeight - 1);
    const std::string text = txt2type ? txt2type : "";
    flush_queue();
    for (size_t i = 0; i < text.size() && !game_stopping(); ++i) {
        if (queued_events() >= kClickEvents) break;   // a click: the rest at once
        if (text[i] == ' ') {
            if (soundOn) host_sound(kTypingClickHz);
            type_step(f, layer, text.substr(0, i), lux, luy, rlx, rly);
            if (soundOn) host_nosound();
            size_t run = 1;
            while (i + 1 < text.size() && text[i + 1] == ' ') ++i, ++run;
            if (run > size_t(kLongBlankRun)) break;
        } else {
            type_step(f, layer, text.substr(0, i + 1), lux, luy, rlx, rly);
        }
        host_delay_ms(kTypingStepMs);
    }
    std::string whole = text;
    drawfield(f, layer, 0, 1, 0, whole.data());
    tint_black(lux, luy, rlx, rly, clr);
    xmemblt1(lux, luy, rlx, rly);
    flush_queue();
    return 1;
}

void GetLanguageGameChoice(int level, int* choice, const char** lang) {
    static const char* const kNames[12] = {"",        "",        "",         "Spanish",
                                           "German",  "Portuguese", "Arabic", "Swahili",
                                           "Japanese", "Hebrew",  "Hawaiian", "French"};
    int c;
    switch (level) {
    case 1:
    case 2: c = kSpanish; break;
    case 3: c = roam_rand() % 2 == 1 ? kSpanish : kPortuguese; break;
    case 4: {
        static constexpr int kFour[3] = {kFrench, kGerman, kPortuguese};
        c = kFour[roam_rand() % 3];
        break;
    }
    case 5: c = kJapanese; break;
    case 6: c = roam_rand() % 2 == 1 ? kHebrew : kArabic; break;
    case 7: c = roam_rand() % 3 == 1 ? kFrench : kSwahili; break;
    default: c = kHawaiian; break;
    }
    *choice = c;
    *lang = kNames[c];
}

void put_card_field(int n, const char* text, int colour) {
    if (n < 0 || n >= kMaxFields || Cfield[n].available != 1) return;
    fld1& f = Cfield[n];
    if (!is_field_visible(&f)) set_field_visible(kCardFields, n, 1);
    std::string copy = text ? text : "";
    drawfield(&f, 0, 0, 1, 0, copy.data());
    tint_black(f.rectlux, f.rectluy, f.rectrlx, f.rectrly, colour);
    xmemblt1(f.rectlux, f.rectluy, f.rectrlx, f.rectrly);
}

void DGame(int gameType, int level, uint32_t cdid) {
    clear_info();
    const std::string line = tile_line(gameType, level);
    const int32_t picture = number_of(item_of(line, 3));
    const Answers a = pick_answers(gameType, level, gnum[kTileCopy]);
    go_card(cdid);
    show_answers(gameType, level, a, 1);
    draw_picture(picture, kPictureX, kPictureY);
    it5 = a.orig;
}

// The map question on the screen: its answers, to draw again after the card is painted anew.
struct MapQuestion {
    int gameType = 0, level = 0;
    uint32_t card = 0;
    Answers answers;
};
MapQuestion mapQuestion;

void EGame(int gameType, int level, uint32_t cdid) {
    clear_info();
    const std::string line = tile_line(gameType, level);
    markerPosX = number_of(item_of(line, 2)) - kMarkerPlaceOffset;
    markerPosY = number_of(item_of(line, 3)) - kMarkerPlaceOffset;
    const Answers a = pick_answers(gameType, level, gnum[kTileCopy]);
    go_card(cdid);
    playLanguageSound(level, 1);
    show_answers(gameType, level, a, 1);
    mapQuestion = MapQuestion{gameType, level, cdid, a};
    markerState = 0;
    FlashMarker();
    it5 = a.orig;
}

void ShowMapAnswersAgain() {
    const MapQuestion& q = mapQuestion;
    if (markerState >= kMarkerOff || gtype[kTileCopy] != kMapQuestion || wrkcard.cardid != q.card)
        return;
    for (int i = 0; i < kAnswerFields; ++i) {
        if (q.answers.line[i] == 0) continue;
        char line[kGameLineBuf] = {};
        getline(q.answers.line[i], q.gameType, q.level, line, sizeof line);
        const std::string text = item_of(line, 1);
        if (!text.empty()) put_card_field(i, text.c_str(), bgcol);
    }
}

void BGame(int gameType, int level, uint32_t cdid) {
    clear_info();
    const std::string line = tile_line(gameType, level);
    const int32_t picture = number_of(item_of(line, 2));
    const std::string word = item_of(line, 1);
    int choice;
    const char* lang;
    GetLanguageGameChoice(level, &choice, &lang);
    char question[kGameLineBuf + 64];
    std::snprintf(question, sizeof question, "How do you write ...\r %s \r in %s?", word.c_str(),
                  lang);
    const Answers a = pick_answers(gameType, level, gnum[kTileCopy]);
    go_card(cdid);
    playLanguageSound(level, 1);
    typeIt(main_question(), 0, question, 0);
    const bool pictures = choice == kArabic || choice == kHebrew || choice == kJapanese;
    for (int i = 0; i < kAnswerFields; ++i) {
        if (a.line[i] == 0) continue;
        char answer[kGameLineBuf] = {};
        getline(a.line[i], gameType, level, answer, sizeof answer);
        const std::string item = item_of(answer, choice);
        if (item.empty()) continue;
        if (!pictures) {
            show_answer(i, item);
            continue;
        }
        const int b = i + 1;
        if (Cbutton[b].available != 1) continue;
        set_button_icon(kCardButtons, b, number_of(item));
        set_button_visible(kCardButtons, b, 1);
        play_voice(0, "Clic1");
        xmemblt1(Cbutton[b].rectlux, Cbutton[b].rectluy, Cbutton[b].rectrlx, Cbutton[b].rectrly);
    }
    if (Cbutton[0].available == 1)
        draw_picture(picture, Cbutton[0].rectlux + kPictureInset, Cbutton[0].rectluy + kPictureInset);
    it5 = a.orig;
}

void FGIGame(int gameType, int level, uint32_t cdid) {
    go_card(cdid);
    clear_info();
    if (gameType == 8) {
        play_voice(0, "wind");
        play_voice(0, "water");
    } else if (gameType == 5) {
        play_voice(0, "Spaceship");
    }
    const std::string line = tile_line(gameType, level);
    typeIt(main_question(), 0, item_of(line, 1, true).c_str(), 0);
    for (int i = 0; i < kAnswerFields; ++i) show_answer(i, item_of(line, i + 2, true));
    it5 = number_of(item_of(line, 6, true)) - 1;
}
