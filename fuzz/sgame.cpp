// sgame.cpp: fuzz target: sgame.dat, read as the score card reads it: the slots restored into
// the game's state one by one, the first free slot, and a score placed in the top ten.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "game/sgame.h"
#include "game/saves.h"
#include "game/state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_use_files({"sgame.dat"});
    fuzz_open_host();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_put(kSgameFile, data, size);
    uint8_t bytes[kSgameBytes];
    if (sgame_read(bytes)) {
        for (int s = 0; s < kSaveSlots; ++s)
            if (sgame_slot(bytes, s)[0] != 0) restore_slot(sgame_slot(bytes, s));
        first_free_slot(bytes);
        for (long score : {0L, 1L, 123456L, -5L, 0x7FFFFFFFL}) {
            const int rank = topten_place(bytes, score);
            if (rank != -99) topten_enter(bytes, rank, "Fuzzer name", dlevel, score);
        }
    }
    fuzz_restore(kSgameFile);
    return 0;
}
