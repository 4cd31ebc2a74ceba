// pcx_lookup.h: where the card and background pictures lie: the current stack's picture file
// and the picture offsets of its location tables.
#pragma once

#include <cstdint>
#include <cstdio>

FILE* stack_picture_file();
// The offset in the picture file of the picture of background (`otype` 1) or card `objid`, or -99.
long stack_picture_offset(int otype, uint32_t objid);
