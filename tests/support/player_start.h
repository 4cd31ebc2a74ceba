// player_start.h: the start-up of roamways over an open host, up to its first card, for the
// tests and benchmarks that show cards in their own process.
#pragma once

// The queue, the flags and the working card the layers share, as a process starts: the queue
// holds its one no-op; no Ctrl-Break, no locked screen or messages, no frozen screen, no card
// painted yet (nor the screen round the cards), no debug mode; the first card, none read; the
// home stack's function index and first card not yet read. A test before this one in the same
// process may have left any of them otherwise (a headless script ends with a stop).
void reset_start_state();

// From reset_start_state on: takes the tables, reads the picture and icon indexes, sets VGA,
// loads stack 0 with the icon library and the system font, sets debug mode (no opening
// sequence) and reads the first card of the stack as the working card, in the order roamways
// starts them; no keyboard, mouse or sound. False when the character image or the graph buffer
// cannot be had, and the rest is then not started.
bool start_player();
