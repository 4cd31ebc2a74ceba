// fuzz_support.h: what the fuzz targets share: a scratch copy of the bundled world that a target
// changes one file of, the headless host over it, and a whole run of the player there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The scratch world: made on first use from the bundled world, removed at exit.
const std::string& fuzz_world();
// Makes the scratch world from the showcase world instead (its home stack is the showcase
// stack: every kind of button and field, pictures of every form, few cards); call before the
// first use of the scratch world.
void fuzz_use_showcase();
// Makes the scratch world of only these files of the bundled world, for a target that reads a
// few (the host looks through the folder for a name it does not find as written, whatever its
// case: in a small folder that is quick); call before the first use of the scratch world.
void fuzz_use_files(std::vector<std::string> names);
// Writes `bytes` as the file `name` of the scratch world.
void fuzz_put(const std::string& name, const uint8_t* bytes, size_t size);
void fuzz_put(const std::string& name, const std::string& bytes);
// Puts the bundled world's own file `name` back (or removes it when the world has none).
void fuzz_restore(const std::string& name);

// Busy pumps come every 256 statements: a handler is ended as Ctrl-Break ends it after about
// 2.5 million statements without a wait for input.
constexpr long kFuzzBusyPumps = 10000;

// Opens the headless host over the scratch world (with the event script `events` when not
// empty), with the watchdog that ends endless handlers as Ctrl-Break does after `busy_pumps`.
void fuzz_open_host(const std::string& events = "", long busy_pumps = kFuzzBusyPumps);

// Runs the player over the scratch world in debug mode with the event script `events`, from
// start-up to shutdown, as `roamways '!' --headless --events` does, each run as a new program.
void fuzz_run_world(const std::string& events, long busy_pumps = kFuzzBusyPumps);

// Opens the host and takes the display planes and buffers, for the targets that draw.
void fuzz_open_display();

// One of `files` (chosen by the input's first byte) replaced by the rest of the input for a
// whole run with fuzz_clicks(), then put back.
void fuzz_play_with_file(const char* const* files, size_t count, const uint8_t* data, size_t size);

// Clicks over the card and its parts and a few keys, then the end of the script.
const std::string& fuzz_clicks();

// An input split at its first byte: the byte chooses one of `choices`, the rest is the content.
struct FuzzChoice {
    size_t index;
    const uint8_t* data;
    size_t size;
};
FuzzChoice fuzz_choose(const uint8_t* data, size_t size, size_t choices);
