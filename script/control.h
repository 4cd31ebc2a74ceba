// control.h: the control structures: if-structures with their saved THEN, ELSE and END IF
// positions per call depth, and repeat loops.
#pragma once

#include <cstdint>

#include "script/interp.h"

extern int16_t iflvl;
extern int32_t thenloc[kMaxCallDepth][kMaxIfDepth];
extern int32_t elseloc[kMaxCallDepth][kMaxIfDepth];
extern int32_t jointloc[kMaxCallDepth][kMaxIfDepth];
extern int16_t ifcode;

// IF ... THEN ... ELSE ... END IF, from the current token IF.
int16_t if_proc();
// REPEAT in all its forms, from the current token REPEAT.
int16_t repeat_proc();
