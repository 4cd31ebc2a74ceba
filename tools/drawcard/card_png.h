// card_png.h: the 512 x 342 card planes as pictures: colour indexes, written as PNG through the
// standard palette and read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The standard palette's 16 colours, 0xRRGGBB.
extern const uint32_t kStandardColours[16];

// The colour index of pixel (x, y) of planes with row stride `stride`.
int plane_pixel(uint8_t* const* planes, int nplanes, int stride, int x, int y);

// The card's colour indexes, row by row.
std::vector<uint8_t> card_indexes(uint8_t* const* planes);

bool write_index_png(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& indexes);
bool write_card_png(const std::string& path, uint8_t* const* planes);
// Reads a PNG as 0xRRGGBB pixels; false with `error` set when it cannot.
bool read_png_rgb(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels,
                  std::string& error);

