// game.cpp: the game's start and its hooks into the lower layers.
#include "game/game.h"

#include "game/commands.h"
#include "game/tunes.h"
#include "script/builtins.h"
#include "sound/sound.h"

void connect_game() {
    game_command_hook = game_command_run;
    sound_speaker_tune = speaker_tune;
}

void start_rwgame() {
    reset_game_state();
    custmPalette();
    init_rwgame();
}

