// random.cpp: the program's random generator: the linear congruence of the C standard's
// example rand(), whose upper bits give 15-bit results.
#include "base/random.h"

#include "host/host.h"

namespace {

unsigned long state = 1;
bool fixed_seed = false;
bool seeded_once = false;

}  // namespace

int roam_rand() {
    state = (state * 1103515245UL + 12345UL) & 0xFFFFFFFFUL;
    return int((state >> 16) & kRandMax);
}

void roam_srand(unsigned seed) { state = seed; }

void random_fix_seed(unsigned seed) {
    roam_srand(seed);
    fixed_seed = true;
    seeded_once = true;
}

void random_seed_from_clock() {
    if (fixed_seed || host_is_headless()) {
        if (!seeded_once) roam_srand(kDefaultSeed);
        seeded_once = true;
        return;
    }
    roam_srand(unsigned(host_time()));
}
