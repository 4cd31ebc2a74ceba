// events.cpp: reading the event script.
#include "host/headless/events.h"

#include <sstream>
#include <strings.h>

#include "host/keys.h"

namespace {

bool read_point(std::istringstream& in, ScriptStep* s) { return bool(in >> s->x >> s->y) && s->x >= -1000 && s->y >= -1000; }

bool read_key(const std::string& word, ScriptStep* s) {
    std::string rest = word;
    for (;;) {
        auto take = [&rest](const char* prefix) {
            size_t n = std::char_traits<char>::length(prefix);
            if (rest.size() > n && strncasecmp(rest.c_str(), prefix, n) == 0) {
                rest = rest.substr(n);
                return true;
            }
            return false;
        };
        if (take("ctrl+")) s->ctrl = true;
        else if (take("shift+")) s->shift = true;
        else if (take("alt+")) s->alt = true;
        else break;
    }
    bool shifted = false;
    if (!scan_for_name(rest, &s->scan, &shifted)) return false;
    s->shift = s->shift || shifted;
    return true;
}

}  // namespace

bool parse_event_script(const std::string& text, const std::string& file_name,
                        std::vector<ScriptStep>* steps, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& message) {
        *error = file_name + ":" + std::to_string(number) + ": " + message;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        ScriptStep s;
        s.line = number;
        if (word == "after") {
            if (!(in >> s.after) || s.after < 0) return fail("'after' wants a number of ticks");
            if (!(in >> word) || (word != "click" && word != "down" && word != "up" &&
                                  word != "move" && word != "key" && word != "shot" &&
                                  word != "dump"))
                return fail("'after' wants a click, down, up, move, key, shot or dump event");
        }
        if (word == "click" || word == "down" || word == "up" || word == "move") {
            s.kind = word == "click" ? ScriptStep::Click : word == "down" ? ScriptStep::Down
                   : word == "up" ? ScriptStep::Up : ScriptStep::Move;
            if (!read_point(in, &s)) return fail("'" + word + "' wants X and Y");
        } else if (word == "key") {
            std::string key;
            if (!(in >> key) || !read_key(key, &s)) return fail("unknown key '" + key + "'");
        } else if (word == "wait") {
            s.kind = ScriptStep::Wait;
            if (!(in >> s.ticks) || s.ticks < 0) return fail("'wait' wants a number of ticks");
        } else if (word == "shot" || word == "dump") {
            s.kind = word == "shot" ? ScriptStep::Shot : ScriptStep::Dump;
            if (!(in >> s.file)) return fail("'" + word + "' wants a file name");
        } else if (word == "break") {
            s.kind = ScriptStep::Break;
        } else if (word == "do") {
            s.kind = ScriptStep::Do;
            std::getline(in >> std::ws, s.file);
            while (!s.file.empty() && (s.file.back() == ' ' || s.file.back() == '\r')) s.file.pop_back();
            if (s.file.empty()) return fail("'do' wants a message");
        } else {
            return fail("unknown event '" + word + "'");
        }
        if (word == "key") s.kind = ScriptStep::Key;
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "'");
        steps->push_back(s);
    }
    return true;
}
