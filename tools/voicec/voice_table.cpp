// voice_table.cpp: reads the voice table and writes the sound index text.
#include "tools/voicec/voice_table.h"

#include <charconv>
#include <fstream>
#include <set>

namespace {

constexpr size_t kMaxNameLength = 77;   // what the player's index line holds

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<std::string> split_bars(const std::string& line, size_t fields) {
    std::vector<std::string> out;
    size_t at = 0;
    while (out.size() + 1 < fields) {   // the last field (the text) may hold bars
        size_t bar = line.find('|', at);
        if (bar == std::string::npos) break;
        out.push_back(trim(line.substr(at, bar - at)));
        at = bar + 1;
    }
    out.push_back(trim(line.substr(at)));
    return out;
}

}  // namespace

bool read_voice_table(const std::string& path, std::vector<VoiceLine>& voices, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::set<int> numbers;
    std::set<std::string> names;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::string where = path + ":" + std::to_string(n) + ": ";
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        std::vector<std::string> f = split_bars(t, 4);
        if (f.size() != 4 || f[1].empty() || f[2].empty() || f[3].empty()) {
            error = where + "expected: number | name | language | text";
            return false;
        }
        VoiceLine v{0, f[1], f[2], f[3], n};
        auto [end, ec] = std::from_chars(f[0].data(), f[0].data() + f[0].size(), v.number);
        if (ec != std::errc() || end != f[0].data() + f[0].size() || v.number <= 0) {
            error = where + "the sound number must be a positive whole number: " + f[0];
            return false;
        }
        std::string upper = v.name;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (v.name.size() > kMaxNameLength) error = where + "name longer than 77 characters";
        else if (!numbers.insert(v.number).second) error = where + "sound number used twice: " + f[0];
        else if (!names.insert(upper).second) error = where + "name used twice: " + v.name;
        if (!error.empty()) return false;
        voices.push_back(v);
    }
    return true;
}

std::string sound_index_text(const std::vector<VoiceLine>& voices) {
    std::string s = std::to_string(voices.size()) + "\n";
    for (const VoiceLine& v : voices) s += std::to_string(v.number) + " " + v.name + "\n";
    return s;
}
