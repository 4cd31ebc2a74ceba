// script_dump.cpp: the interpreter's part of the state dump. Not built yet: no globals.
#include "engine/statedump.h"

void script_dump_state(nlohmann::json&) {}
