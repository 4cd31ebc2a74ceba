// queue_test.cpp: the event queue's full and empty rules and the flush.
#include <gtest/gtest.h>

#include "events/queue.h"

namespace {

std::vector<int> take_all() {
    std::vector<int> codes;
    while (!queue_empty()) {
        codes.push_back(queue[q_head]);
        de_queue();
    }
    return codes;
}

TEST(Queue, StartsWithOneNoOpEvent) {
    EXPECT_FALSE(queue_empty());
    EXPECT_EQ(queue[q_head], kEvNothing);
    EXPECT_EQ(q_head, 0);
    EXPECT_EQ(q_tail, 1);
    EXPECT_EQ(full, 0);
}

TEST(Queue, HoldsExactlyOneHundredEvents) {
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

TEST(Queue, TakingFromAnEmptyQueueChangesNothing) {
    take_all();
    int head = q_head;
    de_queue();
    EXPECT_EQ(q_head, head);
    EXPECT_TRUE(queue_empty());
}

TEST(Queue, FlushLeavesOneNoOpThatTheHandlerAdvancesPast) {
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
