// gamefile.cpp: fuzz target: the game file, gamefile.idx or gamefile.dat (chosen by the first
// byte), read as the game reads it: the index, then lines and items of every section.
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "game/gamefile.h"
#include "host/host.h"

namespace {
const char* const kFiles[] = {"gamefile.idx", "gamefile.dat"};
constexpr int kGameTypes = 10;   // sections 10 to 100
constexpr int kLevels = 10;
constexpr int kLinesRead = 40;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_open_host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_put(kFiles[c.index], c.data, c.size);
    gameTypes = 0;
    loadGameFileIndex();
    char line[kGameLineBuf], item[kGameItemBuf];
    for (int type = 0; type < kGameTypes; ++type)
        for (int level = 0; level < kLevels; ++level) {
            const int lines = GetGameTypeLineCount(type, level);
            for (int l = 0; l <= lines + 1 && l < kLinesRead; ++l) {
                line[0] = 0;
                if (!getline(l, type, level, line)) break;
                for (int i = 1; i <= 4; ++i) {
                    getitem(i, line, item);
                    getHitem(i, line, item);
                }
            }
        }
    fuzz_restore(kFiles[c.index]);
    return 0;
}
