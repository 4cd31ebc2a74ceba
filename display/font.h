// font.h: bitmap fonts and black-and-white icons from resource files.
#pragma once

#include <cstdint>

int InitIcon(const char* name);
int fontalloc();
int InitFont(const char* name);
// The 128-byte 32 x 32 image of icon `id`, or nullptr when the library has none.
const uint8_t* geticon(int id);
