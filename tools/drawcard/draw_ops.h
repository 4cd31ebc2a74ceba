// draw_ops.h: a small command language that draws pictures, icons, shapes and text onto the
// card planes, for the drawcard tool and the golden-picture tests.
#pragma once

#include <string>

// Allocates the plane buffers and the font and picture buffers, and makes the card white.
void draw_begin();
// Opens the program-wide picture, icon and font files of the data directory the host serves.
void draw_open_world();
// Runs one command line; false with `error` set when it is not understood or fails.
bool draw_command(const std::string& line, std::string& error);
// Runs every line of a script ('#' starts a comment); errors are "line N: message".
bool draw_script(const std::string& text, std::string& error);
// The words of the command language, for --help.
extern const char* const kDrawCommandHelp;
