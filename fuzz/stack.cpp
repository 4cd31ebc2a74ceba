// stack.cpp: fuzz target: one file of the home stack (chosen by the first byte) played as a
// whole: loaded, its cards painted and clicked, its handlers run. The home stack is the showcase
// world's: every kind of part in a few cards, so that a whole run is short.
#include <iterator>

#include "fuzz/fuzz_support.h"

namespace {
const char* const kFiles[] = {"ROAMWAYS.stk", "ROAMWAYS.bdx", "ROAMWAYS.cdx", "ROAMWAYS.bgx",
                              "ROAMWAYS.cgx", "ROAMWAYS.nme", "ROAMWAYS.fun", "ROAMWAYS.txt",
                              "ROAMWAYS.tdx", "ROAMWAYS.grp"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_showcase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_play_with_file(kFiles, std::size(kFiles), data, size);
    return 0;
}
