// picture_encode.cpp: PNG in and out, PCX run-length and packed encoders and
// decoders for card, background and program-wide pictures.
#include "tools/lib/picture_encode.h"

#include <algorithm>
#include <cstring>

#include "host/byteorder.h"
#include "host/png.h"

namespace picture {

const uint8_t kStandardPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

namespace {

constexpr int kCardW = 512, kCardH = 342;
constexpr int kHeader = 128;
constexpr uint8_t kPcxTag = 0x0A;
constexpr int kPackedRows = 342;
constexpr int kPackedRowBytes = 256;

// The packed form's stored nibble n shows as colour index bitrev4(map[n]): the map turns it
// into plane bits with plane 0 taking the value's bit 3.
constexpr uint8_t kPackedMap[16] = {15, 14, 1, 1, 4, 3, 3, 14, 9, 7, 13, 5, 5, 4, 6, 0};

uint8_t bitrev4(uint8_t v) {
    return uint8_t((v & 1) << 3 | (v & 2) << 1 | (v & 4) >> 1 | (v & 8) >> 3);
}

// The colour index each stored nibble shows, and the nibble of each colour index (-1: none).
struct PackedTables {
    uint8_t colour[16];
    int8_t code[256];
    PackedTables() {
        std::memset(code, -1, sizeof code);
        for (int n = 15; n >= 0; --n) {   // the lowest nibble of a colour wins
            colour[n] = bitrev4(kPackedMap[n]);
            code[colour[n]] = int8_t(n);
        }
    }
};
const PackedTables kPacked;

int packed_code(uint8_t colour) { return kPacked.code[colour]; }

// The 8 pixels of one plane byte (the high bit the leftmost pixel), each 1 or 0, as the bytes
// of a word in memory order.
struct PlaneSpread {
    uint64_t of[256];
    PlaneSpread() {
        for (int b = 0; b < 256; ++b) {
            uint8_t px[8];
            for (int k = 0; k < 8; ++k) px[k] = uint8_t(b >> (7 - k) & 1);
            std::memcpy(&of[b], px, 8);
        }
    }
};
const PlaneSpread kSpread;

int clip(int v, int limit) { return v > limit ? limit : v; }

void rle_line(const uint8_t* line, int n, std::vector<uint8_t>& out) {
    for (int i = 0; i < n;) {
        int run = 1;
        while (i + run < n && run < 63 && line[i + run] == line[i]) ++run;
        if (run > 1 || line[i] >= 0xC0) out.push_back(uint8_t(0xC0 | run));
        out.push_back(line[i]);
        i += run;
    }
}

void packbits(const uint8_t* row, int n, std::vector<uint8_t>& out) {
    for (int i = 0; i < n;) {
        int run = 1;
        while (i + run < n && run < 128 && row[i + run] == row[i]) ++run;
        if (run >= 2) {
            out.push_back(uint8_t(257 - run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        int lit = 1;
        while (i + lit < n && lit < 128 && !(i + lit + 1 < n && row[i + lit] == row[i + lit + 1]))
            ++lit;
        out.push_back(uint8_t(lit - 1));
        out.insert(out.end(), row + i, row + i + lit);
        i += lit;
    }
}

bool check_size(const Image& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height)) {
        error = "empty or malformed picture";
        return false;
    }
    return true;
}

bool decode_pcx(const uint8_t* d, size_t size, Decoded& out, std::string& error) {
    int planes = d[65];
    int nbyte = le16(d + 66);
    int xmin = le16(d + 4), ymin = le16(d + 6);
    int xmax = clip(int16_t(le16(d + 8)), kCardW), ymax = clip(int16_t(le16(d + 10)), kCardH);
    int w = planes == 1 ? xmax : xmax - xmin + 1;
    int h = planes == 1 ? ymax : ymax - ymin + 1;
    if ((planes != 1 && planes != 4) || w <= 0 || h <= 0 || nbyte * 8 < w) {
        error = "unsupported PCX header";
        return false;
    }
    out.packed = false;
    out.options = PcxOptions{planes, xmin, ymin, d[12] != 0};
    out.image = Image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h), 0)};
    std::vector<uint8_t> line(size_t(nbyte) * size_t(planes));
    size_t at = kHeader;
    for (int y = 0; y < h; ++y) {
        for (size_t k = 0; k < line.size();) {
            if (at >= size) { error = "PCX data cut short"; return false; }
            uint8_t b = d[at++];
            int run = 1;
            if (b >= 0xC0) {
                run = b & 0x3F;
                if (at >= size) { error = "PCX data cut short"; return false; }
                b = d[at++];
            }
            for (int r = 0; r < run && k < line.size(); ++r) line[k++] = b;
        }
        // Eight pixels at a time: plane p's byte gives bit p of each.
        uint8_t* row = &out.image.pixels[size_t(y) * size_t(w)];
        for (int xb = 0; xb * 8 < w; ++xb) {
            uint64_t eight = 0;
            for (int p = 0; p < planes; ++p) eight |= kSpread.of[line[size_t(p * nbyte + xb)]] << p;
            if (planes == 1) eight *= 15;
            std::memcpy(row + 8 * xb, &eight, size_t(std::min(8, w - 8 * xb)));
        }
    }
    out.consumed = at;
    return true;
}

