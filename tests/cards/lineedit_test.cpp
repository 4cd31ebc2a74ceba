// lineedit_test.cpp: the line editor fed by event scripts through the keyboard and mouse
// handlers: Enter, the limit and its bell, Backspace, refused characters, clicks, Ctrl-Break.
#include <algorithm>
#include <cstring>

#include "display/video.h"
#include "events/drivers.h"
#include "events/lineedit.h"
#include "events/queue.h"
#include "tests/cards/cards_fixture.h"

namespace {

struct Typing {
    const char* name;
    const char* events;
    int max;
    const char* expect;  // what the container holds afterwards
    int result;
    int bells;
};

const Typing kTypings[] = {
    {"EmptyEnter", "key enter\n", 14, "", 1, 0},
    {"LimitRingsTheBell",
     "key a\nkey a\nkey a\nkey a\nkey a\nkey a\nkey backspace\nkey b\nkey enter\n", 5, "aaaab", 1,
     1},
    {"BackspaceAtTheStart", "key backspace\nkey backspace\nkey x\nkey enter\n", 14, "x", 1, 0},
    {"TildeRefused", "key ~\nkey a\nkey enter\n", 14, "a", 1, 0},
    {"ClickDiscarded", "click 100 100\nkey a\nkey enter\n", 14, "a", 1, 0},
    {"CtrlBreakKeepsTheContainer", "key a\nkey b\nbreak\n", 14, "kept", 0, 0},
};

struct LineEditTest : CardsTest, ::testing::WithParamInterface<Typing> {
    int typed(const char* events, int max, char* container) {
        start(kCardsStack, events);
        go(200);
        install_keyboard();
        Mouse_reset();
        LMouseEventSet();
        const int r = keyin1(100, 300, container, max);
        restore_keyboard();
        return r;
    }
};

}  // namespace

TEST_P(LineEditTest, Typing) {
    const Typing& t = GetParam();
    char container[32] = "kept";
    testing::internal::CaptureStderr();
    const int r = typed(t.events, t.max, container);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, t.result);
    EXPECT_STREQ(container, t.expect);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\a'), t.bells);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineEditTest, ::testing::ValuesIn(kTypings),
                         [](const testing::TestParamInfo<Typing>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(LineEditTest, EachCharacterInItsOwnCell) {
    char container[16];
    ASSERT_EQ(typed("key l\nkey l\nkey l\nkey backspace\nkey enter\n", 14, container), 1);
    EXPECT_STREQ(container, "ll");
    auto ink = [](int x0) {
        int n = 0;
        for (int y = 300; y < 311; y++)
            for (int x = x0; x < x0 + 8; x++) n += pixel(x, y) == 0;
        return n;
    };
    EXPECT_GT(ink(100), 3);
    EXPECT_EQ(ink(100), ink(108));
    EXPECT_EQ(ink(116), 0);  // wiped by Backspace
}
