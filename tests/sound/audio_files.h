// audio_files.h: test helpers: reading a WAV capture, making voice files from sample tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Capture {
    int rate = 0;
    std::vector<int16_t> samples;
};

// Reads a mono 16-bit WAV file (through libsndfile, not our writer's code).
Capture read_capture(const std::string& path);

// Positions of the samples that are not 0, as runs [first, last).
struct Run {
    size_t first, last;
};
std::vector<Run> sounding_runs(const std::vector<int16_t>& samples, size_t min_gap);

// A data block of a voice file: type, then its bytes (length filled in).
std::vector<uint8_t> voc_block(uint8_t type, const std::vector<uint8_t>& body);
// A whole voice file: the standard header, the blocks, a terminator.
std::vector<uint8_t> voc_file(const std::vector<std::vector<uint8_t>>& blocks);
