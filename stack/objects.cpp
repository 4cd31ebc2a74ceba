// objects.cpp: the object index tables and the picture and colour-icon indexes.
// Not built yet: the tables stay empty, so every look-up finds nothing.
#include "stack/objects.h"

void objinit() {}
int objectalloc() { return 1; }
int bmpidxrd() { return 0; }
int cicnsidxrd() { return 0; }
