// pcx.cpp: pictures. Not built yet.
#include "display/pcx.h"

int lpcxbufalloc() { return 1; }
