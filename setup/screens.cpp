// screens.cpp: the introduction, video, mouse and sound screens and the choice loop.
#include "setup/screens.h"

#include "setup/screen.h"

int scrcols = kTextCols;

namespace {

constexpr const char* kTitle = " ROAM WAYS SETUP ";
constexpr const char* kPressEnter = "Press Enter to continue, press ESC to Abort";
constexpr const char* kUseArrows = " Use Up-arrow key and down-arrow key,";
constexpr int kFirstChoiceRow = 10;

int half() { return scrcols / 2; }

void draw_title() { scrputs(kTitle, kAttrBright, 0, half() - 8); }

// Blanks everything inside the outer frame.
void blank_inside() { scrclear(1, 1, 23, scrcols - 2); }

// Reads keys until Enter (true) or Esc (false); other keys are ignored.
bool wait_enter(int (*readkey)()) {
    for (;;) {
        int key = readkey();
        if (key == kKeyEnter) return true;
        if (key == kKeyEsc || key == kKeyQuit) return false;
    }
}

// Moves the bar between rows first..last; on Enter, row holds the chosen row.
bool choice_loop(int first, int last, int barl, int barr, int& row, int (*readkey)()) {
    row = first;
    for (;;) {
        int key = readkey();
        int next = row;
        if (key == kKeyUp && row > first) next = row - 1;
        else if (key == kKeyDown && row < last) next = row + 1;
        else if (key == kKeyEnter) return true;
        else if (key == kKeyEsc || key == kKeyQuit) return false;
        if (next == row) continue;
        scrputattr(kAttrBright, row, barl, row, barr);
        row = next;
        scrputattr(kAttrHighlight, row, barl, row, barr);
    }
}

bool intro_screen(int (*readkey)()) {
    int h = half();
    scrpush();
    blank_inside();
    scrputbox(0, 0, 24, scrcols - 1, kBoxDouble);
    draw_title();
    scrputbox(7, h - 22, 15, h + 24, kBoxDouble);
    scrputs("This program will allow you setup the ", kAttrBright, 9, h - 20);
    scrputs("video mode and sound card that ", kAttrBright, 10, h - 20);
    scrputs("Roam Ways program will use.", kAttrBright, 11, h - 20);
    scrputs("                            ", kAttrBright, 12, h - 20);
    scrputs(kPressEnter, kAttrBright, 13, h - 20);
    return wait_enter(readkey);
}

bool video_screen(setup_choice& choice, int (*readkey)()) {
    int h = half(), row = 0;
    blank_inside();
    scrputbox(6, h - 22, 16, h + 23, kBoxDouble);
    draw_title();
    scrputs(kUseArrows, kAttrBright, 7, h - 20);
    scrputs(" to select video mode.", kAttrBright, 8, h - 20);
    scrputs(" VGA - 640 X 480, 16 colors ", kAttrBright, 10, h - 14);
    scrputs(" EGA - 640 X 350, 16 colors ", kAttrBright, 11, h - 14);
    scrputs(kPressEnter, kAttrBright, 15, h - 20);
    scrputattr(kAttrHighlight, 10, h - 14, 10, h + 14);
    if (!choice_loop(10, 11, h - 14, h + 14, row, readkey)) return false;
    choice.video = row - kFirstChoiceRow;
    return true;
}

bool mouse_screen(setup_choice& choice, int (*readkey)()) {
    int h = half(), row = 0;
    blank_inside();
    scrputbox(6, h - 22, 15, h + 24, kBoxDouble);
    scrputs(kUseArrows, kAttrBright, 7, h - 20);
    scrputs(" to select the type of mouse.", kAttrBright, 8, h - 20);
    scrputs(" MICROSOFT COMPATIBLE MOUSE ", kAttrBright, 10, h - 14);
    scrputs(" LOGITECH MOUSE ", kAttrBright, 11, h - 14);
    scrputs(kPressEnter, kAttrBright, 13, h - 20);
    // The first bar starts one column right of the bar the loop moves.
    scrputattr(kAttrHighlight, 10, h - 13, 10, h + 14);
    if (!choice_loop(10, 11, h - 14, h + 14, row, readkey)) return false;
    choice.mouse = row - kFirstChoiceRow;
    return true;
}

bool sound_screen(setup_choice& choice, int (*readkey)()) {
    int h = half(), row = 0;
    blank_inside();
    scrputbox(6, h - 22, 15, h + 24, kBoxDouble);
    scrputs(kUseArrows, kAttrBright, 7, h - 20);
    scrputs(" to select the type of Sound card.", kAttrBright, 8, h - 20);
    scrputs(" Sound Blaster ", kAttrBright, 10, h - 14);
    scrputs(" IBM internal speaker", kAttrBright, 11, h - 14);
    scrputs(kPressEnter, kAttrBright, 14, h - 20);
    scrputattr(kAttrHighlight, 10, h - 14, 10, h + 20);
    // Row 12 is empty: choosing it configures no sound device.
    if (!choice_loop(10, 12, h - 14, h + 20, row, readkey)) return false;
    choice.sound = row - kFirstChoiceRow;
    return true;
}

}  // namespace

int run_setup(setup_choice& choice, int (*readkey)()) {
    bool done = intro_screen(readkey) && video_screen(choice, readkey) &&
                mouse_screen(choice, readkey) && sound_screen(choice, readkey);
    scrpop(1);
    scrsetcur(23, 0, 0);
    return done ? kSetupDone : kSetupAborted;
}
