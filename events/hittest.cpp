// hittest.cpp: hit testing. Not built yet: nothing is ever hit.
#include "events/hittest.h"

int targettype = 0;
int targetnum = 0;
int objectcapture(int, int, int, uint32_t*, uint32_t*) { return -99; }
