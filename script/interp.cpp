// interp.cpp: statements and handlers. Not built yet: no handler runs.
#include "script/interp.h"

int scriptret(uint32_t, uint32_t, const char*) { return 0; }
