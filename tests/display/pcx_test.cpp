// pcx_test.cpp: the picture header's rules, run-length and packed decoding (against netpbm
// and hand-made fixtures), the card, game-picture and colour-icon readers, and the cache.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "display/pcx.h"
#include "display/picindex.h"
#include "display/primitives.h"
#include "display/video.h"
#include "host/byteorder.h"
#include "stack/card.h"
#include "stack/objects.h"
#include "stack/picture.h"
#include "stack/stacktab.h"
#include "tests/display/display_fixture.h"
#include "tools/drawcard/card_png.h"

namespace {

struct Pcx : DisplayTest {};

std::vector<uint8_t> header_bytes(int tag, int xmin, int ymin, int xmax, int ymax, int planes,
                                  int nbyte, int trn) {
    std::vector<uint8_t> h(128, 0);
    h[0] = uint8_t(tag);
    put_le16(&h[4], uint16_t(xmin));
    put_le16(&h[6], uint16_t(ymin));
    put_le16(&h[8], uint16_t(xmax));
    put_le16(&h[10], uint16_t(ymax));
    h[12] = uint8_t(trn);
    h[65] = uint8_t(planes);
    put_le16(&h[66], uint16_t(nbyte));
    return h;
}

FILE* open_bytes(const std::vector<uint8_t>& b) {
    FILE* f = tmpfile();
    fwrite(b.data(), 1, b.size(), f);
    rewind(f);
    return f;
}

int pixel(uint8_t** planes, int np, int stride, int x, int y) {
    return plane_pixel(planes, np, stride, x, y);
}

TEST_F(Pcx, HeaderSizeRules) {
    struct Case {
        int xmin, ymin, xmax, ymax, planes, trn;
        int w, h, packed;
    } cases[] = {
        {100, 0, 300, 50, 1, 0, 300, 50, 0},     // one plane: the far corner is the size
        {10, 20, 600, 400, 4, 1, 503, 323, 0},   // xmax and ymax limited to the card first
        {0, 0, 511, 341, 4, 0, 512, 342, 0},
        {0, 0, 700, 900, 1, 2, 512, 342, 0},
    };
    for (const Case& c : cases) {
        FILE* f =
            open_bytes(header_bytes(0x0A, c.xmin, c.ymin, c.xmax, c.ymax, c.planes, 8, c.trn));
        int w, h, np, nb, x, y;
        EXPECT_EQ(pcxheader(f, &w, &h, &np, &nb, &x, &y), c.packed);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(x, c.xmin);
        EXPECT_EQ(y, c.ymin);
        EXPECT_EQ(np, c.planes);
        EXPECT_EQ(nb, 8);
        EXPECT_EQ(transparent, c.trn != 0);
        fclose(f);
    }
    FILE* f = open_bytes(header_bytes(0x00, 0, 0, 0, 0, 4, 0, 0));
    int w, h, np, nb, x, y;
    EXPECT_EQ(pcxheader(f, &w, &h, &np, &nb, &x, &y), 1);   // not PCX: packed
    fclose(f);
}

// ---- against netpbm ---------------------------------------------------------------------

struct Ppm {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
};

void write_ppm(const std::string& path, const picture::Image& im) {
    std::ofstream out(path, std::ios::binary);
    out << "P6 " << im.width << " " << im.height << " 255\n";
    for (uint8_t c : im.pixels) {
        const uint32_t v = kStandardColours[c];
        out.put(char(v >> 16)).put(char(v >> 8)).put(char(v));
    }
}

bool read_ppm(const std::string& path, Ppm& p) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval;
    if (!(in >> magic >> p.w >> p.h >> maxval) || magic != "P6") return false;
    in.get();
    p.rgb.resize(size_t(p.w) * p.h * 3);
    return bool(in.read(reinterpret_cast<char*>(p.rgb.data()), std::streamsize(p.rgb.size())));
}

int ppm_index(const Ppm& p, int x, int y) {
    const uint8_t* c = &p.rgb[(size_t(y) * p.w + x) * 3];
    const uint32_t v = uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
    for (int i = 0; i < 16; i++)
        if (kStandardColours[i] == v) return i;
    return -1;
}

