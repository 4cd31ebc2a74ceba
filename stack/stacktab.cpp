// stacktab.cpp: the stack table and stack loading.
// Not built yet: without a stack reader no stack is loaded, and the player paints nothing.
#include "stack/stacktab.h"

int stacktabin() { return 0; }
int setcurrentstack(int) { return 0; }
int stackret() { return 0; }
int get_stackidx(const char*) { return 99; }
