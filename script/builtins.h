// builtins.h: what the interpreter reaches outside the scripts: the game's command names, the
// built-in functions, THE forms and the text of fields.
#pragma once

#include <cstdint>

// The game's commands, compared with a message name before any handler is looked for.
// Returns 1 when the name was a game command and it ran.
int game_command(const char* name);
// The game's table of commands; start-up fills it in (game/commands.h). Without it no name is
// a game command.
extern int (*game_command_hook)(const char* name);

// Built-in functions: the index in prdfun of the named one, or -99.
int prd_fun_srh(const char* name);
using prdfun1 = int16_t (*)(const int16_t* args, int nargs);
constexpr int kBuiltins = 8;
extern prdfun1 prdfun[kBuiltins];

// THE ...: a new text; the current token is left on the form's last token.
int16_t function();

// FIELD name as a value (card field when `card`): the field's text. The current token is FIELD
// and is left on the field's name.
int16_t field_value(bool card);
// FIELD name as a destination: the variable reference of its FLDn global (CDFLDn for a card
// field, n from 1), or -99.
int16_t field_container(bool card);
// Whether the last destination read was a field (and forgets it).
bool field_was_container();
// Shows `text` in the field the last destination named.
void show_field_text(int16_t text);
