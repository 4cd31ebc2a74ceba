// cardcmds.h: the game's small card commands: colours, voices of a field, pictures, repaints,
// labels, pauses, the help field, the game's sub-commands and the game's palette.
#pragma once

void doMisc();
void deMuzik();
void showPicture();
void refreshCard();
void labels();
void doAnimDelay();
void hhelp();
void doGameMisc();
void custmPalette();
// The colours DOMISC draws from.
extern const int fgc[9];
extern const int bgc[7];
