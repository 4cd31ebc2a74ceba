// player_start.h: the start-up of roamways over an open host, up to its first card, for the
// tests and benchmarks that show cards in their own process.
#pragma once

// Takes the tables, reads the picture and icon indexes, sets VGA, loads stack 0 with the icon
// library and the system font, sets debug mode (no opening sequence) and reads the first card
// of the stack as the working card, in the order roamways starts them; no keyboard, mouse or
// sound. False when the character image or the graph buffer cannot be had, and the rest is
// then not started.
bool start_player();
