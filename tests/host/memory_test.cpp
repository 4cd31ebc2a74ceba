// memory_test.cpp: the far-memory figure: what is given out is taken from it, what is freed is
// free again (a stack loaded again and again must not use it up).
#include <gtest/gtest.h>

#include "host/host.h"

TEST(FarMemory, FreedBlocksAreFreeAgain) {
    const long start = host_farcoreleft();
    void* a = host_farmalloc(1000);
    void* b = host_farmalloc(3000);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(host_farcoreleft(), start - 4000);
    host_farfree(a);
    EXPECT_EQ(host_farcoreleft(), start - 3000);
    host_farfree(b);
    host_farfree(nullptr);
    EXPECT_EQ(host_farcoreleft(), start);
    for (int i = 0; i < 1000; ++i) host_farfree(host_farmalloc(size_t(start / 2)));
    EXPECT_EQ(host_farcoreleft(), start);
    EXPECT_EQ(host_farmalloc(size_t(start) + 1), nullptr);
}
