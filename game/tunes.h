// tunes.h: tunes on the speaker from the game's note notation, and the judge's sounds.
#pragma once

// Tunes the game plays by number.
constexpr int kLevelTune = 1;
constexpr int kBonusTune = 4;
constexpr int kGrandMasterTune = 5;
extern const char* const kLostTourTune;

// The frequency of a note's letter and octave digit, 0 for a rest; its length in ticks.
unsigned note_frequency(char letter, char octave);
int note_ticks(char duration);

void play_note(unsigned freq, unsigned ms);
void play_str(const char* notes);
void expplay(int tune);
void playWin();
void playLose();
void playLose2();
// The speaker's tune for a voice in speaker mode ("AWELE": tune 4 without the card).
void speaker_tune(int tune);
