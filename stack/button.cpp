// button.cpp: buttons. Not built yet: the part records are walked but no button is entered,
// so none is a check box.
#include "stack/button.h"

int ButtonAlloc() { return 1; }
void buttonfree(int) {}
void buttonret(int, uint32_t, int, uint32_t, int, const uint8_t*) {}
int chk_box(int) { return 0; }
void checkerbutton(int, int) {}
