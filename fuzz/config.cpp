// config.cpp: fuzz target: roamways.cfg or roamways.swi (chosen by the first byte) read as
// start-up reads them.
#include <iterator>

#include "base/config.h"
#include "fuzz/fuzz_support.h"
#include "host/host.h"

namespace {
const char* const kFiles[] = {"roamways.cfg", "roamways.swi"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_files({"roamways.cfg", "roamways.swi"});
    fuzz_open_host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_put(kFiles[c.index], c.data, c.size);
    if (c.index == 0) {
        read_config();
        config_video_mode(vmode);
    } else {
        set_up_flag();
    }
    fuzz_restore(kFiles[c.index]);
    return 0;
}
