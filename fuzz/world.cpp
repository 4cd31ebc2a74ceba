// world.cpp: fuzz target: one of the program-wide files (chosen by the first byte: the stack
// table, the first card, the picture and colour-icon libraries and their indexes, fonts, icons,
// the vocabulary, the sound index, the configuration and the switches) under a whole run.
#include <iterator>

#include "fuzz/fuzz_support.h"

namespace {
const char* const kFiles[] = {"stacktab", "start", "sbmp", "sbmp.idx", "clricons", "clricons.idx",
                              "sysfont.fnt", "iconlib.icn", "voca.has", "snd.idx",
                              "roamways.cfg", "roamways.swi"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_put(kFiles[c.index], c.data, c.size);
    fuzz_run_world(fuzz_clicks());
    fuzz_restore(kFiles[c.index]);
    return 0;
}
