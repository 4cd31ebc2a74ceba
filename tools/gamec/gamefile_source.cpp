// gamefile_source.cpp: parsing and checking the game file's sources, and writing them back.
#include "tools/gamec/gamefile_source.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "display/charset.h"
#include "game/deals.h"
#include "game/marker.h"

namespace gfsrc {

namespace {

// ---- the lines each section needs -----------------------------------------------------------

std::vector<int> counts_of(const char* deal) {
    std::vector<int> c;
    for (const char* p = deal; *p; p++)
        if (*p >= '0' && *p <= '9') c.push_back(*p - '0');
    return c;
}

const std::map<int, Minimum>& minimum_table() {
    static const std::map<int, Minimum> table = [] {
        std::map<int, Minimum> t;
        auto need = [&t](int id, int lines, const std::string& why) {
            Minimum& m = t[id];
            if (lines > m.lines) m = {lines, why};
        };
        // Four answers from four different lines of the section.
        for (int id : {20, 40, 51, 52, 53, 54, 55, 56, 57, 58})
            need(id, 4, "a question's four answers");
        need(kMemorySection, 24, "the memory game's six groups of four pictures");
        need(kLanguageSection, 45, "the 45 words of the language pages");
        need(kRouteSection, 16, "the traveller's place after each of a level's 16 won tiles");
        // A deal never gives two tiles of one game the same line. On level 9 every tile takes a
        // level of its own from 2 to 8, so all of a game's tiles may fall on one section.
        for (int level = 1; level <= kLevels; level++)
            for (int debug = 0; debug <= 1; debug++) {
                std::vector<int> k = counts_of(debug ? kDebugDeal : kRegions[level - 1].counts);
                for (int type = 0; type < kGameKinds; type++) {
                    if (type == kChanceTile || k[size_t(type)] == 0) continue;
                    const std::string why = std::string(debug ? "the debug deal" : "the deal") +
                                            " of level " + std::to_string(level) + " (" +
                                            std::to_string(k[size_t(type)]) + " tiles of game " +
                                            char('A' + type) + ")";
                    for (int tl = level == kWorldTour ? kTourTileLevelLow : level;
                         tl <= (level == kWorldTour ? kTourTileLevelLow + kTourTileLevels - 1 : level); tl++)
                        need(gamefile_section_id(type, tl), k[size_t(type)], why);
                }
            }
        // Later rules (more lines than the deals strictly need) are added here.
        return t;
    }();
    return table;
}

// ---- text -----------------------------------------------------------------------------------

std::string hex(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "U+%04X", v);
    return b;
}

// UTF-8 into the game's 8-bit set; false with `error` at the first character it cannot take.
bool to_charset(const std::string& s, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = (unsigned char)s[i];
        int n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        char32_t u = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        bool ok = n != 0 && i + size_t(n) <= s.size();
        for (int k = 1; ok && k < n; k++) {
            const unsigned char c = (unsigned char)s[i + size_t(k)];
            ok = (c & 0xC0) == 0x80;
            u = u << 6 | (c & 0x3F);
        }
        const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || u < least[n] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
            error = "the text is not UTF-8 (byte " + std::to_string(i + 1) + ")";
            return false;
        }
        if (u < 32 || u == 127) {
            error = "a control character (" + hex(unsigned(u)) + ") at character " +
                    std::to_string(out.size() + 1);
            return false;
        }
        const int c = unicode_to_charset(u);
        if (c < 0) {
            error = "the letter \"" + s.substr(i, size_t(n)) + "\" (" + hex(unsigned(u)) +
                    ") is not in the game's character set";
            return false;
        }
        out += char(c);
        i += size_t(n);
    }
    return true;
}

std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> items(1);
    for (char c : line)
        if (c == sep)
            items.emplace_back();
        else
            items.back() += c;
    return items;
}

