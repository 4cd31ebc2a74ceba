// audio.h: the host's audio stream: the voice driver's output and the speaker, mixed into one
// stream (an SDL audio device in the window; a WAV capture, in virtual time, headless).
#pragma once

#include <cstdint>

struct HostOptions;

// Called by host_open and host_close.
bool host_audio_open(const HostOptions& options);
void host_audio_close();
// Headless: virtual time has advanced to `now_ms`; the capture renders up to there.
void host_audio_advance(uint64_t now_ms);
