// screens.h: the four screens of the set-up program (introduction, video mode, mouse type,
// sound device) and their choice loops, drawn with the screen helpers.
#pragma once

// Key words as the BIOS keyboard service gives them: scan code high, character low.
constexpr int kKeyEnter = 0x1C0D;
constexpr int kKeyEsc = 0x011B;
constexpr int kKeyUp = 0x4800;
constexpr int kKeyDown = 0x5000;
constexpr int kKeyQuit = -1;   // not a key: the run was interrupted and must end now

// Rows chosen on the three choice screens, counted from the first row of each list:
// video 0 VGA, 1 EGA; mouse 0 MICRO-SOFT, 1 LOGITECH; sound 0 SOUND-BLASTER, 1 IBM, 2 none.
struct setup_choice {
    int video = 0;
    int mouse = 0;
    int sound = 0;
};

constexpr int kSetupDone = 0;
constexpr int kSetupAborted = 1;

// The number of text columns (C); the screens are laid out around its middle H = C / 2.
extern int scrcols;

// Shows the four screens, reading keys with readkey. Returns kSetupDone with the choice made, or
// kSetupAborted after Esc (or kKeyQuit); either way the saved screen is back and the cursor is
// at row 23, column 0.
int run_setup(setup_choice& choice, int (*readkey)());
