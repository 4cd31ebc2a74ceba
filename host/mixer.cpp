// mixer.cpp: renders the voice (resampled to the device rate by linear interpolation) and the
// speaker's square wave into one mono 16-bit stream.
#include "host/mixer.h"

#include <algorithm>
#include <utility>

void mixer_reset(Mixer& m, uint32_t rate) {
    std::atomic<unsigned>* status = m.status;
    int volume = m.volume;
    bool muted = m.muted;
    m = Mixer{};
    m.rate = rate;
    m.status = status;
    m.volume = volume;
    m.muted = muted;
}

void mixer_push(Mixer& m, MixerEvent event) {
    event.at = std::max(event.at, m.rendered);
    if (!m.events.empty()) event.at = std::max(event.at, m.events.back().at);
    m.events.push_back(std::move(event));
}

namespace {

void voice_ended(Mixer& m) {
    m.voice_active = false;
    m.voice = VocVoice{};
    if (m.status && m.voice_generation == m.latest_generation) m.status->store(0);
}

void voice_start(Mixer& m, MixerEvent& e) {
    m.voice = std::move(e.voice);
    m.voice_generation = e.generation;
    m.cursor = VocCursor{};
    m.phase = 0;
    m.voice_samples = 0;
    m.voice_active = voc_next_frame(m.voice, m.cursor, m.a);
    if (!m.voice_active) {
        voice_ended(m);
        return;
    }
    m.have_b = voc_next_frame(m.voice, m.cursor, m.b);
}

void speaker_switch(Mixer& m, const MixerEvent& e) {
    if (e.kind == MixerEvent::SpeakerOn) {
        if (!m.speaker_on && m.speaker_tail == 0) {
            m.speaker_on_samples = 0;
            m.speaker_phase = 0;
        }
        m.speaker_on = true;
        m.speaker_tail = 0;
        m.frequency = e.frequency;
        return;
    }
    if (!m.speaker_on) return;
    m.speaker_on = false;
    // A tone switched off before its first edge was heard still gives that edge: a click.
    uint64_t pulse = uint64_t(m.rate) * kSpeakerMinPulseMs / 1000;
    if (m.frequency > 0) pulse = std::min<uint64_t>(pulse, (m.rate + 2 * m.frequency - 1) / (2 * m.frequency));
    m.speaker_tail = m.speaker_on_samples < pulse ? pulse - m.speaker_on_samples : 0;
}

void apply_events(Mixer& m) {
    while (!m.events.empty() && m.events.front().at <= m.rendered) {
        MixerEvent& e = m.events.front();
        if (e.kind == MixerEvent::VoiceStart) voice_start(m, e);
        else speaker_switch(m, e);
        m.events.pop_front();
    }
}

int mono(const VocFrame& f) { return f.channels == 2 ? (f.sample[0] + f.sample[1]) / 2 : f.sample[0]; }

int voice_sample(Mixer& m) {
    if (!m.voice_active) return 0;
    double a = mono(m.a);
    double s = m.have_b ? a + (mono(m.b) - a) * m.phase : a;
    m.phase += double(m.a.rate) / m.rate;
    while (m.phase >= 1.0) {
        m.phase -= 1.0;
        if (!m.have_b) {
            voice_ended(m);
            break;
        }
        m.a = m.b;
        m.have_b = voc_next_frame(m.voice, m.cursor, m.b);
    }
    if (m.voice_active && ++m.voice_samples >= uint64_t(m.rate) * kVoiceMaxSeconds) voice_ended(m);
    return m.voice_heard ? int(s) : 0;
}

int speaker_sample(Mixer& m) {
    if (!m.speaker_on && m.speaker_tail == 0) return 0;
    if (m.speaker_tail > 0) --m.speaker_tail;
    ++m.speaker_on_samples;
    if (m.frequency == 0) return 0;
    int s = m.speaker_phase < 0.5 ? kSpeakerLevel : -kSpeakerLevel;
    m.speaker_phase += double(m.frequency) / m.rate;
    m.speaker_phase -= int(m.speaker_phase);
    return s;
}

}  // namespace

void mixer_stop_voice(Mixer& m) {
    std::erase_if(m.events, [](const MixerEvent& e) { return e.kind == MixerEvent::VoiceStart; });
    if (m.voice_active) {
        m.voice_active = false;
        m.voice = VocVoice{};
    }
}

void mixer_render(Mixer& m, int16_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        apply_events(m);
        int s = voice_sample(m) + speaker_sample(m);
        s = m.muted ? 0 : s * m.volume / 100;
        out[i] = int16_t(std::clamp(s, -32768, 32767));
        ++m.rendered;
    }
}
