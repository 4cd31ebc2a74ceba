// objects.h: the card and background index tables and the picture and colour-icon indexes.
#pragma once

void objinit();
int objectalloc();
int bmpidxrd();
int cicnsidxrd();
