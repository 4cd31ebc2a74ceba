// gamefile_format.cpp: section ids and limits of the game file, its writer and index reader.
#include "game/gamefile_format.h"

#include <cctype>
#include <cinttypes>
#include <cstdlib>

int gamefile_section_id(int gameType, int level) {
    int x = 0;
    switch (gameType) {
    case 2: case 4: case 5: case 6:
        x = level > 8 ? 8 : level;
        break;
    case 8:
        x = level <= 3 ? 1 : level <= 5 ? 2 : 3;
        break;
    default:
        break;
    }
    return (gameType + 1) * 10 + x;
}

bool gamefile_section_known(int id) {
    for (int type = 0; type <= 9; type++)
        for (int level = 1; level <= 9; level++)
            if (gamefile_section_id(type, level) == id) return true;
    return false;
}

int gamefile_line_limit(int id) {
    if (id == kMemorySection) return kMemoryLineMax;
    if (id >= 30 && id <= 38) return kHiddenWordLineMax;
    if (id == kRouteSection) return kRouteLineMax;
    return kGameLineMax;
}

int gamefile_item_limit(int id) { return id == kRouteSection ? kRouteItemMax : kGameItemMax; }

bool gamefile_free_text(int id) {
    return (id >= 61 && id <= 68) || (id >= 71 && id <= 78) || (id >= 91 && id <= 93);
}

void gamefile_write(const std::vector<GameFileSection>& sections, std::string& dat,
                    std::string& idx) {
    dat.clear();
    idx = std::to_string(sections.size()) + "\n";
    for (const GameFileSection& s : sections) {
        char entry[64];
        std::snprintf(entry, sizeof entry, " %" PRIu32 " %zu\n", uint32_t(dat.size()),
                      s.lines.size());
        idx += std::to_string(s.id) + " " + s.name + entry;
        for (const std::string& line : s.lines) {
            dat += line;
            dat += kGameLineEnd;
        }
    }
}

namespace {

// The next word of the stream (characters up to white space); at most `keep` are kept, the
// rest of an over-long word is read and dropped. Empty at the end of the file.
std::string next_word(FILE* f, size_t keep) {
    int c;
    while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
    }
    std::string w;
    while (c != EOF && !std::isspace(c)) {
        if (w.size() < keep) w += char(c);
        c = std::fgetc(f);
    }
    return w;
}

bool parse_number(const std::string& w, unsigned long max, unsigned long& value) {
    if (w.empty() || w.size() > 10) return false;
    for (char c : w)
        if (!std::isdigit((unsigned char)c)) return false;
    value = std::strtoul(w.c_str(), nullptr, 10);
    return value <= max;
}

}  // namespace

bool gamefile_read_index(FILE* f, std::vector<GameFileEntry>& entries, long& declared,
                         std::string& error) {
    entries.clear();
    declared = 0;
    unsigned long n = 0;
    std::string w = next_word(f, 16);
    if (!parse_number(w, 0x7FFFFFFF, n)) {
        error = w.empty() ? "it is empty" : "its count \"" + w + "\" is not a number";
        return false;
    }
    declared = long(n);
    for (unsigned long i = 0; i < n; i++) {
        GameFileEntry e;
        unsigned long id = 0, offset = 0, lines = 0;
        std::string id_word = next_word(f, 16);
        if (id_word.empty()) {
            error = "it ends after " + std::to_string(i) + " of its " + std::to_string(n) +
                    " entries";
            return false;
        }
        e.name = next_word(f, kGameSectionNameMax);
        std::string offset_word = next_word(f, 16), lines_word = next_word(f, 16);
        if (!parse_number(id_word, 32767, id) || !parse_number(offset_word, 0xFFFFFFFF, offset) ||
            !parse_number(lines_word, 32767, lines)) {
            error = "entry " + std::to_string(i + 1) + " is not four fields \"ID NAME OFFSET LINES\"";
            return false;
        }
        e.id = int(id);
        e.offset = uint32_t(offset);
        e.lines = int(lines);
        entries.push_back(e);
    }
    return true;
}
