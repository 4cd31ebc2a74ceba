// main.cpp: the roamways program: the command line, the data directory, the host, and the run.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cerrno>
#include <cstdlib>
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

// Exit statuses: 0 the run ended as the player or the script ended it; 1 a failure the
// program reports (no window, a world it cannot play); 2 a command line it cannot use.
constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

int usage_error(const std::string& message) {
    std::fprintf(stderr, "roamways: %s\n", message.c_str());
    std::fprintf(stderr, "roamways --help lists the options\n");
    return kUsageStatus;
}

// A value that is an option itself means the option before it has lost its value.
std::string taken_option(const std::string& option, const std::string& value) {
    if (value.size() > 1 && value[0] == '-' && !std::isdigit(static_cast<unsigned char>(value[1])))
        return option + " is missing its value (" + value + " is the next option)";
    return "";
}

// A whole number from lo to hi, or the message that names the value.
std::string whole_number(const std::string& option, const std::string& text, long long lo,
                         long long hi, long long* out) {
    if (std::string taken = taken_option(option, text); !taken.empty()) return taken;
    char* end = nullptr;
    errno = 0;
    long long v = text.empty() ? 0 : std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != 0 || errno != 0 || v < lo || v > hi)
        return option + " wants a whole number from " + std::to_string(lo) + " to " +
               std::to_string(hi) + ", not '" + text + "'";
    *out = v;
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    // A first argument beginning with "!" is debug mode; it is not an option.
    std::vector<const char*> rest(argv, argv + argc);
    bool debug_arg = argc >= 2 && argv[1][0] == '!';
    if (debug_arg) rest.erase(rest.begin() + 1);

    HostOptions options;
    CLI::App app{"Roam Ways: a world tour of geography and languages, played from card stacks.",
                 "roamways"};
    app.get_formatter()->column_width(26);
    app.set_version_flag("--version", "roamways " ROAMWAYS_VERSION, "print the version and end");
    app.set_help_flag("-h,--help", "print this help and end");
    std::string scale_text, volume_text, seed_text;
    app.add_option("--data", options.data_dir,
                   "the folder of the world to play (default: the current folder when it holds a "
                   "stacktab, else the world built beside the program, else the installed one)")
        ->type_name("DIR");
    app.add_flag("--headless", options.headless, "play without a window, in virtual time");
    app.add_option("--events", options.events_file, "headless: the event script to play")
        ->type_name("FILE");
    app.add_option("--screenshot", options.screenshot_file,
                   "write the screen as a PNG file when the run ends")
        ->type_name("FILE");
    app.add_option("--screenshot-aspect", options.aspect_screenshot_file,
                   "write the screen as the monitor showed it, at 4:3 and --scale times as wide, "
                   "as a PNG file when the run ends")
        ->type_name("FILE");
    app.add_option("--dump-state", options.dump_file, "write the state dump (JSON) when the run ends")
        ->type_name("FILE");
    app.add_option("--audio", options.audio_file, "headless: write what would be heard as a WAV file")
        ->type_name("FILE");
    app.add_option("--scale", scale_text, "show the screen N times as high (1 to 16)")
        ->type_name("N");
    bool trace = false;
    app.add_flag("--trace-scripts", trace,
                 "say on stderr where a handler stops early, and why (debug mode does too)");
    app.add_flag("--fullscreen", options.fullscreen, "start in full screen (Alt+Enter toggles)");
    app.add_option("--volume", volume_text, "the sound volume in percent (0 to 100; Alt+M mutes)")
        ->type_name("N");
    app.add_option("--seed", seed_text,
                   "the seed of the random generator (0 to 4294967295; headless runs start from 1, "
                   "the window from the time)")
        ->type_name("N");
    app.footer("A first argument beginning with '!' turns debug mode on.\n"
               "Exit status: 0 the game ended, 1 a failure it reports (no window, a world it "
               "cannot play), 2 a command line it cannot use.");
    try {
        app.parse(int(rest.size()), rest.data());
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ArgumentMismatch& e) {
        std::string what = e.what();
        return usage_error(what.substr(0, what.find(':')) + " is missing its value");
    } catch (const CLI::ExtrasError& e) {
        std::string what = e.what();
        return usage_error("not an option it knows: " + what.substr(what.find(": ") + 2));
    } catch (const CLI::ParseError& e) {
        return usage_error(e.what());
    }
    for (auto [option, value] : {std::pair<const char*, const std::string*>{"--data", &options.data_dir},
                                 {"--events", &options.events_file},
                                 {"--screenshot", &options.screenshot_file},
                                 {"--screenshot-aspect", &options.aspect_screenshot_file},
                                 {"--dump-state", &options.dump_file},
                                 {"--audio", &options.audio_file}})
        if (std::string taken = taken_option(option, *value); !taken.empty()) return usage_error(taken);
    long long number = 0;
    if (!scale_text.empty()) {
        if (std::string bad = whole_number("--scale", scale_text, 1, 16, &number); !bad.empty())
            return usage_error(bad);
        options.scale = int(number);
    }
    if (!volume_text.empty()) {
        if (std::string bad = whole_number("--volume", volume_text, 0, 100, &number); !bad.empty())
            return usage_error(bad);
        options.volume = int(number);
    }
    long long seed = -1;
    if (!seed_text.empty()) {
        if (std::string bad = whole_number("--seed", seed_text, 0, 4294967295LL, &seed); !bad.empty())
            return usage_error(bad);
    }
    if (options.data_dir.empty()) options.data_dir = default_data_dir();
    if (!options.events_file.empty() && !options.headless)
        return usage_error("--events needs --headless");
    std::error_code ec;
    if (!options.events_file.empty() && fs::is_directory(options.events_file, ec))
        return usage_error("--events " + options.events_file + " is a folder, not an event script");
    if (!fs::is_directory(options.data_dir, ec))
        return usage_error("--data " + options.data_dir + ": there is no such folder");
    options.player_files = fs::equivalent(options.data_dir, installed_world(), ec);   // never written
    if (seed >= 0) random_fix_seed(unsigned(seed));
    if (trace) trace_scripts = 1;
    // Headless, what stops the host is the event script given: the command line's fault.
    if (!host_open(options)) return options.headless ? kUsageStatus : kFailureStatus;
    host_set_dump_writer(state_dump_text);
    int status = roamways_run(argc, argv);
    host_close();
    return status;
}
