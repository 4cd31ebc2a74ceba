// card_png.cpp: card planes to and from PNG files through libpng.
#include "tools/drawcard/card_png.h"

#include "display/video.h"
#include "host/png.h"

const uint32_t kStandardColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                       0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                       0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

int plane_pixel(uint8_t* const* planes, int nplanes, int stride, int x, int y) {
    int v = 0;
    for (int k = 0; k < nplanes; k++)
        if (planes[k][y * stride + x / 8] & (0x80 >> (x % 8))) v |= 1 << k;
    return nplanes == 1 ? (v ? 15 : 0) : v;
}

std::vector<uint8_t> card_indexes(uint8_t* const* planes) {
    std::vector<uint8_t> out(size_t(kCardWidth) * kCardHeight);
    for (int y = 0; y < kCardHeight; y++)
        for (int x = 0; x < kCardWidth; x++)
            out[size_t(y) * kCardWidth + x] = uint8_t(plane_pixel(planes, 4, kPlaneRowBytes, x, y));
    return out;
}

bool write_index_png(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& indexes) {
    uint8_t palette[16][3];
    for (int i = 0; i < 16; i++) {
        palette[i][0] = uint8_t(kStandardColours[i] >> 16);
        palette[i][1] = uint8_t(kStandardColours[i] >> 8);
        palette[i][2] = uint8_t(kStandardColours[i]);
    }
    PngLayout layout{PngColour::palette, width, height};
    layout.palette = palette;
    layout.colours = 16;
    std::string error;
    return indexes.size() >= size_t(width) * size_t(height) &&
           write_png_file(path, layout, indexes.data(), error);
}

bool write_card_png(const std::string& path, uint8_t* const* planes) {
    return write_index_png(path, kCardWidth, kCardHeight, card_indexes(planes));
}

bool read_png_rgb(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels,
                  std::string& error) {
    std::vector<uint8_t> buf;
    if (!read_png_file(path, PngRead::rgb, width, height, buf, error)) {
        error = path + ": " + error;
        return false;
    }
    pixels.resize(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = uint32_t(buf[i * 3]) << 16 | uint32_t(buf[i * 3 + 1]) << 8 | buf[i * 3 + 2];
    return true;
}
