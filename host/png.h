// png.h: the PNG files of the program and its tools, written and read through libpng: one
// writer for screenshots, card pictures, the atlas's maps and the stack dumper's pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class PngColour { rgb, palette, grey };

// How a picture is written. The pixels given to the writer are one byte a sample, rows top to
// bottom: red, green and blue for rgb; the colour index or the grey level otherwise.
struct PngLayout {
    PngColour colour = PngColour::rgb;
    int width = 0, height = 0;
    int bit_depth = 8;                       // palette: 4 packs two pixels into a byte
    const uint8_t (*palette)[3] = nullptr;   // palette: the colours, red, green, blue
    int colours = 0;
    int compression = -1;                    // the zlib level; -1 is libpng's own choice
    bool srgb = false;                       // an sRGB chunk (perceptual intent)
    int origin_x = -1, origin_y = -1;        // an oFFs chunk in pixels when neither is negative
};

// False with `error` set ("cannot open", "write failed", ...) when the file is not written.
bool write_png_file(const std::string& path, const PngLayout& layout, const uint8_t* pixels,
                    std::string& error);

// What a picture is read as: 3, 4 or 1 bytes a pixel.
enum class PngRead { rgb, rgba, grey };

// The largest width or height read; larger pictures are refused before anything is allocated.
constexpr int kPngMaxSide = 16384;

// Reads any PNG file converted to `as`. False with `error` set to the reason when the file is
// missing, not a PNG, damaged or larger than kPngMaxSide either way.
bool read_png_file(const std::string& path, PngRead as, int& width, int& height,
                   std::vector<uint8_t>& pixels, std::string& error);
