// sgame.cpp: reading and writing "sgame.dat", and the changes the score card makes to its bytes.
#include "game/sgame.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/state.h"
#include "host/byteorder.h"
#include "host/host.h"

namespace {

std::string last_error;

void put_name(uint8_t* at, const char* name, int bytes, int chars) {
    std::memset(at, 0, size_t(bytes));
    for (int i = 0; i < chars && name[i]; ++i) at[i] = uint8_t(name[i]);
}

}  // namespace

int sgame_read(uint8_t* bytes) {
    std::memset(bytes, 0, kSgameBytes);
    FILE* f = host_fopen(kSgameFile, "rb");
    if (!f) {
        host_printf("Error: I could not find the file %s in this directory\n", kSgameFile);
        // Made at once as an empty file, so that saving works.
        return !host_file_exists(kSgameFile) && sgame_write(bytes) ? 1 : 0;
    }
    // A short file reads as far as it goes (the rest stays zero); a longer one is cut.
    if (std::fread(bytes, 1, kSgameBytes, f) < size_t(kSgameBytes) && std::ferror(f))
        host_printf("Error: I could not read the file %s\n", kSgameFile);
    std::fclose(f);
    return 1;
}

int sgame_write(const uint8_t* bytes) {
    if (host_replace_file(kSgameFile, bytes, kSgameBytes)) {
        last_error.clear();
        return 1;
    }
    last_error = std::strerror(errno);
    std::fprintf(stderr, "roamways: %s could not be written (%s); it is as it was\n", kSgameFile,
                 last_error.c_str());
    return 0;
}

const char* sgame_error() { return last_error.c_str(); }

uint8_t* sgame_slot(uint8_t* bytes, int slot) { return bytes + slot * kSlotBytes; }
const uint8_t* sgame_slot(const uint8_t* bytes, int slot) { return bytes + slot * kSlotBytes; }
uint8_t* sgame_entry(uint8_t* bytes, int rank) { return bytes + kTopTenAt + rank * kTopBytes; }
const uint8_t* sgame_entry(const uint8_t* bytes, int rank) {
    return bytes + kTopTenAt + rank * kTopBytes;
}

int32_t sgame_score(const uint8_t* at) { return int32_t(le32(at)); }

int first_free_slot(const uint8_t* bytes) {
    for (int s = 0; s < kSaveSlots; ++s)
        if (sgame_slot(bytes, s)[0] == 0) return s;
    return -99;
}

void save_slot(uint8_t* slot, const char* name) {
    put_name(slot, name, kSlotNameBytes, kSlotNameChars);
    slot[kSlotLevelAt] = uint8_t(dlevel);
    put_le32(slot + kSlotScoreAt, uint32_t(int32_t(dScore)));
    slot[kSlotWonAt] = uint8_t(dDoors);
    for (int t = 0; t < kTiles; ++t) {
        slot[kSlotTilesAt + 2 * t] = uint8_t(gtype[t]);
        slot[kSlotTilesAt + 2 * t + 1] = uint8_t(gnum[t]);
    }
}

int topten_place(const uint8_t* bytes, long score) {
    for (int r = 0; r < kTopEntries; ++r) {
        const uint8_t* e = sgame_entry(bytes, r);
        if (e[0] == 0 || sgame_score(e + kTopScoreAt) < score) return r;
    }
    return -99;
}

void topten_enter(uint8_t* bytes, int rank, const char* name, int level, long score) {
    if (rank < 0 || rank >= kTopEntries) return;
    uint8_t* e = sgame_entry(bytes, rank);
    std::memmove(e + kTopBytes, e, size_t(kTopEntries - 1 - rank) * kTopBytes);
    put_name(e, name, kTopNameBytes, kTopNameChars);
    e[kTopLevelAt] = uint8_t(level);
    put_le32(e + kTopScoreAt, uint32_t(int32_t(score)));
}
