// sound.h: voices through the sound card, speaker sounds instead of them, the sound index.
#pragma once

extern int soundOn;

void rdtexsidx(const char* path);
unsigned ct_scan_card();   // the card scan: bit 0 or 1 when a card is present
void sb_start();
void sb_shutdown();        // the card's speaker off and the voice driver ended
