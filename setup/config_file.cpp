// config_file.cpp: the words of roamways.cfg and writing the file by replacement.
#include "setup/config_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const kVideoWords[4] = {"VGA", "EGA", "MCGA", "HERC"};
const char* const kMouseWords[3] = {"MICRO-SOFT", "LOGITECH", "NONE"};
const char* const kSoundWords[3] = {"SOUND-BLASTER", "IBM", ""};
const char* const kPrinterWord = "NONE";

namespace {

template <std::size_t N>
const char* word_at(const char* const (&words)[N], int row) {
    return row >= 0 && row < static_cast<int>(N) ? words[row] : "";
}

void add_word(std::string& text, const char* word) {
    if (*word == '\0') return;
    text += ' ';
    text += word;
}

bool write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode a newly created file gets: what the user's umask allows of 0666.
mode_t new_file_mode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string failure(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::string config_text(const setup_choice& choice) {
    std::string text;
    add_word(text, word_at(kVideoWords, choice.video));
    add_word(text, word_at(kMouseWords, choice.mouse));
    add_word(text, word_at(kSoundWords, choice.sound));
    add_word(text, kPrinterWord);
    return text;
}

bool write_config_file(const std::string& dir, const std::string& text, std::string& error) {
    std::string path = dir + "/" + kConfigName;
    std::string temp = dir + "/." + kConfigName + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = failure("cannot create a new file in", dir);
        return false;
    }
    bool ok = write_all(fd, text) && ::fchmod(fd, new_file_mode()) == 0 && ::fsync(fd) == 0;
    if (!ok) error = failure("cannot write", temp);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = failure("cannot write", temp);
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = failure("cannot replace", path);
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}
