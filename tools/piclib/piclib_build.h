// piclib_build.h: picture libraries ("sbmp" with sbmp.idx, "clricons" with clricons.idx) and
// the icon library "iconlib.icn", built from lists of pictures with ids.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/lib/picture_encode.h"

struct LibEntry {
    int32_t id = 0;
    std::string path;   // .png, .pcx (taken as it is) or .txt (a picture drawn in characters)
    int planes = 4;
    int x = 0, y = 0;
    bool transparent = false;
    std::string list;   // the list and line that name the picture
    int line = 0;
};

// Reads a list: lines "ID FILE [at X,Y] [planes 1|4] [transparent]"; FILE relative to the
// list's folder. Errors are "file:line: message".
// A FILE not found there is looked for in the folders of `search` in turn (generated pictures).
bool read_lib_list(const std::string& path, std::vector<LibEntry>& out, std::string& error,
                   const std::vector<std::string>& search = {});

// A picture drawn in characters: one line per row, one character per pixel: a hexadecimal
// digit is a colour index; '#' is black and '.' white.
bool read_text_picture(const std::string& path, picture::Image& out, std::string& error);
bool read_any_picture(const std::string& path, picture::Image& out, std::string& error);

// The picture file and its index (a little-endian count, then id and offset per picture).
// More than `capacity` entries is an error.
bool build_picture_library(const std::vector<LibEntry>& entries, size_t capacity,
                           std::vector<uint8_t>& data, std::vector<uint8_t>& index,
                           std::string& error);

// The icon library: black-and-white 32 x 32 pictures as 'ICON' resources (1 = black).
bool build_icon_library(const std::vector<LibEntry>& entries, std::vector<uint8_t>& file,
                        std::string& error);

// Readable listings.
bool list_picture_library(const std::string& index_path, const std::string& data_path,
                          std::string& listing, std::string& error);
bool list_icon_library(const std::string& path, std::string& listing, std::string& error);

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
bool read_file(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
