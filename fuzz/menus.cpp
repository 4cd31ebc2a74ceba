// menus.cpp: fuzz target: the menus' text resource files ROAMWAYS.TXT, .TX2 or .TX3 (chosen by
// the first byte), read as the menus and the resource window read them: every key the game
// asks for copied out to the work file, whose lines are then read as items from the first, from
// the second and from past the last.
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/txtrsc.h"
#include "host/host.h"

namespace {
const char* const kFiles[] = {"ROAMWAYS.TXT", "ROAMWAYS.TX2", "ROAMWAYS.TX3"};
const char* const kKeys[] = {"INDEX", "RESOURCES", "QUOTES", "SOUNDS", "OPTIONS",
                             "LABELS", "2527", "12400", "80705", "82571"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_files({});
    fuzz_open_host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_put(kFiles[c.index], c.data, c.size);
    std::vector<std::string> items;
    for (const char* key : kKeys) {
        const int lines = getTxtRsc(kFiles[c.index], key, kTextWorkFile);
        // The first rows, all but the first, and none: each way the list of rows is read.
        for (int skip : {0, 1, lines}) getStrings(kTextWorkFile, items, skip, kMenuRows, 1);
        host_remove(kTextWorkFile);
    }
    fuzz_restore(kFiles[c.index]);
    return 0;
}
