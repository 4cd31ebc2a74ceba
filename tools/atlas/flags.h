// Flag icons: a flag picture reduced to a 32 x 32 icon in the 16 standard colours.
#pragma once
#include <string>

#include "tools/atlas/palette.h"
#include "tools/atlas/pngio.h"

namespace atlas {

inline constexpr int icon_size = 32;
// The flag's place inside the icon: a black frame around a 30 x 22 flag, on white.
inline constexpr int flag_left = 1, flag_top = 5, flag_width = 30, flag_height = 22;

// The palette colour a flag's ink becomes: the nearest colour, except that a clearly coloured
// ink (a dark navy, a forest green) keeps its hue instead of turning grey or black.
int flag_colour(Rgb ink);

// Scales an RGBA picture down to width x height: each pixel takes the flag colour that most
// source pixels of its box take (no dithering, no mixed colours; ties go to the lower
// index). Transparent source pixels count as white.
IndexedImage reduce_to_palette(const RgbaImage& src, int width, int height);

// The 32 x 32 icon of a flag picture.
IndexedImage flag_icon(const RgbaImage& flag);

// A flag as a game picture: the flag in a black frame, 85 x 64 in all. The flag keeps the 4:3 of
// the flag pictures it is drawn from: in a wider frame librsvg centres the flag and leaves white
// bands at both sides, which read as part of the flag (Austria red-white-red-white).
inline constexpr int large_flag_width = 83, large_flag_height = 62;
IndexedImage large_flag(const RgbaImage& flag);

// Draws an SVG flag picture, smoothed, at width x height as RGBA (the reduction then picks
// whole palette colours). Throws std::runtime_error on a file librsvg cannot read.
RgbaImage render_svg(const std::string& path, int width, int height);

}  // namespace atlas
