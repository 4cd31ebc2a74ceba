// wav.h: the headless capture's WAV file: mono 16-bit PCM, sizes filled in when it closes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

struct WavWriter {
    FILE* file = nullptr;
    uint32_t rate = 0;
    uint64_t samples = 0;
};

bool wav_open(WavWriter& w, const std::string& path, uint32_t rate);
void wav_write(WavWriter& w, const int16_t* samples, size_t count);
void wav_close(WavWriter& w);
