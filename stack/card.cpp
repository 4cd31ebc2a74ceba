// card.cpp: backgrounds and cards. Not built yet: no card is ever read.
#include "stack/card.h"

int init_chk_box = 0;
uint32_t working_bkgd_id() { return 0; }
