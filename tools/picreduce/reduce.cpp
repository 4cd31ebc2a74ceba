// Reduction of a large rendering to a flat 16-colour picture by the majority of its samples.
#include "tools/picreduce/reduce.h"

namespace picreduce {

const Palette& standard_palette() { return atlas::standard_palette; }

Palette game_palette() {
    Palette p = atlas::standard_palette;
    p[2] = {0x00, 0xAA, 0x55};    // register 2 = 10
    p[10] = {0x00, 0xFF, 0x00};   // register 10 = 18
    p[12] = {0xFF, 0x00, 0x00};   // register 12 = 36
    p[13] = {0xFF, 0xAA, 0xFF};   // register 13 = 47
    p[14] = {0xFF, 0xFF, 0x00};   // register 14 = 54
    return p;
}

int nearest(const Palette& palette, atlas::Rgb c) {
    int best = 0;
    long best_d = -1;
    for (int i = 0; i < 16; ++i) {
        const atlas::Rgb& p = palette[i];
        const long rmean = (long(c.r) + p.r) / 2;
        const long dr = long(c.r) - p.r, dg = long(c.g) - p.g, db = long(c.b) - p.b;
        const long d = ((512 + rmean) * dr * dr >> 8) + 4 * dg * dg + ((767 - rmean) * db * db >> 8);
        if (best_d < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

namespace {

// A sample over the background colour by its alpha; a sample under half covered is background.
int sample_colour(const Options& o, const uint8_t* px) {
    if (px[3] < 128) return o.background;
    if (px[3] == 255) return nearest(o.palette, {px[0], px[1], px[2]});
    const atlas::Rgb& b = o.palette[o.background];
    auto over = [&](int c, int bg) { return uint8_t((c * px[3] + bg * (255 - px[3]) + 127) / 255); };
    return nearest(o.palette, {over(px[0], b.r), over(px[1], b.g), over(px[2], b.b)});
}

}  // namespace

bool reduce(const atlas::RgbaImage& in, const Options& o, atlas::IndexedImage& out,
            std::string& error) {
    if (o.scale < 1 || o.background < 0 || o.background > 15) {
        error = "the scale must be 1 or more and the background a colour 0 to 15";
        return false;
    }
    if (in.width % o.scale || in.height % o.scale || in.width == 0 || in.height == 0) {
        error = "the rendering is " + std::to_string(in.width) + " x " + std::to_string(in.height) +
                ", not a multiple of the scale " + std::to_string(o.scale);
        return false;
    }
    out.width = in.width / o.scale;
    out.height = in.height / o.scale;
    out.pixels.assign(size_t(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int votes[16] = {};
            for (int sy = 0; sy < o.scale; ++sy)
                for (int sx = 0; sx < o.scale; ++sx) {
                    const size_t i = (size_t(y * o.scale + sy) * in.width + x * o.scale + sx) * 4;
                    votes[sample_colour(o, &in.pixels[i])]++;
                }
            int best = 0;   // ties go to the lower index: black outlines keep their pixels
            for (int c = 1; c < 16; ++c)
                if (votes[c] > votes[best]) best = c;
            out.at(x, y) = uint8_t(best);
        }
    return true;
}

}  // namespace picreduce
