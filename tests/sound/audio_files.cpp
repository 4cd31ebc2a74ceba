// audio_files.cpp: test helpers for captures and voice files.
#include "tests/sound/audio_files.h"

#include <sndfile.h>

#include <cstring>

Capture read_capture(const std::string& path) {
    Capture c;
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f || info.channels != 1) {
        if (f) sf_close(f);
        return c;
    }
    c.rate = info.samplerate;
    c.samples.resize(size_t(info.frames));
    sf_read_short(f, c.samples.data(), info.frames);
    sf_close(f);
    return c;
}

std::vector<Run> sounding_runs(const std::vector<int16_t>& s, size_t min_gap) {
    std::vector<Run> runs;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == 0) continue;
        if (!runs.empty() && i - runs.back().last < min_gap) runs.back().last = i + 1;
        else runs.push_back({i, i + 1});
    }
    return runs;
}

std::vector<uint8_t> voc_block(uint8_t type, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> b{type, uint8_t(body.size()), uint8_t(body.size() >> 8), uint8_t(body.size() >> 16)};
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

std::vector<uint8_t> voc_file(const std::vector<std::vector<uint8_t>>& blocks) {
    std::vector<uint8_t> f(0x1A);
    std::memcpy(f.data(), "Creative Voice File\x1A", 20);
    f[0x14] = 0x1A;
    f[0x16] = 0x0A;
    f[0x17] = 0x01;
    f[0x18] = 0x29;
    f[0x19] = 0x11;
    for (const auto& b : blocks) f.insert(f.end(), b.begin(), b.end());
    f.push_back(0);
    return f;
}
