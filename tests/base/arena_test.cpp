// arena_test.cpp: the arena of handles: sizes at the edge, handle exhaustion and compaction,
// and the text functions.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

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
        {"-", 0}, {"+x", 0}, {"9z", 9}, {"123456789012345678", int16_t(123456789012345678L)},
        {"99999999999999999999", -1},   // past a long: strtol's largest long, cut to 16 bits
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


// The arena as its design describes it, the plain way: next fit from the last handle, compaction
// in two passes from the start, texts made by allocating and copying. The arena must leave every
// block, handle and byte as this one does, compaction for compaction.
struct Model {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(kArenaSize, 0);
    long at[kHandles];   // block h's offset, or -1
    uint32_t end = 0;
    int used = -1;
    Model() { std::fill(at, at + kHandles, -1L); }

    uint16_t size(long b) const { return uint16_t(bytes[b + 2] << 8 | bytes[b + 3]); }
    void compact() {
        uint32_t to = 0;
        for (uint32_t b = 0; b < end; b += 4 + size(b)) {
            const int h = (bytes[b] & 0x7F) << 8 | bytes[b + 1];
            at[h] = (bytes[b] & 0x80) ? long(to) : -1;
            if (bytes[b] & 0x80) to += 4 + size(b);
        }
        to = 0;
        for (uint32_t b = 0; b < end;) {
            const uint32_t n = 4 + size(b);
            if (bytes[b] & 0x80) {
                for (uint32_t i = 0; i < n; ++i) bytes[to + i] = bytes[b + i];
                to += n;
            }
            b += n;
        }
        end = to;
    }
    int alloc(uint16_t n) {
        auto find = [&](int from) {
            for (int i = from; i < kHandles; ++i)
                if (at[i] < 0) return i;
            return -1;
        };
        int h = find(used + 1);
        if (h < 0) {
            compact();
            h = find(0);
        }
        used = h;
        if (end + n + 4 >= kArenaSize) compact();
        const uint8_t header[4] = {uint8_t(0x80 | h >> 8), uint8_t(h), uint8_t(n >> 8), uint8_t(n)};
        std::memcpy(&bytes[end], header, 4);
        at[h] = end;
        end += n + 4;
        return h;
    }
    void release(int h) {
        if (h >= 0 && at[h] >= 0) bytes[at[h]] &= 0x7F;
    }
    char* text(int h) { return reinterpret_cast<char*>(&bytes[at[h] + 4]); }
    int make(const std::string& t) {
        const int h = alloc(uint16_t(t.size() + 1));
        std::memcpy(text(h), t.c_str(), t.size() + 1);
        return h;
    }
};

// Random allocations, texts, copies, joins and releases, with the live data kept below the
// arena's size and handles: after each step the arena is the model's, byte for byte.
TEST_F(Arena, EveryStepLeavesTheArenaAsTheDesignsAllocatorWould) {
    Model m;
    std::mt19937 random(7);
    std::vector<int> live;
    size_t live_bytes = 0;
    auto pick = [&]() {
        const size_t i = random() % live.size();
        const int h = live[i];
        live.erase(live.begin() + long(i));
        live_bytes -= flen(int16_t(h)) + 4;
        return h;
    };
    auto text = [&](size_t n) {
        std::string t;
        for (size_t i = 0; i < n; ++i) t += char('a' + random() % 26);
        return t;
    };
    int compactions = 0;
    for (int step = 0; step < 60000; ++step) {
        const uint32_t before = freeptr;
        const unsigned what = random() % 10;
        const size_t n = random() % 40 == 0 ? random() % 2000 : random() % 24;
        int h = -1;
        if (!live.empty() && (what < 2 || live.size() > 1200 || live_bytes > 30000)) {
            h = pick();
            ffarfree(int16_t(h));
            m.release(h);
            h = -1;
        } else if (what < 5) {
            // A block of n + 1 bytes written as its callers write them: a text and its 0.
            h = blkalloc(uint16_t(n + 1));
            EXPECT_EQ(h, m.alloc(uint16_t(n + 1)));
            const std::string t = text(n);
            std::memcpy(hptr(int16_t(h)), t.c_str(), n + 1);
            std::memcpy(m.text(h), t.c_str(), n + 1);
        } else if (what < 7) {
            const std::string t = text(n);
            h = s2h(t.c_str());
            EXPECT_EQ(h, m.make(t));
        } else if (what < 8 && !live.empty()) {
            const int src = live[random() % live.size()];
            const std::string t = m.text(src);
            h = hstrsave(int16_t(src));
            EXPECT_EQ(h, m.make(t));
        } else if (live.size() >= 2) {
            const int a = pick(), b = pick();
            const char between = random() % 2 ? ' ' : 0;
            std::string t = m.text(a);
            if (between) t += between;
            t += m.text(b);
            h = hjoin_free(int16_t(a), between, int16_t(b));
            m.release(a);
            m.release(b);
            EXPECT_EQ(h, m.make(t));
        }
        if (h >= 0) {
            live.push_back(h);
            live_bytes += flen(int16_t(h)) + 4;
        }
        if (freeptr < before) ++compactions;
        ASSERT_EQ(freeptr, m.end) << "step " << step;
        ASSERT_EQ(pused, m.used) << "step " << step;
        ASSERT_EQ(std::memcmp(space, m.bytes.data(), freeptr), 0) << "step " << step;
        for (int i = 0; i < kHandles; ++i)
            ASSERT_EQ(ptable[i] ? ptable[i] - space : -1L, m.at[i]) << "step " << step << ", handle " << i;
    }
    EXPECT_GT(compactions, 50);
}

}  // namespace
