// field.cpp: fields. Not built yet: the part records are walked but no field is entered.
#include "stack/field.h"

int FieldAlloc() { return 1; }
void fieldfree(int) {}
void fieldret(int, uint32_t, int, uint32_t, int, const uint8_t*) {}
void fielddataread(int, uint32_t, int, int) {}
