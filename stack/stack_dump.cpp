// stack_dump.cpp: the stack's part of the state dump. Not built yet: no stack is loaded.
#include "engine/statedump.h"

void stack_dump_state(nlohmann::json&) {}