void run(const std::string& cmd) { ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd; }

// Writes the picture with ppmtopcx, decodes it with our decoder and compares with pcxtoppm.
void check_netpbm(const TempDir& dir, const picture::Image& im, int planes, int xpos, int ypos) {
    write_ppm(dir.file("in.ppm"), im);
    picture::Image pal{planes == 4 ? 16 : 2, 1, {}};
    for (int i = 0; i < pal.width; i++) pal.pixels.push_back(uint8_t(planes == 4 ? i : i * 15));
    write_ppm(dir.file("pal.ppm"), pal);
    run("ppmtopcx -quiet -planes=" + std::to_string(planes) + " -palette=" + dir.file("pal.ppm") +
        " -xpos=" + std::to_string(xpos) + " -ypos=" + std::to_string(ypos) + " " +
        dir.file("in.ppm") + " > " + dir.file("t.pcx"));
    run("pcxtoppm -quiet " + dir.file("t.pcx") + " > " + dir.file("back.ppm"));
    Ppm ref;
    ASSERT_TRUE(read_ppm(dir.file("back.ppm"), ref));

    FILE* f = fopen(dir.file("t.pcx").c_str(), "rb");
    int w, h, np, nb, x, y;
    ASSERT_EQ(pcxheader(f, &w, &h, &np, &nb, &x, &y), 0);
    ASSERT_EQ(np, planes);
    EXPECT_EQ(x, xpos);
    EXPECT_EQ(y, ypos);
    if (planes == 4) {
        EXPECT_EQ(w, im.width);
        EXPECT_EQ(h, im.height);
        memory16write(f, w, h, 4, nb, imgbuf);
    } else {   // this system reads a one-plane picture's size as its far corner
        EXPECT_EQ(w, xpos + im.width - 1);
        EXPECT_EQ(h, ypos + im.height - 1);
        memory2write(f, w, h, 1, nb, 0, imgbuf);
    }
    fclose(f);
    const int cw = std::min(w, ref.w), ch = std::min(h, ref.h);
    int bad = 0;
    for (int yy = 0; yy < ch; yy++)
        for (int xx = 0; xx < cw; xx++)
            bad += pixel(imgbuf, np, nb, xx, yy) != ppm_index(ref, xx, yy);
    EXPECT_EQ(bad, 0) << planes << " planes, " << im.width << " x " << im.height << " at " << xpos
                      << "," << ypos;
}

TEST_F(Pcx, DecodesWhatNetpbmWrites) {
    auto colours = [](int x, int y) { return (x * 7 + y * 3 + (x * y) % 5) % 16; };
    auto runs = [](int x, int y) { return (x / 9 + y / 4) % 16; };   // long runs across planes
    auto mono = [](int x, int y) { return ((x / 3 + y) % 3) ? 15 : 0; };
    struct Case {
        int w, h, planes, x, y;
        bool long_runs;
    } cases[] = {
        {37, 11, 4, 0, 0, false},    {64, 8, 4, 0, 0, true},   {101, 23, 4, 13, 7, true},
        {3, 5, 4, 200, 100, false},  {512, 20, 4, 0, 0, true}, {45, 17, 1, 0, 0, false},
        {45, 17, 1, 100, 30, false}, {16, 4, 1, 3, 1, false},
    };
    for (const Case& c : cases) {
        const picture::Image im = c.planes == 1
                                      ? make_image(c.w, c.h, mono)
                                      : make_image(c.w, c.h, c.long_runs ? +runs : +colours);
        check_netpbm(dir, im, c.planes, c.x, c.y);
    }
}

// ---- hand-made run-length fixtures ------------------------------------------------------

