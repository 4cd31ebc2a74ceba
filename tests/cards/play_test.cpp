// play_test.cpp: the bundled world played headless by the program itself.
#include "tests/cards/cards_fixture.h"
