// gamefile.cpp: fuzz target: the game file, gamefile.idx or gamefile.dat, read as the game reads
// it: the index, then lines and items of one section and of one the index lacks. The first
// byte chooses the file (its value modulo 2) and which of the first sections the index holds is
// read (the rest of its value): each section is read alike, and the file is opened again for
// every line (a run that read eight sections opened it about 70 times).
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "game/gamefile.h"
#include "host/host.h"

namespace {
const char* const kFiles[] = {"gamefile.idx", "gamefile.dat"};
constexpr int kGameTypes = 10;   // sections 10 to 100
constexpr int kLevels = 10;
constexpr int kLinesRead = 3;      // the first lines of a section and the last (below)
constexpr int kSectionsRead = 1;
constexpr int kSectionsPassed = 8;   // at most this many sections passed over first
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_files({"gamefile.idx", "gamefile.dat"});
    fuzz_open_host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, std::size(kFiles));
    const int passed = size == 0 ? 0 : data[0] / int(std::size(kFiles)) % kSectionsPassed;
    fuzz_put(kFiles[c.index], c.data, c.size);
    gameTypes = 0;
    loadGameFileIndex();
    char line[kGameLineBuf], item[kGameItemBuf];
    int sections = 0;
    bool absent_read = false;   // one section the index lacks is read too
    for (int type = 0; type < kGameTypes && sections < passed + kSectionsRead; ++type)
        for (int level = 0; level < kLevels && sections < passed + kSectionsRead; ++level) {
            const int lines = GetGameTypeLineCount(type, level);
            if (lines > 0 ? sections++ < passed : absent_read) continue;
            if (lines <= 0) absent_read = true;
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
