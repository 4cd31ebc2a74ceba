// files.cpp: files of the data directory, found whatever the case of their names, as DOS found
// them; a name never leads out of the data directory. When the world is not to be written (an
// installed world), what the program writes goes to the player's own directories instead.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <system_error>
#include <vector>

#include "host/backend.h"
#include "host/host.h"

namespace fs = std::filesystem;

namespace {

std::string data_dir = ".";

// The player's directories; empty when unusable (or when the world itself is written).
struct PlayerDirs {
    bool on = false;
    std::string config;    // $XDG_CONFIG_HOME/roamways
    std::string saves;     // $XDG_DATA_HOME/roamways
    std::string scratch;   // a private directory of this run, removed at the end
};
PlayerDirs player;

enum class FileKind { Config, Saves, Scratch };

bool name_is_safe(const char* name) {
    if (name == nullptr || *name == 0) return false;
    if (std::strchr(name, '/') || std::strchr(name, '\\') || std::strchr(name, ':')) return false;
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

bool same_ignoring_case(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// The file of that name in dir, whatever its case; empty when there is none.
std::string find_in(const std::string& dir, const char* name) {
    if (dir.empty()) return {};
    std::error_code ec;
    fs::path exact = fs::path(dir) / name;
    if (fs::exists(exact, ec)) return exact.string();
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (same_ignoring_case(e.path().filename().string(), name)) return e.path().string();
    return {};
}

FileKind kind_of(const char* name) {
    for (const char* n : {"roamways.cfg", "window.conf"})
        if (strcasecmp(name, n) == 0) return FileKind::Config;
    for (const char* n : {"script", "screen.tmp", "textrsc1.tmp", "grp000", "grp001", "grp002",
                          "firstgme.tmp"})
        if (strcasecmp(name, n) == 0) return FileKind::Scratch;
    return FileKind::Saves;   // sgame.dat, and whatever else the program keeps
}

const std::string& player_dir(FileKind k) {
    return k == FileKind::Config ? player.config : k == FileKind::Saves ? player.saves : player.scratch;
}

std::string env_dir(const char* variable, const char* below_home) {
    const char* v = std::getenv(variable);
    if (v && *v == '/') return v;
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/" + below_home : std::string();
}

// Makes the directory (and its parents) for the player; empty with a message when it cannot.
std::string make_player_dir(const std::string& dir, const char* cost) {
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (dir.empty() || ec || access(dir.c_str(), W_OK) != 0) {
        std::fprintf(stderr, "roamways: cannot write in %s (%s): %s\n",
                     dir.empty() ? "the player's directory (no HOME)" : dir.c_str(),
                     ec ? ec.message().c_str() : std::strerror(errno), cost);
        return {};
    }
    return dir;
}

std::string make_scratch_dir() {
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* base = std::getenv(variable);
        if (!base || *base != '/') continue;
        std::string t = std::string(base) + "/roamways-XXXXXX";
        if (mkdtemp(t.data())) return t;
    }
    std::string t = "/tmp/roamways-XXXXXX";
    if (mkdtemp(t.data())) return t;
    std::fprintf(stderr, "roamways: cannot make a directory for the scratch files (%s): the menus "
                         "and the opening drawing cannot keep their work files\n", std::strerror(errno));
    return {};
}

void open_player_dirs() {
    player.on = true;
    player.config = make_player_dir(env_dir("XDG_CONFIG_HOME", ".config") + "/roamways",
                                    "the configuration and the window's size are not kept");
    player.saves = make_player_dir(env_dir("XDG_DATA_HOME", ".local/share") + "/roamways",
                                   "games cannot be saved and the top-ten list is not kept");
    player.scratch = make_scratch_dir();
}

// The player's copy of a file of the world, made the first time it is written.
std::string player_copy(FileKind k, const char* name) {
    const std::string& dir = player_dir(k);
    if (dir.empty()) return {};
    std::string mine = find_in(dir, name);
    if (!mine.empty()) return mine;
    mine = (fs::path(dir) / name).string();
    if (k == FileKind::Saves) {
        std::string world = find_in(data_dir, name);
        if (!world.empty()) mine = (fs::path(dir) / fs::path(world).filename()).string();
        std::error_code ec;
        if (!world.empty() && !fs::copy_file(world, mine, ec))
            std::fprintf(stderr, "roamways: cannot copy %s to %s (%s)\n", world.c_str(), mine.c_str(),
                         ec.message().c_str());
    }
    return mine;
}

// Where a name is read from: the player's directory first, then the world.
std::string read_path(const char* name) {
    if (player.on) {
        std::string mine = find_in(player_dir(kind_of(name)), name);
        if (!mine.empty()) return mine;
    }
    std::string world = find_in(data_dir, name);
    return world.empty() ? (fs::path(data_dir) / name).string() : world;
}

bool writes(const char* mode) {
    return std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+');
}

// The streams opened for reading, each with the file as it was when last found unchanged.
// Such a stream is the host's own (a stream over the file's descriptor whose closing the host
// sees, whoever closes it): its entry goes when it is closed, so that no other stream, whether
// opened here or not, can ever be taken for it, though it be given the same address.
struct OpenedFile {
    FILE* file;
    int fd;
    uint64_t number;   // for the file as it is: a new one when it has changed
    dev_t dev;
    ino_t ino;
    off_t size;
    timespec mtime;
    uint64_t looked;   // the look in which the file was last found as it is
};
std::vector<OpenedFile> opened;
uint64_t opened_count = 0;
uint64_t look = 1;

bool same_file(const OpenedFile& o, const struct stat& st) {
    return o.dev == st.st_dev && o.ino == st.st_ino && o.size == st.st_size &&
           o.mtime.tv_sec == st.st_mtim.tv_sec && o.mtime.tv_nsec == st.st_mtim.tv_nsec;
}

void take_file(OpenedFile& o, const struct stat& st) {
    o.number = ++opened_count;
    o.dev = st.st_dev;
    o.ino = st.st_ino;
    o.size = st.st_size;
    o.mtime = st.st_mtim;
    o.looked = look;
}

// The host's reading stream: its descriptor (the stream's cookie), read and moved on as the
// plain stream does.
int fd_of(void* cookie) { return int(reinterpret_cast<intptr_t>(cookie)); }

ssize_t stream_read(void* cookie, char* buf, size_t n) {
    for (;;) {
        const ssize_t got = read(fd_of(cookie), buf, n);
        if (got >= 0 || errno != EINTR) return got;
    }
}

int stream_seek(void* cookie, off64_t* at, int whence) {
    const off_t to = lseek(fd_of(cookie), off_t(*at), whence);
    if (to < 0) return -1;
    *at = to;
    return 0;
}

int stream_close(void* cookie) {
    const int fd = fd_of(cookie);
    std::erase_if(opened, [fd](const OpenedFile& o) { return o.fd == fd; });
    return close(fd);
}

// A stream reading the regular file at path (nullptr with errno set when it cannot be
// opened), entered among the opened ones.
FILE* open_reading(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        FILE* plain = fdopen(fd, "r");   // not a file whose bytes may be kept
        if (!plain) close(fd);
        return plain;
    }
    FILE* f = fopencookie(reinterpret_cast<void*>(intptr_t(fd)), "r",
                          cookie_io_functions_t{stream_read, nullptr, stream_seek, stream_close});
    if (!f) {
        const int e = errno;
        close(fd);
        errno = e;
        return nullptr;
    }
    constexpr size_t kMostKept = 256;   // those asked about least lately go
    if (opened.size() >= kMostKept) opened.erase(opened.begin(), opened.begin() + kMostKept / 2);
    opened.push_back(OpenedFile{f, fd, 0, 0, 0, 0, {}, 0});
    take_file(opened.back(), st);
    return f;
}

}  // namespace

