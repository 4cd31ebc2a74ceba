// stacktab.h: the stack table, the current stack and stack loading.
#pragma once

int stacktabin();
int setcurrentstack(int idx);
int stackret();
int get_stackidx(const char* name);
