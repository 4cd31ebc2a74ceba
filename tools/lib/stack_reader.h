// stack_reader.h: reads a built stack's files back into a stack source, for the dumper, and
// lists every record with its file offset.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/lib/stack_source.h"

namespace stackread {

// A picture the source will name: PNG pixels, or bytes to keep as they are (.pcx).
struct PictureFile {
    bool png = true;
    std::vector<uint8_t> raw;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

struct Result {
    stacksrc::Stack stack;
    std::map<std::string, PictureFile> pictures;   // path as named in the source -> picture
    std::string listing;                           // every record with its offset
    std::vector<std::string> warnings;             // what was mended so that the source compiles
};

// Reads the stack with file name `fname` from `dir`. The stack's name and start card come from
// `stacktab` and `start` when they are there. Picture paths are `picture_dir`/<name>.
// What the stack compiler would refuse is refused here too, with the offset and the reason, or
// mended with a warning where the player reads the stack one way only (a second index entry of
// one id, a card's link to a missing background when there is one background, a stack name
// the player cuts, a first card's number out of range); the source written from the result
// parses.
bool read(const std::string& dir, const std::string& fname, const std::string& picture_dir,
          Result& out, std::string& error);

}  // namespace stackread
