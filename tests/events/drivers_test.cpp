// drivers_test.cpp: keys and clicks as the interrupt handlers queue them.
#include <gtest/gtest.h>

#include "events/drivers.h"
#include "events/queue.h"
#include "host/backend.h"
#include "host/keys.h"
#include "tests/support/test_support.h"

namespace {

struct Event {
    int code;
    uint16_t w0, w1, w2;
    bool operator==(const Event&) const = default;
};

std::vector<Event> take_all() {
    std::vector<Event> events;
    while (!queue_empty()) {
        int h = q_head;
        if (queue[h] != kEvNothing) events.push_back({queue[h], qdata[h][0], qdata[h][1], qdata[h][2]});
        de_queue();
    }
    return events;
}

class Drivers : public ::testing::Test {
protected:
    void SetUp() override {
        open_headless(dir);
        install_keyboard();
        ASSERT_NE(mouse_chk(), 0);
        MMouseEventSet();
        take_all();
    }
    void TearDown() override {
        Restore_Lmouse();
        restore_keyboard();
        host_close();
    }
    TempDir dir;
};

TEST_F(Drivers, KeyPressAndReleaseEachQueueAnEvent) {
    host_input_key(0x1E, true);
    host_input_key(0x1E, false);
    host_input_key(kScanLeft, true);
    host_input_key(kScanLeftShift, true);
    host_input_key(0x1E, true);
    std::vector<Event> expected = {
        {kEvKey, 0, 0x61, 0x00FF},   // a
        {kEvKey, 0, 0, 0xFF00},      // its release leaves nothing in the BIOS buffer
        {kEvKey, 0, 0x4B, 0xFF00},   // left arrow: the scan code
        {kEvKey, 2, 0, 0xFF00},      // Shift itself
        {kEvKey, 2, 0x41, 0x00FF},   // A with Shift held
    };
    EXPECT_EQ(take_all(), expected);
}

TEST_F(Drivers, ModifierBits) {
    host_input_key(kScanCtrl, true);
    host_input_key(kScanAlt, true);
    take_all();
    host_input_key(kScanF1, true);
    ASSERT_EQ(take_all(), (std::vector<Event>{{kEvKey, 1 | 4, 0x68, 0xFF00}}));   // Alt+F1's scan code
}

TEST_F(Drivers, LeftClickQueuesPressThenReleaseAndOtherButtonsNothing) {
    host_input_mouse(100, 120, 0);
    host_input_mouse(100, 120, 1);
    host_input_mouse(100, 120, 0);
    host_input_mouse(110, 130, 2);
    host_input_mouse(110, 130, 0);
    std::vector<Event> expected = {{kEvMouseDown, uint16_t(2 | 1 << 8), 100, 120},
                                   {kEvMouseUp, 4, 100, 120}};
    EXPECT_EQ(take_all(), expected);
}

TEST_F(Drivers, CtrlBreakRaisesTheStopFlagWithoutAnEvent) {
    ctrl_break = 0;
    host_input_key(kScanCtrl, true);
    take_all();
    host_input_key(kScanScrollLock, true);
    EXPECT_EQ(ctrl_break, 1);
    // The key interrupt itself still queues its empty key event, as every interrupt does;
    // no key reaches the program.
    for (const Event& e : take_all()) EXPECT_EQ(e.w1, 0);
}

TEST_F(Drivers, AfterShutdownTheHandlersAreGone) {
    Restore_Lmouse();
    restore_keyboard();
    host_input_mouse(10, 10, 1);
    host_input_key(0x1E, true);
    EXPECT_TRUE(take_all().empty());
}

}  // namespace

namespace {

TEST(BreakHandler, CloseRequestBeforeItWasInstalledIsNotLost) {
    TempDir dir;
    open_headless(dir);
    ctrl_break = 0;
    host_request_quit();   // the window was closed during start-up
    install_keyboard();
    EXPECT_EQ(ctrl_break, 1);
    restore_keyboard();
    host_close();
}

}  // namespace
