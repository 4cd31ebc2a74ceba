// random_test.cpp: the program's random generator: the C standard's sequence, and seeds that
// the clock does not undo.
#include <gtest/gtest.h>

#include "base/random.h"
#include "tests/support/test_support.h"

namespace {

TEST(Random, TheStandardSequenceOfFifteenBits) {
    roam_srand(1);
    const int first[] = {16838, 5758, 10113, 17515, 31051};
    for (int v : first) EXPECT_EQ(roam_rand(), v);
    int lo = kRandMax, hi = 0;
    for (int i = 0; i < 100000; i++) {
        const int r = roam_rand();
        lo = std::min(lo, r), hi = std::max(hi, r);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, kRandMax);
}

TEST(Random, HeadlessSeedsOnceWithTheDefault) {
    in_new_process([&] {   // the first seeding of a process
        TempDir dir;
        open_headless(dir);
        roam_srand(12345);
        random_seed_from_clock();   // the first seeding headless: the default seed
        const int a = roam_rand();
        random_seed_from_clock();   // later ones (a random chunk) leave the sequence alone
        const int b = roam_rand();
        roam_srand(kDefaultSeed);
        EXPECT_EQ(a, roam_rand());
        EXPECT_EQ(b, roam_rand());
        host_close();
    });
}

TEST(Random, AFixedSeedIsKept) {
    in_new_process([&] {   // a fixed seed stays for the process
        random_fix_seed(7);
        random_seed_from_clock();
        const int a = roam_rand();
        roam_srand(7);
        EXPECT_EQ(a, roam_rand());
    });
}

}  // namespace
