// audio.cpp: the host's audio stream and the sound card kit on top of it. The window renders
// in SDL's audio thread; headless renders into a WAV capture as virtual time advances.
#include "host/audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "host/host.h"
#include "host/mixer.h"
#include "host/wav.h"

std::atomic<unsigned> ct_voice_status{0};
unsigned ct_io_addx = 0;

namespace {

constexpr unsigned kVoicePlaying = 0xFFFF;
constexpr int kDeviceBufferSamples = 512;

enum class Sink { None, Capture, Device };

struct AudioState {
    std::mutex lock;   // between the main thread and SDL's audio thread
    Mixer mixer;
    Sink sink = Sink::None;
    WavWriter capture;
    SDL_AudioDeviceID device = 0;
    int device_buffer = kDeviceBufferSamples;
    std::chrono::steady_clock::time_point last_callback{};
    bool card_present = false;
    bool driver_started = false;
    unsigned scan_bits = 0;
    unsigned interrupt = 0;
};

// Never destroyed: the audio thread may still run while a program ends without host_close.
AudioState& audio = *new AudioState;

int64_t ms_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

// Where a change made now falls in the stream. Headless, the capture has rendered up to now.
// In the window, the audio thread renders ahead; a change lands as far after the last buffer
// as the time that has passed since, so that tones of a few milliseconds keep their lengths.
uint64_t now_position() {
    Mixer& m = audio.mixer;
    if (audio.sink != Sink::Device) return m.rendered;
    int64_t since = std::max<int64_t>(0, ms_since(audio.last_callback));
    uint64_t ahead = std::min<uint64_t>(uint64_t(since) * m.rate / 1000, 2 * uint64_t(audio.device_buffer));
    return m.rendered + ahead;
}

void device_callback(void*, Uint8* stream, int len) {
    std::lock_guard<std::mutex> hold(audio.lock);
    mixer_render(audio.mixer, reinterpret_cast<int16_t*>(stream), size_t(len) / 2);
    audio.last_callback = std::chrono::steady_clock::now();
}

bool open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = int(kAudioRate);
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kDeviceBufferSamples;
    want.callback = device_callback;
    audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                                                         SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (audio.device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer_reset(audio.mixer, uint32_t(have.freq));
    audio.device_buffer = have.samples;
    audio.last_callback = std::chrono::steady_clock::now();
    SDL_PauseAudioDevice(audio.device, 0);
    return true;
}

bool no_soundcard_asked() {
    const char* v = std::getenv("ROAMWAYS_NO_SOUNDCARD");
    return v && std::strcmp(v, "1") == 0;
}

void push(MixerEvent e) {
    if (audio.sink == Sink::None) return;
    e.at = now_position();
    mixer_push(audio.mixer, std::move(e));
}

}  // namespace

bool host_audio_open(const HostOptions& options) {
    host_audio_close();
    audio.mixer.status = &ct_voice_status;
    mixer_reset(audio.mixer, kAudioRate);
    if (options.headless) {
        if (!options.audio_file.empty()) {
            if (!wav_open(audio.capture, options.audio_file, kAudioRate)) {
                std::fprintf(stderr, "cannot write the audio capture %s\n", options.audio_file.c_str());
                return false;
            }
            audio.sink = Sink::Capture;
        }
    } else if (open_device()) {
        audio.sink = Sink::Device;
    } else {
        std::fprintf(stderr, "no audio device: %s; the program plays silently\n", SDL_GetError());
    }
    audio.card_present = audio.sink != Sink::None && !no_soundcard_asked();
    audio.scan_bits = audio.card_present ? kCardScanFound : 0;
    audio.interrupt = audio.card_present ? kCardInterrupt : 0;
    return true;
}

void host_audio_close() {
    if (audio.sink == Sink::Device) {
        SDL_CloseAudioDevice(audio.device);   // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio.device = 0;
    }
    if (audio.sink == Sink::Capture) wav_close(audio.capture);
    audio.sink = Sink::None;
    audio.driver_started = false;
    audio.card_present = false;
    mixer_reset(audio.mixer, kAudioRate);
    ct_voice_status = 0;
}

void host_audio_advance(uint64_t now_ms) {
    if (audio.sink != Sink::Capture) return;
    Mixer& m = audio.mixer;
    uint64_t target = now_ms * m.rate / 1000;
    int16_t buf[4096];
    while (m.rendered < target) {
        size_t n = size_t(std::min<uint64_t>(target - m.rendered, std::size(buf)));
        mixer_render(m, buf, n);
        wav_write(audio.capture, buf, n);
    }
}

void host_audio_set_volume(int percent) {
    std::lock_guard<std::mutex> hold(audio.lock);
    audio.mixer.volume = std::clamp(percent, 0, 100);
}

int host_audio_volume() { return audio.mixer.volume; }

void host_audio_set_muted(bool muted) {
    std::lock_guard<std::mutex> hold(audio.lock);
    audio.mixer.muted = muted;
}

bool host_audio_muted() { return audio.mixer.muted; }

// ---- the speaker

void host_sound(unsigned frequency) {
    std::lock_guard<std::mutex> hold(audio.lock);
    MixerEvent e;
    e.kind = MixerEvent::SpeakerOn;
    e.frequency = frequency;
    push(std::move(e));
}

void host_nosound() {
    std::lock_guard<std::mutex> hold(audio.lock);
    MixerEvent e;
    e.kind = MixerEvent::SpeakerOff;
    push(std::move(e));
}

// ---- the kit

unsigned ct_scan_card() {
    ct_io_addx = audio.scan_bits ? kCardIoAddress : 0;
    return audio.scan_bits;
}

unsigned sbc_scan_int() { return audio.interrupt; }

int ctvm_init() {
    if (!audio.card_present || audio.scan_bits == 0 || audio.interrupt == 0) return 1;
    audio.driver_started = true;
    return 0;
}

void ctvm_speaker(int on) {
    std::lock_guard<std::mutex> hold(audio.lock);
    audio.mixer.voice_heard = on != 0;
}

int ctvm_output(const uint8_t* blocks, size_t size, std::string* why) {
    if (!audio.driver_started) {
        if (why) *why = "the voice driver is not started";
        return kVoiceDriverIdle;
    }
    MixerEvent e;
    e.kind = MixerEvent::VoiceStart;
    std::string refusal = voc_parse(blocks, size, e.voice);
    if (!refusal.empty()) {
        if (why) *why = refusal;
        return kVoiceRefused;
    }
    if (audio.sink == Sink::None) return 0;   // nothing to hear it on: over at once
    std::lock_guard<std::mutex> hold(audio.lock);
    mixer_stop_voice(audio.mixer);   // one voice at a time: a new one replaces the old
    e.generation = ++audio.mixer.latest_generation;
    ct_voice_status = kVoicePlaying;
    push(std::move(e));
    return 0;
}

void ctvm_stop() {
    std::lock_guard<std::mutex> hold(audio.lock);
    mixer_stop_voice(audio.mixer);
    ct_voice_status = 0;
}

void ctvm_terminate() {
    ctvm_stop();
    audio.driver_started = false;
}

void host_audio_set_card(unsigned scan_bits, unsigned interrupt) {
    audio.scan_bits = scan_bits;
    audio.interrupt = interrupt;
    audio.card_present = scan_bits != 0;
}
