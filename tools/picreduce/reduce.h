// reduce.h: turns a picture rendered at N times its size (an SVG drawing through rsvg-convert)
// into a 16-colour picture at 1x with flat areas: every pixel takes the colour that most of its
// N x N samples are nearest to, so anti-aliased edges never leave a fringe of odd colours.
#pragma once
#include <array>
#include <string>

#include "tools/atlas/palette.h"
#include "tools/atlas/pngio.h"

namespace picreduce {

// The colours a picture is matched against, by palette index.
using Palette = std::array<atlas::Rgb, 16>;

// The colours the game shows: the standard palette with the five registers the game sets at
// start (2, 10, 12, 13, 14) as they then look.
Palette game_palette();
const Palette& standard_palette();

// The nearest colour of `palette` (the same weighting as the atlas's, ties to the lower index).
int nearest(const Palette& palette, atlas::Rgb c);

struct Options {
    int scale = 4;            // samples per pixel along each side
    int background = 15;      // what a sample that is mostly see-through counts as
    Palette palette = game_palette();
};

// Fails (returns false with `error`) when the size is not a multiple of the scale.
bool reduce(const atlas::RgbaImage& in, const Options& options, atlas::IndexedImage& out,
            std::string& error);

}  // namespace picreduce
