// sound.h: voices through the sound card, speaker sounds instead of them, the sound index.
#pragma once

#include "host/audio.h"   // the card kit: ct_scan_card, ct_voice_status

// An entry of the sound index snd.idx (the text resources have an index entry of their own).
struct sndkk1 {
    int id;        // the voice's file number: "%d.snd"
    char* name;    // upper case
};

constexpr int kSndNotFound = -99;
constexpr int kHarpsichordSound = 15;
constexpr int kSndLineSize = 80;   // the index's line buffer: names of at most 77 characters

extern int soundOn;          // 0 silences every voice
extern unsigned Nsnd;
extern sndkk1* sndidx;

// The tune a voice becomes in speaker mode ("AWELE" plays the game's tune 4); set by the game.
extern void (*sound_speaker_tune)(int tune);

void rdtexsidx(const char* path);
// Upper-cases `name` in place; the file number of the voice of that name, or kSndNotFound.
int sndsrh(char* name);
// flag not 0: plays voice file number flag and waits for its end; flag 0: plays the voice named
// `name` and returns while it plays.
void play_voice(int flag, const char* name);
// As play_voice, but only when no voice is playing.
void play_voice2(int flag, const char* name);
void sb_start();
void sb_shutdown();        // the card's speaker off, the voice driver ended
