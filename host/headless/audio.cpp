// audio.cpp: the headless audio output: the stream rendered into a WAV capture as virtual time
// advances.
#include <algorithm>
#include <cstdio>

#include "host/backend.h"
#include "host/host.h"
#include "host/mixer.h"
#include "host/wav.h"

namespace {

class CaptureAudio : public AudioOutput {
public:
    explicit CaptureAudio(AudioStream stream) : stream_(stream) {}
    ~CaptureAudio() override { wav_close(capture_); }

    bool open(const std::string& path) { return wav_open(capture_, path, stream_.mixer.rate); }

    // The capture has rendered up to now.
    uint64_t position() override { return stream_.mixer.rendered; }

    void advance(uint64_t now_ms) override {
        Mixer& m = stream_.mixer;
        uint64_t target = now_ms * m.rate / 1000;
        int16_t buf[4096];
        while (m.rendered < target) {
            size_t n = size_t(std::min<uint64_t>(target - m.rendered, std::size(buf)));
            mixer_render(m, buf, n);
            wav_write(capture_, buf, n);
        }
    }

private:
    AudioStream stream_;
    WavWriter capture_;
};

}  // namespace

bool make_headless_audio(const HostOptions& options, AudioStream stream,
                         std::unique_ptr<AudioOutput>* output) {
    output->reset();
    if (options.audio_file.empty()) return true;
    auto capture = std::make_unique<CaptureAudio>(stream);
    if (!capture->open(options.audio_file)) {
        std::fprintf(stderr, "cannot write the audio capture %s\n", options.audio_file.c_str());
        return false;
    }
    *output = std::move(capture);
    return true;
}
