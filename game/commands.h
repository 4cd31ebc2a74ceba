// commands.h: the game's command table, consulted by the interpreter's message path before
// any handler of the same name is looked for.
#pragma once

// One entry: `run` reads its own operands and leaves the reader on the last token it took.
struct gamecmd1 {
    const char* name;
    void (*run)();
};
extern const gamecmd1 gamecmdtab[];
extern const int kGameCommands;

// Runs the game command of that name: 1 when it was one (names that do nothing count too).
int game_command_run(const char* name);
