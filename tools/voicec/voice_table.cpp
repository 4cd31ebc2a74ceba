// voice_table.cpp: reads the voice table and writes the sound index text.
#include "tools/voicec/voice_table.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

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
    while (out.size() + 1 < fields) {   // the last field (the source) may hold bars
        size_t bar = line.find('|', at);
        if (bar == std::string::npos) break;
        out.push_back(trim(line.substr(at, bar - at)));
        at = bar + 1;
    }
    out.push_back(trim(line.substr(at)));
    return out;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The kind field: "speech LANG", "effect" or "music"; an empty string when it is good.
std::string read_kind(const std::string& field, VoiceLine& v) {
    std::vector<std::string> w = words(field);
    if (w.size() == 2 && w[0] == "speech") {
        v.kind = VoiceKind::Speech;
        v.language = w[1];
    } else if (w.size() == 1 && w[0] == "effect") {
        v.kind = VoiceKind::Effect;
    } else if (w.size() == 1 && w[0] == "music") {
        v.kind = VoiceKind::Music;
    } else {
        return "the kind must be \"speech LANGUAGE\", \"effect\" or \"music\": " + field;
    }
    return "";
}

std::string check_source(const std::string& table, VoiceLine& v) {
    if (v.kind == VoiceKind::Effect) {
        std::vector<std::string> w = words(v.source);
        if (w.empty() || w[0] != "synth") return "an effect starts with SoX's synth: " + v.source;
        for (const std::string& a : w)
            if (a.find_first_of("\"'`$;&<>\\") != std::string::npos) return "SoX arguments take no quoting: " + a;
    } else if (v.kind == VoiceKind::Music) {
        std::filesystem::path p = std::filesystem::path(table).parent_path() / v.source;
        if (!std::filesystem::is_regular_file(p)) return "no such tune: " + p.string();
        v.source = p.string();
    }
    return "";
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
    std::string line, comment;
    for (int n = 1; std::getline(in, line); ++n) {
        std::string where = path + ":" + std::to_string(n) + ": ";
        std::string t = trim(line);
        if (t.empty()) {
            comment.clear();
            continue;
        }
        if (t[0] == '#') {   // the comment lines just above a voice say what it is
            comment += (comment.empty() ? "" : " ") + trim(t.substr(1));
            continue;
        }
        std::vector<std::string> f = split_bars(t, 4);
        if (f.size() != 4 || f[1].empty() || f[2].empty() || f[3].empty()) {
            error = where + "expected: number | name | kind | source";
            return false;
        }
        VoiceLine v{0, f[1], VoiceKind::Speech, "", f[3], comment, n};
        comment.clear();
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
        else if (std::string k = read_kind(f[2], v); !k.empty()) error = where + k;
        else if (std::string s = check_source(path, v); !s.empty()) error = where + s;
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

std::string kind_text(const VoiceLine& v) {
    switch (v.kind) {
        case VoiceKind::Speech: return "speech " + v.language;
        case VoiceKind::Effect: return "effect";
        case VoiceKind::Music: return "music";
    }
    return "";
}

std::vector<std::string> effect_arguments(const VoiceLine& v) { return words(v.source); }