// A number as the game reads it: decimal digits, leading blanks allowed.
bool number_item(const std::string& item, unsigned long& value) {
    size_t i = item.find_first_not_of(' ');
    if (i == std::string::npos || item.size() - i > 10) return false;
    for (size_t k = i; k < item.size(); k++)
        if (item[k] < '0' || item[k] > '9') return false;
    value = std::stoul(item.substr(i));
    return value <= 0xFFFFFFFFUL;
}

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string quoted(const std::string& bytes) { return "\"" + charset_to_utf8(bytes) + "\""; }

// ---- the rules of each section's lines -----------------------------------------------------

struct LineCheck {
    int id;
    const std::vector<std::string>& items;
    std::vector<std::string> faults;
    void fault(const std::string& f) { faults.push_back(f); }
    bool count(size_t exact, const char* what) {
        if (items.size() == exact) return true;
        fault("the line has " + std::to_string(items.size()) + " items; " + what);
        return false;
    }
    void number(size_t n, const char* what, unsigned long lo, unsigned long hi) {
        unsigned long v = 0;
        if (n > items.size()) return;
        if (!number_item(items[n - 1], v))
            fault("item " + std::to_string(n) + " (" + what + ") is not a number: " + quoted(items[n - 1]));
        else if (v < lo || v > hi)
            fault("item " + std::to_string(n) + " (" + what + ") is " + std::to_string(v) +
                  ", outside " + std::to_string(lo) + " to " + std::to_string(hi));
    }
    void filled(size_t n, const char* what) {
        if (n <= items.size() && blank(items[n - 1]))
            fault("item " + std::to_string(n) + " (" + what + ") is empty");
    }
};

constexpr unsigned long kMaxId = 0xFFFFFFFFUL;

// Two answers a player cannot tell apart.
std::string answer_key(const std::string& a) {
    std::string k;
    for (char ch : a)
        if (ch != ' ') k += char(std::tolower(static_cast<unsigned char>(ch)));
    return k;
}
bool same_answer(const std::string& a, const std::string& b) { return answer_key(a) == answer_key(b); }

void check_free_text(LineCheck& c, const std::string& line) {
    if (c.items.size() < 6 && line.find(',') != std::string::npos) {
        c.fault("a comma where this free-text section separates its items with semicolons");
        return;
    }
    if (!c.count(6, "a free-text question is the question; four answers; the number of the right one"))
        return;
    c.filled(1, "the question");
    // The game reads the leading digits: a blank before the digit makes every answer wrong.
    const std::string& right = c.items[5];
    if (right.empty() || right[0] < '1' || right[0] > '4' || !blank(right.substr(1) + " ")) {
        c.fault("item 6, the number of the right answer, is not a digit 1 to 4: " + quoted(right));
        return;
    }
    const size_t r = size_t(right[0] - '0');
    if (blank(c.items[r])) {
        c.fault("the right answer, item " + std::to_string(r + 1) + ", is empty");
        return;
    }
    // The same text twice: a click on the other one is judged wrong.
    for (size_t k = 1; k <= 4; k++)
        if (k != r && same_answer(c.items[k], c.items[r]))
            c.fault("item " + std::to_string(k + 1) + " is the right answer " + quoted(c.items[r]) +
                    " again");
}

void check_hidden_word(LineCheck& c) {
    if (!c.count(2, "a hidden word is the word, the nine letters offered")) return;
    const std::string& word = c.items[0];
    const std::string& letters = c.items[1];
    if (word.empty() || word.size() > 6 || word.find(' ') != std::string::npos)
        c.fault("the hidden word " + quoted(word) + " is not 1 to 6 letters without blanks");
    if (letters.size() != 9 || letters.find(' ') != std::string::npos)
        c.fault("the letters offered " + quoted(letters) + " are not nine letters without blanks");
    for (char ch : word)
        if (letters.find(ch) == std::string::npos) {
            c.fault("the letter " + quoted(std::string(1, ch)) + " of " + quoted(word) +
                    " is not among the letters offered (case counts)");
            break;
        }
}

