// sound_index.cpp: fuzz target: the sound index "snd.idx" read and searched.
#include <string>

#include "fuzz/fuzz_support.h"
#include "sound/sound.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_files({});
    fuzz_open_host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_put("fuzz.idx", data, size);
    rdtexsidx("fuzz.idx");
    for (std::string name : {"clic1", "HARPSICHORD", "", "uhoh"}) sndsrh(name.data());
    return 0;
}
