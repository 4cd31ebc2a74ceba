// board.cpp: starting a level and drawing its board, the new-or-saved prompt, playing a tile
// (GUESS and the game of its type) and judging an answer (CHECKIT, PIXCHECK).
#include "game/board.h"

#include <cstdio>

#include "base/random.h"
#include "display/effects.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/video.h"
#include "events/queue.h"
#include "game/gamefile.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/questions.h"
#include "game/state.h"
#include "game/tunes.h"
#include "host/host.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/hittest.h"
#include "stack/paint.h"

namespace {

constexpr const char* kNamePrompt =
    "Congratulations!!! You are going on an around the world trip with Tin-Tok. Enter your "
    "name to begin the journey.";
constexpr unsigned kPromptHz = 300;
constexpr int kBoardLux = 185, kBoardLuy = 12, kBoardRlx = 504, kBoardRly = 277;
// Where the panel picture 3001 goes: its score boxes and its route map.
constexpr int kPanelLux = 0, kPanelLuy = 0, kPanelRlx = 177, kPanelRly = 168;

// Question cards of the games A, B, C, D, F, G and I.
constexpr uint32_t kQuestionCard[kGameKinds] = {114711, 123415, 120531, 121084, 0,
                                                122163, 123017, 0,      121791};
// Map cards of game E for levels 2 to 8; the last for the other levels.
constexpr uint32_t kMapCard[8] = {118775, 116336, 116943, 117430, 119463, 115869, 117992, 119953};

uint32_t map_card(int level) { return level >= 2 && level <= 8 ? kMapCard[level - 2] : kMapCard[7]; }

void hide_card_button(int id) {
    const int n = get_but_number(kCardButtons, id);
    if (n != -99) set_button_visible(kCardButtons, n, 0);
}

// Inverts a card button's rectangle (the choice buttons as the prompt flashes them).
void invert_card_button(int id) {
    const int n = get_but_number(kCardButtons, id);
    if (n == -99 || Cbutton[n].available != 1) return;
    const but1& b = Cbutton[n];
    ReverseVideo(b.rectlux, b.rectluy, b.rectrlx, b.rectrly);
}

void tone(unsigned hz) {
    if (soundOn) host_sound(hz);
}
void tone_off() {
    if (soundOn) host_nosound();
}

void deal_level() {
    setUpGame(kGameLetters, debugMode ? kDebugDeal : region_of(dlevel).counts, dlevel);
}

// A judged answer: the tile in play is still undecided. A second click on an answer after the
// tile was decided (its card still showing, a click queued) judges nothing: it would otherwise
// win or lose the next tile.
bool tile_in_play() {
    const int t = gtype[kTileInPlay];
    return t >= 0 && t < kTiles && gtype[t] < kLostTile;
}

void judge(bool right, int rightObject, int isBtn) {
    markerState = kMarkerOff;
    play_voice(0, "Clic1");
    if (right) {
        playWin();
        info_line(GetGoodThingToSay(), 1);
        _success(0);
    } else {
        playLose2();
        info_line(GetBadThingToSay(), 1);
        showRight(rightObject, isBtn);
        _fail(0);
    }
}

}  // namespace

void info_line(const char* msg, int typing) {
    const fld1& f = Bfield[kInfoField];
    if (f.available != 1 || working_bkgd_id() != kGameBkgdId) return;
    drawInfo(msg, f.rectlux, f.rectluy, f.rectrlx, f.rectrly, kInfoFont, 0, kInfoLineHeight,
             kInfoColour, typing);
}

void show_tintok(int32_t picture) {
    currentTinTok = picture;
    if (pcxtodisplay2(picture, imgbuf) == -99) return;
    nplane = 4;
    putimagetrn(kTinTokX, kTinTokY, imgbuf);
    xmemblt1(kTinTokX, kTinTokY, kTinTokX + imgwidth - 1, kTinTokY + imgheight - 1);
}

void newGame() {
    dlevel = 1;
    dScore = 0;
    gameon = 1;
    DisableGameChoiceButtons();
    startGame();
}

void startGame() {
    endtime = 0;
    if (dlevel == 1) {
        store_mem();
        do_ask(kNamePrompt, playersName, kNameTyped);
        hide_card_button(kChoiceNew);
        hide_card_button(kChoiceQuick);
        hide_card_button(kChoiceFirst);
        showCdFld("FIRSTDECISION", 0);
        DrawBBlock(kBoardLux, kBoardLuy, kBoardRlx, kBoardRly, dspbuf, 4);
    }
    if (helpOn != 1 && pcxtodisplay2(kBannerPicture + dlevel, imgbuf) != -99) {
        putimagecpy(kBannerX, kBannerY, imgwidth, imgheight, imgbuf);
        xmemblt1(kBannerX, kBannerY, kBannerX + imgwidth - 1, kBannerY + imgheight - 1);
    }
    host_mouse_hide();
    deal_level();
    dDoors = 0;
    xDoors = 0;
    show_GameBoard(soundOn, 1);
    showgameinfo("");
    play_voice(0, "clic1");
    // The whole panel: the board's refresh showed the last level's traveller on the route map.
    xmemblt1(kPanelLux, kPanelLuy, kPanelRlx, kPanelRly);
    tile_prompt();
    host_mouse_show();
}

