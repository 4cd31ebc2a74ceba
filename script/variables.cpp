// variables.cpp: the variable tables. Not built yet: no variable is kept.
#include "script/variables.h"

void init_variable() {}
void add_global_variable(const char*) {}
