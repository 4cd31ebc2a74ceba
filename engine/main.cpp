// main.cpp: the roamways program: the command line, the data directory, the host, and the run.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <strings.h>
#include <vector>

#include "base/random.h"
#include "engine/startup.h"
#include "engine/statedump.h"
#include "host/host.h"
#include "script/trace.h"

#ifndef ROAMWAYS_VERSION
#define ROAMWAYS_VERSION "0.1.0"
#endif

namespace fs = std::filesystem;

namespace {

fs::path program_prefix() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path().parent_path();
}

// The world installed with the program (<prefix>/bin/roamways, <prefix>/share/roamways/world).
fs::path installed_world() {
    return program_prefix().empty() ? fs::path() : program_prefix() / "share" / "roamways" / "world";
}

// Without --data: the current directory when it holds a stack table, else the bundled world
// built beside the program (<build>/bin/roamways and <build>/world), else the installed one.
std::string default_data_dir() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(".", ec))
        if (strcasecmp(e.path().filename().c_str(), "stacktab") == 0) return ".";
    if (program_prefix().empty()) return ".";
    for (const fs::path& world : {program_prefix() / "world", installed_world()})
        if (fs::is_directory(world, ec)) return world.string();
    return ".";
}

}  // namespace

int main(int argc, char** argv) {
    // A first argument beginning with "!" is debug mode; it is not an option.
    std::vector<const char*> rest(argv, argv + argc);
    bool debug_arg = argc >= 2 && argv[1][0] == '!';
    if (debug_arg) rest.erase(rest.begin() + 1);

    HostOptions options;
    CLI::App app{"Roam Ways: a world tour of geography and languages, played from card stacks."};
    app.set_version_flag("--version", "roamways " ROAMWAYS_VERSION);
    app.add_option("--data", options.data_dir, "the data directory of the world to play");
    app.add_flag("--headless", options.headless, "run without a window, in virtual time");
    app.add_option("--events", options.events_file, "headless: the event script to play");
    app.add_option("--screenshot", options.screenshot_file, "write the screen as a PNG file at exit");
    app.add_option("--dump-state", options.dump_file, "write the state dump (JSON) at exit");
    app.add_option("--audio", options.audio_file, "headless: write what would be heard as a WAV file");
    app.add_option("--scale", options.scale, "show the screen this many times as large")->check(CLI::Range(1, 16));
    bool trace = false;
    app.add_flag("--trace-scripts", trace,
                 "say on stderr where a handler stops early, and why (debug mode does too)");
    app.add_flag("--fullscreen", options.fullscreen, "start in full screen (Alt+Enter toggles)");
    app.add_option("--volume", options.volume, "sound volume in percent (Alt+M mutes)")->check(CLI::Range(0, 100));
    long long seed = -1;
    app.add_option("--seed", seed, "seed of the random generator (headless default: 1; the window: the time)")
        ->check(CLI::Range(0LL, 4294967295LL));
    app.footer("A first argument beginning with '!' turns debug mode on.");
    try {
        app.parse(int(rest.size()), rest.data());
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (options.data_dir.empty()) options.data_dir = default_data_dir();
    std::error_code ec;
    options.player_files = fs::equivalent(options.data_dir, installed_world(), ec);   // never written
    if (!options.events_file.empty() && !options.headless) {
        std::fprintf(stderr, "roamways: --events needs --headless\n");
        return 2;
    }
    if (seed >= 0) random_fix_seed(unsigned(seed));
    if (trace) trace_scripts = 1;
    if (!host_open(options)) return 2;
    host_set_dump_writer(state_dump_text);
    int status = roamways_run(argc, argv);
    host_close();
    return status;
}
