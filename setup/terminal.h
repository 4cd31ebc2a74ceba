// terminal.h: the set-up program's text screen shown in the user's terminal through ncurses, its
// keys read as BIOS key words, and the terminal given back as it was, also after a signal.
#pragma once

#include <string>

// Takes the terminal (standard input and output). Fails with a message when there is no terminal
// or it is smaller than 80 x 25.
bool terminal_open(std::string& error);
// Gives the terminal back as it was when terminal_open took it.
void terminal_close();
// Shows the text screen, then waits for a key and returns its BIOS key word, or kKeyQuit when
// SIGINT, SIGTERM or SIGHUP arrived.
int terminal_readkey();
// The signal that interrupted the run, 0 when none did.
int terminal_signal();
// Ends the program by the signal that interrupted it, as the signal itself would have, once
// the terminal has been given back.
[[noreturn]] void terminal_reraise(int sig);
