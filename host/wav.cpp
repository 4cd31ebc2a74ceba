// wav.cpp: writes the capture as a RIFF WAVE file, little-endian through the byte-order helpers.
#include "host/wav.h"

#include <algorithm>
#include <cstring>

#include "host/byteorder.h"

namespace {

constexpr size_t kWavHeaderSize = 44;
constexpr uint32_t kMaxDataBytes = 0xFFFFFFFFu - kWavHeaderSize;

void header(uint8_t* h, uint32_t rate, uint32_t data_bytes) {
    std::memcpy(h, "RIFF", 4);
    put_le32(h + 4, data_bytes + 36);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put_le32(h + 16, 16);          // size of the format chunk
    put_le16(h + 20, 1);           // PCM
    put_le16(h + 22, 1);           // mono
    put_le32(h + 24, rate);
    put_le32(h + 28, rate * 2);    // bytes a second
    put_le16(h + 32, 2);           // bytes a frame
    put_le16(h + 34, 16);          // bits a sample
    std::memcpy(h + 36, "data", 4);
    put_le32(h + 40, data_bytes);
}

}  // namespace

bool wav_open(WavWriter& w, const std::string& path, uint32_t rate) {
    w = WavWriter{};
    w.file = std::fopen(path.c_str(), "wb");
    if (!w.file) return false;
    w.rate = rate;
    uint8_t h[kWavHeaderSize];
    header(h, rate, 0);
    std::fwrite(h, 1, sizeof h, w.file);
    return true;
}

void wav_write(WavWriter& w, const int16_t* samples, size_t count) {
    if (!w.file) return;
    uint8_t buf[2 * 1024];
    while (count > 0) {
        size_t n = std::min<size_t>(count, sizeof buf / 2);
        if ((w.samples + n) * 2 > kMaxDataBytes) return;   // the format's limit: the rest is dropped
        for (size_t i = 0; i < n; ++i) put_le16(buf + 2 * i, uint16_t(samples[i]));
        std::fwrite(buf, 2, n, w.file);
        w.samples += n;
        samples += n;
        count -= n;
    }
}

void wav_close(WavWriter& w) {
    if (!w.file) return;
    uint8_t h[kWavHeaderSize];
    header(h, w.rate, uint32_t(w.samples * 2));
    std::fseek(w.file, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, w.file);
    std::fclose(w.file);
    w.file = nullptr;
}
