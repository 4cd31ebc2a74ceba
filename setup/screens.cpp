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

// One of the three choice screens: its frame, the two lines of help, the rows of the list and
// the bar over them. Columns are offsets from the middle H of the screen.
struct ChoiceScreen {
    int box_bottom, box_right;
    bool title;
    const char* what;             // the help's second line
    const char* rows[2];          // the list from row kFirstChoiceRow; a further row may be empty
    int last_row;
    int press_row;                // "Press Enter ..."
    int first_bar_left;           // the bar shown first
    int bar_right;
    int setup_choice::*chosen;
};

const ChoiceScreen kChoiceScreens[] = {
    {16, 23, true, " to select video mode.",
     {" VGA - 640 X 480, 16 colors ", " EGA - 640 X 350, 16 colors "}, 11, 15, -14, 14,
     &setup_choice::video},
    // The first bar starts one column right of the bar the loop moves.
    {15, 24, false, " to select the type of mouse.",
     {" MICROSOFT COMPATIBLE MOUSE ", " LOGITECH MOUSE "}, 11, 13, -13, 14, &setup_choice::mouse},
    // Row 12 is empty: choosing it configures no sound device.
    {15, 24, false, " to select the type of Sound card.",
     {" Sound Blaster ", " IBM internal speaker"}, 12, 14, -14, 20, &setup_choice::sound},
};

bool choice_screen(const ChoiceScreen& s, setup_choice& choice, int (*readkey)()) {
    int h = half(), row = 0;
    blank_inside();
    scrputbox(6, h - 22, s.box_bottom, h + s.box_right, kBoxDouble);
    if (s.title) draw_title();
    scrputs(kUseArrows, kAttrBright, 7, h - 20);
    scrputs(s.what, kAttrBright, 8, h - 20);
    scrputs(s.rows[0], kAttrBright, kFirstChoiceRow, h - 14);
    scrputs(s.rows[1], kAttrBright, kFirstChoiceRow + 1, h - 14);
    scrputs(kPressEnter, kAttrBright, s.press_row, h - 20);
    scrputattr(kAttrHighlight, kFirstChoiceRow, h + s.first_bar_left, kFirstChoiceRow,
               h + s.bar_right);
    if (!choice_loop(kFirstChoiceRow, s.last_row, h - 14, h + s.bar_right, row, readkey))
        return false;
    choice.*s.chosen = row - kFirstChoiceRow;
    return true;
}

}  // namespace

int run_setup(setup_choice& choice, int (*readkey)()) {
    bool done = intro_screen(readkey);
    for (const ChoiceScreen& s : kChoiceScreens) done = done && choice_screen(s, choice, readkey);
    scrpop(1);
    scrsetcur(23, 0, 0);
    return done ? kSetupDone : kSetupAborted;
}