TEST_F(Pcx, FourPlaneRunsCrossPlanesAndLines) {
    // 2 bytes per plane line, 2 lines: one run of 9 fills plane 0..3 of line 0 and one byte
    // of line 1's plane 0; then 7 literals.
    std::vector<uint8_t> data = {0xC9, 0xAB, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
    FILE* f = open_bytes(data);
    memory16write(f, 16, 2, 4, 2, imgbuf);
    fclose(f);
    for (int k = 0; k < 4; k++) EXPECT_EQ(imgbuf[k][0], 0xAB) << k;
    EXPECT_EQ(imgbuf[0][2], 0xAB);
    EXPECT_EQ(imgbuf[0][3], 0x01);
    EXPECT_EQ(imgbuf[1][2], 0x02);
    EXPECT_EQ(imgbuf[3][3], 0x07);
}

TEST_F(Pcx, OnePlaneRunPastTheLineEndSpillsUncounted) {
    // 3 bytes a line (odd). Line 0: a literal and a run of 4: two bytes spill over line 1's
    // start; line 1 then starts counting at 0 and overwrites them.
    std::vector<uint8_t> data = {0x11, 0xC4, 0x22, 0x33, 0x44, 0x55};
    memset(imgbuf[0], 0, 16);
    FILE* f = open_bytes(data);
    memory2write(f, 24, 2, 1, 3, 0, imgbuf);
    fclose(f);
    const uint8_t want[] = {0x11, 0x22, 0x22, 0x33, 0x44, 0x55};
    EXPECT_EQ(0, memcmp(imgbuf[0], want, 6));
}

TEST_F(Pcx, PackedPictureRowsAndColourMap) {
    // Row 0: 0x80 repeats 0x12 129 times, then a literal run up to 256 bytes; rows 1 to 341
    // are one repeated byte each.
    std::vector<uint8_t> file = header_bytes(0x00, 0, 0, 0, 0, 4, 0, 0);
    std::vector<std::vector<uint8_t>> rows;
    std::vector<uint8_t> r0 = {0x80, 0x12};
    r0.push_back(126);   // 127 literals
    for (int i = 0; i < 127; i++) r0.push_back(0xF0);
    rows.push_back(r0);
    for (int y = 1; y < kCardHeight; y++) rows.push_back({0x81, 0x00, 0x81, 0xFF});
    uint8_t cnt[2];
    put_be16(cnt, uint16_t(rows[0].size()));
    file.insert(file.end(), cnt, cnt + 2);
    for (size_t i = 0; i < rows.size(); i++) {
        file.insert(file.end(), rows[i].begin(), rows[i].end());
        put_be16(cnt, uint16_t(i + 1 < rows.size() ? rows[i + 1].size() : 0));
        file.insert(file.end(), cnt, cnt + 2);
    }
    FILE* f = open_bytes(file);
    pcxtodisplay_at(f, 0, imgbuf);
    fclose(f);
    EXPECT_EQ(pict_flag, 1);
    EXPECT_EQ(locx, 0);
    EXPECT_EQ(locy, 0);
    // The 4-bit value v lands with bit 3 in plane 0 ... bit 0 in plane 3.
    auto packed_pixel = [](int x, int y) {
        int v = 0;
        for (int k = 0; k < 4; k++)
            if (imgbuf[k][y * kPlaneRowBytes + x / 8] & (0x80 >> (x % 8))) v |= 8 >> k;
        return v;
    };
    EXPECT_EQ(packed_pixel(0, 0), kPackedMap[1]);
    EXPECT_EQ(packed_pixel(1, 0), kPackedMap[2]);
    EXPECT_EQ(packed_pixel(257, 0), kPackedMap[2]);    // still inside the 129 repeats
    EXPECT_EQ(packed_pixel(258, 0), kPackedMap[15]);   // the literals begin at byte 129
    EXPECT_EQ(packed_pixel(259, 0), kPackedMap[0]);
    EXPECT_EQ(packed_pixel(0, 1), kPackedMap[0]);
    EXPECT_EQ(packed_pixel(300, 341), kPackedMap[15]);
    EXPECT_EQ(paletmap[0x1F], kPackedMap[1] * 16 + kPackedMap[15]);
}

TEST_F(Pcx, PackedRoundTripThroughTheEncoder) {
    const picture::Image im = make_image(512, 342, [](int x, int y) {
        static const int ok[] = {0, 2, 6, 7, 8, 9, 10, 11, 12, 14, 15};
        return ok[(x / 5 + y / 3) % 11];
    });
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(picture::encode_packed(im, false, bytes, error)) << error;
    FILE* f = open_bytes(bytes);
    pcxtodisplay_at(f, 0, imgbuf);
    fclose(f);
    int bad = 0;
    for (int y = 0; y < 342; y++)
        for (int x = 0; x < 512; x++)
            bad += plane_pixel(imgbuf, 4, 64, x, y) != im.pixels[size_t(y) * 512 + x];
    EXPECT_EQ(bad, 0);
}

TEST_F(Pcx, CardPictureThroughTheStackTables) {
    objinit();
    ASSERT_TRUE(objectalloc());
    std::vector<uint8_t> file(50, 0);   // some bytes before the picture
    const std::vector<uint8_t> pic =
        pcx_bytes(make_image(40, 10, [](int x, int) { return x % 16; }), 4, 8, 16);
    file.insert(file.end(), pic.begin(), pic.end());
    graphfile = open_bytes(file);
    Ncard = 2;
    cardobjtab[0].id = 77;
    cardobjtab[1].id = 78;
    cardloc[0] = -99;
    cardloc[1] = 50;
    pcxtodisplay(0, 77, imgbuf);
    EXPECT_EQ(graph_find, 0);
    pcxtodisplay(0, 78, imgbuf);
    EXPECT_EQ(graph_find, 1);
    EXPECT_EQ(pic4, 1);
    EXPECT_EQ(imgwidth, 40);
    EXPECT_EQ(imgheight, 10);
    EXPECT_EQ(locx, 8);
    EXPECT_EQ(locy, 16);
    EXPECT_EQ(plane_pixel(imgbuf, 4, 6, 13, 4), 13);
    pcxtodisplay(0, 99, imgbuf);   // not in the table
    EXPECT_EQ(graph_find, 0);
    fclose(graphfile);
    graphfile = nullptr;
}

// A picture decoded again from a data file opened by the host is copied from what its first
// decoding wrote and set; the same bytes from a new opening of the file (here a changed file)
// are decoded anew.
TEST_F(Pcx, PicturesKeptForTheirOpenFileMatchTheirDecoding) {
    std::vector<uint8_t> packed_a, packed_b;
    std::string error;
    ASSERT_TRUE(picture::encode_packed(make_image(512, 342, [](int x, int) { return x % 2 ? 15 : 0; }), false,
                                       packed_a, error));
    ASSERT_TRUE(picture::encode_packed(make_image(512, 342, [](int x, int) { return x % 2 ? 14 : 2; }), false,
                                       packed_b, error));
    struct Case {
        const char* what;
        std::vector<uint8_t> a, b;   // two pictures of one kind
    } cases[] = {
        {"four planes", pcx_bytes(make_image(40, 10, [](int x, int) { return x % 16; }), 4, 8, 16),
         pcx_bytes(make_image(40, 10, [](int x, int) { return 15 - x % 16; }), 4, 8, 16)},
        {"one plane", pcx_bytes(make_image(100, 40, [](int x, int) { return x % 2 ? 15 : 0; }), 1, 30),
         pcx_bytes(make_image(100, 40, [](int x, int) { return x % 2 ? 0 : 15; }), 1, 30)},
        {"packed", packed_a, packed_b},
    };
    struct Seen {
        std::vector<uint8_t> planes;
        std::vector<int> globals;
        bool operator==(const Seen&) const = default;
    };
    const auto decode = [](FILE* f) {
        for (uint8_t* p : imgbuf) memset(p, 0x3C, kPlaneAlloc);
        imgwidth = imgheight = nplane = locx = locy = transparent = realSize = -7;
        memset(header, 0x77, sizeof header);
        pcxtodisplay_at(f, 50, imgbuf);
        Seen s;
        for (uint8_t* p : imgbuf) s.planes.insert(s.planes.end(), p, p + kPlaneAlloc);
        s.planes.insert(s.planes.end(), header, header + sizeof header);
        s.globals = {imgwidth, imgheight, nplane, locx, locy, transparent, realSize,
                     graph_find, pict_flag, pic4};
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seen want[2];
        for (int i = 0; i < 2; i++) {
            std::vector<uint8_t> file(50, 0);
            file.insert(file.end(), (i ? c.b : c.a).begin(), (i ? c.b : c.a).end());
            FILE* f = open_bytes(file);   // not the host's: never kept
            want[i] = decode(f);
            fclose(f);
            put("pictures.grp", file);
            f = host_fopen("pictures.grp", "rb");
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(decode(f) == want[i]);
            EXPECT_TRUE(decode(f) == want[i]);   // kept
            fclose(f);
        }
        EXPECT_FALSE(want[0] == want[1]);
    }
}

// Kept pictures replayed into the picture planes are copied in only when the planes are used,
// and drawn from where they are kept meanwhile: one over a larger one, a placement reaching
// past the smaller one's bytes, and the larger one's entry given to other pictures while it
// waits, leave the card and the planes as decoding each picture in turn leaves them.
TEST_F(Pcx, KeptPicturesWaitingInThePicturePlanesDrawAndReadAsDecoded) {
    const auto big = pcx_bytes(make_image(512, 342, [](int x, int y) { return (x / 3 + y) % 16; }), 4);
    const auto small = pcx_bytes(make_image(160, 60, [](int x, int y) { return (x ^ y) % 16; }), 4, 88, 76);
    std::vector<uint8_t> file(50, 0);
    std::vector<long> at;
    const auto add = [&](const std::vector<uint8_t>& b) {
        at.push_back(long(file.size()));
        file.insert(file.end(), b.begin(), b.end());
    };
    add(big);
    add(small);
    for (int i = 0; i < 6; i++) add(small);   // six more places to keep, for the eviction
    const auto card = [] {
        std::vector<uint8_t> all;
        for (uint8_t* p : dspbuf) all.insert(all.end(), p, p + kPlaneBytes);
        return all;
    };
    const auto pictures = [] {
        std::vector<uint8_t> all;
        for (uint8_t* p : imgbuf) all.insert(all.end(), p, p + kPlaneAlloc);
        return all;
    };
    const auto run = [&](FILE* f) {
        std::vector<std::vector<uint8_t>> seen;
        for (uint8_t* p : imgbuf) memset(p, 0x3C, kPlaneAlloc);
        for (uint8_t* p : dspbuf) memset(p, 0xA5, kPlaneAlloc);
        pcxtodisplay_at(f, at[0], imgbuf);
        putpicture(locx, locy, imgbuf, realSize, true);
        pcxtodisplay_at(f, at[1], imgbuf);
        putpicture(locx, locy, imgbuf, realSize, false);
        putmaskxor(locx + 3, locy, imgbuf);
        seen.push_back(card());
        putimagecpy(0, 0, kCardWidth, kCardHeight, imgbuf);   // past the small one's bytes
        seen.push_back(card());
        seen.push_back(pictures());
        return seen;
    };
    const auto evict = [&](FILE* f) {
        pcxtodisplay_at(f, at[0], imgbuf);
        for (size_t i = 2; i < at.size(); i++) pcxtodisplay_at(f, at[i], dspbuf);
        return pictures();
    };
    FILE* f = open_bytes(file);   // not the host's: never kept
    const auto want = run(f);
    const auto want_evicted = evict(f);
    fclose(f);
    put("pictures.grp", file);
    f = host_fopen("pictures.grp", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(run(f) == want);
    EXPECT_TRUE(run(f) == want);   // both pictures kept
    EXPECT_TRUE(evict(f) == want_evicted);
    fclose(f);
}

// ---- game pictures and the colour-icon cache --------------------------------------------

struct IconCache : DisplayTest {
    std::vector<uint8_t> file;
    void add(int32_t id, const std::vector<uint8_t>& pic) {
        cicnidx[Ncicn++] = s1{id, int32_t(file.size())};
        file.insert(file.end(), pic.begin(), pic.end());
    }
    void open() { cicnf = open_bytes(file); }
    void TearDown() override {
        if (cicnf) fclose(cicnf);
        cicnf = nullptr;
        DisplayTest::TearDown();
    }
    static std::vector<uint8_t> icon(int colour, int w = 32, int h = 32) {
        return pcx_bytes(make_image(w, h, [=](int x, int y) { return (x + y) % 2 ? colour : 15; }),
                         4);
    }
};

TEST_F(IconCache, TenCachedTheEleventhReplacesTheOldest) {
    Ncicn = 0;
    for (int i = 0; i < 11; i++) add(100 + i, icon(i));
    open();
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(pcxtodisplay3(100 + i, icnimgbuf), 0);
        host_delay_ms(200);   // four ticks apart
    }
    EXPECT_EQ(iconsCached, 10);
    EXPECT_EQ(pcxtodisplay3(100, icnimgbuf), 0);   // refreshes icon 100: 101 is now the oldest
    host_delay_ms(200);
    EXPECT_EQ(pcxtodisplay3(110, icnimgbuf), 0);
    EXPECT_EQ(iconsCached, 10);
    std::vector<int32_t> ids;
    for (int i = 0; i < 10; i++) ids.push_back(cacheList[i].id);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 100), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 101), ids.end());
    EXPECT_EQ(cacheList[1].id, 110);   // took 101's slot
    EXPECT_EQ(plane_pixel(icnimgbuf, 4, 4, 1, 0), 10);
}