bool host_files_open(const std::string& dir, bool player_files) {
    host_files_close();
    data_dir = dir.empty() ? "." : dir;
    std::error_code ec;
    if (!fs::is_directory(data_dir, ec)) {
        std::fprintf(stderr, "roamways: the data directory %s does not exist\n", data_dir.c_str());
        return false;
    }
    const char* readonly = std::getenv("ROAMWAYS_WORLD_READONLY");
    if (player_files || (readonly && *readonly == '1') || access(data_dir.c_str(), W_OK) != 0)
        open_player_dirs();
    return true;
}

void host_files_close() {
    if (!player.scratch.empty()) {
        std::error_code ec;
        fs::remove_all(player.scratch, ec);
    }
    player = PlayerDirs{};
}

const std::string& host_data_dir() { return data_dir; }

std::string host_config_dir() {
    if (player.on) return player.config;
    return env_dir("XDG_CONFIG_HOME", ".config").empty() ? std::string()
                                                         : env_dir("XDG_CONFIG_HOME", ".config") + "/roamways";
}

bool host_player_files() { return player.on; }

std::string host_data_path(const char* name) {
    if (!name_is_safe(name)) return {};
    return read_path(name);
}

std::string host_write_path(const char* name) {
    if (!name_is_safe(name)) return {};
    return player.on ? player_copy(kind_of(name), name) : read_path(name);
}

