// saves.cpp: the score card: its two lists, saving a tour, restoring or deleting a saved one,
// clearing the top ten, ending a tour with its place among the Top Ten Jaunters, and the
// three-button dialog that confirms them.
#include "game/saves.h"

#include <cstdio>
#include <cstring>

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
#include "game/sgame.h"
#include "game/state.h"
#include "game/tunes.h"
#include "host/host.h"
#include "sound/sound.h"
#include "stack/card.h"
#include "stack/paint.h"

namespace {

// The lists: font 393, a row of 15 for each slot and each rank.
constexpr int kListFont = 393;
constexpr int kListTop = 76, kRowHeight = 15;
constexpr int kSlotNameX = 200, kSlotLevelX = 246, kSlotScoreX = 260;
constexpr int kTopNameX = 338, kTopLevelX = 405, kTopScoreX = 443;

// The message frame and the three-button dialog.
constexpr int kFrameFont = 2828;
constexpr int kDialogFont = 396;
constexpr int kDialogX = 121, kDialogY = 100;
constexpr int kDialogLabelY = 195;
constexpr int kDialogLabelX[3] = {141, 235, 328};
// A click is taken inside a button's box: 190 < y < 214 and lo < x < hi.
constexpr int kDialogBoxTop = 190, kDialogBoxBottom = 214;
constexpr int kDialogBoxLo[3] = {137, 231, 324};
constexpr int kDialogBoxHi[3] = {214, 308, 401};

constexpr int kTopTenTune = 4;
constexpr int kDecidedAbove = 11;   // a tile type above this is decided (lost or won)
constexpr int kWorldTour = 9;

constexpr const char* kNothingToSave =
    "Nothing to save! There is no game in session               <click to continue>";
constexpr const char* kNamePrompt = "Enter a name for this game     <not more than 5 characters>";
constexpr const char* kNoFreeSlot =
    "There are no more available game slots. To free up a slot, delete a game by clicking on "
    "its check box.\n     <click to continue>";
constexpr const char* kNoTopRecords =
    "There are no Top Records to clear...                        <click to continue>";
constexpr const char* kClearWarning =
    "WARNING:  This will clear the records of all Top Ten Jaunters;  Click 'Clear All' to "
    "proceed, otherwise click 'Keep'.";
constexpr const char* kRestoreOrDelete =
    "For this saved game, click on a button to restore or delete.";
constexpr const char* kRestored =
    "Game has been restored...                                        <click to continue>";
constexpr const char* kTopTenPrompt =
    "Hurray! You qualify as one of the Top Ten Jaunters! Enter your name to claim your "
    "fame...      <not more than 8 characters>";

void draw_at(int x, int y, const char* text) {
    SetActiveRect(x, y, kCardWidth - 1, kCardHeight - 1);   // one word: never wrapped away
    DrawText(x, y, text, dspbuf, 4);
}

// A name of `bytes` bytes in the file, zero-terminated whatever the file holds.
void name_of(const uint8_t* at, int bytes, char* out) {
    int i = 0;
    for (; i < bytes - 1 && at[i]; ++i) out[i] = char(at[i]);
    out[i] = 0;
}

void draw_row(const uint8_t* at, int name_bytes, int level_at, int score_at, int y, int name_x,
              int level_x, int score_x) {
    char text[24];
    name_of(at, name_bytes, text);
    draw_at(name_x, y, text);
    std::snprintf(text, sizeof text, "%d", at[level_at]);
    draw_at(level_x, y, text);
    std::snprintf(text, sizeof text, "%08ld", long(sgame_score(at + score_at)));
    draw_at(score_x, y, text);
}

void draw_lists(const uint8_t* bytes) {
    SetFont(kListFont, 0);
    for (int s = 0; s < kSaveSlots; ++s) {
        const uint8_t* slot = sgame_slot(bytes, s);
        if (slot[0] == 0) continue;
        draw_row(slot, kSlotNameBytes, kSlotLevelAt, kSlotScoreAt, kListTop + kRowHeight * s,
                 kSlotNameX, kSlotLevelX, kSlotScoreX);
    }
    for (int r = 0; r < kTopEntries; ++r) {
        const uint8_t* e = sgame_entry(bytes, r);
        if (e[0] == 0) break;
        draw_row(e, kTopNameBytes, kTopLevelAt, kTopScoreAt, kListTop + kRowHeight * r,
                 kTopNameX, kTopLevelX, kTopScoreX);
    }
    tint_black(179, 9, 500, 295, bgcol);
}

// The message frame with msg, shown, until a click.
void tell(const char* msg) {
    DrawFrame(kFrameFont, 20, 20, 256, 123);
    DrawFrameTxt(msg, 26, 25);
    memblt1(0, kCardHeight);
    waitTillMup();
}

// Writes the file; a failed write is told to the player (the file is then as it was).
bool write_or_tell(const uint8_t* bytes) {
    if (sgame_write(bytes)) return true;
    char msg[256];
    std::snprintf(msg, sizeof msg,
                  "The saved games could not be written (%s). They are kept as they were.     "
                  "<click to continue>",
                  sgame_error());
    tell(msg);
    return false;
}

// The card composed again and kept as the saved copy.
void repaint_and_store() {
    showcard(1);
    store_mem();
}

void restore_game(const uint8_t* bytes, int slot) {
    restore_slot(sgame_slot(bytes, slot));
    play_voice(0, "caveblade");
    if (dlevel == kWorldTour) {
        setUpGame(kGameLetters, region_of(kWorldTour).counts, kWorldTour);
        xDoors = 0;
        dDoors = 0;
    }
    showScoreBoard(1);
    DrawFrame(kFrameFont, 20, 20, 256, 123);
    DrawFrameTxt(kRestored, 26, 25);
    memblt1(0, kCardHeight);
    gnum[kTileInPlay] = 1;
    gameon = 1;
    waitTillMup();
    disp_ScoreBoard();
}

}  // namespace

