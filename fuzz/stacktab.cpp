// stacktab.cpp: fuzz target: the stack table or the first card's number `start` (chosen by the
// first byte), read as start-up reads them. The table: every stack of it looked up by name.
// `start`: read, and the card of that number found in the home stack and read into wrkcard.
// The home stack is the showcase world's, loaded by the first input that needs it and kept.
#include <iterator>

#include "base/arena.h"
#include "fuzz/fuzz_support.h"
#include "host/host.h"
#include "stack/card.h"
#include "stack/field.h"
#include "stack/objects.h"
#include "stack/stacktab.h"
#include "stack/textrsc.h"

namespace {

const char* const kFiles[] = {"stacktab", "start"};

// The home stack loaded as start-up loads it (the tables it takes first, then the stack).
void load_home_stack() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    flddataalloc();
    objectalloc();
    texttaballoc();
    initmem();
    stacktabin();
    setcurrentstack(0);
    stackret();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_showcase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_open_host();
    if (c.index == 0) {
        fuzz_put(kFiles[0], c.data, c.size);
        stacktabin();
        for (int i = 0; i < nstack; ++i) get_stackidx(get_stack_name(i));
        fuzz_restore(kFiles[0]);
    } else {
        load_home_stack();
        fuzz_put(kFiles[1], c.data, c.size);
        read_start();
        cardidret(&wrkcard, get_cardid(currentcard));
        fuzz_restore(kFiles[1]);
    }
    host_close();
    return 0;
}
