// field.cpp: fields. Not built yet.
#include "stack/field.h"

int FieldAlloc() { return 1; }
