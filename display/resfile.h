// resfile.h: the resource file layout of the font and icon files: reading the directory of the
// first type, and writing a file of one type (for the content tools).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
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

enum class ResWalk { unopened, failed, done };

// Walks the directory of the resource file at `path` for a listing: `visit` is given the open
// file, each entry and its first `record_bytes` bytes (from the length word on), or null when
// they lie outside the file, and returns false to stop the walk. `error` is set unless done:
// unopened when the file does not open; failed when its directory is damaged (the entries read
// up to there are visited) or `visit` stopped.
ResWalk res_walk_file(const std::string& path, size_t capacity, size_t record_bytes, long& count,
                   const std::function<bool(FILE*, const ResEntry&, const uint8_t*)>& visit,
                   std::string& error);

struct ResData {
    uint16_t id;
    std::vector<uint8_t> bytes;
};

// A whole resource file holding `resources` under the four-character type `type`.
std::vector<uint8_t> res_write_file(const char type[4], const std::vector<ResData>& resources);
