// audio.h: the host's audio stream: the voice driver's output and the speaker, mixed into one
// stream (an SDL audio device in the window; a WAV capture, in virtual time, headless), and the
// sound card kit's operations that stand where the card and its voice driver were.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

struct HostOptions;

constexpr uint32_t kAudioRate = 22050;   // the stream's rate (the window may get another)

// Called by host_open and host_close. The card is present when the window's audio device opens,
// or headless when a capture file is asked for; ROAMWAYS_NO_SOUNDCARD=1 takes it away (the
// speaker still sounds).
bool host_audio_open(const HostOptions& options);
void host_audio_close();
// Headless: virtual time has advanced to `now_ms`; the capture renders up to there.
void host_audio_advance(uint64_t now_ms);

// The mixer's volume (percent, 0 to 100) and mute switch, for the window's key and option.
void host_audio_set_volume(int percent);
int host_audio_volume();
void host_audio_set_muted(bool muted);
bool host_audio_muted();

// ---- the sound card kit ---------------------------------------------------------------------

constexpr unsigned kCardScanFound = 0x07;   // the scan's bits when the card answers
constexpr unsigned kCardIoAddress = 0x220;
constexpr unsigned kCardInterrupt = 7;

// Not 0 while a voice plays; written by the audio thread.
extern std::atomic<unsigned> ct_voice_status;
extern unsigned ct_io_addx;

unsigned ct_scan_card();        // the card's bits (kCardScanFound) or 0; sets ct_io_addx
unsigned sbc_scan_int();        // the card's interrupt, 0 when none answers
int ctvm_init();                // 0 when the voice driver has started
void ctvm_speaker(int on);      // the card's output on (1) or off (0)
// Starts the voice whose data blocks are `size` bytes at `blocks` and returns at once; the memory
// must stay valid until ct_voice_status is 0 again. Not 0 when the driver is not started or the
// voice is refused (then `why` says why, and nothing plays).
constexpr int kVoiceDriverIdle = 1;     // ctvm_output: the driver is not started
constexpr int kVoiceRefused = 2;        // ctvm_output: the data cannot be played
int ctvm_output(const uint8_t* blocks, size_t size, std::string* why = nullptr);
void ctvm_stop();               // the voice stops now; ct_voice_status is 0
void ctvm_terminate();          // the driver stops and lets the card go

// Benchmarks: whether the latest voice handed to the driver has begun to sound (the audio
// thread has rendered its first samples), and the output device's buffer in milliseconds.
bool host_audio_voice_begun();
double host_audio_device_buffer_ms();

// Tests: the results the two scans give from now on (until the stream opens again).
void host_audio_set_card(unsigned scan_bits, unsigned interrupt);