std::vector<std::string> check_line(int id, const std::string& line) {
    const char sep = gamefile_separator(id);
    const std::vector<std::string> items = split(line, sep);
    LineCheck c{id, items, {}};
    if (int(line.size()) > gamefile_line_limit(id))
        c.fault("the line is " + std::to_string(line.size()) + " characters long; section " +
                std::to_string(id) + " takes at most " + std::to_string(gamefile_line_limit(id)));
    for (size_t i = 0; i < items.size(); i++)
        if (int(items[i].size()) > gamefile_item_limit(id))
            c.fault("item " + std::to_string(i + 1) + " is " + std::to_string(items[i].size()) +
                    " characters long; at most " + std::to_string(gamefile_item_limit(id)));
    if (blank(line)) c.fault("the line holds only blanks");
    if (!c.faults.empty()) return c.faults;

    if (gamefile_free_text(id)) {
        check_free_text(c, line);
    } else if (id == kMemorySection) {
        c.number(1, "a picture id", 0, kMaxId);
    } else if (id == kLanguageSection) {
        if (c.count(11, "a word is English, a picture id, then nine languages")) {
            c.filled(1, "the English word");
            c.number(2, "a picture id", 0, kMaxId);
            // Any level may ask any of them: an empty one leaves the right answer hidden.
            for (size_t n = 3; n <= 11; n++) c.filled(n, "the word in a language");
            for (size_t n : {6, 8, 9})
                if (!blank(items[n - 1])) c.number(n, "an icon id", 0, kMaxId);
        }
    } else if (id >= 31 && id <= 38) {
        check_hidden_word(c);
    } else if (id == kPictureSection) {
        if (items.size() < 3)
            c.fault("a picture question is the answer, a second item, the picture id");
        c.filled(1, "the answer");
        c.number(3, "a picture id", 0, kMaxId);
    } else if (id >= 51 && id <= 58) {
        // The map area of the region map cards.
        if (c.count(3, "a map question is the place, its x, its y")) {
            c.filled(1, "the place");
            c.number(2, "x on the map", 179, 500);
            c.number(3, "y on the map", 9, 295);
        }
    } else if (id == kRouteSection) {
        if (c.count(18, "a route line is x and y for each of the nine levels"))
            for (size_t n = 1; n <= 18; n++)
                c.number(n, n % 2 ? "an x" : "a y", 0, n % 2 ? 511 : 341);
    }
    return c.faults;
}

// ---- the source's own lines -----------------------------------------------------------------

bool header_line(const std::string& line) {
    return line.rfind("section", 0) == 0 && (line.size() == 7 || line[7] == ' ' || line[7] == '\t');
}

bool name_ok(const std::string& name) {
    if (name.empty() || name.size() > size_t(kGameSectionNameMax)) return false;
    for (char ch : name)
        if (ch <= ' ' || ch > '~') return false;
    return true;
}

// "section ID NAME": false with a message when it is not that.
bool parse_header(const std::string& line, int& id, std::string& name, std::string& error) {
    std::vector<std::string> words;
    std::string w;
    for (char ch : line + " ")
        if (ch == ' ' || ch == '\t') {
            if (!w.empty()) words.push_back(w);
            w.clear();
        } else {
            w += ch;
        }
    unsigned long v = 0;
    if (words.size() != 3 || !number_item(words[1], v) || v > 32767) {
        error = "a section line is \"section ID NAME\"";
        return false;
    }
    id = int(v);
    name = words[2];
    if (!gamefile_section_known(id)) {
        error = "no game type and level reads section " + words[1] +
                " (the sections are 10, 20, 31 to 38, 40, 51 to 58, 61 to 68, 71 to 78, 80, 91 "
                "to 93 and 100)";
        return false;
    }
    if (!name_ok(name)) {
        error = "the section name \"" + name + "\" is not one word of 1 to " +
                std::to_string(kGameSectionNameMax) + " letters, digits or signs";
        return false;
    }
    return true;
}

std::string where(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

}  // namespace

Minimum minimum_lines(int id) {
    auto it = minimum_table().find(id);
    return it == minimum_table().end() ? Minimum{} : it->second;
}

