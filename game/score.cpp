// score.cpp: what a decided tile does: the winning and losing animations, the points and the
// bonuses of a full column or row, the end of a level or of the tour, the next level, the
// Grand Master award, the panel with its rolling score, and Tin-Tok's travel messages.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/arena.h"
#include "base/random.h"
#include "display/effects.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "events/queue.h"
#include "game/board.h"
#include "game/gamefile.h"
#include "game/goback.h"
#include "game/helpers.h"
#include "game/questions.h"
#include "game/saves.h"
#include "game/state.h"
#include "game/tunes.h"
#include "host/host.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/card.h"
#include "stack/paint.h"

namespace {

constexpr int kScoreFont = 2066;
constexpr int kAwardFont = 2584;
constexpr int kDigits = 8;
constexpr unsigned kDigitClickHz = 30;
constexpr int kBackToBoardMs = 700;
constexpr int kNameColour = 4;
constexpr const char* kAwardPrompt = "Enter your name to claim your fame...";

// A tile's place: its button's rectangle, or where its picture goes when the card has none.
CardBox tile_rect(int n) {
    if (n >= 0 && n < kMaxButtons && Cbutton[n].available == 1) {
        const but1& b = Cbutton[n];
        return {b.rectlux, b.rectluy, b.rectrlx, b.rectrly};
    }
    const int x = kTileX + n % kTileColumns * kTileSize, y = kTileY + n / kTileColumns * kTileSize;
    return {x, y, x + kTileSize - 1, y + kTileSize - 1};
}

int tile_x(int n) { return kTileX + n % kTileColumns * kTileSize; }
int tile_y(int n) { return kTileY + n / kTileColumns * kTileSize; }

void draw_on_tile(int n, int32_t picture) {
    if (pcxtodisplay2(picture, imgbuf) == -99) return;
    putimagecpy(tile_x(n), tile_y(n), imgwidth, imgheight, imgbuf);
    xmemblt1(tile_x(n), tile_y(n), tile_x(n) + imgwidth - 1, tile_y(n) + imgheight - 1);
}

// The tile's button highlighted four times.
void highlight_tile(int n) {
    const CardBox r = tile_rect(n);
    for (int k = 0; k < 4 && !game_stopping(); ++k) {
        hilidsp(r.lux, r.luy, r.rlx, r.rly);
        mydelay(1);
        hilidsp(r.lux, r.luy, r.rlx, r.rly);
    }
}

// A bonus tile: inverted, a random high tone, back.
void flash_tile(int n) {
    const CardBox r = tile_rect(n);
    hilidsp(r.lux, r.luy, r.rlx, r.rly);
    mydelay(2);
    if (soundOn) host_sound(unsigned(roam_rand() % 1000 + 2000));
    hilidsp(r.lux, r.luy, r.rlx, r.rly);
    if (soundOn) host_nosound();
}

// Off a question card, back to the board with Tin-Tok's pose of the outcome.
void back_to_board(int32_t pose) {
    if (wrkcard.cardid == kBoardCard) return;
    show_tintok(pose);
    host_delay_ms(kBackToBoardMs);
    std::strcpy(aline, " ");
    std::strcpy(anitem, " ");
    go_card(kBoardCard);
}

void tile_ends() {
    flush_queue();
    freeheap();
    info_line("Click a tile to continue.", 1);
    show_tintok(kTinTokIdle);
}

void win_tile(int n) {
    highlight_tile(n);
    play_voice(0, "Full Orchestra");
    for (int f = 0; f < 3; ++f) {
        draw_on_tile(n, kWinningFrame + f);
        mydelay(3);
    }
    play_voice(0, "Hammering");
    draw_on_tile(n, kTilePicture + kWonTile);
    memblt1(0, kCardHeight);
}

void lose_tile(int n) {
    highlight_tile(n);
    for (int f = 0; f < 3; ++f) {
        draw_on_tile(n, kLosingFrame + f);
        mydelay(2);
    }
    draw_on_tile(n, kTilePicture + kLostTile);
    play_voice(0, "Clic1");
    memblt1(0, kCardHeight);
}

// Text in the box (lux, luy)-(rlx, rly) at (x, y), black on white, in the current font.
void boxed_text(const char* text, int lux, int luy, int rlx, int rly, int x, int y) {
    DrawWBlock(lux, luy, rlx, rly, dspbuf, 4);
    // One word: the rectangle reaches past the box so that a wide digit is not wrapped away.
    SetActiveRect(lux, luy, kCardWidth - 1, kCardHeight - 1);
    DrawText(x, y, text, dspbuf, 4);
}

void draw_score(const char* str) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%08lu", (unsigned long)(uint32_t)dScore);
    const size_t len = std::strlen(digits);
    const bool roll = str != nullptr && str[0] != 0;
    for (int k = 0; k < kDigits; ++k) {
        const int x = 128 - 11 * k;
        const char digit[2] = {digits[len - 1 - size_t(k)], 0};
        if (roll) {
            boxed_text("-", x, 16, x + 9, 31, x + 1, 18);
            if (soundOn) host_sound(kDigitClickHz);
            xmemblt1(46, 16, 146, 36);
            mydelay(1);
            if (soundOn) host_nosound();
        }
        boxed_text(digit, x, 16, x + 9, 31, x + 1, 18);
        if (roll) {
            xmemblt1(46, 16, 146, 36);
            mydelay(1);
        }
    }
}

