// menus.cpp: fuzz target: the menus' text resource files ROAMWAYS.TXT, .TX2 or .TX3, read as the
// menus and the resource window read them: a key the game asks for copied out to the work file,
// whose lines are then read as items from the first, from the second and from past the last.
// The first byte chooses the file (its value modulo 3) and the key (the rest of its value):
// every key is looked for alike, and one a run keeps each run to two or four opened files.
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
    const char* key = kKeys[size == 0 ? 0 : data[0] / std::size(kFiles) % std::size(kKeys)];
    fuzz_put(kFiles[c.index], c.data, c.size);
    std::vector<std::string> items;
    const int lines = getTxtRsc(kFiles[c.index], key, kTextWorkFile);
    if (host_file_exists(kTextWorkFile)) {
        // The first rows, all but the first, and none: each way the list of rows is read.
        for (int skip : {0, 1, lines}) getStrings(kTextWorkFile, items, skip, kMenuRows, 1);
        host_remove(kTextWorkFile);
    } else {
        getStrings(kTextWorkFile, items, 0, kMenuRows, 1);   // no section: no work file
    }
    fuzz_restore(kFiles[c.index]);
    return 0;
}
