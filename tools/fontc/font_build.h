// font_build.h: rasterising TrueType fonts with FreeType, without smoothing, into 'FONT'
// resources indexed from character 0 in the system's 8-bit character set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FontRequest {
    int number = 0;   // the font number: the resource id is number * 128 + size
    int size = 12;    // point size (pixels at 72 dpi), below 64
    std::string ttf_path;
    int pixels = 0;   // rendered at this many pixels instead, when not 0 (the id keeps `size`)
};

struct BuiltFont {
    uint16_t id = 0;
    std::vector<uint8_t> resource;   // the 'FONT' resource's bytes
    int dropped = 0;                 // characters left out so that the strike fits its buffer
};

// Renders one font; false with `error` set when FreeType cannot.
bool build_font(const FontRequest& request, BuiltFont& out, std::string& error);

// Reads a fonts list: lines "NUMBER SIZE[,SIZE...] FILE"; '#' starts a comment. A size written
// SIZE@PIXELS keeps the id of SIZE and is rendered at PIXELS (a font the program names by size
// whose boxes are smaller than that size drawn from FILE would be). A FILE
// without a directory is looked up in `font_dir`. Errors are "file:line: message".
bool read_font_list(const std::string& path, const std::string& font_dir,
                    std::vector<FontRequest>& out, std::string& error);

// A readable listing of a font file: one line per font with its metrics.
bool list_font_file(const std::string& path, std::string& listing, std::string& error);
