// world.cpp: fuzz target: one of the program-wide files (chosen by the first byte: the stack
// table, the first card, the picture and colour-icon libraries and their indexes, fonts, icons,
// the vocabulary, the sound index, the configuration and the switches) under a whole run of the
// showcase world (its stack table and first card are the showcase's).
#include <iterator>

#include "fuzz/fuzz_support.h"

namespace {
const char* const kFiles[] = {"stacktab", "start", "sbmp", "sbmp.idx", "clricons", "clricons.idx",
                              "sysfont.fnt", "iconlib.icn", "voca.has", "snd.idx",
                              "roamways.cfg", "roamways.swi"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_showcase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_play_with_file(kFiles, std::size(kFiles), data, size);
    return 0;
}
