// focus.h: keyboard play in the main loop: Tab and Shift+Tab move a focus frame over the card's
// visible buttons and fields, Enter or Space presses the focused part.
#pragma once

// Takes the key event in queue slot `slot` when it is a focus key; false otherwise. The main loop
// asks only for keys that nothing else reads: the line editor and the game's waits take theirs
// from the queue themselves.
bool focus_key(int slot);
// After the event of queue code `code`: the frame follows its part (moved), and goes when the
// part is hidden or the card has changed; after a press, once its click has been handled.
void focus_follow(int code);
