// textrsc.cpp: the text resources of a stack. Not built yet: the table is empty.
#include "stack/textrsc.h"

int texttaballoc() { return 1; }
