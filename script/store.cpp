// store.cpp: the script store. Not built yet.
#include "script/store.h"

int flddataalloc() { return 1; }
