// main.cpp: the set-up program: shows its screens in the terminal, or takes the choices from its
// options, and writes roamways.cfg.
#include <strings.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "setup/config_file.h"
#include "setup/screen.h"
#include "setup/screens.h"
#include "setup/terminal.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitAborted = 2;
constexpr int kExitUsage = 2;   // a command line it cannot use, as with the other programs

const std::vector<std::string> kVideoOptions = {"VGA", "EGA", "MCGA", "HERC"};
const std::vector<std::string> kMouseOptions = {"MICRO-SOFT", "LOGITECH", "NONE"};
const std::vector<std::string> kSoundOptions = {"SOUND-BLASTER", "IBM", "NONE"};

int row_of(const std::vector<std::string>& words, const std::string& word) {
    for (std::size_t i = 0; i < words.size(); i++)
        if (words[i] == word) return static_cast<int>(i);
    return 0;
}

namespace fs = std::filesystem;

// The player's configuration directory, made when missing; empty when there is none.
std::string player_config_dir() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string dir = xdg && *xdg == '/' ? std::string(xdg) : home && *home ? std::string(home) + "/.config" : "";
    if (dir.empty()) return {};
    dir += "/roamways";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

bool holds_stack_table(const fs::path& dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (strcasecmp(e.path().filename().c_str(), "stacktab") == 0) return true;
    return false;
}

// Without --dir: the world that roamways plays when it is started the same way (the current
// directory when it holds a stack table, the world built beside the program), unless that world is
// not to be written (not writable, ROAMWAYS_WORLD_READONLY=1, or the world installed with the
// program): then the player's configuration directory, where roamways looks first.
std::string default_dir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path prefix = ec ? fs::path() : exe.parent_path().parent_path();
    const char* readonly = std::getenv("ROAMWAYS_WORLD_READONLY");
    const bool keep_world = readonly && *readonly == '1';
    fs::path world;
    if (holds_stack_table("."))
        world = ".";
    else if (!prefix.empty() && fs::is_directory(prefix / "world", ec))
        world = prefix / "world";
    else if (!prefix.empty() && fs::is_directory(prefix / "share/roamways/world", ec))
        return player_config_dir();
    else
        return ".";
    if (keep_world || ::access(world.c_str(), W_OK) != 0) {
        std::string mine = player_config_dir();
        return mine.empty() ? world.string() : mine;
    }
    return world.string();
}

// The screens in the terminal; false when the user left with Esc or a signal came.
int choose_on_screen(setup_choice& choice) {
    std::string error;
    if (!terminal_open(error)) {
        std::fprintf(stderr,
                     "setup: %s.\nsetup: to write %s without the screens, give --video, --mouse "
                     "and --sound (see setup --help).\n",
                     error.c_str(), kConfigName);
        return kExitFailed;
    }
    scrreset();
    int result = run_setup(choice, terminal_readkey);
    terminal_close();
    if (int sig = terminal_signal()) terminal_reraise(sig);
    return result == kSetupDone ? 0 : kExitAborted;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"setup: chooses the video mode, mouse type and sound device of Roam Ways and "
                 "writes them to roamways.cfg.\nWithout --video, --mouse or --sound it shows its "
                 "screens in the terminal (Up and Down choose, Enter goes on, Esc leaves "
                 "without changing the file)."};
    std::string dir;
    std::string video, mouse, sound;
    app.add_option("-d,--dir", dir, "directory in which roamways.cfg is written (default: the "
                                    "world's directory, or the player's configuration directory "
                                    "$XDG_CONFIG_HOME/roamways when the world is not written)")
        ->check(CLI::ExistingDirectory);
    CLI::Option* video_opt =
        app.add_option("--video", video, "video mode, without the screens: VGA, EGA, MCGA or HERC")
            ->transform(CLI::IsMember(kVideoOptions, CLI::ignore_case));
    CLI::Option* mouse_opt =
        app.add_option("--mouse", mouse, "mouse type, without the screens: MICRO-SOFT, LOGITECH "
                                         "or NONE")
            ->transform(CLI::IsMember(kMouseOptions, CLI::ignore_case));
    CLI::Option* sound_opt =
        app.add_option("--sound", sound, "sound device, without the screens: SOUND-BLASTER, IBM "
                                         "(the internal speaker) or NONE")
            ->transform(CLI::IsMember(kSoundOptions, CLI::ignore_case));
    app.footer("Without the screens, a choice not given is the first one offered (VGA, "
               "MICRO-SOFT, SOUND-BLASTER).\nExit status: 0 when roamways.cfg was written, 1 when "
               "it could not be, 2 when Esc left it as it was or the command line is wrong.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "setup: %s\nsetup --help lists the options\n", e.what());
        return kExitUsage;
    }

    setup_choice choice;
    if (video_opt->count() || mouse_opt->count() || sound_opt->count()) {
        choice.video = row_of(kVideoOptions, video);
        choice.mouse = row_of(kMouseOptions, mouse);
        choice.sound = row_of(kSoundOptions, sound);
    } else if (int status = choose_on_screen(choice); status != 0) {
        return status;
    }

    if (dir.empty()) dir = default_dir();
    std::string error;
    if (!write_config_file(dir, config_text(choice), error)) {
        std::fprintf(stderr, "setup: %s; %s is unchanged.\n", error.c_str(), kConfigName);
        return kExitFailed;
    }
    return 0;
}