// The traveller at the route's place for the won tiles of the level.
void draw_traveller(int level) {
    char line[kGameLineBuf] = "";
    char item[kGameItemBuf];
    if (getline(dDoors, kRouteType, level, line) != 1) return;
    item[0] = 0;
    if (getitem(2 * level - 1, line, item) == -1) return;
    const int x = std::atoi(item);
    item[0] = 0;
    if (getitem(2 * level, line, item) == -1) return;
    const int y = std::atoi(item);
    if (x < 0 || y < 0 || x >= kCardWidth || y >= kCardHeight) return;
    if (pcxtodisplay2(kTravellerPicture, imgbuf) == -99) return;
    nplane = 4;
    putimagetrn(x, y, imgbuf);
    xmemblt1(x, y, x + imgwidth - 1, y + imgheight - 1);
}

}  // namespace

int _success(int n) {
    back_to_board(kTinTokWon);
    endtime = 0;
    show_tintok(kTinTokWon);
    const int played = gtype[kTileInPlay];
    for (int k = 0; k < kTiles && n >= 0; ++k) {
        const int tile = ((played + k) % kTiles + kTiles) % kTiles;
        if (gtype[tile] >= kLostTile) continue;
        win_tile(tile);
        --n;
        gtype[tile] = kWonTile;
        ++dDoors;
        adder(kTilePoints * dlevel);
        crossreward(tile);
        if (isGameOver(1)) return 1;
    }
    tile_ends();
    return 0;
}

int _fail(int) {
    back_to_board(kTinTokLost);
    endtime = 0;
    show_tintok(kTinTokLost);
    playLose();
    ++xDoors;
    const int played = gtype[kTileInPlay];
    if (played >= 0 && played < kTiles) {
        lose_tile(played);
        gtype[played] = kLostTile;
    }
    adder(0);
    if (isGameOver(0)) return 1;
    tile_ends();
    return 0;
}

void adder(long points) {
    SetFont(kScoreFont, 0);
    char old[24];
    std::snprintf(old, sizeof old, "%08lu", (unsigned long)(uint32_t)dScore);
    dScore += points;
    showgameinfo(old);
    memblt1(0, kCardHeight);
}

void crossreward(int tile) {
    bool column = true;
    for (int k = 1; k <= 4; ++k) column = column && gtype[(tile + 6 * k) % kTiles] == kWonTile;
    if (column) {
        info_line("Vertical Match Bonus !!!", 1);
        expplay(kBonusTune);
        for (int k = 0; k <= 4; ++k) flash_tile((tile + 6 * k) % kTiles);
        adder(kColumnPoints * dlevel);
    }
    const int row = tile / kTileColumns * kTileColumns;
    bool full = true;
    for (int k = 0; k < kTileColumns; ++k) full = full && gtype[row + k] == kWonTile;
    if (full) {
        info_line("Horizontal Match Bonus !!!", 1);
        for (int k = 0; k < kTileColumns; ++k) flash_tile(row + k);
        adder(kRowPoints * dlevel);
    }
}

int isGameOver(int flag) {
    if (flag == 1 && dDoors >= kLevelWinTiles) {
        if (dlevel < kWorldTour) {
            info_line("Congrats! you have gotten to the next level!", 1);
            expplay(kLevelTune);
            nextLevel();
        } else {
            info_line("Grand Master!!!", 1);
            mydelay(5);
            info_line("You have accomplished the impossible !!!", 1);
            award();
            quitGame(1);
        }
        return 1;
    }
    if (dDoors + xDoors >= kTiles || xDoors >= kTourLostTiles) {
        info_line("Sorry, but here ends the Jaunt...", 1);
        play_str(kLostTourTune);
        mydelay(40);
        // The tour is over before the title screen shows: a click on its upper half reaches
        // the board with the new-or-saved prompt, not a board with no game.
        dlevel = 0;
        dScore = 0;
        gameon = 0;
        flush_queue();
        DoMainScreen();
        flush_queue();
        return 1;
    }
    return 0;
}

