// variables.h: local and global variables of the interpreter.
#pragma once

void init_variable();
void add_global_variable(const char* name);
