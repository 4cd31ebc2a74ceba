// lineedit.h: the one-line text editor of the game's dialogs: characters typed into a box on
// the card, read straight from the event queue.
#pragma once

constexpr int kLineCell = 8;     // every character takes a cell this wide
constexpr int kLineReach = 360;  // the pen may not pass this far right of the start
constexpr int kLineCellHeight = 11;
constexpr int kLineBufSize = 256;

// Reads a line at card position (locx, locy) into container (room for maxNumChars + 1 bytes),
// at most maxNumChars characters, until Enter. Ctrl-Break leaves container as it was.
// Returns 1 when Enter ended the line, 0 otherwise.
int keyin1(int locx, int locy, char* container, int maxNumChars);
