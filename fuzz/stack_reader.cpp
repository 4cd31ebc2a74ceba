// stack_reader.cpp: fuzz target: the stack dumper's reader over the showcase world's home stack
// with one of its files (chosen by the first byte) replaced.
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "tools/lib/stack_reader.h"

namespace {
const char* const kFiles[] = {"ROAMWAYS.stk", "ROAMWAYS.bdx", "ROAMWAYS.cdx", "ROAMWAYS.bgx",
                              "ROAMWAYS.cgx", "ROAMWAYS.nme", "ROAMWAYS.fun", "ROAMWAYS.txt",
                              "ROAMWAYS.tdx", "ROAMWAYS.grp", "stacktab",     "start"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_showcase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_put(kFiles[c.index], c.data, c.size);
    stackread::Result r;
    std::string error;
    if (stackread::read(fuzz_world(), "ROAMWAYS", "pictures", r, error)) stacksrc::write(r.stack);
    fuzz_restore(kFiles[c.index]);
    return 0;
}
