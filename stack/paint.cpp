// paint.cpp: card painting. Not built yet: a card paint leaves the planes as they are.
#include "stack/paint.h"

void showcard(int) {}
