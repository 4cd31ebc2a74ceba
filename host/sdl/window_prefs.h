// window_prefs.h: what the window keeps between runs (window.conf in the player's configuration
// directory), where Alt+S puts its screenshots, and where the window's icon is found.
#pragma once

#include <string>

struct WindowPrefs {
    int scale = 0;            // 0: none remembered
    bool fullscreen = false;
};

// The remembered state; a missing file gives the defaults, a file that does not read as
// window.conf is ignored with a line on stderr.
WindowPrefs read_window_prefs();
void write_window_prefs(const WindowPrefs& prefs);
// A new file name for a screenshot: $XDG_PICTURES_DIR (or the current directory)
// /roamways-YYYYMMDD-HHMMSS.png, with -2, -3 ... when that exists.
std::string next_screenshot_path();
// The program's 64 x 64 icon beside the installed program or in the build tree; empty if none.
std::string window_icon_path();
