// stack.cpp: fuzz target: one file of the home stack (chosen by the first byte) played as a
// whole: loaded, its cards painted and clicked, its handlers run.
#include <iterator>

#include "fuzz/fuzz_support.h"

namespace {
const char* const kFiles[] = {"ROAMWAYS.stk", "ROAMWAYS.bdx", "ROAMWAYS.cdx", "ROAMWAYS.bgx",
                              "ROAMWAYS.cgx", "ROAMWAYS.nme", "ROAMWAYS.fun", "ROAMWAYS.txt",
                              "ROAMWAYS.tdx", "ROAMWAYS.grp"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_play_with_file(kFiles, std::size(kFiles), data, size);
    return 0;
}