void tile_prompt() {
    if (dDoors + xDoors > 0) {
        info_line("Click a tile to continue.", 1);
        return;
    }
    char msg[96];
    std::snprintf(msg, sizeof msg, "Click a tile to begin your journey in %s.",
                  region_of(dlevel).name);
    info_line(msg, 1);
}

void show_GameBoard(int withSound, int withRefresh) {
    for (int t = 0; t <= kWonTile; ++t) {
        bool any = false;
        for (int n = 0; n < kTiles; ++n) any = any || gtype[n] == t;
        if (!any || pcxtodisplay2(kTilePicture + t, imgbuf) == -99) continue;
        for (int n = 0; n < kTiles; ++n) {
            if (gtype[n] != t) continue;
            if (withSound) host_sound(unsigned(roam_rand() % 3000));
            putimagecpy(kTileX + n % kTileColumns * kTileSize, kTileY + n / kTileColumns * kTileSize,
                        imgwidth, imgheight, imgbuf);
            if (withRefresh) memblt1(0, kCardHeight);
            if (withSound) host_nosound();
        }
    }
}

void GameCardNowPainted() {
    if (dlevel != 0) return;
    DrawWBlock(185, 66, 505, 171, dspbuf, 4);
    DrawBHline(185, 173, 505, dspbuf, 4);
    DrawBHline(185, 174, 505, dspbuf, 4);
    showCdFld("FIRSTDECISION", 1);
    info_line(" New Game or Saved  Game ?", 0);
    static constexpr int kChoices[3] = {kChoiceNew, kChoiceSaved, kChoiceFirst};
    for (int id : kChoices) {
        const int n = get_but_number(kCardButtons, id);
        if (n != -99) set_button_visible(kCardButtons, n, 1);
    }
    tone(kPromptHz);
    for (int id : kChoices) invert_card_button(id);
    tone_off();
    if (pcxtodisplay2(kPromptPicture, imgbuf) != -99)
        putimagecpy(307, 114, imgwidth, imgheight, imgbuf);
    DrawBHline(307, 113, 380, dspbuf, 4);
    memblt1(0, kCardHeight);
    tone(kPromptHz);
    for (int id : kChoices) invert_card_button(id);
    tone_off();
    memblt1(0, kCardHeight);
    play_voice(0, "Laugh");
}

void DisableGameChoiceButtons() {
    hide_card_button(kChoiceNew);
    hide_card_button(kChoiceSaved);
    hide_card_button(kChoiceFirst);
    hide_card_button(kChoiceBack);
}

void guess() {
    if (gameon == 0 || dlevel == 0 || endtime != 0) return;
    const int t = targetnum;
    if (t < 0 || t >= kTiles || gtype[t] >= kLostTile) return;
    gtype[kTileCopy] = gtype[t];
    gnum[kTileCopy] = gnum[t];
    glevel[kTileCopy] = glevel[t];
    gtype[kTileInPlay] = t;
    playdgame();
    flush_queue();
}

void playdgame() {
    const int type = gtype[kTileCopy];
    const int level = glevel[kTileCopy];
    switch (type) {
    case 0: AGame(type, level, kQuestionCard[0]); break;
    case 1: BGame(type, level, kQuestionCard[1]); break;
    case 2: CGame(type, level, kQuestionCard[2]); break;
    case 3: DGame(type, level, kQuestionCard[3]); break;
    case 4: EGame(type, level, map_card(level)); break;
    case 5:
    case 6:
    case 8: FGIGame(type, level, kQuestionCard[type]); break;
    case kChanceTile:
        if (roam_rand() % 2 == 0) _fail(0);
        else _success(dlevel <= 5 ? roam_rand() % 3 : 0);
        break;
    default: break;
    }
}

void checkit() {
    if (!tile_in_play()) return;
    judge(targetnum == it5, it5, 0);
}

void pixcheck() {
    if (!tile_in_play()) return;
    judge(targetnum == it5 + 1, it5 + 1, 1);
}

void showRight(int i, int isBtn) {
    if (i == -99 || i < 0) return;
    int lux, luy, rlx, rly;
    if (isBtn) {
        if (i >= kMaxButtons || Cbutton[i].available != 1) return;
        const but1& b = Cbutton[i];
        lux = b.rectlux, luy = b.rectluy, rlx = b.rectrlx, rly = b.rectrly;
    } else {
        if (i >= kMaxFields || Cfield[i].available != 1) return;
        const fld1& f = Cfield[i];
        lux = f.rectlux, luy = f.rectluy, rlx = f.rectrlx, rly = f.rectrly;
    }
    for (int round = 0; round < 8 && !game_stopping(); ++round) {
        ReverseVideo(lux, luy, rlx, rly);
        ReverseVideo(lux + 4, luy + 4, rlx - 4, rly - 4);
        xmemblt1(lux, luy, rlx, rly);
        if (round % 2 == 1) play_voice(0, "Clic1");
        mydelay(6);
    }
}