FILE* host_fopen(const char* name, const char* mode) {
    if (!name_is_safe(name)) {
        errno = EACCES;
        return nullptr;
    }
    std::string path = writes(mode) ? host_write_path(name) : read_path(name);
    if (path.empty()) {   // the player's directory is unusable: the world is never written
        errno = EACCES;
        return nullptr;
    }
    // A directory opens for reading on this system, and then reads nothing.
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        errno = EISDIR;
        return nullptr;
    }
    return writes(mode) ? std::fopen(path.c_str(), mode) : open_reading(path.c_str());
}

void host_files_look_again() { ++look; }

uint64_t host_file_identity(FILE* file) {
    if (file == nullptr) return 0;
    for (auto o = opened.rbegin(); o != opened.rend(); ++o) {
        if (o->file != file) continue;
        if (o->looked != look) {
            struct stat st;
            if (fstat(o->fd, &st) != 0) return 0;
            if (!same_file(*o, st)) {
                // What the stream holds in its buffer may be of the file as it was.
                std::fflush(file);
                take_file(*o, st);
            }
            o->looked = look;
        }
        const uint64_t number = o->number;
        std::rotate(o.base() - 1, o.base(), opened.end());   // the last asked about stay longest
        return number;
    }
    return 0;
}

int host_remove(const char* name) {
    if (!name_is_safe(name)) return -1;
    // The player's files only: the world is never changed.
    std::string path = player.on ? find_in(player_dir(kind_of(name)), name) : read_path(name);
    if (path.empty()) return 0;
    std::error_code ec;
    fs::remove(path, ec);
    return ec ? -1 : 0;
}

bool host_file_exists(const char* name) {
    std::string path = host_data_path(name);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// ---- replacing a file in one step -----------------------------------------------------------

int (*host_replace_step)(int step) = nullptr;

namespace {

// The next step may go on; else errno says why not.
bool next_step(int& step) {
    const int refused = host_replace_step ? host_replace_step(step) : 0;
    ++step;
    if (refused == 0) return true;
    errno = refused;
    return false;
}

// The new file takes the old one's permissions, or those a new file of the program gets.
mode_t replacement_mode(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool write_all(int fd, const uint8_t* p, size_t size, int& step) {
    while (size > 0) {
        if (!next_step(step)) return false;
        const ssize_t n = write(fd, p, std::min(size, kReplaceChunk));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool write_and_flush(int fd, const std::string& target, const uint8_t* data, size_t size,
                     int& step) {
    return fchmod(fd, replacement_mode(target)) == 0 && write_all(fd, data, size, step) &&
           next_step(step) && fsync(fd) == 0;
}

}  // namespace

bool host_replace_file(const char* name, const void* data, size_t size) {
    const std::string target = host_write_path(name);
    if (target.empty()) {
        errno = EACCES;
        return false;
    }
    int step = 0;
    if (!next_step(step)) return false;
    std::string fresh = target + ".XXXXXX";
    const int fd = mkstemp(fresh.data());
    if (fd < 0) return false;
    bool done = write_and_flush(fd, target, static_cast<const uint8_t*>(data), size, step);
    int e = errno;
    if (close(fd) != 0 && done) {
        done = false;
        e = errno;
    }
    if (done && !(next_step(step) && rename(fresh.c_str(), target.c_str()) == 0)) {
        done = false;
        e = errno;
    }
    if (!done) {
        unlink(fresh.c_str());
        errno = e;
        return false;
    }
    // The move itself is kept on the disk with the directory.
    const int dir = open(fs::path(target).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}
