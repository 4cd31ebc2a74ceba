// hooks.h: the calls the stack store makes to the layers above it. Start-up fills them in
// (engine/wiring.cpp); an empty hook is skipped.
#pragma once

#include <cstdint>

struct StackHooks {
    // A card (type 0) or background (type 1) record was read and its script lies at `loc`,
    // `len` bytes: the interpreter builds its handler table (mode 1). Filled with the
    // interpreter's build_funtion_table.
    void (*script_read)(uint32_t loc, int32_t len, int16_t mode, int16_t type);
    // The home stack is loaded for the first time: the interpreter reads the stack's function
    // index "<fname>.fun". Filled with funidxrd.
    int (*home_stack_loaded)(const char* fname);
    // showcard has painted the working card's pictures and parts into the display planes: the
    // game paints what its cards show besides (the board, the score, the language page).
    void (*card_painted)();
    // paintcard is about to keep the painted card as the saved copy (the screen not locked):
    // the game's last touches to its board.
    void (*card_finished)();
};
extern StackHooks stack_hooks;
