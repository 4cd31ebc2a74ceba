// stack_writer.h: compiles a stack source into the per-stack data files, and writes the
// world's stack table and start file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/lib/stack_source.h"

namespace stackwrite {

using Files = std::map<std::string, std::vector<uint8_t>>;   // file name -> bytes

// Builds F.stk, F.bdx, F.cdx, F.bgx, F.cgx, F.nme, F.fun, F.txt, F.tdx and F.grp. Pictures are
// read relative to base_dir, else from the first of picture_dirs that holds them (pictures that
// other tools make, such as the atlas's maps). Errors and warnings are "file:line: message".
bool build(const stacksrc::Stack& s, const std::string& base_dir, Files& out,
           std::vector<std::string>& warnings, std::string& error,
           const std::vector<std::string>& picture_dirs = {});

// `stacktab` for the stacks in order, and `start` with the first stack's start card.
void build_world(const std::vector<stacksrc::Stack>& stacks, Files& out);

// The handlers of a script as the player's scan finds them: name and 1-based start.
struct Handler {
    std::string name;
    int32_t start;
};
std::vector<Handler> scan_script(const std::string& script);

}  // namespace stackwrite
