// rsctext: writes a text resource file of the menus from its source: UTF-8 text with line
// feeds becomes the game's 8-bit set with carriage returns. A line "^KEY" heads a section;
// lines beginning with "#" are comments. With --menus, every resource menu (a section whose key
// is a card id, or QUOTES) of the menus' source must have its items as topics here, each marked
// once with a bullet, exactly as the item reads.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"
#include "tools/lib/read_file.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "display/charset.h"

namespace {

constexpr char kMark = '^';
constexpr unsigned char kTopic = 0xA5;   // the bullet
constexpr unsigned char kTextEnd = 255;
constexpr size_t kTextMax = 21886;       // what the resource window takes of a section

struct Section {
    std::string key;
    std::vector<std::string> lines;   // in the 8-bit set
    int line = 0;                     // of its key in the source
};

struct Source {
    std::string path;
    std::vector<Section> sections;
};

bool parse(const std::string& path, Source& src, std::vector<std::string>& errors) {
    std::string text;
    if (!read_whole_file(path, text)) {
        errors.push_back("rsctext: cannot read " + path);
        return false;
    }
    src.path = path;
    std::istringstream in(text);
    std::string line;
    std::map<std::string, int> keys;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string where = path + ":" + std::to_string(n) + ": ";
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        bool lossy = false;
        const std::string bytes = utf8_to_charset(line, &lossy);
        if (lossy) errors.push_back(where + "a character the game's 8-bit set does not have");
        if (bytes.find(char(kTextEnd)) != std::string::npos)
            errors.push_back(where + "the byte 255 ends a resource text");
        if (!bytes.empty() && bytes[0] == kMark) {
            Section s{bytes.substr(1), {}, n};
            if (s.key.empty()) errors.push_back(where + "a section without a key");
            if (keys.count(s.key))
                errors.push_back(where + "section \"" + s.key + "\" again (first at line " +
                                 std::to_string(keys[s.key]) + ")");
            keys[s.key] = n;
            src.sections.push_back(s);
            continue;
        }
        if (bytes.find(kMark) != std::string::npos)
            errors.push_back(where + "a '^' inside a line would end its section");
        if (src.sections.empty()) {
            if (!line.empty()) errors.push_back(where + "text before the first section");
            continue;
        }
        src.sections.back().lines.push_back(bytes);
    }
    // Blank lines at a section's end are the source's spacing, not the section's.
    for (Section& s : src.sections)
        while (!s.lines.empty() && s.lines.back().empty()) s.lines.pop_back();
    return true;
}

bool resource_key(const std::string& key) {
    if (key == "QUOTES") return true;
    if (key.empty()) return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    return true;
}

const Section* find(const Source& src, const std::string& key) {
    for (const Section& s : src.sections)
        if (s.key == key) return &s;
    return nullptr;
}

void check_topics(const Source& texts, const Source& menus, std::vector<std::string>& errors) {
    for (const Section& m : menus.sections) {
        if (!resource_key(m.key)) continue;
        const std::string where = menus.path + ":" + std::to_string(m.line) + ": ";
        const Section* t = find(texts, m.key);
        if (!t) {
            errors.push_back(where + "menu \"" + m.key + "\" has no section in " + texts.path);
            continue;
        }
        for (const std::string& item : m.lines) {
            if (item.empty() || item[0] == '-') continue;
            int marked = 0;
            for (const std::string& l : t->lines)
                if (l.size() >= item.size() + 1 && uint8_t(l[0]) == kTopic &&
                    l.compare(1, std::string::npos, item) == 0)
                    ++marked;
            if (marked != 1)
                errors.push_back(where + "topic \"" + charset_to_utf8(item) + "\" is marked " +
                                 std::to_string(marked) + " times in section " + m.key + " of " +
                                 texts.path);
        }
    }
}

std::string build(const Source& src, std::vector<std::string>& errors) {
    std::string out;
    for (const Section& s : src.sections) {
        out += kMark + s.key + '\r';
        size_t body = 0;
        for (const std::string& l : s.lines) {
            out += l + '\r';
            body += l.size() + 1;
        }
        if (resource_key(s.key) && body > kTextMax)
            errors.push_back(src.path + ":" + std::to_string(s.line) + ": section " + s.key +
                             " is " + std::to_string(body) + " bytes, more than the window's " +
                             std::to_string(kTextMax));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"rsctext: a text resource file of the menus from its source"};
    std::string source, output;
    std::vector<std::string> menus;
    app.add_option("source", source, "the source (UTF-8, line feeds)")->required();
    app.add_option("-o,--output", output, "the file to write")->required();
    app.add_option("--menus", menus,
                   "a menus' source whose resource menus must have their topics here");
    ROAM_CLI_PARSE(app, argc, argv);
    std::vector<std::string> errors;
    Source src;
    parse(source, src, errors);
    for (const std::string& m : menus) {
        Source ms;
        if (parse(m, ms, errors)) check_topics(src, ms, errors);
    }
    const std::string bytes = build(src, errors);
    for (const std::string& e : errors) std::cerr << e << "\n";
    if (!errors.empty()) return 1;
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    if (!out) {
        std::cerr << "rsctext: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
