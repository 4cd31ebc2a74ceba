// mainloop_test.cpp: the main loop's first events, its stop and its idle work.
#include <gtest/gtest.h>

#include "engine/mainloop.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "tests/support/player_start.h"
#include "tests/support/test_support.h"

namespace {

// Each test begins with the queue and the flags as a process starts, whichever test ran before.
struct MainLoop : ::testing::Test {
    void SetUp() override { reset_start_state(); }
};

TEST_F(MainLoop, MainLoopTurnsTheStartMessageIntoACardPaintAndStopsOnBreak) {
    TempDir dir;
    open_headless(dir, "break\n");
    install_keyboard();
    Send_Msg(kEvOpenStack);
    // The first event is the initial no-op, then 9, which queues 13.
    EXPECT_EQ(queue[q_head], kEvNothing);
    process_queue();
    EXPECT_EQ(ctrl_break, 1);
    EXPECT_EQ(hkqstart, 1);   // the card paint ran: the first paint of the run
    EXPECT_TRUE(queue_empty());
    host_close();
}

TEST_F(MainLoop, StopEventEndsTheLoop) {
    TempDir dir;
    open_headless(dir, "wait 10\nwait 10\n");
    install_keyboard();
    while (!queue_empty()) de_queue();   // the initial no-op
    Send_Msg(kEvStop);
    process_queue();
    EXPECT_EQ(ctrl_break, 1);
    host_close();
}

TEST_F(MainLoop, LockedScreenIsReleasedWhenTheQueueRunsEmpty) {
    TempDir dir;
    open_headless(dir, "break\n");
    install_keyboard();
    screenlock = 1;
    process_queue();
    EXPECT_EQ(screenlock, 0);
    host_close();
}

}  // namespace
