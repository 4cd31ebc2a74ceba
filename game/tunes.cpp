// tunes.cpp: the note notation (letter, octave digit, duration letter, at most one blank),
// the game's numbered tunes, and the judge's sounds on the sound card or the speaker.
#include "game/tunes.h"

#include <cstdlib>
#include <cstring>

#include "base/config.h"
#include "base/random.h"
#include "game/helpers.h"
#include "game/state.h"
#include "host/host.h"
#include "sound/sound.h"

const char* const kLostTourTune = "e4q d4q c4q e4q d4q c4q g4q f4q e4q       g4q f4q e4q";

namespace {

const char* const kTune1 = "c4e e4q t4x e4e e4e d4e e4e f4q e4q";
const char* const kTune4 = "g4h d4e e4e d4e";
const char* const kTune5[8] = {
    "c4e x4e c4e x4s c4s e4e c4e e4e g4e c5e x5e c5e x5s c5s c5e g4e e4e c4e",
    "f4q a4e a4s f4s e4e g4e e4e c4e d4q g4e g4s g4s g4e f4e e4e d4e",
    "c4e x4e c4e x4s c4s e4e c4e e4e g4e c5e x5e c5e x5s c5s c5e g4e e4e c4e",
    "f4q a4e a4s f4s e4e g4e e4e c4e d4q c4e c4s c4s c4h",
    "c5e x5e c5e x5s c5s c5e g4e e4e c4e c5e x5e c5e x5s c5s c5e g4e e4e c4e",
    "f4q a4e a4s f4s e4e g4e e4e c4e d4q g4e g4s g4s g4e f4e e4e d4e",
    "c4e x4e c4e x4s c4s e4e c4e e4e g4e c5e x5e c5e x5s c5s c5e g4e e4e c4e",
    "f4q a4e a4s f4s e4e g4e e4e c4e d4q c4e c4s c4s c4h",
};
const char* const kWinVoices[3] = {"YesWay", "believe", "success2"};
const int kLoseSounds[3] = {5, 7, 37};
constexpr unsigned kSweepMs = 5;

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool card_present() { return sound_blaster == 1; }

}  // namespace

unsigned note_frequency(char letter, char octave) {
    static const unsigned base[7] = {880, 988, 523, 587, 659, 698, 784};   // A to G
    const char l = upper(letter);
    if (l < 'A' || l > 'G') return 0;
    unsigned f = base[l - 'A'];
    const int d = (octave >= '0' && octave <= '9') ? octave - '0' : 4;
    if (d > 4) f *= unsigned(d - 3);
    if (d < 4) f /= unsigned(5 - d);
    return f;
}

int note_ticks(char duration) {
    switch (upper(duration)) {
    case 'W': return 32;
    case 'H': return 16;
    case 'E': return 4;
    case 'S': return 2;
    case 'T': return 1;
    case 'X': return 0;
    default: return 8;
    }
}

void play_note(unsigned freq, unsigned ms) {
    host_sound(freq);
    host_delay_ms(ms);
}

void play_str(const char* notes) {
    if (soundOn == 0 || notes == nullptr) return;
    const size_t n = std::strlen(notes);
    // Each note is three characters and at most one blank; a longer run of blanks is read as
    // notes too. A note cut off by the end of the text is not played.
    for (size_t i = 0; i + 3 <= n && !game_stopping();) {
        const unsigned f = note_frequency(notes[i], notes[i + 1]);
        if (f) host_sound(f);
        else host_nosound();
        mydelay(note_ticks(notes[i + 2]));
        i += 3;
        if (i < n && notes[i] == ' ') ++i;
    }
    host_nosound();
}

void expplay(int tune) {
    if (soundOn == 0) return;
    switch (tune) {
    case kLevelTune: play_str(kTune1); break;
    case kBonusTune:
        if (card_present()) play_voice(0, "awele");
        else play_str(kTune4);
        break;
    case kGrandMasterTune:
        for (const char* s : kTune5) play_str(s);
        break;
    default: break;
    }
}

void speaker_tune(int tune) {
    if (tune == kBonusTune) play_str(kTune4);
}

void playWin() {
    if (soundOn == 0) return;
    if (roam_rand() % 4 == 2) {
        expplay(kBonusTune);
    } else if (card_present()) {
        play_voice(0, kWinVoices[roam_rand() % 3]);
    } else {
        for (int round = 0; round < 7 && !game_stopping(); ++round) {
            unsigned f = 440;
            while (f < 2440) {
                play_note(f, kSweepMs);
                f += 150 + unsigned(roam_rand() % 200);
            }
            f = 2440;
            while (f > 440) {
                play_note(f, kSweepMs);
                f -= 200 + unsigned(roam_rand() % 200);
            }
        }
    }
    host_nosound();
}

void playLose() {
    if (soundOn == 0) return;
    if (card_present()) {
        play_voice(kLoseSounds[roam_rand() % 3], "");
    } else {
        for (int round = 0; round < 4 && !game_stopping(); ++round) {
            for (unsigned f = 140; f < 5440; f += 200) play_note(f, kSweepMs);
            for (unsigned f = 5440; f > 140; f -= 200) play_note(f, kSweepMs);
        }
    }
    host_nosound();
}

void playLose2() {
    if (soundOn == 0) return;
    if (card_present()) {
        play_voice(kLoseSounds[roam_rand() % 3], "");
    } else {
        for (unsigned f = 200; f >= 2 && !game_stopping(); --f) play_note(f, (251 - f) / 20);
    }
    host_nosound();
}
