// pcx.h: PCX and packed pictures and the colour-icon cache.
#pragma once

int lpcxbufalloc();
