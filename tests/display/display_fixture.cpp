// display_fixture.cpp: the display tests' common ground.
#include "tests/display/display_fixture.h"

#include <cstring>
#include <fstream>

#include "display/font.h"
#include "display/pcx.h"
#include "display/resfile.h"
#include "display/video.h"
#include "host/byteorder.h"

void DisplayTest::SetUp() {
    open_headless(dir);
    ASSERT_TRUE(GraphAlloc());
    ASSERT_TRUE(GbufAlloc());
    ASSERT_TRUE(bufcharimgalloc());
    ASSERT_TRUE(lpcxbufalloc());
    ASSERT_TRUE(fontalloc());
    set_video(kModeVGA);
    for (int k = 0; k < 4; k++) memset(dspbuf[k], 0xFF, kPlaneAlloc);
}

void DisplayTest::TearDown() {
    font_close();
    host_close();
}

int DisplayTest::card(int x, int y) {
    int v = 0;
    for (int k = 0; k < 4; k++)
        if (dspbuf[k][y * kPlaneRowBytes + x / 8] & (0x80 >> (x % 8))) v |= pcode[k];
    return v;
}

void DisplayTest::set_card(int x, int y, int colour) {
    for (int k = 0; k < 4; k++) {
        uint8_t& b = dspbuf[k][y * kPlaneRowBytes + x / 8];
        b = colour & pcode[k] ? uint8_t(b | 0x80 >> (x % 8)) : uint8_t(b & ~(0x80 >> (x % 8)));
    }
}

void DisplayTest::fill_card(int colour) {
    for (int k = 0; k < 4; k++) memset(dspbuf[k], colour & pcode[k] ? 0xFF : 0x00, kPlaneAlloc);
}

std::string DisplayTest::put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(dir.file(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return dir.file(name);
}

std::vector<uint8_t> pcx_bytes(const picture::Image& im, int planes, int x, int y,
                               bool transparent) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(picture::encode_pcx(im, picture::PcxOptions{planes, x, y, transparent}, out, error))
        << error;
    return out;
}

std::vector<uint8_t> box_font(int height, int box, int advance) {
    constexpr int chars = 256, entries = chars + 2;
    std::vector<int> width(chars, 0);
    for (int c = 33; c < chars; c++)
        if (c != 127) width[c] = box;
    int total = 0;
    for (int w : width) total += w;
    const int rowwords = (total + 15) / 16;
    std::vector<uint8_t> r(kFontHeaderBytes, 0);
    const int fields[13] = {0x9000, 0, chars - 1,  advance, 0, -2,      box,
                            height, 0, height - 2, 2,       0, rowwords};
    for (int i = 0; i < 13; i++) put_be16(&r[2 * i], uint16_t(fields[i]));
    std::vector<uint8_t> strike(size_t(rowwords) * 2 * height, 0);
    std::vector<int> loc(entries, 0);
    int x = 0;
    for (int c = 0; c < chars; c++) {
        loc[c] = x;
        for (int i = 0; i < width[c]; i++, x++)
            for (int row = 0; row < height; row++)
                strike[size_t(row) * rowwords * 2 + x / 8] |= uint8_t(0x80 >> (x % 8));
    }
    loc[chars] = loc[chars + 1] = x;
    r.insert(r.end(), strike.begin(), strike.end());
    uint8_t b[2];
    for (int v : loc) put_be16(b, uint16_t(v)), r.insert(r.end(), b, b + 2);
    for (int c = 0; c < entries; c++) {
        const int adv = c < chars && (width[c] || c == 32) ? advance : 0;
        put_be16(b, uint16_t(adv)), r.insert(r.end(), b, b + 2);
    }
    return r;
}

std::vector<uint8_t> font_file(const std::vector<std::pair<int, std::vector<uint8_t>>>& fonts) {
    std::vector<ResData> res;
    for (const auto& [id, bytes] : fonts) res.push_back(ResData{uint16_t(id), bytes});
    return res_write_file("FONT", res);
}