bool decode_packed(const uint8_t* d, size_t size, Decoded& out, std::string& error) {
    out.packed = true;
    out.options = PcxOptions{4, 0, 0, d[12] != 0};
    out.image = Image{kCardW, kCardH, std::vector<uint8_t>(size_t(kCardW) * kCardH, 0)};
    size_t at = kHeader;
    if (at + 2 > size) { error = "packed picture cut short"; return false; }
    size_t count = be16(d + at);
    at += 2;
    for (int y = 0; y < kPackedRows; ++y) {
        if (at + count + 2 > size) { error = "packed picture cut short"; return false; }
        uint8_t row[kPackedRowBytes] = {};
        size_t k = 0, end = at + count;
        while (at < end) {
            uint8_t b = d[at++];
            if (b < 0x80) {
                for (int i = 0; i <= b && at < end; ++i, ++at)
                    if (k < kPackedRowBytes) row[k++] = d[at];
            } else if (at < end) {
                for (int i = 0; i < 257 - b; ++i)
                    if (k < kPackedRowBytes) row[k++] = d[at];
                ++at;
            }
        }
        uint8_t* px = &out.image.pixels[size_t(y) * kCardW];
        for (int i = 0; i < kPackedRowBytes; ++i) {
            px[2 * i] = kPacked.colour[row[i] >> 4];
            px[2 * i + 1] = kPacked.colour[row[i] & 15];
        }
        count = be16(d + at);
        at += 2;
    }
    out.consumed = at;
    return true;
}

}  // namespace

bool read_png(const std::string& path, Image& out, std::string& error) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!read_png_file(path, PngRead::rgba, width, height, rgba, error)) {
        error = "cannot read PNG: " + error;
        return false;
    }
    out = Image{width, height, {}};
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        int found = -1;
        for (int c = 0; c < 16 && found < 0; ++c)
            if (p[0] == kStandardPalette[c][0] && p[1] == kStandardPalette[c][1] &&
                p[2] == kStandardPalette[c][2])
                found = c;
        if (found < 0 || p[3] != 255) {
            char where[128];
            std::snprintf(where, sizeof where,
                          "pixel (%zu, %zu) is #%02X%02X%02X%s, not a colour of the standard "
                          "palette",
                          i % size_t(out.width), i / size_t(out.width), p[0], p[1], p[2],
                          p[3] != 255 ? " and not opaque" : "");
            error = where;
            return false;
        }
        out.pixels[i] = uint8_t(found);
    }
    return true;
}

bool write_png(const std::string& path, const Image& image, std::string& error) {
    if (!check_size(image, error)) return false;
    PngLayout layout{PngColour::palette, image.width, image.height, 4, kStandardPalette, 16};
    layout.srgb = true;
    if (!write_png_file(path, layout, image.pixels.data(), error)) {
        error = "cannot write PNG: " + error;
        return false;
    }
    return true;
}

