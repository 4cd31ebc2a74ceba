// stacktab.cpp: fuzz target: the stack table and the first card's number (chosen by the first
// byte) read as start-up reads them, and the home stack's files opened after them.
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "host/host.h"
#include "stack/stacktab.h"

namespace {
const char* const kFiles[] = {"stacktab", "start"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_put(kFiles[c.index], c.data, c.size);
    fuzz_open_host();
    stacktabin();
    for (int i = 0; i < nstack; ++i) get_stackidx(get_stack_name(i));
    setcurrentstack(0);
    stack_close_files();
    host_close();
    fuzz_restore(kFiles[c.index]);
    return 0;
}
