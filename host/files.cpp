// files.cpp: files of the data directory, found whatever the case of their names, as DOS found
// them; a name never leads out of the data directory.
#include <cerrno>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <system_error>

#include "host/host.h"

namespace fs = std::filesystem;

namespace {

std::string data_dir = ".";

bool name_is_safe(const char* name) {
    if (name == nullptr || *name == 0) return false;
    if (std::strchr(name, '/') || std::strchr(name, '\\') || std::strchr(name, ':')) return false;
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

bool same_ignoring_case(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

}  // namespace

bool host_files_open(const std::string& dir) {
    data_dir = dir.empty() ? "." : dir;
    std::error_code ec;
    if (!fs::is_directory(data_dir, ec)) {
        std::fprintf(stderr, "roamways: the data directory %s does not exist\n", data_dir.c_str());
        return false;
    }
    return true;
}

const std::string& host_data_dir() { return data_dir; }

std::string host_data_path(const char* name) {
    if (!name_is_safe(name)) return {};
    fs::path exact = fs::path(data_dir) / name;
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact.string();
    for (const fs::directory_entry& e : fs::directory_iterator(data_dir, ec))
        if (same_ignoring_case(e.path().filename().string(), name)) return e.path().string();
    return exact.string();
}

FILE* host_fopen(const char* name, const char* mode) {
    std::string path = host_data_path(name);
    if (path.empty()) {
        errno = EACCES;
        return nullptr;
    }
    return std::fopen(path.c_str(), mode);
}

int host_remove(const char* name) {
    std::string path = host_data_path(name);
    if (path.empty()) return -1;
    std::error_code ec;
    fs::remove(path, ec);
    return ec ? -1 : 0;
}

bool host_file_exists(const char* name) {
    std::string path = host_data_path(name);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}