void parse(const std::string& text, const std::string& file, std::vector<Section>& out,
           std::vector<std::string>& errors) {
    Section* current = nullptr;
    bool skipping = false;   // the lines of a faulty section line
    int lineno = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        lineno++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (header_line(line)) {
            Section s;
            std::string error;
            if (!parse_header(line, s.data.id, s.data.name, error)) {
                errors.push_back(where(file, lineno) + error);
                current = nullptr;
                skipping = true;
                continue;
            }
            skipping = false;
            s.file = file;
            s.header_line = lineno;
            out.push_back(std::move(s));
            current = &out.back();
            continue;
        }
        std::string bytes, error;
        if (!to_charset(line, bytes, error)) {
            errors.push_back(where(file, lineno) + error);
            continue;
        }
        if (current == nullptr) {
            if (!skipping) errors.push_back(where(file, lineno) + "a line before the first section line");
            continue;
        }
        for (const std::string& f : check_line(current->data.id, bytes))
            errors.push_back(where(file, lineno) + f);
        current->data.lines.push_back(bytes);
        current->line_numbers.push_back(lineno);
    }
}

namespace {

// Any two places of a map section may be offered together: no two so close that markers on them
// would overlap.
void check_map_places(const Section& s, std::vector<std::string>& errors) {
    struct Place {
        std::string name;
        int x, y, line;
    };
    std::vector<Place> places;
    for (size_t k = 0; k < s.data.lines.size(); k++) {
        const std::vector<std::string> items = split(s.data.lines[k], ',');
        unsigned long x = 0, y = 0;
        if (items.size() != 3 || !number_item(items[1], x) || !number_item(items[2], y) || x > 511 || y > 341)
            continue;   // refused line by line
        places.push_back({items[0], int(x), int(y), s.line_numbers[k]});
    }
    for (size_t i = 0; i < places.size(); i++)
        for (size_t j = 0; j < i; j++) {
            const Place &a = places[j], &b = places[i];
            if (!markers_overlap(a.x, a.y, b.x, b.y)) continue;
            char apart[32];
            std::snprintf(apart, sizeof apart, "%.1f", std::hypot(double(a.x - b.x), double(a.y - b.y)));
            errors.push_back(where(s.file, b.line) + "section " + std::to_string(s.data.id) + ": " +
                             quoted(b.name) + " (" + std::to_string(b.x) + ", " + std::to_string(b.y) +
                             ") and " + quoted(a.name) + " (" + std::to_string(a.x) + ", " +
                             std::to_string(a.y) + ", line " + std::to_string(a.line) + ") are " + apart +
                             " pixels apart: markers on them would overlap (the marker is " +
                             std::to_string(kMarkerSquareWidth) + " by " + std::to_string(kMarkerSquareHeight) +
                             " pixels), so a player could not tell which the marker means");
        }
}

}  // namespace

