// test_support.h: temporary data directories, a headless host over them, and running the
// roamways program as a user would.
#pragma once

#include <functional>
#include <string>

#include "host/host.h"

// A fresh directory under the system's temporary directory, removed when the object goes.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
    std::string file(const std::string& name) const { return path + "/" + name; }
    void write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
};

// The bytes of the file at path; empty when it cannot be read.
std::string read_file(const std::string& path);

// Opens the headless host over `dir`, with an event script when `events` is not empty.
void open_headless(const TempDir& dir, const std::string& events = "",
                   const std::string& audio_file = "");

// Copies every file of a built world (the bundled one unless `from` names another) into dir,
// over any file of the same name there.
void copy_world(const TempDir& dir, const std::string& from = ROAMWAYS_WORLD);

// Links every file of the bundled world into dir, so that a test may replace one of them.
void link_world(const TempDir& dir);

struct RunResult {
    int status = -1;
    std::string output;   // standard output and standard error together
};
// Runs the roamways program with `arguments` (shell words) and the environment `env` prefix.
RunResult run_roamways(const std::string& arguments, const std::string& env = "");

// Runs `body` in a new process of this test program, started afresh (the tables, flags and
// environment a process begins with, whatever tests ran before in this one), for tests of the
// program's whole start in the test's own process. The test fails when `body` fails there; the
// failures are printed with the new process's output.
void in_new_process(const std::function<void()>& body);
