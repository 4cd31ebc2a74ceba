// audio.cpp: the host's audio stream. Until the sound card and the speaker are built the stream
// is silent: nothing is opened, and speaker calls do nothing.
#include "host/audio.h"
#include "host/host.h"

bool host_audio_open(const HostOptions&) { return true; }
void host_audio_close() {}
void host_audio_advance(uint64_t) {}
void host_sound(unsigned) {}
void host_nosound() {}
