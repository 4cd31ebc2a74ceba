// mixer.h: the mixer of the host's audio stream: the voice the driver plays and the speaker's
// square wave, rendered at the device rate, with every change placed at a sample position.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "host/voc.h"

constexpr int16_t kSpeakerLevel = 9000;      // the square wave's height
constexpr unsigned kSpeakerMinPulseMs = 2;   // a tone switched off at once still moves the cone
constexpr unsigned kVoiceMaxSeconds = 300;   // an endless loop ends here

struct MixerEvent {
    enum Kind : uint8_t { SpeakerOn, SpeakerOff, VoiceStart } kind = SpeakerOn;
    uint64_t at = 0;          // sample position
    unsigned frequency = 0;   // SpeakerOn
    VocVoice voice;           // VoiceStart
    uint32_t generation = 0;  // VoiceStart
};

struct Mixer {
    uint32_t rate = 22050;
    uint64_t rendered = 0;             // samples rendered since the stream opened
    std::deque<MixerEvent> events;     // in order of `at`
    std::atomic<unsigned>* status = nullptr;   // set to 0 when the latest voice ends
    uint32_t latest_generation = 0;    // of the latest voice handed to the driver

    int volume = 100;                  // percent
    bool muted = false;
    bool voice_heard = true;           // the card's speaker output switch

    bool speaker_on = false;
    unsigned frequency = 0;
    double speaker_phase = 0;
    uint64_t speaker_on_samples = 0;
    uint64_t speaker_tail = 0;         // samples the wave sounds on after it was switched off

    bool voice_active = false;
    uint32_t voice_generation = 0;
    VocVoice voice;
    VocCursor cursor;
    VocFrame a{}, b{};
    bool have_b = false;
    double phase = 0;
    uint64_t voice_samples = 0;
};

void mixer_reset(Mixer& m, uint32_t rate);
// Adds a change at sample `at` (never before what has been rendered or an earlier change).
void mixer_push(Mixer& m, MixerEvent event);
// Stops the voice at once and drops voices not yet started: the driver lets go of their memory.
void mixer_stop_voice(Mixer& m);
void mixer_render(Mixer& m, int16_t* out, size_t count);
