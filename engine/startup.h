// startup.h: the life of roamways: start-up in its fixed order, the main loop, shutdown.
#pragma once

#include <string>
#include <cstdio>
#include <vector>

constexpr long kLeastFarMemory = 300000;   // at most this much free: the program will not start
constexpr long kFarMemoryShown = 315640;   // the figure the shortfall is counted from
constexpr int kLowMemoryStatus = 4;
constexpr int kWorldStatus = 1;          // the world cannot be played: its line names the file
constexpr int kWorldMessageMs = 4000;     // that line stays on the screen this long

extern char name[80];          // the resource file being opened
extern int mouse_missing;
extern FILE* scrp;             // the scratch file "script"

// The steps taken, in order, by start-up and shutdown (for tests and the debug listing).
extern std::vector<std::string> startup_steps;

// Runs start-up, the main loop and shutdown; the host must be open. `argc` and `argv` are the
// program's own (a first argument beginning with "!" is debug mode). Returns the exit status.
int roamways_run(int argc, const char* const* argv);
void shutdown_system();
