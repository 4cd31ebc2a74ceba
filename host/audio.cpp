// audio.cpp: the host's audio stream and the sound card kit on top of it; the back end's audio
// output plays the stream (host/backend.h).
#include "host/audio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "host/backend.h"
#include "host/host.h"
#include "host/mixer.h"

std::atomic<unsigned> ct_voice_status{0};
unsigned ct_io_addx = 0;

namespace {

constexpr unsigned kVoicePlaying = 0xFFFF;

struct AudioState {
    std::mutex lock;   // between the main thread and an audio thread
    Mixer mixer;
    std::unique_ptr<AudioOutput> output;   // none: nothing to hear it on
    bool card_present = false;
    bool driver_started = false;
    unsigned scan_bits = 0;
    unsigned interrupt = 0;
};

// Never destroyed: the audio thread may still run while a program ends without host_close.
AudioState& audio = *new AudioState;

bool no_soundcard_asked() {
    const char* v = std::getenv("ROAMWAYS_NO_SOUNDCARD");
    return v && std::strcmp(v, "1") == 0;
}

void push(MixerEvent e) {
    if (!audio.output) return;
    e.at = audio.output->position();
    mixer_push(audio.mixer, std::move(e));
}

}  // namespace

bool host_audio_open(const HostOptions& options) {
    host_audio_close();
    audio.mixer.status = &ct_voice_status;
    mixer_reset(audio.mixer, kAudioRate);
    if (!make_audio_output(options, AudioStream{audio.lock, audio.mixer}, &audio.output))
        return false;
    audio.card_present = audio.output && !no_soundcard_asked();
    audio.scan_bits = audio.card_present ? kCardScanFound : 0;
    audio.interrupt = audio.card_present ? kCardInterrupt : 0;
    return true;
}

void host_audio_close() {
    audio.output.reset();
    audio.driver_started = false;
    audio.card_present = false;
    mixer_reset(audio.mixer, kAudioRate);
    ct_voice_status = 0;
}

void host_audio_advance(uint64_t now_ms) {
    if (audio.output) audio.output->advance(now_ms);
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
    if (!audio.output) return 0;   // nothing to hear it on: over at once
    std::lock_guard<std::mutex> hold(audio.lock);
    mixer_stop_voice(audio.mixer);   // one voice at a time: a new one replaces the old
    e.generation = ++audio.mixer.latest_generation;
    ct_voice_status = kVoicePlaying;
    push(std::move(e));
    return 0;
}

bool host_audio_voice_begun() {
    std::lock_guard<std::mutex> hold(audio.lock);
    const Mixer& m = audio.mixer;
    return m.latest_generation != 0 && m.voice_active && m.voice_generation == m.latest_generation;
}

double host_audio_device_buffer_ms() { return audio.output ? audio.output->buffer_ms() : 0; }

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
