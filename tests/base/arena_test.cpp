// arena_test.cpp: the arena of handles: sizes at the edge, handle exhaustion and compaction,
// and the text functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/arena.h"

namespace {

class Arena : public ::testing::Test {
protected:
    void SetUp() override { initmem(); }
};

TEST_F(Arena, ZeroByteRequestGetsHeaderOnlyBlock) {
    int16_t h = blkalloc(0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(freeptr, 4);
    EXPECT_EQ(flen(h), 0);
    EXPECT_EQ(ptable[h], space);
}

TEST_F(Arena, LargestBlockLeavesTheLastByteUnused) {
    int16_t h = blkalloc(41195);
    EXPECT_EQ(freeptr, 41199);
    EXPECT_EQ(flen(h), 41195);
}

TEST_F(Arena, BlockReachingTheEndIsFatal) {
    EXPECT_EXIT(blkalloc(41196), ::testing::ExitedWithCode(0), "HK's MEM: Out of memory!");
    // A request as large as a 32-bit size wraps to its low 16 bits and takes the same path.
    EXPECT_EXIT(ffarmalloc(0x1FFFF), ::testing::ExitedWithCode(0), "HK's MEM: Out of memory!");
}

TEST_F(Arena, HandlesAreHandedOutInRisingOrderAndFreedOnesWaitForCompaction) {
    int16_t a = blkalloc(10), b = blkalloc(10), c = blkalloc(10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    ffarfree(b);
    ffarfree(b);   // twice before a compaction is harmless
    EXPECT_EQ(blkalloc(1), 3);   // the freed handle is not given out again yet
    EXPECT_NE(ptable[b], nullptr);
}

TEST_F(Arena, ExhaustedHandlesAreFatalUnlessOneWasFreed) {
    for (int i = 0; i < kHandles; ++i) blkalloc(1);
    EXPECT_EXIT(blkalloc(1), ::testing::ExitedWithCode(0), "HK's MEM: No morte handle");
    ffarfree(700);
    ffarfree(42);
    EXPECT_EQ(blkalloc(1), 42);   // compaction released both; the lowest is taken
}

// Twice: the second compaction frees a block that the first left in place at the start.
TEST_F(Arena, CompactionKeepsDataInOrderBackToBack) {
    int16_t h[6];
    auto text_of = [](int i) { return "value " + std::to_string(i); };
    for (int i = 0; i < 6; ++i) h[i] = s2h(text_of(i).c_str());
    auto back_to_back = [&](std::initializer_list<int> kept) {
        uint8_t* expected = space;
        for (int i : kept) {
            EXPECT_EQ(ptable[h[i]], expected) << i;
            EXPECT_EQ(ptable[h[i]][0] & 0x80, 0x80);
            EXPECT_EQ(hptr(h[i]), text_of(i));
            expected += 4 + flen(h[i]);
        }
        EXPECT_EQ(space + freeptr, expected);
    };
    ffarfree(h[1]);
    ffarfree(h[4]);
    compact();
    EXPECT_EQ(ptable[h[1]], nullptr);
    EXPECT_EQ(ptable[h[4]], nullptr);
    back_to_back({0, 2, 3, 5});
    ffarfree(h[2]);
    compact();
    EXPECT_EQ(ptable[h[2]], nullptr);
    back_to_back({0, 3, 5});
}

TEST_F(Arena, FullArenaCompactsBeforeFailing) {
    int16_t big = blkalloc(30000);
    ffarfree(big);
    int16_t again = blkalloc(30000);   // fits only after the freed block is squeezed out
    EXPECT_EQ(freeptr, 30004);
    EXPECT_EQ(ptable[again], space);
}

TEST_F(Arena, FreeingNoHandleDoesNothing) {
    int16_t h = s2h("kept");
    ffarfree(kNoHandle);
    EXPECT_STREQ(hptr(h), "kept");
    EXPECT_EQ(ptable[h][0] & 0x80, 0x80);
}

TEST_F(Arena, TextFunctions) {
    EXPECT_EQ(flen(s2h("")), 1);
    EXPECT_STREQ(hptr(hstrsave(kNoHandle)), "");
    EXPECT_STREQ(hptr(hstrsave(s2h("copy"))), "copy");
    struct { const char* text; int16_t value; } numbers[] = {
        {"  -12abc", -12}, {"+7", 7}, {"", 0}, {"x1", 0}, {"70000", 4464}, {"-32769", 32767},
    };
    for (const auto& n : numbers) EXPECT_EQ(htoi(s2h(n.text)), n.value) << n.text;
    EXPECT_EQ(hstrcmp(s2h("abc"), s2h("abc")), 0);
    EXPECT_LT(hstrcmp(s2h("abc"), s2h("abd")), 0);
    EXPECT_GT(hstrcmp(s2h("b"), s2h("a")), 0);
    int16_t dst = s2h("xxxxxxxxxx");
    EXPECT_EQ(hstrcap(dst, s2h("Go to card 3!")), 13);
    EXPECT_STREQ(hptr(dst), "GO TO CARD 3!");
    hstrcpy(dst, s2h("short"));
    EXPECT_STREQ(hptr(dst), "short");
    char* outside = strsave(nullptr);
    EXPECT_STREQ(outside, "");
    std::free(outside);
}

}  // namespace