void restore_slot(const uint8_t* slot) {
    loadGameFileIndex();
    dlevel = dDoors = xDoors = 0;
    endtime = 0;
    dlevel = slot[kSlotLevelAt];
    dScore = sgame_score(slot + kSlotScoreAt);
    dDoors = slot[kSlotWonAt];
    for (int t = 0; t < kTiles; ++t) {
        // The whole type and line: nothing of the board before survives.
        gtype[t] = slot[kSlotTilesAt + 2 * t];
        gnum[t] = slot[kSlotTilesAt + 2 * t + 1];
        glevel[t] = char(dlevel);
        if (gtype[t] > kDecidedAbove) ++xDoors;
    }
    xDoors -= dDoors;
}

void showScoreBoard(int a) {
    // On the score card the clean card is composed again, and card painting draws the lists
    // from the file as it now is: a deleted row is gone.
    if (a == 1 && wrkcard.cardid == kScoreCard) {
        repaint_and_store();
        return;
    }
    uint8_t bytes[kSgameBytes];
    if (!sgame_read(bytes)) return;
    if (a == 1) restore_saved_card();
    draw_lists(bytes);
}

void disp_ScoreBoard() {
    showScoreBoard(1);
    showgameinfo("");
    memblt1(0, kCardHeight);
}

int DoStdDialog(const char* msg, const char* label1, const char* label2, const char* label3) {
    if (pcxtodisplay2(kDialogPicture, imgbuf) != -99)
        putimagecpy(kDialogX, kDialogY, imgwidth, imgheight, imgbuf);
    SetFont(kDialogFont, 0);
    SetLineHeight(current_font().frectheight);
    SetActiveRect(137, 130, 405, 180);
    DrawFrameTxt(msg, 137, 130);
    const char* labels[3] = {label1, label2, label3};
    for (int i = 0; i < 3; ++i) draw_at(kDialogLabelX[i], kDialogLabelY, labels[i]);
    xmemblt1(120, 100, 430, 230);
    flush_queue();
    while (!game_stopping()) {
        if (!poll_queue(true)) continue;
        const int at = q_head;
        const int code = queue[at];
        de_queue();
        if (code == kEvStop) return kEvStop;
        if (code == kEvMouseDown) play_voice(0, "Clic1");
        if (code != kEvMouseUp) continue;
        const int x = int(qdata[at][1]) - mouse_origin_x;
        const int y = int(qdata[at][2]) - mouse_origin_y;
        if (y <= kDialogBoxTop || y >= kDialogBoxBottom) continue;
        for (int i = 0; i < 3; ++i)
            if (x > kDialogBoxLo[i] && x < kDialogBoxHi[i]) return i + 1;
    }
    return kEvStop;   // the program is stopping: as the stop event
}

