// random.h: the one random generator of the program, standing where the C library's rand()
// and srand() were: 15-bit results, the same sequence for the same seed on every machine.
#pragma once

constexpr int kRandMax = 32767;
constexpr unsigned kDefaultSeed = 1;   // headless runs without --seed

int roam_rand();                  // 0 to kRandMax
void roam_srand(unsigned seed);
// A seed chosen by the command line: kept for the whole run, the clock seeds nothing.
void random_fix_seed(unsigned seed);
// Seeds from the wall clock, as the program does at start-up and before a random chunk. With a
// fixed seed, or headless (where the seed is kDefaultSeed unless fixed), only the first call
// seeds and the later ones leave the sequence alone, so that a run can be played again.
void random_seed_from_clock();
