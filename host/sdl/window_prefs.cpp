// window_prefs.cpp: window.conf, the screenshot names of Alt+S, and the window's icon file.
#include "host/sdl/window_prefs.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/host.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefsName = "window.conf";

std::string prefs_path() {
    const std::string dir = host_config_dir();
    return dir.empty() ? std::string() : dir + "/" + kPrefsName;
}

std::string home() {
    const char* h = std::getenv("HOME");
    return h ? h : "";
}

// XDG_PICTURES_DIR from the environment or from user-dirs.dirs ("$HOME/Pictures").
std::string pictures_dir() {
    if (const char* v = std::getenv("XDG_PICTURES_DIR"); v && *v == '/') return v;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string dirs = (config && *config == '/' ? std::string(config) : home() + "/.config") + "/user-dirs.dirs";
    std::ifstream in(dirs);
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = home() + value.substr(5);
        return value;
    }
    return {};
}

}  // namespace

WindowPrefs read_window_prefs() {
    WindowPrefs prefs;
    const std::string path = prefs_path();
    std::ifstream in(path);
    if (path.empty() || !in) return prefs;
    WindowPrefs read;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        n++;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key, rest;
        int value = -1;
        bool ok = bool(words >> key >> value) && !(words >> rest);
        if (ok && key == "scale" && value >= 1 && value <= 16)
            read.scale = value;
        else if (ok && key == "fullscreen" && (value == 0 || value == 1))
            read.fullscreen = value == 1;
        else {
            std::fprintf(stderr, "roamways: %s:%d: not \"scale N\" or \"fullscreen 0|1\"; the file is ignored\n",
                         path.c_str(), n);
            return prefs;
        }
    }
    return read;
}

void write_window_prefs(const WindowPrefs& prefs) {
    const std::string path = prefs_path();
    if (path.empty()) return;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << "# The Roam Ways window as it was last closed.\nscale " << prefs.scale << "\nfullscreen "
            << (prefs.fullscreen ? 1 : 0) << "\n";
        if (!out.flush()) {
            std::fprintf(stderr, "roamways: cannot write %s: the window's size is not kept\n", path.c_str());
            fs::remove(temp, ec);
            return;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) std::fprintf(stderr, "roamways: cannot write %s (%s)\n", path.c_str(), ec.message().c_str());
}

std::string next_screenshot_path() {
    std::error_code ec;
    std::string dir = pictures_dir();
    if (dir.empty() || !fs::is_directory(dir, ec)) dir = ".";
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = dir + "/roamways-" + stamp + ".png";
    for (int k = 2; fs::exists(path, ec); k++)
        path = dir + "/roamways-" + stamp + "-" + std::to_string(k) + ".png";
    return path;
}

std::string window_icon_path() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path prefix = exe.parent_path().parent_path();
    for (const fs::path& p : {prefix / "share/icons/hicolor/64x64/apps/org.roamways.RoamWays.png",
                              prefix / "packaging/icons/64/org.roamways.RoamWays.png"})
        if (fs::is_regular_file(p, ec)) return p.string();
    return {};
}