void check(std::vector<Section>& sections, std::vector<std::string>& errors) {
    std::stable_sort(sections.begin(), sections.end(),
                     [](const Section& a, const Section& b) { return a.data.id < b.data.id; });
    for (size_t i = 0; i < sections.size(); i++) {
        const Section& s = sections[i];
        const std::string at = where(s.file, s.header_line);
        if (i > 0 && sections[i - 1].data.id == s.data.id) {
            errors.push_back(at + "section " + std::to_string(s.data.id) + " is given again (first at " +
                             sections[i - 1].file + ":" + std::to_string(sections[i - 1].header_line) + ")");
            continue;
        }
        const int n = int(s.data.lines.size());
        if (n == 0) errors.push_back(at + "section " + std::to_string(s.data.id) + " has no lines");
        if (n > kGameSectionMaxLines)
            errors.push_back(at + "section " + std::to_string(s.data.id) + " has " + std::to_string(n) +
                             " lines; at most " + std::to_string(kGameSectionMaxLines) +
                             " (a saved game keeps a line number in a byte)");
        const Minimum m = minimum_lines(s.data.id);
        if (n > 0 && n < m.lines)
            errors.push_back(at + "section " + std::to_string(s.data.id) + " has " + std::to_string(n) +
                             (n == 1 ? " line; " : " lines; ") + m.why + " needs at least " + std::to_string(m.lines));
        // Any lines of a four-answer section may be offered together: each answer once.
        std::vector<size_t> answer_items;
        if (s.data.id == kPictureSection || (s.data.id >= 51 && s.data.id <= 58)) answer_items = {1};
        if (s.data.id == kLanguageSection) answer_items = {3, 4, 5, 6, 7, 8, 9, 10, 11};
        for (size_t item : answer_items) {
            std::map<std::string, int> first;
            for (int k = 0; k < n; k++) {
                const std::vector<std::string> items = split(s.data.lines[size_t(k)], ',');
                if (items.size() < item || blank(items[item - 1])) continue;
                const auto [it, fresh] = first.emplace(answer_key(items[item - 1]), k);
                if (!fresh)
                    errors.push_back(where(s.file, s.line_numbers[size_t(k)]) + "item " +
                                     std::to_string(item) + " " + quoted(items[item - 1]) +
                                     " is the answer of line " +
                                     std::to_string(s.line_numbers[size_t(it->second)]) +
                                     " already: offered together, one of them is judged wrong");
            }
        }
        if (s.data.id >= 51 && s.data.id <= 58) check_map_places(s, errors);
        if (s.data.id == kMemorySection)
            for (int k = 0; k < n; k++) {
                unsigned long a = 0, b = 0;
                for (int j = k - k % 4; j < k; j++)
                    if (number_item(split(s.data.lines[size_t(j)], ',')[0], a) &&
                        number_item(split(s.data.lines[size_t(k)], ',')[0], b) && a == b) {
                        errors.push_back(where(s.file, s.line_numbers[size_t(k)]) + "picture " +
                                         std::to_string(b) + " is in this group of four already (line " +
                                         std::to_string(s.line_numbers[size_t(j)]) + ")");
                        break;
                    }
            }
    }
}

bool to_source(const GameFileSection& section, std::string& text, std::string& error) {
    text = "section " + std::to_string(section.id) + " " + section.name + "\n";
    for (size_t i = 0; i < section.lines.size(); i++) {
        const std::string& l = section.lines[i];
        const std::string at = "line " + std::to_string(i + 1) + " of section " + std::to_string(section.id);
        if (l.empty() || l[0] == '#' || header_line(l) || blank(l)) {
            error = at + " is empty, blank or would read as a comment or a section line";
            return false;
        }
        for (unsigned char ch : l)
            if (ch < 32 || ch == 127) {
                error = at + " holds a control character";
                return false;
            }
        text += charset_to_utf8(l) + "\n";
    }
    return true;
}

bool read_built(const std::string& dat, const std::string& idx,
                std::vector<GameFileSection>& sections, std::string& error) {
    FILE* f = fmemopen(const_cast<char*>(idx.data()), idx.size(), "r");
    if (idx.empty() || f == nullptr) {
        if (f) std::fclose(f);
        error = "gamefile.idx is empty";
        return false;
    }
    std::vector<GameFileEntry> entries;
    long declared = 0;
    const bool ok = gamefile_read_index(f, entries, declared, error);
    std::fclose(f);
    if (!ok) {
        error = "gamefile.idx: " + error;
        return false;
    }
    sections.clear();
    for (const GameFileEntry& e : entries) {
        GameFileSection s{e.id, e.name, {}};
        size_t pos = e.offset;
        for (int k = 0; k < e.lines; k++) {
            const size_t end = pos <= dat.size() ? dat.find(kGameLineEnd, pos) : std::string::npos;
            if (end == std::string::npos) {
                error = "gamefile.dat ends before line " + std::to_string(k + 1) + " of section " +
                        std::to_string(e.id) + " (" + std::to_string(e.lines) + " lines from offset " +
                        std::to_string(e.offset) + ")";
                return false;
            }
            s.lines.push_back(dat.substr(pos, end - pos));
            pos = end + 1;
        }
        sections.push_back(std::move(s));
    }
    return true;
}

}  // namespace gfsrc