void nextLevel() {
    ++dlevel;
    xmemblt1(178, 290, 503, 341);
    startGame();
    store_mem();
    flush_queue();
}

void award() {
    go_card(kAwardCard);
    if (playersName[0] == 0) do_ask(kAwardPrompt, playersName, kNameTyped);
    SetFont(kAwardFont, 0);
    SetActiveRect(135, 225, kCardWidth - 1, kCardHeight - 1);
    int x = 140, y = 230;
    DrawText(x, y, playersName, dspbuf, 4);
    tint_black(135, 225, 340, 260, kNameColour);
    memblt1(0, kCardHeight);
    expplay(kGrandMasterTune);
    waitTillMup();
    blackout(0, 0, kCardWidth - 1, kCardHeight - 1);
    DrawBBlock(230, 150, 299, 209, dspbuf, 4);
    xmemblt1(230, 150, 299, 209);
}

void showgameinfo(const char* str) {
    if (wrkcard.cardid == kAwardCard) return;
    if (pcxtodisplay2(kPanelPicture, imgbuf) != -99) putimagecpy(0, 0, imgwidth, imgheight, imgbuf);
    SetFont(kScoreFont, 0);
    draw_score(str);
    const int level = dlevel == 0 ? 1 : dlevel;
    char text[16];
    std::snprintf(text, sizeof text, "%d", level);
    boxed_text(text, 13, 38, 33, 53, 20, 38);
    if (helpOn != 1 && pcxtodisplay2(kBannerPicture + level, imgbuf) != -99)
        putimagecpy(kBannerX, kBannerY, imgwidth, imgheight, imgbuf);
    std::snprintf(text, sizeof text, "%d", dlevel == 0 ? 0 : dDoors);
    boxed_text(text, 148, 26, 171, 41, 149, 27);
    if (level >= 1 && level <= kLevels) draw_traveller(level);
    currentTinTok = kTinTokIdle;
    if (pcxtodisplay2(kTinTokIdle, imgbuf) != -99) {
        nplane = 4;
        putimagetrn(kTinTokX, kTinTokY, imgbuf);
    }
}

// ---- travel messages ----------------------------------------------------------------------

namespace {

struct Pair {
    const char* first;
    const char* second;
};

constexpr const char* kBadGeneral[5] = {"Took the wrong turn!", "We sure are lost now!",
                                        "Took the wrong plane. Oh no!",
                                        "We can't find a place to stay!", "Lost your passport."};
constexpr Pair kBad[8] = {
    {"Got lost in New York City.", "Too much snow for travel in Alaska. "},
    {"Fell in the Panama Canal.", "We just missed our plane for Mexico City."},
    {"We need to know some Spanish.", "Got lost in the Amazon."},
    {"Au Revoir.", "Left your suitcase back in England."},
    {"Got stuck in the Himalayas.", "Can't read these Chinese signs."},
    {"Inappropriate clothing! Go back to hotel.", "Got lost at the Bazaar."},
    {"We need to learn some Swahili or Zulu.", "We just missed running into a wild rhinoceros."},
    {"A kangaroo just hit us.", "The outback sure is rough!"},
};
constexpr const char* kGoodGeneral[4] = {"Just out seeing the sights...",
                                         "We just caught an express train!",
                                         "Made some new friends.", "Learned a new language!"};
// Asia sees the Taj Mahal and Everest, the Middle East Jerusalem and Beirut.
constexpr Pair kGood[8] = {
    {"From sea to shining sea...", "Going down the highway..."},
    {"Crossed the Panama Canal.", "Bravo!"},
    {"Made it to the tip of South America.", "Climbed the stairs of Machu Picchu."},
    {"Cruising down the Rhine...", "Climbed the Eiffel Tower."},
    {"Saw the Taj Mahal.", "Climbed Mount Everest!"},
    {"Visited Jerusalem.", "Journeyed to Beirut."},
    {"Crossed the Sahara.", "Climbed Kilimanjaro."},
    {"Crossed the outback.", "Saw the Great Coral Reef."},
};

const Pair& pair_of(const Pair (&table)[8], int level) {
    return table[(level >= 1 && level <= 8 ? level : 8) - 1];
}

}  // namespace

const char* GetBadThingToSay() {
    if (roam_rand() % 4 == 3 || dlevel == kWorldTour) return kBadGeneral[roam_rand() % 5];
    const Pair& p = pair_of(kBad, dlevel);
    return roam_rand() % 2 == 1 ? p.second : p.first;
}

const char* GetGoodThingToSay() {
    if (roam_rand() % 4 == 3 || dlevel == kWorldTour) return kGoodGeneral[roam_rand() % 4];
    const Pair& p = pair_of(kGood, dlevel);
    return roam_rand() % 2 == 1 ? p.second : p.first;
}