void saveGame() {
    if (dlevel == 0) {
        DrawFrame(kFrameFont, 20, 20, 256, 123);
        DrawFrameTxt(kNothingToSave, 26, 25);
        memblt1(0, kCardHeight);
        waitTillMup();
        showScoreBoard(1);
        memblt1(0, kCardHeight);
        return;
    }
    repaint_and_store();
    do_ask(kNamePrompt, anitem, kSlotNameChars);
    if (anitem[0] == 0) {
        memblt1(0, kCardHeight);
        disp_ScoreBoard();
        return;
    }
    anitem[kSlotNameChars] = 0;
    uint8_t bytes[kSgameBytes];
    if (!sgame_read(bytes)) return;
    const int slot = first_free_slot(bytes);
    if (slot == -99) {
        tell(kNoFreeSlot);
        disp_ScoreBoard();
        return;
    }
    save_slot(sgame_slot(bytes, slot), anitem);
    write_or_tell(bytes);
    disp_ScoreBoard();
}

void clearGame(int flag) {
    const bool top_ten = flag == 99;
    if (!top_ten && (flag < 0 || flag >= kSaveSlots)) return;   // no such slot
    uint8_t bytes[kSgameBytes];
    if (!sgame_read(bytes)) return;
    play_voice(0, "clic1");
    repaint_and_store();
    bool restored = false;
    if (top_ten) {
        if (sgame_entry(bytes, 0)[0] == 0) {
            tell(kNoTopRecords);
        } else if (DoStdDialog(kClearWarning, "Clear All", "Keep", "Cancel") == 1) {
            std::memset(bytes + kTopTenAt, 0, kTopTenBytes);
            write_or_tell(bytes);
        }
    } else if (sgame_slot(bytes, flag)[0] != 0) {
        switch (DoStdDialog(kRestoreOrDelete, "Restore", "Delete", "Cancel")) {
        case 1:
            restore_game(bytes, flag);
            restored = true;
            break;
        case 2:
            std::memset(sgame_slot(bytes, flag), 0, kSlotBytes);
            write_or_tell(bytes);
            break;
        default: break;
        }
    }
    showcard(1);
    if (restored) {
        go_card(kBoardCard);
        tile_prompt();   // as a new tour's deal ends
    } else {
        disp_ScoreBoard();
    }
}

void quitGame(int flag) {
    gnum[kTileCopy] = 0;
    endtime = 0;
    if (dlevel != 0 && dScore != 0) {
        uint8_t bytes[kSgameBytes];
        if (!sgame_read(bytes)) return;
        const int rank = topten_place(bytes, dScore);
        if (rank != -99) {
            if (wrkcard.cardid != kScoreCard) go_card(kScoreCard);
            expplay(kTopTenTune);
            char name[kItemSize];
            std::snprintf(name, sizeof name, "%s", playersName);
            if (name[0] == 0) {
                store_mem();
                do_ask(kTopTenPrompt, anitem, kTopNameChars);
                std::snprintf(name, sizeof name, "%s", anitem);
            }
            if (name[0] != 0) {
                name[kTopNameChars] = 0;
                // The list goes back into the file as it is now, its slots untouched.
                uint8_t now[kSgameBytes];
                if (!sgame_read(now)) {
                    host_printf("The file 'SGAME.DAT' is missing ! Please reload it\n");
                    return;
                }
                topten_enter(bytes, rank, name, dlevel, dScore);
                std::memcpy(now + kTopTenAt, bytes + kTopTenAt, kTopTenBytes);
                write_or_tell(now);
                showScoreBoard(1);
                memblt1(0, kCardHeight);
            }
        }
    }
    dlevel = 0;
    dScore = 0;
    playersName[0] = 0;
    if (flag == 1) DoMainScreen();
    else quit_player();
}
