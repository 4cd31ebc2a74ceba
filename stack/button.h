// button.h: the card's and the background's buttons.
#pragma once

int ButtonAlloc();
int chk_box(int num);
void checkerbutton(int num, int checked);
