// fuzz_support.cpp: the scratch world, the host over it and the player's whole run.
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

#include "base/arena.h"
#include "display/video.h"
#include "engine/startup.h"
#include "engine/statedump.h"
#include "engine/wiring.h"
#include "events/queue.h"
#include "host/host.h"
#include "stack/stacktab.h"

namespace fs = std::filesystem;

namespace {

// The worlds as built; ROAMWAYS_FUZZ_WORLD and ROAMWAYS_FUZZ_SHOWCASE name others (the coverage
// build takes the fuzz build's).
const char* built(const char* variable, const char* dir) {
    const char* v = std::getenv(variable);
    return v && *v ? v : dir;
}
const char* base_world = built("ROAMWAYS_FUZZ_WORLD", ROAMWAYS_WORLD);
bool only_some = false;
std::set<std::string> only;   // with only_some: the files of the bundled world taken

struct World {
    std::string dir;
    std::map<std::string, std::string> files;
    World() {
        // A run keeps the tables it took (the arena, the buffers) for the next, whose memory
        // check counts them as taken: a figure of free far memory with room for that.
        setenv("ROAMWAYS_FAR_MEMORY", "1000000000000", 1);
        // In memory where the system has a memory file system: a target writes a file for every
        // input, and on a disk each write waits for the file system's journal.
        std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/roamways-fuzz-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir = pattern;
        for (const auto& e : fs::directory_iterator(base_world)) {
            if (!e.is_regular_file()) continue;
            if (only_some && only.count(e.path().filename().string()) == 0) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            files[e.path().filename().string()] = bytes;
            fuzz_write(e.path().filename().string(), bytes);
        }
    }
    ~World() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void fuzz_write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir + "/" + name, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), std::streamsize(bytes.size()));
    }
};

World& world() {
    static World w;
    return w;
}

}  // namespace

const std::string& fuzz_world() { return world().dir; }

void fuzz_use_showcase() { base_world = built("ROAMWAYS_FUZZ_SHOWCASE", ROAMWAYS_SHOWCASE); }

void fuzz_use_files(std::vector<std::string> names) {
    only_some = true;
    only.insert(names.begin(), names.end());
}

void fuzz_put(const std::string& name, const uint8_t* bytes, size_t size) {
    fuzz_put(name, std::string(reinterpret_cast<const char*>(bytes), size));
}

void fuzz_put(const std::string& name, const std::string& bytes) { world().fuzz_write(name, bytes); }

void fuzz_restore(const std::string& name) {
    World& w = world();
    auto it = w.files.find(name);
    if (it != w.files.end()) {
        w.fuzz_write(name, it->second);
    } else {
        std::error_code ec;
        fs::remove(w.dir + "/" + name, ec);
    }
}

void fuzz_open_host(const std::string& events, long busy_pumps) {
    HostOptions o;
    o.headless = true;
    o.data_dir = fuzz_world();
    o.break_after_busy_pumps = busy_pumps;
    if (!events.empty()) {
        fuzz_put("fuzz-events.txt", events);
        o.events_file = fuzz_world() + "/fuzz-events.txt";
    }
    if (!host_open(o)) std::abort();
    connect_layers();
}

namespace {

// The arena's fatal failures end the program: here they end the run, which is shut down as the
// program's end would shut it down.
struct ProgramEnded {};
[[noreturn]] void end_the_run() { throw ProgramEnded{}; }

}  // namespace

void fuzz_run_world(const std::string& events, long busy_pumps) {
    fuzz_open_host(events, busy_pumps);
    host_set_dump_writer(state_dump_text);
    ctrl_break = 0;
    hkstart = 0;   // a new program reads the function index and `start` again
    const char* argv[] = {"roamways", "!", nullptr};
    arena_fatal_hook = end_the_run;
    try {
        roamways_run(2, argv);
    } catch (const ProgramEnded&) {
        shutdown_system();
    }
    arena_fatal_hook = nullptr;
    host_close();
    ctrl_break = 0;
}

void fuzz_open_display() {
    fuzz_open_host();
    set_video(kModeVGA);
    GraphAlloc();
    GbufAlloc();
}

void fuzz_play_with_file(const char* const* files, size_t count, const uint8_t* data, size_t size) {
    const FuzzChoice c = fuzz_choose(data, size, count);
    fuzz_put(files[c.index], c.data, c.size);
    fuzz_run_world(fuzz_clicks());
    fuzz_restore(files[c.index]);
}

const std::string& fuzz_clicks() {
    static const std::string clicks = [] {
        std::string s;
        // A coarse grid over the card, then the corners where the parts of a card often are.
        for (int y = 20; y < 342; y += 60)
            for (int x = 30; x < 512; x += 90) s += "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
        s += "key Tab\nkey a\nkey Enter\nkey Right\nclick 500 330\nclick 10 330\n";
        return s;
    }();
    return clicks;
}

FuzzChoice fuzz_choose(const uint8_t* data, size_t size, size_t choices) {
    if (size == 0) return {0, data, 0};
    return {size_t(data[0]) % choices, data + 1, size - 1};
}
