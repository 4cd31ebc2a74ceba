// game.cpp: the game's start, its hooks into the lower layers, and the painting of the game's
// own cards still to come (the score card), which do nothing yet.
#include "game/game.h"

#include "game/commands.h"
#include "game/tunes.h"
#include "script/builtins.h"
#include "sound/sound.h"

int dlgimg_alloc() { return 1; }

void connect_game() {
    game_command_hook = game_command_run;
    sound_speaker_tune = speaker_tune;
}

void start_rwgame() {
    reset_game_state();
    custmPalette();
    init_rwgame();
}

void showScoreBoard(int) {}
