// picture.h: the pictures of cards and backgrounds: found through the current stack's object
// and location tables in its picture file, and decoded.
#pragma once

#include <cstdint>

// The offset in the picture file of the picture of background (`otype` 1) or card `objid`, or -99.
long stack_picture_offset(int otype, uint32_t objid);
// Decodes the picture of background (`otype` 1) or card `objid` into `planes` (pcxtodisplay_at).
void pcxtodisplay(int otype, uint32_t objid, uint8_t** planes);
struct PicturePlanes;
void pcxtodisplay(int otype, uint32_t objid, PicturePlanes& planes);
