// sound.cpp: sound output. Not built yet: no card is ever found, and nothing plays.
#include "sound/sound.h"

int soundOn = 1;
void rdtexsidx(const char*) {}
unsigned ct_scan_card() { return 0; }
void sb_start() {}
void sb_shutdown() {}
