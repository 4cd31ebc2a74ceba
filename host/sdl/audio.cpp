// audio.cpp: the window's audio output: an SDL audio device whose thread renders the host's
// stream.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "host/audio.h"
#include "host/backend.h"
#include "host/mixer.h"
#include "host/sdl/quiet_stderr.h"

namespace {

constexpr int kDeviceBufferSamples = 512;

int64_t ms_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

class SdlAudio : public AudioOutput {
public:
    explicit SdlAudio(AudioStream stream) : stream_(stream) {}

    bool open() {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{}, have{};
        want.freq = int(kAudioRate);
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = kDeviceBufferSamples;
        want.callback = callback;
        want.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                                                    SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        mixer_reset(stream_.mixer, uint32_t(have.freq));
        device_buffer_ = have.samples;
        last_callback_ = std::chrono::steady_clock::now();
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    ~SdlAudio() override {
        if (device_ == 0) return;
        SDL_CloseAudioDevice(device_);   // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The audio thread renders ahead; a change lands as far after the last buffer as the time
    // that has passed since, so that tones of a few milliseconds keep their lengths.
    uint64_t position() override {
        const Mixer& m = stream_.mixer;
        int64_t since = std::max<int64_t>(0, ms_since(last_callback_));
        uint64_t ahead = std::min<uint64_t>(uint64_t(since) * m.rate / 1000, 2 * uint64_t(device_buffer_));
        return m.rendered + ahead;
    }

    double buffer_ms() const override {
        return stream_.mixer.rate ? 1000.0 * device_buffer_ / stream_.mixer.rate : 0;
    }

private:
    static void callback(void* self, Uint8* out, int len) {
        auto* a = static_cast<SdlAudio*>(self);
        std::lock_guard<std::mutex> hold(a->stream_.lock);
        mixer_render(a->stream_.mixer, reinterpret_cast<int16_t*>(out), size_t(len) / 2);
        a->last_callback_ = std::chrono::steady_clock::now();
    }

    AudioStream stream_;
    SDL_AudioDeviceID device_ = 0;
    int device_buffer_ = kDeviceBufferSamples;
    std::chrono::steady_clock::time_point last_callback_{};
};

}  // namespace

std::unique_ptr<AudioOutput> make_sdl_audio(AudioStream stream) {
    auto output = std::make_unique<SdlAudio>(stream);
    if (output->open()) return output;
    std::fprintf(stderr, "roamways: no sound device (%s): voices fall back to the speaker, "
                         "which is not heard either\n", SDL_GetError());
    return nullptr;
}