bool encode_pcx(const Image& image, const PcxOptions& o, std::vector<uint8_t>& out,
                std::string& error) {
    if (!check_size(image, error)) return false;
    if (o.planes != 1 && o.planes != 4) {
        error = "a PCX picture has 1 or 4 planes";
        return false;
    }
    if (o.x < 0 || o.y < 0 || o.x + image.width > kCardW || o.y + image.height > kCardH) {
        error = "the picture does not lie on the 512 x 342 card";
        return false;
    }
    if (o.planes == 1)
        for (uint8_t c : image.pixels)
            if (c != 0 && c != 15) {
                error = "a one-plane picture is black and white only";
                return false;
            }
    int nbyte = (image.width + 15) / 16 * 2;
    std::vector<uint8_t> h(kHeader, 0);
    h[0] = kPcxTag;
    h[1] = 5;   // version
    h[2] = 1;   // run-length
    h[3] = 1;   // bits per pixel and plane
    put_le16(&h[4], uint16_t(o.x));
    put_le16(&h[6], uint16_t(o.y));
    put_le16(&h[8], uint16_t(o.planes == 1 ? image.width : o.x + image.width - 1));
    put_le16(&h[10], uint16_t(o.planes == 1 ? image.height : o.y + image.height - 1));
    h[12] = o.transparent ? 1 : 0;
    for (int c = 0; c < 16; ++c) std::memcpy(&h[size_t(16 + 3 * c)], kStandardPalette[c], 3);
    h[65] = uint8_t(o.planes);
    put_le16(&h[66], uint16_t(nbyte));
    h[68] = 1;
    out = h;
    // Every plane of a row at once: pixel x gives bit p of its colour to plane p's byte x / 8
    // (a one-plane picture's white, 15, gives bit 0).
    std::vector<uint8_t> planes(size_t(nbyte) * 4);
    for (int y = 0; y < image.height; ++y) {
        std::fill(planes.begin(), planes.end(), 0);
        const uint8_t* row = &image.pixels[size_t(y) * size_t(image.width)];
        int x = 0;
        // Eight pixels at a time: bit p of each of eight colour bytes gathered into one byte,
        // the first pixel in the high bit.
        for (; x + 8 <= image.width; x += 8) {
            const uint64_t eight = uint64_t(le32(row + x)) | uint64_t(le32(row + x + 4)) << 32;
            for (int p = 0; p < 4; ++p)
                planes[size_t(p) * size_t(nbyte) + size_t(x / 8)] =
                    uint8_t((eight >> p & 0x0101010101010101u) * 0x8040201008040201u >> 56);
        }
        for (; x < image.width; ++x) {
            const uint8_t c = row[x], bit = uint8_t(0x80 >> (x % 8));
            const size_t at = size_t(x / 8);
            if (c & 1) planes[at] |= bit;
            if (c & 2) planes[size_t(nbyte) + at] |= bit;
            if (c & 4) planes[2 * size_t(nbyte) + at] |= bit;
            if (c & 8) planes[3 * size_t(nbyte) + at] |= bit;
        }
        for (int p = 0; p < o.planes; ++p) rle_line(&planes[size_t(p) * size_t(nbyte)], nbyte, out);
    }
    return true;
}

bool encode_packed(const Image& image, bool transparent, std::vector<uint8_t>& out,
                   std::string& error) {
    if (!check_size(image, error)) return false;
    if (image.width != kCardW || image.height != kCardH) {
        error = "a packed picture is a whole card of 512 x 342 pixels";
        return false;
    }
    out.assign(kHeader, 0);
    out[12] = transparent ? 1 : 0;
    out[65] = 4;
    for (int y = 0; y < kPackedRows; ++y) {
        uint8_t row[kPackedRowBytes];
        for (int x = 0; x < kCardW; x += 2) {
            const uint8_t* p = &image.pixels[size_t(y) * kCardW + size_t(x)];
            int a = packed_code(p[0]), b = packed_code(p[1]);
            if (a < 0 || b < 0) {
                error = "colour " + std::to_string(a < 0 ? p[0] : p[1]) + " at (" +
                        std::to_string(a < 0 ? x : x + 1) + ", " + std::to_string(y) +
                        ") has no code in the packed form";
                return false;
            }
            row[x / 2] = uint8_t(a << 4 | b);
        }
        std::vector<uint8_t> packed;
        packbits(row, kPackedRowBytes, packed);
        size_t at = out.size();
        out.resize(at + 2);
        put_be16(&out[at], uint16_t(packed.size()));
        out.insert(out.end(), packed.begin(), packed.end());
    }
    out.push_back(0);   // the count after the last row is read too
    out.push_back(0);
    return true;
}

bool decode_picture(const uint8_t* data, size_t size, Decoded& out, std::string& error) {
    if (size < size_t(kHeader)) {
        error = "picture header cut short";
        return false;
    }
    return data[0] == kPcxTag ? decode_pcx(data, size, out, error)
                              : decode_packed(data, size, out, error);
}

}  // namespace picture
