// screens_test.cpp: the four screens driven by scripted keys: the choices the keys make, Esc,
// and where the frame, texts and highlight bar stand on each screen.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "setup/screen.h"
#include "setup/screens.h"

namespace {

using Screen = std::array<unsigned char, kTextBytes>;

std::vector<int> keys;
std::size_t next_key = 0;
std::vector<Screen> shown;   // the screen as it stood at each key read

int scripted_key() {
    Screen s;
    std::memcpy(s.data(), textmem, kTextBytes);
    shown.push_back(s);
    return next_key < keys.size() ? keys[next_key++] : kKeyQuit;
}

int run(const std::vector<int>& script, setup_choice& choice) {
    keys = script;
    next_key = 0;
    shown.clear();
    scrreset();
    return run_setup(choice, scripted_key);
}

unsigned char chr(const Screen& s, int r, int c) { return s[r * 160 + c * 2]; }
unsigned char att(const Screen& s, int r, int c) { return s[r * 160 + c * 2 + 1]; }

std::string text(const Screen& s, int r, int c, int len) {
    std::string t;
    for (int i = 0; i < len; i++) t += static_cast<char>(chr(s, r, c + i));
    return t;
}

constexpr int E = kKeyEnter, X = kKeyEsc, U = kKeyUp, D = kKeyDown;

TEST(SetupScreens, KeysMakeTheChoices) {
    struct Case { const char* name; std::vector<int> keys; int result, video, mouse, sound; };
    const Case cases[] = {
        {"enter everywhere", {E, E, E, E}, kSetupDone, 0, 0, 0},
        {"down twice on video stays on EGA", {E, D, D, E, E, E}, kSetupDone, 1, 0, 0},
        {"down twice on sound reaches the empty row", {E, E, E, D, D, E}, kSetupDone, 0, 0, 2},
        {"up at the top is ignored", {E, U, E, D, U, U, E, D, E}, kSetupDone, 0, 0, 1},
        {"logitech", {E, E, D, E, E}, kSetupDone, 0, 1, 0},
        {"other keys are ignored", {'a', 0x3B00, E, 'q', E, ' ', E, 0x4B00, E}, kSetupDone, 0, 0, 0},
        {"esc on the introduction", {X}, kSetupAborted, 0, 0, 0},
        {"esc on video", {E, D, X}, kSetupAborted, 1, 0, 0},
        {"esc on mouse", {E, E, X}, kSetupAborted, 0, 0, 0},
        {"esc on sound", {E, E, E, D, X}, kSetupAborted, 0, 0, 0},
        {"interrupted", {E, E}, kSetupAborted, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        setup_choice choice;
        EXPECT_EQ(run(k.keys, choice), k.result);
        if (k.result == kSetupDone) {
            EXPECT_EQ(choice.video, k.video);
            EXPECT_EQ(choice.mouse, k.mouse);
            EXPECT_EQ(choice.sound, k.sound);
        }
        // The screen from before the run is back, with the cursor below the frame.
        EXPECT_EQ(bufidx, -1);
        EXPECT_EQ(scrchar(0, 0), ' ');
        EXPECT_EQ(scrattr(10, 30), kAttrNormal);
        EXPECT_EQ(cursor_row, 23);
        EXPECT_EQ(cursor_col, 0);
    }
}

void expect_frame(const Screen& s) {
    EXPECT_EQ(chr(s, 0, 0), 0xC9);
    EXPECT_EQ(chr(s, 0, 79), 0xBB);
    EXPECT_EQ(chr(s, 24, 0), 0xC8);
    EXPECT_EQ(chr(s, 24, 79), 0xBC);
    EXPECT_EQ(chr(s, 0, 31), 0xCD);
    EXPECT_EQ(text(s, 0, 32, 17), " ROAM WAYS SETUP ");
    EXPECT_EQ(att(s, 0, 32), kAttrBright);
    EXPECT_EQ(chr(s, 0, 49), 0xCD);
    EXPECT_EQ(chr(s, 12, 0), 0xBA);
    EXPECT_EQ(chr(s, 12, 79), 0xBA);
}

void expect_box(const Screen& s, int top, int left, int bottom, int right) {
    EXPECT_EQ(chr(s, top, left), 0xC9);
    EXPECT_EQ(chr(s, top, right), 0xBB);
    EXPECT_EQ(chr(s, bottom, left), 0xC8);
    EXPECT_EQ(chr(s, bottom, right), 0xBC);
}

// Columns first..last of a row carry attr, and the cells just outside do not.
void expect_bar(const Screen& s, int row, int first, int last, unsigned char attr) {
    for (int c = first; c <= last; c++) EXPECT_EQ(att(s, row, c), attr) << "column " << c;
    EXPECT_NE(att(s, row, first - 1), attr);
    EXPECT_NE(att(s, row, last + 1), attr);
}

TEST(SetupScreens, LayoutOfEachScreen) {
    setup_choice choice;
    // intro, video, video after Down, mouse, mouse after Down, sound, after Down, after Down
    run({E, D, E, D, E, D, D, E}, choice);
    ASSERT_EQ(shown.size(), 8u);
    for (const Screen& s : shown) expect_frame(s);

    const Screen& intro = shown[0];
    expect_box(intro, 7, 18, 15, 64);
    EXPECT_EQ(text(intro, 9, 20, 38), "This program will allow you setup the ");
    EXPECT_EQ(text(intro, 11, 20, 27), "Roam Ways program will use.");
    EXPECT_EQ(text(intro, 13, 20, 43), "Press Enter to continue, press ESC to Abort");
    expect_bar(intro, 12, 20, 47, kAttrBright);

    const Screen& video = shown[1];
    expect_box(video, 6, 18, 16, 63);
    EXPECT_EQ(text(video, 7, 20, 37), " Use Up-arrow key and down-arrow key,");
    EXPECT_EQ(text(video, 10, 26, 28), " VGA - 640 X 480, 16 colors ");
    EXPECT_EQ(text(video, 11, 26, 28), " EGA - 640 X 350, 16 colors ");
    EXPECT_EQ(text(video, 15, 20, 43), "Press Enter to continue, press ESC to Abort");
    expect_bar(video, 10, 26, 54, kAttrHighlight);
    expect_bar(shown[2], 11, 26, 54, kAttrHighlight);
    EXPECT_EQ(att(shown[2], 10, 26), kAttrBright);

    const Screen& mouse = shown[3];
    expect_box(mouse, 6, 18, 15, 64);
    EXPECT_EQ(text(mouse, 8, 20, 29), " to select the type of mouse.");
    EXPECT_EQ(text(mouse, 10, 26, 28), " MICROSOFT COMPATIBLE MOUSE ");
    EXPECT_EQ(text(mouse, 13, 20, 43), "Press Enter to continue, press ESC to Abort");
    expect_bar(mouse, 10, 27, 54, kAttrHighlight);   // the first bar starts a column later
    expect_bar(shown[4], 11, 26, 54, kAttrHighlight);

    const Screen& sound = shown[5];
    expect_box(sound, 6, 18, 15, 64);
    EXPECT_EQ(text(sound, 11, 26, 21), " IBM internal speaker");
    EXPECT_EQ(text(sound, 14, 20, 43), "Press Enter to continue, press ESC to Abort");
    expect_bar(sound, 10, 26, 60, kAttrHighlight);
    expect_bar(shown[7], 12, 26, 60, kAttrHighlight);
    EXPECT_EQ(text(shown[7], 12, 26, 35), std::string(35, ' '));
}

}  // namespace
