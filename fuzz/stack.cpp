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
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_put(kFiles[c.index], c.data, c.size);
    fuzz_run_world(fuzz_clicks());
    fuzz_restore(kFiles[c.index]);
    return 0;
}
