// pcx.h: PCX and packed pictures decoded into picture planes, and the colour-icon cache.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "display/video.h"

constexpr int kPcxHeaderBytes = 128;
constexpr int kPcxBlockBytes = 1024;    // the decoders read the file in blocks this large
constexpr int kIconCacheBytes = 5600;   // `scbuf`
constexpr int kIconCacheEntries = 10;
constexpr int kIconCacheSlotStart = 120;   // the slots follow the entry list in `scbuf`
constexpr int kIconCacheSlotBytes = 4 * 136;
constexpr int kPackedRowBufBytes = 1000;   // `bbuf`
constexpr int kPackedScanBytes = 400;      // `scanline`
constexpr int kIconSize = 32;
constexpr int kIconPlaneUsed = 128;   // 4 bytes x 32 rows
constexpr long kNoPicture = -99;

// The packed pictures' colour map, applied to both halves of a byte through `paletmap`.
constexpr uint8_t kPackedMap[16] = {15, 14, 1, 1, 4, 3, 3, 14, 9, 7, 13, 5, 5, 4, 6, 0};
constexpr std::array<uint8_t, 256> make_paletmap() {
    std::array<uint8_t, 256> t{};
    for (int b = 0; b < 256; b++) t[b] = uint8_t(kPackedMap[b >> 4] * 16 + kPackedMap[b & 15]);
    return t;
}
inline constexpr std::array<uint8_t, 256> paletmap = make_paletmap();

struct cacheList1 {
    int32_t id;
    uint32_t time;   // BIOS tick count at the icon's last use
    int16_t plane;   // the icon's plane count
};

// Set by the decoders.
extern uint8_t header[kPcxHeaderBytes];
extern int16_t imgwidth, imgheight, nplane, locx, locy, transparent, realSize;
extern int16_t graph_find, pict_flag, pic4, restore_imgbuf;

extern uint8_t* lpGMemPcx;   // the 1024-byte read buffer
extern uint8_t* scbuf;       // the colour-icon cache block
extern cacheList1 cacheList[kIconCacheEntries];
extern int16_t iconsCached;

extern FILE* sbmpf;   // "sbmp", the game pictures
extern FILE* cicnf;   // "clricons", the colour icons

int lpcxbufalloc();
// Opens "clricons" as `cicnf` and "sbmp" as `sbmpf` for the whole run (start-up, after the
// indexes are read); a missing file leaves its pictures not found.
void open_picture_files();
// Reads the 128-byte header at the file's position. 0: a PCX picture; 1: a packed one.
int pcxheader(FILE* file, int* width, int* height, int* nplanes, int* nbyte, int* xloc, int* yloc);
// Run-length decoding of `height` lines of `layer` planes of `nbyte` bytes from the file's
// position; each destination plane holds `plane_bytes` (nothing is written beyond it).
void memory16write(FILE* file, int width, int height, int layer, int nbyte, uint8_t** planes,
                   size_t plane_bytes = 0);
void memory2write(FILE* file, int width, int height, int layer, int nbyte, int op, uint8_t** planes,
                  size_t plane_bytes = 0);
// The packed form whose header was just read: a whole card, 342 rows, stride 64.
void pic2pcx(FILE* file, uint8_t** planes);

// Decodes the picture at `offset` of `file` as a card or background picture: sets graph_find,
// pict_flag, pic4 and the size globals. An offset of -99 means no picture. The stack finds
// its cards' pictures (stack/picture.h).
void pcxtodisplay_at(FILE* file, long offset, uint8_t** planes);
int pcxtodisplay2(int32_t id, uint8_t** planes);
// The same into the picture planes: a kept picture is not copied in until they are used.
void pcxtodisplay_at(FILE* file, long offset, PicturePlanes& planes);
int pcxtodisplay2(int32_t id, PicturePlanes& planes);
// For placements from the picture planes that read the first `reach` bytes of planes 0 to
// used - 1 at most: the bytes of the kept picture last replayed into them when it holds all
// of those, without copying it in; false when it does not, or none waits.
bool imgbuf_view(size_t reach, int used, uint8_t** view);
// The first `bytes` of each picture plane are about to be written whole: kept pictures that
// would have written only there need never be copied in; the others are.
void imgbuf_overwrite(size_t bytes);
int pcxtodisplay3(int32_t id, uint8_t** planes);
int icon_cached(int32_t id, uint8_t** planes);

// Bytes in each plane of a destination: the known 32 x 32 buffers hold 136, the rest a card.
size_t plane_bytes_of(uint8_t** planes);
