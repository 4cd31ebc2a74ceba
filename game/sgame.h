// sgame.h: "sgame.dat", the saved games and the top ten: its layout (724 bytes, little-endian:
// eight 73-byte slots, then ten 14-byte entries, best first), reading it as far as it goes and
// writing it whole in one step, and the changes the score card makes to its bytes.
#pragma once

#include <cstdint>

constexpr const char* kSgameFile = "sgame.dat";
constexpr int kSaveSlots = 8;
constexpr int kSlotBytes = 73;
constexpr int kSlotNameBytes = 7;    // up to 5 characters, zero-terminated
constexpr int kSlotNameChars = 5;
constexpr int kSlotLevelAt = 7;
constexpr int kSlotScoreAt = 8;
constexpr int kSlotWonAt = 12;
constexpr int kSlotTilesAt = 13;     // each tile's type byte, then its line byte
constexpr int kTopEntries = 10;
constexpr int kTopBytes = 14;
constexpr int kTopNameBytes = 9;     // up to 8 characters, zero-terminated
constexpr int kTopNameChars = 8;
constexpr int kTopLevelAt = 9;
constexpr int kTopScoreAt = 10;
constexpr int kTopTenAt = kSaveSlots * kSlotBytes;            // 584
constexpr int kTopTenBytes = kTopEntries * kTopBytes;         // 140
constexpr int kSgameBytes = kTopTenAt + kTopTenBytes;         // 724

// Reads the file into bytes, as far as it goes (the rest zero bytes, a longer file cut). A missing
// file prints the message of a missing game file and is made as 724 zero bytes, so that saving
// works; 0 when it is missing and cannot be made (bytes are then all zero).
int sgame_read(uint8_t* bytes);
// Writes the 724 bytes in one step (a new file beside the old one, moved over it). 0 when that
// fails, with the reason on stderr and in sgame_error: the old file is then as it was.
int sgame_write(const uint8_t* bytes);
const char* sgame_error();

uint8_t* sgame_slot(uint8_t* bytes, int slot);
const uint8_t* sgame_slot(const uint8_t* bytes, int slot);
uint8_t* sgame_entry(uint8_t* bytes, int rank);
const uint8_t* sgame_entry(const uint8_t* bytes, int rank);
int32_t sgame_score(const uint8_t* at);   // the signed 32-bit score at `at`

// The first slot whose first byte is 0, or -99.
int first_free_slot(const uint8_t* bytes);
// Writes the tour in progress (the game state) into a slot under name (cut to 5 characters).
void save_slot(uint8_t* slot, const char* name);
// Where score enters the top ten: the first entry that is empty or has a lower score (an equal
// score does not displace an entry), or -99 when it does not qualify.
int topten_place(const uint8_t* bytes, long score);
// Moves the entries from rank down by one place (the tenth is dropped) and writes name (cut to
// 8 characters), level and score into rank.
void topten_enter(uint8_t* bytes, int rank, const char* name, int level, long score);
