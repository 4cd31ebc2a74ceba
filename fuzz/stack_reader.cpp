// stack_reader.cpp: fuzz target: the stack dumper's reader over a home stack made like the
// showcase world's (fuzz/reader_stack.h), with one of its files (chosen by the first byte)
// replaced.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "fuzz/reader_stack.h"
#include "tools/lib/stack_reader.h"

namespace {
const char* const kFiles[] = {"ROAMWAYS.stk", "ROAMWAYS.bdx", "ROAMWAYS.cdx", "ROAMWAYS.bgx",
                              "ROAMWAYS.cgx", "ROAMWAYS.nme", "ROAMWAYS.fun", "ROAMWAYS.txt",
                              "ROAMWAYS.tdx", "ROAMWAYS.grp", "stacktab",     "start"};
stackwrite::Files home;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_showcase();
    std::string error;
    if (!reader_stack_files(ROAMWAYS_SOURCE, home, error)) {
        std::fprintf(stderr, "fuzz_stack_reader: %s\n", error.c_str());
        std::abort();
    }
    for (const auto& [name, bytes] : home) fuzz_put(name, bytes.data(), bytes.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_put(kFiles[c.index], c.data, c.size);
    stackread::Result r;
    std::string error;
    if (stackread::read(fuzz_world(), "ROAMWAYS", "pictures", r, error)) stacksrc::write(r.stack);
    if (auto it = home.find(kFiles[c.index]); it != home.end())
        fuzz_put(it->first, it->second.data(), it->second.size());
    else
        fuzz_restore(kFiles[c.index]);
    return 0;
}