TEST_F(IconCache, AHitReadsNoFile) {
    Ncicn = 0;
    add(5, icon(4));
    open();
    ASSERT_EQ(pcxtodisplay3(5, icnimgbuf), 0);
    memset(icnimgbuf[0], 0x55, 128);
    const long pos = ftell(cicnf);
    fclose(cicnf);
    cicnf = nullptr;   // any file access would now find nothing
    EXPECT_EQ(icon_cached(5, icnimgbuf), 1);
    EXPECT_EQ(plane_pixel(icnimgbuf, 4, 4, 1, 0), 4);
    EXPECT_EQ(nplane, 4);
    EXPECT_EQ(restore_imgbuf, 1);
    EXPECT_GT(pos, 0);
}

TEST_F(IconCache, IconsNotThirtyTwoSquareAreDecodedEveryTime) {
    Ncicn = 0;
    add(7, icon(2, 32, 16));
    open();
    EXPECT_EQ(pcxtodisplay3(7, icnimgbuf), 0);
    EXPECT_EQ(iconsCached, 0);
    EXPECT_EQ(imgheight, 16);
    EXPECT_EQ(plane_pixel(icnimgbuf, 4, 4, 1, 0), 2);
    EXPECT_EQ(pcxtodisplay3(8, icnimgbuf), -99);
}

TEST_F(Pcx, GamePictures) {
    std::vector<uint8_t> file = pcx_bytes(make_image(20, 6, [](int x, int) { return x % 16; }), 4);
    const std::vector<uint8_t> packed = header_bytes(0x00, 0, 0, 0, 0, 4, 0, 0);
    const long second = long(file.size());
    file.insert(file.end(), packed.begin(), packed.end());
    Nbmp = 2;
    bmpidx[0] = s1{3001, 0};
    bmpidx[1] = s1{3002, int32_t(second)};
    sbmpf = open_bytes(file);
    restore_imgbuf = 0;
    EXPECT_EQ(pcxtodisplay2(3001, imgbuf), 0);
    EXPECT_EQ(restore_imgbuf, 1);
    EXPECT_EQ(imgwidth, 20);
    EXPECT_EQ(plane_pixel(imgbuf, 4, 4, 9, 2), 9);
    imgwidth = 0;
    EXPECT_EQ(pcxtodisplay2(3002, imgbuf), 0);   // not PCX: nothing decoded
    EXPECT_EQ(imgwidth, 0);
    EXPECT_EQ(pcxtodisplay2(4000, imgbuf), -99);
    fclose(sbmpf);
    sbmpf = nullptr;
}

}   // namespace
