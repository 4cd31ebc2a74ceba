// The 16 colours of the standard palette in index order, and the nearest of them to any colour.
#pragma once
#include <array>
#include <cstdint>

namespace atlas {

struct Rgb { uint8_t r, g, b; };

// Index = plane 0 x 1 + plane 1 x 2 + plane 2 x 4 + plane 3 x 8; the colours the adapter shows
// for each index before the game changes any register.
inline constexpr std::array<Rgb, 16> standard_palette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

enum PaletteIndex : uint8_t {
  black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6, light_grey = 7,
  dark_grey = 8, light_blue = 9, light_green = 10, light_cyan = 11, light_red = 12,
  light_magenta = 13, yellow = 14, white = 15,
};

// Nearest palette colour by a weighted distance that follows the eye better than plain RGB
// (the "redmean" approximation); ties go to the lower index so the result never varies.
int nearest_colour(Rgb c);

// The palette index of an exact palette colour, or -1.
int exact_colour(Rgb c);

}  // namespace atlas
