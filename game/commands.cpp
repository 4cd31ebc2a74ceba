// commands.cpp: the game's command names in the order they are compared, and what each runs.
#include "game/commands.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/arena.h"
#include "stack/hittest.h"
#include "events/queue.h"
#include "game/cardcmds.h"
#include "game/board.h"
#include "game/goback.h"
#include "game/language.h"
#include "game/questions.h"
#include "game/saves.h"
#include "game/mapquiz.h"
#include "game/menus.h"
#include "game/state.h"
#include "stack/paint.h"

namespace {

void nothing() {}
void que() { Que_Func(1); }
void deque() { Que_Func(0); }
void menu_index() { menu("INDEX"); }
void menu_resources() { menu("RESOURCES"); }
void menu_quotes() { menu("QUOTES"); }
void menu_sounds() { menu("SOUNDS"); }
void menu_options() { menu("OPTIONS"); }
void menu_labels() { menu("LABELS"); }
void gogame() { go_card(kBoardCard); }
void freeze() { gFreeze = 1; }
void unfreeze() {
    gFreeze = 0;
    memblt1(0, kCardHeight);
}
void sgame() { clearGame(targetnum); }
void cleargame() { clearGame(99); }
void quitgame() { quitGame(1); }

}  // namespace

const gamecmd1 gamecmdtab[] = {
    {"MAPMASTER", map_master},   {"QUE", que},
    {"DEQUE", deque},            {"DOMISC", doMisc},
    {"DMUZIK", deMuzik},         {"FLUSH_QUEUE", flush_queue},
    {"INDEX", menu_index},       {"RESOURCES", menu_resources},
    {"QUOTES", menu_quotes},     {"SOUNDS", menu_sounds},
    {"OPTIONS", menu_options},   {"LABELS", menu_labels},
    {"GOGAME", gogame},          {"DOWINDOW", doWindow},
    {"GUESS", guess},            {"FREEZE", freeze},
    {"UNFREEZE", unfreeze},      {"SHOWPICTURE", showPicture},
    {"MYDELAY", doAnimDelay},    {"REFRESHCARD", refreshCard},
    {"LABEL", labels},           {"NEWGAME", newGame},
    {"FIRSTGAME", firstGame},    {"PIXCHECK", pixcheck},
    {"CMARKER", nothing},        {"DOGAMEMISC", doGameMisc},
    {"DOLANGMISC", DoLangMisc},  {"MATCH", A_check},
    {"CHECKIT", checkit},        {"CHECKCLAM", C_check},
    {"SGAME", sgame},            {"CLEARGAME", cleargame},
    {"QUITGAME", quitgame},      {"SAVEGAME", saveGame},
    {"BREED", nothing},          {"HHELP", hhelp},
    {"SHORTSIM", nothing},       {"SIM", nothing},
    {"QUIT_PLAYER", quit_player}, {"ECOQUIT", quit_player},
    {"FREEHEAP", freeheap},
};
const int kGameCommands = int(sizeof gamecmdtab / sizeof gamecmdtab[0]);

// Every message name comes here first: the names are compared only with those of the same
// first letter, in table order, so that the first entry of a name is the one that runs, as
// comparing them all in order would find, and most names are passed after a few letters.
int game_command_run(const char* name) {
    static const auto by_letter = [] {
        std::array<std::vector<int16_t>, 256> m;
        for (int i = 0; i < kGameCommands; ++i)
            m[uint8_t(gamecmdtab[i].name[0])].push_back(int16_t(i));
        return m;
    }();
    for (int16_t i : by_letter[uint8_t(name[0])]) {
        if (std::strcmp(gamecmdtab[i].name, name) != 0) continue;
        gamecmdtab[i].run();
        return 1;
    }
    return 0;
}
