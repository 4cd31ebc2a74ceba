// queue_test.cpp: the event queue's full and empty rules and the flush.
#include <gtest/gtest.h>

#include "events/queue.h"
#include "tests/support/player_start.h"

namespace {

// The queue as the process starts, taken before any test runs.
struct QueueAtStart {
    int head, tail, full;
    int at_head;
    bool empty;
};
const QueueAtStart kAtStart = {q_head, q_tail, full, queue[q_head], queue_empty()};

// Each test begins with the queue as a process starts, whichever test ran before it.
struct Queue : ::testing::Test {
    void SetUp() override { reset_start_state(); }
};

std::vector<int> take_all() {
    std::vector<int> codes;
    while (!queue_empty()) {
        codes.push_back(queue[q_head]);
        de_queue();
    }
    return codes;
}

TEST_F(Queue, StartsWithOneNoOpEvent) {
    EXPECT_FALSE(kAtStart.empty);
    EXPECT_EQ(kAtStart.at_head, kEvNothing);
    EXPECT_EQ(kAtStart.head, 0);
    EXPECT_EQ(kAtStart.tail, 1);
    EXPECT_EQ(kAtStart.full, 0);
}

TEST_F(Queue, HoldsExactlyOneHundredEvents) {
    EXPECT_EQ(Send_Msg(kEvOpenStack), 1);
    for (int i = 2; i < kQueueSize; ++i) ASSERT_EQ(Send_Msg(kEvPaintCard), 1) << i;
    EXPECT_EQ(full, 1);
    EXPECT_EQ(q_tail, q_head);
    int slot = -1;
    EXPECT_EQ(put_queue(kEvKey, &slot), 0);   // lost, and nothing changes
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(full, 1);
    de_queue();
    EXPECT_EQ(full, 0);
    EXPECT_EQ(put_queue(kEvKey, &slot), 1);   // room for exactly one more
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(put_queue(kEvKey, &slot), 0);
    std::vector<int> codes = take_all();
    ASSERT_EQ(codes.size(), 100u);
    EXPECT_EQ(codes.front(), kEvOpenStack);
    EXPECT_EQ(codes.back(), kEvKey);
    EXPECT_TRUE(queue_empty());
}

TEST_F(Queue, TakingFromAnEmptyQueueChangesNothing) {
    take_all();
    int head = q_head;
    de_queue();
    EXPECT_EQ(q_head, head);
    EXPECT_TRUE(queue_empty());
}

TEST_F(Queue, FlushLeavesOneNoOpThatTheHandlerAdvancesPast) {
    Send_Msg(kEvPaintCard);
    Send_Msg(kEvMouseUp);
    flush_queue();
    EXPECT_EQ(q_head, 99);
    EXPECT_EQ(q_tail, 0);
    EXPECT_EQ(queue[99], kEvNothing);
    de_queue();   // the consumer that flushed advances past its own event
    EXPECT_TRUE(queue_empty());
}

}  // namespace
