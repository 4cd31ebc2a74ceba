// tmux_session.h: runs the set-up program in a detached tmux session of a fixed size, as a person
// at a terminal would, and reads the screen back with its colours and attributes.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One cell of the captured screen.
struct TmuxCell {
    std::string ch = " ";   // UTF-8
    int fg = -1, bg = -1;   // colour numbers; -1 is the terminal's default
    bool bold = false, reverse = false;
    bool operator==(const TmuxCell&) const = default;
};
using TmuxScreen = std::vector<std::vector<TmuxCell>>;

struct TmuxRun {
    std::string socket;     // the private tmux server's socket, inside dir
    std::string dir;        // working directory: roamways.cfg and the run's record files
    bool started = false;
};

// Starts `setup --dir <dir> <args>` in a session of cols x rows with the given TERM and locale.
// The shell around it prints "BEFORE-SETUP", records `stty -g` before and after, setup's pid and
// exit status, and leaves the pane open when done.
bool tmux_start(TmuxRun& run, const std::string& setup_binary, int cols, int rows,
                const std::string& term, const std::string& locale, const std::string& args = "");
void tmux_stop(TmuxRun& run);
// Sends keys in tmux's send-keys names ("Enter", "Escape", "Down", "C-c").
void tmux_keys(const TmuxRun& run, const std::string& keys);
void tmux_resize(const TmuxRun& run, int cols, int rows);
TmuxScreen tmux_capture(const TmuxRun& run);

// The characters of row `row` from column `col`, `len` cells long.
std::string screen_text(const TmuxScreen& s, int row, int col, int len);
bool screen_contains(const TmuxScreen& s, const std::string& text);

// Captures until `ready` holds, for at most a few seconds; returns the last capture and whether
// it held.
bool tmux_wait(const TmuxRun& run, const std::function<bool(const TmuxScreen&)>& ready,
               TmuxScreen* last = nullptr);
// Waits until `text` shows and the screen has stopped changing (a screen is drawn in steps, so
// the text may show before the rest of it).
bool tmux_wait_text(const TmuxRun& run, const std::string& text, TmuxScreen* last = nullptr);
// Waits until the shell around setup has finished; false when it did not in time.
bool tmux_wait_finished(const TmuxRun& run);

std::string run_file(const TmuxRun& run, const std::string& name);
bool run_file_exists(const TmuxRun& run, const std::string& name);
