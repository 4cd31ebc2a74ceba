// resfile.h: the resource file layout of the font and icon files: reading the directory of the
// first type, and writing a file of one type (for the content tools).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct ResEntry {
    uint16_t id;
    uint32_t loc;   // position of the resource's length word
};

// Reads the directory of the first type of the file: at most `capacity` entries are returned,
// `count` gets the number the file declares. False, with `error` set, when the directory does
// not lie inside the file.
bool res_read_directory(FILE* file, size_t capacity, std::vector<ResEntry>& entries, long& count,
                        std::string& error);

struct ResData {
    uint16_t id;
    std::vector<uint8_t> bytes;
};

// A whole resource file holding `resources` under the four-character type `type`.
std::vector<uint8_t> res_write_file(const char type[4], const std::vector<ResData>& resources);
