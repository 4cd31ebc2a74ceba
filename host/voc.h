// voc.h: Creative Voice Files: the data blocks a voice driver plays, parsed into a play list and
// read frame by frame, and the writer the voice builder uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kVocHeaderSize = 0x1A;
constexpr size_t kVocFirstBlockWord = 0x14;   // offset of the first data block

enum VocBlockType : uint8_t {
    kVocTerminator = 0,
    kVocSound = 1,
    kVocContinue = 2,
    kVocSilence = 3,
    kVocMarker = 4,
    kVocText = 5,
    kVocRepeat = 6,
    kVocEndRepeat = 7,
    kVocExtended = 8,
    kVocNewSound = 9,
};

constexpr uint16_t kVocEndless = 0xFFFF;   // repeat count of a loop that never ends

// One step of the play list. Sound entries point into the caller's memory, which must stay
// valid while the voice plays.
struct VocEntry {
    enum Kind : uint8_t { Sound, Silence, Repeat, EndRepeat } kind = Sound;
    uint32_t rate = 0;          // frames a second
    uint8_t channels = 1;       // 1 or 2
    uint8_t bits = 8;           // 8 (unsigned) or 16 (signed little-endian)
    const uint8_t* data = nullptr;
    uint32_t frames = 0;        // Sound and Silence
    uint16_t count = 0;         // Repeat: the section plays count + 1 times (kVocEndless: always)
};

struct VocVoice {
    std::vector<VocEntry> entries;
};

// Parses the data blocks from the first one to the terminator or to the end of `size` bytes
// (a block that runs past the end ends the voice before it). Returns an empty string on
// success, else why the voice is refused (a packing this driver cannot play, a continuation
// without a sound block, nothing before a cut...).
std::string voc_parse(const uint8_t* blocks, size_t size, VocVoice& voice);

// A whole file: checks the header's offset of the first block, then parses from there.
std::string voc_parse_file(const uint8_t* file, size_t size, VocVoice& voice);

struct VocFrame {
    int16_t sample[2];   // mono in sample[0]; left and right when stereo
    uint8_t channels;
    uint32_t rate;
};

// Where a driver stands in a play list.
struct VocCursor {
    size_t entry = 0;
    uint32_t frame = 0;
    size_t loop_start = 0;      // the entry after the Repeat block
    uint32_t loop_left = 0;     // further passes through the section
    bool looping = false;
    bool endless = false;
};

// The next frame of the voice; false at its end.
bool voc_next_frame(const VocVoice& voice, VocCursor& cursor, VocFrame& frame);

// The file the voice builder writes: header, one sound block of 8-bit unsigned mono samples at
// the rate of `time_constant` (1000000 / (256 - time_constant) a second), terminator.
std::vector<uint8_t> voc_write_8bit(const std::vector<uint8_t>& samples, uint8_t time_constant);

// The rate a sound block's time constant gives.
inline uint32_t voc_rate_of(uint8_t time_constant) { return 1000000u / (256u - time_constant); }
