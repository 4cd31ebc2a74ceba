// button.cpp: buttons. Not built yet: there are no buttons, so none is a check box.
#include "stack/button.h"

int ButtonAlloc() { return 1; }
int chk_box(int) { return 0; }
void checkerbutton(int, int) {}
