// font.cpp: fonts and icons. Not built yet: no icon is found.
#include "display/font.h"

int InitIcon(const char*) { return 0; }
int fontalloc() { return 1; }
int InitFont(const char*) { return 0; }
const uint8_t* geticon(int) { return nullptr; }
