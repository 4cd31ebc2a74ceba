// gamefile.cpp: fuzz target: the game file, gamefile.idx or gamefile.dat (chosen by the first
// byte), read as the game reads it: the index, then lines and items of the first sections.
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "game/gamefile.h"
#include "host/host.h"

namespace {
const char* const kFiles[] = {"gamefile.idx", "gamefile.dat"};
constexpr int kGameTypes = 10;   // sections 10 to 100
constexpr int kLevels = 10;
constexpr int kLinesRead = 6;    // the first lines of a section and the last (below)
constexpr int kSectionsRead = 8;   // the first sections the index holds: each is read alike
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_files({"gamefile.idx", "gamefile.dat"});
    fuzz_open_host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    fuzz_put(kFiles[c.index], c.data, c.size);
    gameTypes = 0;
    loadGameFileIndex();
    char line[kGameLineBuf], item[kGameItemBuf];
    int sections = 0;
    for (int type = 0; type < kGameTypes && sections < kSectionsRead; ++type)
        for (int level = 0; level < kLevels && sections < kSectionsRead; ++level) {
            const int lines = GetGameTypeLineCount(type, level);
            if (lines > 0) ++sections;
            // Each line is read from the section's start, as the game reads it: a few lines at
            // the start and those around the section's end reach every case of the reader.
            for (int l = 0; l <= lines + 1; ++l) {
                if (l == kLinesRead && lines - 1 > l) l = lines - 1;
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
