// wiring.cpp: the hooks by which the lower layers call the higher ones, filled in at start.
#include "engine/wiring.h"

#include "base/arena.h"
#include "game/game.h"
#include "script/store.h"
#include "script/variables.h"
#include "stack/hooks.h"

void connect_layers() {
    stack_hooks.script_read = build_funtion_table;
    stack_hooks.home_stack_loaded = funidxrd;
    stack_hooks.card_painted = game_card_painted;
    stack_hooks.card_finished = game_card_finished;
    arena_emptied = reset_variables;
    connect_game();
}
