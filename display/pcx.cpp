// pcx.cpp: decoding PCX run-length pictures and packed 4-bit pictures into picture planes,
// the game-picture and colour-icon readers, and the cache of the last ten colour icons.
#include "display/pcx.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "display/picindex.h"
#include "display/video.h"
#include "host/byteorder.h"
#include "host/host.h"

uint8_t header[kPcxHeaderBytes];
int16_t imgwidth, imgheight, nplane, locx, locy, transparent, realSize;
int16_t graph_find, pict_flag, pic4, restore_imgbuf;

uint8_t* lpGMemPcx;
uint8_t* scbuf;
cacheList1 cacheList[kIconCacheEntries];
int16_t iconsCached;
FILE* sbmpf;
FILE* cicnf;

namespace {

uint8_t local_block[kPcxBlockBytes];

// The 1024-byte block reader shared by both run-length decoders.
struct BlockReader {
    FILE* file;
    uint8_t* block;
    size_t filled = 0;
    size_t pos = 0;
    bool ended = false;
    std::vector<uint8_t>* kept = nullptr;   // when set, every block read is added to it

    explicit BlockReader(FILE* f) : file(f), block(lpGMemPcx ? lpGMemPcx : local_block) {}

    // The next byte; false at the end of the file.
    bool next(uint8_t& b) {
        if (pos >= filled) {
            filled = file ? fread(block, 1, kPcxBlockBytes, file) : 0;
            if (kept) kept->insert(kept->end(), block, block + filled);
            pos = 0;
            if (filled == 0) {
                ended = true;
                return false;
            }
        }
        b = block[pos++];
        return true;
    }
};

void report_short(const char* what) { host_printf("%s: the picture data ends early\n", what); }

int16_t clamp16(int v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

}   // namespace

size_t plane_bytes_of(uint8_t** planes) {
    if (planes == icnimgbuf) return kIconImgBytes;
    if (planes == rimgbuf) return kIconPlaneBytes;
    if (planes == charimgbuf) return kCharImgBytes;
    return kPlaneAlloc;
}

int lpcxbufalloc() {
    if (!lpGMemPcx) lpGMemPcx = static_cast<uint8_t*>(host_farmalloc(kPcxBlockBytes));
    if (!scbuf) scbuf = static_cast<uint8_t*>(host_farmalloc(kIconCacheBytes));
    if (!scbuf) host_printf("no memeory for scbuf\n");
    iconsCached = 0;
    return scbuf != nullptr;
}

void open_picture_files() {
    if (!cicnf) cicnf = host_fopen("clricons", "rb");
    if (!sbmpf) sbmpf = host_fopen("sbmp", "rb");
}

int pcxheader(FILE* file, int* width, int* height, int* nplanes, int* nbyte, int* xloc, int* yloc) {
    size_t got = file ? fread(header, 1, kPcxHeaderBytes, file) : 0;
    if (got < size_t(kPcxHeaderBytes)) memset(header + got, 0, kPcxHeaderBytes - got);
    int xmin = le16(header + 4), ymin = le16(header + 6);
    int xmax = int16_t(le16(header + 8)), ymax = int16_t(le16(header + 10));
    if (xmax > kCardWidth) xmax = kCardWidth;
    if (ymax > kCardHeight) ymax = kCardHeight;
    *nplanes = header[65];
    *nbyte = le16(header + 66);
    *xloc = xmin;
    *yloc = ymin;
    if (*nplanes == 1) {   // a one-plane picture's size is its far corner, as this system reads it
        *width = xmax;
        *height = ymax;
    } else {
        *width = xmax - xmin + 1;
        *height = ymax - ymin + 1;
    }
    transparent = header[12] != 0;
    return header[0] == 0x0A ? 0 : 1;
}

namespace {

// What a decoding did: whether it ran to its end without a message, and how many bytes of each
// plane it wrote (from the plane's start: every decoder writes each plane from its first byte
// on without a gap).
struct Decoding {
    bool whole = false;
    size_t written[4] = {0, 0, 0, 0};
};
Decoding* decoding = nullptr;   // set while a picture to be kept is decoded

void note_decoding(bool whole, const size_t* written, int planes) {
    if (!decoding) return;
    decoding->whole = whole;
    for (int p = 0; p < 4; ++p) decoding->written[p] = p < planes ? written[p] : 0;
}

}   // namespace

void memory16write(FILE* file, int, int height, int layer, int nbyte, uint8_t** planes,
                   size_t plane_bytes) {
    if (height <= 0 || nbyte <= 0 || layer <= 0 || layer > 4) return;
    if (!plane_bytes) plane_bytes = plane_bytes_of(planes);
    BlockReader in(file);
    // Where each plane's next byte goes; the current plane's in `at`, with the bytes `left` of
    // its row. Bytes past a plane's end are dropped.
    size_t pos[4] = {0, 0, 0, 0};
    int line = 0, plane = 0, left = nbyte;
    size_t at = 0;
    uint8_t* dst = planes[0];
    const auto next_row = [&] {
        pos[plane] = at;
        if (++plane == layer) {
            plane = 0;
            line++;
        }
        at = pos[plane];
        dst = planes[plane];
        left = nbyte;
    };
    while (line < height) {
        uint8_t b, v;
        if (!in.next(b)) break;
        if (b < 0xC0) {
            if (at < plane_bytes) dst[at] = b;
            at++;
            if (--left == 0) next_row();
            continue;
        }
        if (!in.next(v)) break;
        // A run, a stretch of one plane's row at a time.
        for (int n = b & 0x3F; n > 0 && line < height;) {
            const int take = std::min(n, left);
            if (at < plane_bytes) {
                const size_t m = std::min(size_t(take), plane_bytes - at);
                uint8_t* d = dst + at;
                if (m > 16) std::memset(d, v, m);
                else for (size_t i = 0; i < m; ++i) d[i] = v;
            }
            at += size_t(take);
            n -= take;
            if ((left -= take) == 0) next_row();
        }
    }
    pos[plane] = at;
    if (in.ended) report_short("memory16write");
    for (size_t& p : pos) p = std::min(p, plane_bytes);
    note_decoding(!in.ended, pos, layer);
}

void memory2write(FILE* file, int, int height, int, int nbyte, int, uint8_t** planes,
                  size_t plane_bytes) {
    if (height <= 0 || nbyte <= 0) return;
    if (!plane_bytes) plane_bytes = plane_bytes_of(planes);
    BlockReader in(file);
    uint8_t* dst = planes[0];
    size_t at = 0;   // start of the current line
    int line = 0, count = 0;
    // A run past the line's end spills over the start of the next line, uncounted.
    size_t written = 0;
    auto put = [&](size_t where, uint8_t v) {
        if (where >= plane_bytes) return;
        dst[where] = v;
        written = std::max(written, where + 1);
    };
    while (line < height) {
        uint8_t b, v;
        if (!in.next(b)) break;
        if (b >= 0xC0) {
            if (!in.next(v)) break;
            int n = b & 0x3F;
            for (int i = 0; i < n; i++) put(at + count + i, v);
            count += n;
        } else {
            put(at + count, b);
            count++;
        }
        if (count >= nbyte) {
            count = 0;
            line++;
            at += nbyte;
        }
    }
    if (in.ended) report_short("memory2write");
    note_decoding(!in.ended, &written, 1);
}

namespace {

uint8_t bbuf[kPackedRowBufBytes];
uint8_t scanline[kPackedScanBytes];

// PackBits, into `scanline`; returns the unpacked length.
size_t unpack_row(const uint8_t* src, size_t n) {
    size_t in = 0, out = 0;
    while (in < n) {
        uint8_t b = src[in++];
        if (b < 0x80) {
            for (int k = 0; k <= b && in < n; k++, in++)
                if (out < sizeof scanline) scanline[out++] = src[in];
        } else {
            if (in >= n) break;
            uint8_t v = src[in++];
            for (int k = 257 - b; k > 0; k--)
                if (out < sizeof scanline) scanline[out++] = v;
        }
    }
    return out;
}

// 512 pixels of 4 bits, through `paletmap`, into the four planes of row `row`.
void split_row(int row, uint8_t** planes) {
    for (int k = 0; k < 4; k++) {
        const int bit = 3 - k;   // plane 0 takes the pixel's value 8
        uint8_t* dst = planes[k] + row * kPlaneRowBytes;
        for (int x = 0; x < kPlaneRowBytes; x++) {
            uint8_t out = 0;
            for (int j = 0; j < 4; j++) {
                uint8_t px = paletmap[scanline[x * 4 + j]];
                out = uint8_t(out << 2 | ((px >> (4 + bit)) & 1) << 1 | ((px >> bit) & 1));
            }
            dst[x] = out;
        }
    }
}

}   // namespace

void pic2pcx(FILE* file, uint8_t** planes) {
    const int rows_held =
        int(plane_bytes_of(planes) / kPlaneRowBytes);   // a small destination takes the top rows
    uint8_t cnt[2];
    if (fread(cnt, 1, 2, file) != 2) {
        host_printf("pic2pcx: the packed picture ends early\n");
        return;
    }
    size_t c = be16(cnt);
    for (int row = 0; row < kCardHeight; row++) {
        if (c + 2 > sizeof bbuf) {
            host_printf("pic2pcx: a packed row of %zu bytes is too long\n", c);
            return;
        }
        size_t got = fread(bbuf, 1, c + 2, file);
        memset(scanline, 0, sizeof scanline);
        unpack_row(bbuf, got < c ? got : c);
        if (row < rows_held) split_row(row, planes);
        if (got < c + 2 && row < kCardHeight - 1) {
            host_printf("pic2pcx: the packed picture ends early\n");
            return;
        }
        c = be16(bbuf + c);
    }
    const size_t rows = size_t(std::min(rows_held, int(kCardHeight)));
    const size_t written[4] = {rows * kPlaneRowBytes, rows * kPlaneRowBytes, rows * kPlaneRowBytes,
                               rows * kPlaneRowBytes};
    note_decoding(true, written, 4);
}

namespace {

// Decodes a PCX picture of 1 or 4 planes whose header was just read; false for other counts.
bool decode_planes(FILE* file, int w, int h, int np, int nb, uint8_t** planes) {
    if (np == 1) {
        memory2write(file, w, h, 1, nb, 0, planes);
    } else if (np == 4) {
        memory16write(file, w, h, 4, nb, planes);
    } else {
        return false;
    }
    imgwidth = clamp16(w);
    imgheight = clamp16(h);
    return true;
}

bool seek_to(FILE* file, long offset) {
    return file && offset >= 0 && fseek(file, offset, SEEK_SET) == 0;
}

}   // namespace

namespace {

// Card-sized pictures decoded lately, by the opening of the file they came from and their
// place in it: the bytes the decoding wrote into each plane and the globals it set. A picture
// decoded again from the same file, unchanged, is copied from here instead: the same planes
// and globals, without reading the file. Only decodings that ran to their end without a
// message are kept.
struct Kept {
    uint64_t file = 0;   // host_file_identity; 0: an empty entry
    long offset = 0;
    size_t plane_bytes = 0;
    int kind = 0;        // which reader set the globals (kAt, kGamePicture)
    bool sized = false;  // imgwidth and imgheight set
    uint8_t header[kPcxHeaderBytes];
    int16_t imgwidth = 0, imgheight = 0, nplane = 0, locx = 0, locy = 0, transparent = 0,
            realSize = 0, pict_flag = 0, pic4 = 0;
    std::vector<uint8_t> out[4];
    uint64_t used = 0;
};

constexpr int kAt = 1, kGamePicture = 2;
constexpr int kKeptPictures = 6;
Kept kept[kKeptPictures];
uint64_t kept_uses = 0;

// The identity under which a picture decoded from `file` into `planes` may be kept; 0: none.
uint64_t keepable(FILE* file, uint8_t** planes) {
    return plane_bytes_of(planes) >= size_t(kPlaneBytes) ? host_file_identity(file) : 0;
}

// Kept pictures replayed into the picture planes and not copied in yet, the first oldest:
// each the first bytes of the planes its decoding wrote, a later one over the earlier ones.
constexpr int kWaitingMost = 4;
const Kept* waiting[kWaitingMost];
int nwaiting = 0;

void wait_in_imgbuf(const Kept& k) {
    // Those the new one covers in every plane show nowhere.
    int left = 0;
    for (int i = 0; i < nwaiting; ++i) {
        bool covered = true;
        for (int p = 0; p < 4; ++p)
            covered = covered && waiting[i]->out[p].size() <= k.out[p].size();
        if (!covered) waiting[left++] = waiting[i];
    }
    nwaiting = left;
    if (nwaiting == kWaitingMost) imgbuf_complete();
    waiting[nwaiting++] = &k;
    imgbuf_waiting = true;
}

// Puts back a kept picture; false when none is kept for the file, place and destination.
// Into the picture planes (`lazy`), it waits there until they are used.
bool replay(uint64_t file, long offset, int kind, uint8_t** planes, bool lazy) {
    if (file == 0) return false;
    const size_t plane_bytes = plane_bytes_of(planes);
    for (Kept& k : kept) {
        if (k.file != file || k.offset != offset || k.kind != kind || k.plane_bytes != plane_bytes)
            continue;
        k.used = ++kept_uses;
        if (lazy)
            wait_in_imgbuf(k);
        else
            for (int p = 0; p < 4; ++p)
                if (!k.out[p].empty()) std::memcpy(planes[p], k.out[p].data(), k.out[p].size());
        std::memcpy(header, k.header, sizeof header);
        nplane = k.nplane;
        locx = k.locx;
        locy = k.locy;
        transparent = k.transparent;
        realSize = k.realSize;
        if (k.sized) {
            imgwidth = k.imgwidth;
            imgheight = k.imgheight;
        }
        if (kind == kAt) {
            graph_find = 1;
            pict_flag = k.pict_flag;
            pic4 = k.pic4;
        }
        return true;
    }
    return false;
}

// Keeps what the decoding `d` of the picture at `offset` wrote and set, in place of the entry
// used least lately.
void keep(uint64_t file, long offset, int kind, bool sized, const Decoding& d, uint8_t** planes) {
    if (file == 0 || !d.whole) return;
    Kept* k = &kept[0];
    for (Kept& e : kept)
        if (e.used < k->used) k = &e;
    for (int i = 0; i < nwaiting; ++i)
        if (waiting[i] == k) imgbuf_complete();   // its bytes are still to be copied in
    k->file = file;
    k->offset = offset;
    k->kind = kind;
    k->plane_bytes = plane_bytes_of(planes);
    k->sized = sized;
    k->used = ++kept_uses;
    for (int p = 0; p < 4; ++p) k->out[p].assign(planes[p], planes[p] + d.written[p]);
    std::memcpy(k->header, header, sizeof header);
    k->imgwidth = imgwidth;
    k->imgheight = imgheight;
    k->nplane = nplane;
    k->locx = locx;
    k->locy = locy;
    k->transparent = transparent;
    k->realSize = realSize;
    k->pict_flag = pict_flag;
    k->pic4 = pic4;
}

}   // namespace

void imgbuf_complete() {
    for (int i = 0; i < nwaiting; ++i)
        for (int p = 0; p < 4; ++p) {
            const std::vector<uint8_t>& out = waiting[i]->out[p];
            if (!out.empty()) std::memcpy(imgbuf.planes[p], out.data(), out.size());
        }
    nwaiting = 0;
    imgbuf_waiting = false;
}

bool imgbuf_view(size_t reach, int used, uint8_t** view) {
    if (nwaiting == 0) return false;
    const Kept& k = *waiting[nwaiting - 1];
    for (int p = 0; p < used; ++p)
        if (k.out[p].size() < reach) return false;
    for (int p = 0; p < 4; ++p) view[p] = const_cast<uint8_t*>(k.out[p].data());
    return true;
}

void imgbuf_overwrite(size_t bytes) {
    int left = 0;
    for (int i = 0; i < nwaiting; ++i) {
        bool inside = true;
        for (int p = 0; p < 4; ++p) inside = inside && waiting[i]->out[p].size() <= bytes;
        if (!inside) waiting[left++] = waiting[i];
    }
    nwaiting = left;
    imgbuf_complete();
}

namespace {

void picture_at(FILE* file, long offset, uint8_t** planes, bool lazy) {
    pic4 = 0;
    pict_flag = 0;
    graph_find = 1;
    // A kept picture was decoded from this place of the file as it still is: the file need
    // not be read.
    const uint64_t id = offset >= 0 ? keepable(file, planes) : 0;
    if (replay(id, offset, kAt, planes, lazy)) return;
    if (offset == kNoPicture || !seek_to(file, offset)) {
        graph_find = 0;
        return;
    }
    if (lazy) imgbuf.complete();   // the decoding writes over what the planes hold
    Decoding d;
    decoding = &d;
    int w, h, np, nb, x, y;
    int packed = pcxheader(file, &w, &h, &np, &nb, &x, &y);
    nplane = int16_t(np);
    realSize = int16_t(nb);
    bool sized = false;
    if (packed) {
        pict_flag = 1;
        locx = locy = 0;
        pic2pcx(file, planes);
    } else {
        locx = int16_t(x);
        locy = int16_t(y);
        if (np == 4) pic4 = 1;
        sized = decode_planes(file, w, h, np, nb, planes);
    }
    decoding = nullptr;
    if (packed || sized) keep(id, offset, kAt, sized, d, planes);
}

}   // namespace

void pcxtodisplay_at(FILE* file, long offset, uint8_t** planes) {
    picture_at(file, offset, planes, false);
}
void pcxtodisplay_at(FILE* file, long offset, PicturePlanes& planes) {
    picture_at(file, offset, planes.planes, true);
}

namespace {

// Reads the PCX header at `loc` of `file`; false when it is not a PCX picture.
bool pcx_at(FILE* file, long loc, int& w, int& h, int& np, int& nb) {
    if (!seek_to(file, loc)) return false;
    int x, y;
    if (pcxheader(file, &w, &h, &np, &nb, &x, &y) != 0) return false;
    nplane = int16_t(np);
    realSize = int16_t(nb);
    locx = int16_t(x);
    locy = int16_t(y);
    return true;
}

}   // namespace

namespace {

int game_picture(int32_t id, uint8_t** planes, bool lazy) {
    long loc = fnd_bmp_loc(id);
    if (loc == kNoPicture) return -99;
    const uint64_t file = loc >= 0 ? keepable(sbmpf, planes) : 0;
    if (replay(file, loc, kGamePicture, planes, lazy)) {
        restore_imgbuf = 1;
        return 0;
    }
    if (lazy) imgbuf.complete();
    int w, h, np, nb;
    if (!pcx_at(sbmpf, loc, w, h, np, nb)) return 0;
    Decoding d;
    decoding = &d;
    const bool decoded = decode_planes(sbmpf, w, h, np, nb, planes);
    decoding = nullptr;
    if (decoded) {
        restore_imgbuf = 1;
        keep(file, loc, kGamePicture, true, d, planes);
    }
    return 0;
}

}   // namespace

int pcxtodisplay2(int32_t id, uint8_t** planes) { return game_picture(id, planes, false); }
int pcxtodisplay2(int32_t id, PicturePlanes& planes) {
    return game_picture(id, planes.planes, true);
}

int pcxtodisplay3(int32_t id, uint8_t** planes) {
    if (icon_cached(id, planes)) return 0;
    long loc = fnd_cicn_loc(id);
    if (loc == kNoPicture) return -99;
    int w, h, np, nb;
    if (!pcx_at(cicnf, loc, w, h, np, nb)) return 0;
    if (decode_planes(cicnf, w, h, np, nb, planes)) restore_imgbuf = 1;
    return 0;
}

namespace {

uint8_t* slot_plane(int slot, int k) {
    return scbuf + kIconCacheSlotStart + slot * kIconCacheSlotBytes + k * kIconPlaneBytes;
}

int find_entry(int32_t id) {
    for (int i = 0; i < iconsCached; i++)
        if (cacheList[i].id == id) return i;
    return -1;
}

int choose_slot() {
    if (iconsCached < kIconCacheEntries) return iconsCached;
    int pick = 0;
    for (int i = 1; i < kIconCacheEntries; i++)
        if (cacheList[i].time < cacheList[pick].time) pick = i;
    return pick;
}

// Decodes icon `id` into cache slot `slot`; false when the cache cannot hold it.
bool fill_slot(int32_t id, int slot) {
    long loc = fnd_cicn_loc(id);
    if (loc == kNoPicture) return false;
    int w, h, np, nb;
    if (!pcx_at(cicnf, loc, w, h, np, nb)) return false;
    if (w != kIconSize || h != kIconSize || (np != 1 && np != 4)) return false;
    uint8_t* dst[4] = {slot_plane(slot, 0), slot_plane(slot, 1), slot_plane(slot, 2),
                       slot_plane(slot, 3)};
    if (np == 4)
        memory16write(cicnf, w, h, 4, nb, dst, kIconPlaneBytes);
    else
        memory2write(cicnf, w, h, 1, nb, 0, dst, kIconPlaneBytes);
    return true;
}

}   // namespace

int icon_cached(int32_t id, uint8_t** planes) {
    if (!scbuf) return 0;
    int entry = find_entry(id);
    if (entry < 0) {
        entry = choose_slot();
        if (!fill_slot(id, entry)) return 0;
        cacheList[entry].plane = nplane;
        cacheList[entry].id = id;
        if (iconsCached < kIconCacheEntries) iconsCached++;
    }
    cacheList[entry].time = host_bios_ticks();
    nplane = cacheList[entry].plane;
    for (int k = 0; k < (nplane == 4 ? 4 : 1); k++)
        memcpy(planes[k], slot_plane(entry, k), kIconPlaneUsed);
    imgwidth = imgheight = kIconSize;
    restore_imgbuf = 1;
    return 1;
}
