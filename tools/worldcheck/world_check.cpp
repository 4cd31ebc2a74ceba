// world_check.cpp: the content check of a built world. It reads the world's indexes (pictures,
// colour icons, icons, fonts, voices), its game file and its stacks, and reports every name
// that one of them, or the program, gives and that the world does not hold.
// GCC's -Wmaybe-uninitialized misfires inside <regex> when built with the sanitizers (the
// matcher's inlined state vectors); the warning is a false positive, so it is off for this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "tools/worldcheck/world_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "display/font.h"
#include "display/picindex.h"
#include "display/resfile.h"
#include "game/board.h"
#include "game/gamefile_format.h"
#include "game/helpers.h"
#include "game/questions.h"
#include "game/state.h"
#include "stack/button.h"
#include "stack/paint.h"
#include "tools/gamec/gamefile_source.h"
#include "tools/lib/read_file.h"
#include "tools/lib/stack_reader.h"

namespace fs = std::filesystem;

namespace worldcheck {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}
// The items of a game-file line, split as the game splits them.
std::vector<std::string> items(const std::string& line, char sep) {
    std::vector<std::string> out(1);
    for (char c : line)
        if (c == sep) out.emplace_back();
        else out.back() += c;
    return out;
}
bool number(const std::string& s, int32_t& v) {
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), ::isdigit)) return false;
    v = std::stoi(s);
    return true;
}

// What the world holds, read from its files.
struct World {
    fs::path dir;
    std::vector<std::string>& problems;
    std::map<std::string, std::string> files;   // lower-case name -> name (DOS finds either)
    std::set<int32_t> pictures, colour_icons, icons, fonts;
    std::map<std::string, int> voices;           // upper-case name -> file number
    struct StackRead {
        std::string name;
        stackread::Result r;
    };
    std::vector<StackRead> stacks;

    void fault(const std::string& where, const std::string& what) {
        problems.push_back(where + ": " + what);
    }
    bool has_file(const std::string& name) const { return files.count(lower(name)) != 0; }
    fs::path file(const std::string& name) const {
        auto it = files.find(lower(name));
        return dir / (it == files.end() ? name : it->second);
    }

    bool has_picture(int32_t id) const { return pictures.count(id) != 0; }
    bool has_icon(int32_t id) const { return colour_icons.count(id) || icons.count(id); }
    bool has_voice(const std::string& name) const {
        return upper(name) == "HARPSICHORD" || voices.count(upper(name)) != 0;
    }
    bool has_numbered_voice(int n) const { return has_file(std::to_string(n) + ".snd"); }

    // ---- the indexes ---------------------------------------------------------------------
    // sbmp.idx and clricons.idx: a 16-bit count, then 32-bit id and offset a picture.
    void read_picture_index(const std::string& name, int capacity, std::set<int32_t>& ids) {
        std::string b;
        if (!read_whole_file(file(name), b) || b.size() < 2) {
            fault(name, "missing or shorter than its count");
            return;
        }
        const int count = uint8_t(b[0]) | uint8_t(b[1]) << 8;
        const int held = int((b.size() - 2) / 8);
        if (count > capacity)
            fault(name, std::to_string(count) + " entries; the program keeps only the first " +
                            std::to_string(capacity));
        if (held < count)
            fault(name, "declares " + std::to_string(count) + " entries and holds " +
                            std::to_string(held));
        for (int i = 0; i < std::min({count, held, capacity}); i++) {
            const size_t at = 2 + size_t(i) * 8;
            ids.insert(int32_t(uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
                               uint32_t(uint8_t(b[at + 2])) << 16 |
                               uint32_t(uint8_t(b[at + 3])) << 24));
        }
    }
    void read_resource_ids(const std::string& name, size_t capacity, std::set<int32_t>& ids) {
        FILE* f = std::fopen(file(name).c_str(), "rb");
        if (!f) {
            fault(name, "missing");
            return;
        }
        std::vector<ResEntry> entries;
        long count = 0;
        std::string error;
        if (!res_read_directory(f, capacity, entries, count, error)) fault(name, error);
        std::fclose(f);
        if (count > long(capacity))
            fault(name, std::to_string(count) + " resources; the program keeps only the first " +
                            std::to_string(capacity));
        for (const ResEntry& e : entries) ids.insert(e.id);
    }
    void read_sound_index() {
        std::ifstream in(file("snd.idx"));
        if (!in) {
            fault("snd.idx", "missing");
            return;
        }
        std::string line;
        std::getline(in, line);
        int declared = 0, n = 0;
        try {
            declared = std::stoi(line);
        } catch (...) {
            fault("snd.idx", "the first line is not the count of voices");
        }
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (line.empty()) continue;
            n++;
            std::istringstream s(line);
            int id = 0;
            std::string name;
            if (!(s >> id) || !std::getline(s >> std::ws, name) || name.empty()) {
                fault("snd.idx line " + std::to_string(n + 1), "not a sound number and name");
                continue;
            }
            voices[upper(name)] = id;
            if (!has_numbered_voice(id))
                fault("snd.idx line " + std::to_string(n + 1),
                      "voice \"" + name + "\" is file " + std::to_string(id) + ".snd, which is missing");
        }
        if (n != declared)
            fault("snd.idx", "declares " + std::to_string(declared) + " voices and lists " +
                                 std::to_string(n) + " (the program reads only the declared count)");
    }
    void read_indexes() {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            files[lower(e.path().filename().string())] = e.path().filename().string();
        if (ec) fault(dir.string(), "cannot list the world directory");
        read_picture_index("sbmp.idx", kMaxBmps, pictures);
        read_picture_index("clricons.idx", kMaxCicns, colour_icons);
        read_resource_ids("iconlib.icn", kIcons, icons);
        read_resource_ids("sysfont.fnt", kFonts, fonts);
        read_sound_index();
    }
};

// ---- the game file ---------------------------------------------------------------------------

void check_gamefile(World& w) {
    std::string dat, idx, error;
    if (!read_whole_file(w.file("gamefile.dat"), dat) ||
        !read_whole_file(w.file("gamefile.idx"), idx)) {
        w.fault("gamefile.dat", "missing, or its index gamefile.idx is");
        return;
    }
    std::vector<GameFileSection> built;
    if (!gfsrc::read_built(dat, idx, built, error)) {
        w.fault("gamefile.dat", error);
        return;
    }
    if (built.size() > size_t(kGameFileIndexSize))
        w.fault("gamefile.idx", std::to_string(built.size()) + " sections; the game keeps " +
                                    std::to_string(kGameFileIndexSize));
    // The built sections go through the compiler's own checks, as if they were sources.
    std::vector<gfsrc::Section> sections;
    std::vector<std::string> errors;
    std::set<int> present;
    for (const GameFileSection& s : built) {
        present.insert(s.id);
        std::string text;
        if (!gfsrc::to_source(s, text, error)) {
            w.fault("gamefile.dat section " + std::to_string(s.id), error);
            continue;
        }
        gfsrc::parse(text, "gamefile.dat section " + std::to_string(s.id), sections, errors);
    }
    gfsrc::check(sections, errors);
    for (const std::string& e : errors) w.problems.push_back(e);

    // Every section some level of the tour reads (the chance tile reads none).
    for (int type = 0; type <= 9; type++)
        for (int level = 1; level <= 9; level++) {
            const int id = gamefile_section_id(type, level);
            if (id == 80 || present.count(id)) continue;
            present.insert(id);   // once
            w.fault("gamefile.dat", "no section " + std::to_string(id) + ", which game " +
                                        std::string(1, char('A' + type)) + " reads on level " +
                                        std::to_string(level));
        }
    if (!present.count(kRouteSection)) w.fault("gamefile.dat", "no route (section 100)");

    // The pictures and icons its lines name.
    for (const GameFileSection& s : built) {
        const char sep = gamefile_separator(s.id);
        for (size_t n = 0; n < s.lines.size(); n++) {
            const std::string where =
                "gamefile.dat section " + std::to_string(s.id) + " line " + std::to_string(n + 1);
            const std::vector<std::string> it = items(s.lines[n], sep);
            auto need = [&](size_t item, bool picture, const char* what) {
                int32_t id = 0;
                if (item >= it.size() || !number(it[item], id) || id == 0) return;
                if (picture ? !w.has_picture(id) : !w.has_icon(id))
                    w.fault(where, std::string(what) + " " + std::to_string(id) + " is not in " +
                                       (picture ? "sbmp.idx" : "clricons.idx or iconlib.icn"));
            };
            if (s.id == kMemorySection) need(0, false, "picture (colour icon)");
            if (s.id == kLanguageSection) {
                need(1, true, "picture");
                for (size_t icon : {5u, 7u, 8u}) need(icon, false, "icon");
            }
            if (s.id == kPictureSection) need(2, true, "picture");
        }
    }
}

// ---- the stacks ------------------------------------------------------------------------------

void read_stacks(World& w) {
    std::ifstream in(w.file("stacktab"));
    if (!in) {
        w.fault("stacktab", "missing");
        return;
    }
    // The count, then two lines a stack: its name (blanks allowed) and its files' base name.
    std::string line, name, fname;
    std::getline(in, line);
    const int count = std::atoi(line.c_str());
    auto trimmed = [](std::string& s) {
        while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
        return !s.empty();
    };
    for (int i = 0; i < count && std::getline(in, name) && std::getline(in, fname); i++) {
        if (!trimmed(name) || !trimmed(fname)) {
            w.fault("stacktab", "entry " + std::to_string(i + 1) + " has no name or file");
            continue;
        }
        World::StackRead s{name, {}};
        std::string error;
        if (!stackread::read(w.dir.string(), fname, "pictures", s.r, error)) {
            w.fault(fname + ".stk", error);
            continue;
        }
        w.stacks.push_back(std::move(s));
    }
}

// A script without its comments, in lower case.
std::string code_of(const std::string& script) {
    std::string out, line;
    for (char c : script + "\r") {
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        const size_t dash = line.find("--");
        out += lower(line.substr(0, dash)) + "\r";
        line.clear();
    }
    return out;
}

struct Script {
    std::string where, code;
};

std::vector<Script> scripts_of(const World::StackRead& s) {
    std::vector<Script> out;
    const std::string st = s.name;
    out.push_back({st + " stack script", code_of(s.r.stack.script)});
    auto object = [&](const stacksrc::Object& o, const std::string& kind) {
        const std::string at = st + " " + kind + " " + std::to_string(o.id);
        out.push_back({at + " script", code_of(o.script)});
        for (const stacksrc::Part& p : o.parts)
            out.push_back({at + (p.field ? " field " : " button ") + std::to_string(p.id) +
                               (p.name.empty() ? "" : " \"" + p.name + "\""),
                           code_of(p.script)});
    };
    for (const auto& b : s.r.stack.bkgds) object(b, "background");
    for (const auto& c : s.r.stack.cards) object(c, "card");
    return out;
}

template <class F>
void each_match(const std::string& text, const std::regex& re, F f) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        f(*it);
}

const stacksrc::Object* card_by_id(const World::StackRead& s, uint32_t id) {
    for (const auto& c : s.r.stack.cards)
        if (c.id == id) return &c;
    return nullptr;
}
const World::StackRead* stack_named(const World& w, const std::string& name) {
    for (const auto& s : w.stacks)
        if (lower(s.name) == lower(name)) return &s;
    return nullptr;
}

void check_scripts(World& w, const World::StackRead& s) {
    const std::vector<Script> scripts = scripts_of(s);
    // Words a script puts a value into: PLAY of such a word plays the variable's value.
    std::set<std::string> variables;
    static const std::regex into(R"(\b(?:into|global)\s+([a-z_]\w*))");
    for (const Script& sc : scripts)
        each_match(sc.code, into, [&](const std::smatch& m) { variables.insert(m[1]); });

    static const std::regex play_quoted(R"(\bplay\s+"([^"\r]*)\")");
    static const std::regex play_word(R"(\bplay\s+([a-z_]\w*))");
    static const std::regex showpicture(R"(\bshowpicture\s+(\d+))");
    static const std::regex set_icon(R"(\bset\s+icon\s+of\s+[^\r]*?\bto\s+(\d+))");
    static const std::regex go_id(
        R"(\bgo\s+(?:to\s+)?(?:card\s+)?id\s+(\d+)(?:\s+of\s+stack\s+"([^"\r]*)\")?)");
    static const std::regex go_name(
        R"(\bgo\s+(?:to\s+)?card\s+"([^"\r]*)\"(?:\s+of\s+stack\s+"([^"\r]*)\")?)");
    static const std::regex go_stack(R"(\bgo\s+(?:to\s+)?stack\s+"([^"\r]*)\")");
    for (const Script& sc : scripts) {
        each_match(sc.code, play_quoted, [&](const std::smatch& m) {
            if (!w.has_voice(m[1])) w.fault(sc.where, "PLAY \"" + std::string(m[1]) + "\": no such voice in snd.idx");
        });
        each_match(sc.code, play_word, [&](const std::smatch& m) {
            if (!variables.count(m[1]) && !w.has_voice(m[1]))
                w.fault(sc.where, "PLAY " + std::string(m[1]) + ": no such voice in snd.idx");
        });
        each_match(sc.code, showpicture, [&](const std::smatch& m) {
            if (!w.has_picture(std::stoi(m[1])))
                w.fault(sc.where, "SHOWPICTURE " + std::string(m[1]) + ": not in sbmp.idx");
        });
        each_match(sc.code, set_icon, [&](const std::smatch& m) {
            const int id = std::stoi(m[1]);
            if (id != 0 && !w.has_icon(id))
                w.fault(sc.where, "SET ICON to " + std::string(m[1]) + ": in neither clricons.idx nor iconlib.icn");
        });
        auto target = [&](const std::string& stack) -> const World::StackRead* {
            if (stack.empty()) return &s;
            const World::StackRead* t = stack_named(w, stack);
            if (!t) w.fault(sc.where, "goes to stack \"" + stack + "\", which stacktab lacks");
            return t;
        };
        each_match(sc.code, go_id, [&](const std::smatch& m) {
            const World::StackRead* t = target(m[2]);
            if (t && !card_by_id(*t, uint32_t(std::stoul(m[1]))))
                w.fault(sc.where, "goes to card id " + std::string(m[1]) + ", which " + t->name + " lacks");
        });
        each_match(sc.code, go_name, [&](const std::smatch& m) {
            const World::StackRead* t = target(m[2]);
            if (t && std::none_of(t->r.stack.cards.begin(), t->r.stack.cards.end(),
                                  [&](const stacksrc::Object& c) { return lower(c.name) == m[1]; }))
                w.fault(sc.where, "goes to card \"" + std::string(m[1]) + "\", which " + t->name + " lacks");
        });
        each_match(sc.code, go_stack, [&](const std::smatch& m) { target(m[1]); });
    }
}

// The icons and fonts the parts are drawn with, and the voices of DMUZIK fields.
void check_parts(World& w, const World::StackRead& s) {
    auto object = [&](const stacksrc::Object& o, const std::string& kind,
                      const stacksrc::Object* bkgd) {
        const std::string at = s.name + " " + kind + " " + std::to_string(o.id);
        for (const stacksrc::Part& p : o.parts) {
            const std::string part = at + (p.field ? " field " : " button ") + std::to_string(p.id);
            if (!p.field && p.icon != 0 && !w.has_icon(p.icon))
                w.fault(part, "icon " + std::to_string(p.icon) + " is in neither clricons.idx nor iconlib.icn");
            const bool text = p.field || ((p.display & 0x80) && p.icon == 0);
            const int font = ((p.font & 0xFF) * 128 & 0x7FFF) + (p.size & 0x3F);
            if (text && !w.fonts.count(font))
                w.fault(part, "font " + std::to_string(p.font) + " at " + std::to_string(p.size) +
                                  " (id " + std::to_string(font) + ") is not in sysfont.fnt");
        }
        // A DMUZIK background field: the voices named in quotes, one a line.
        if (!bkgd) return;
        for (const stacksrc::Part& p : bkgd->parts) {
            if (!p.field || upper(p.name) != "DMUZIK") continue;
            for (const stacksrc::Contents& c : o.contents) {
                if (c.owner != int(p.id) || c.bytes.empty()) continue;
                static const std::regex quoted("\"([^\"\r]*)\"");
                each_match(c.bytes.substr(1), quoted, [&](const std::smatch& m) {
                    if (!w.has_voice(m[1]))
                        w.fault(at + " field DMUZIK", "voice \"" + std::string(m[1]) + "\" is not in snd.idx");
                });
            }
        }
    };
    for (const auto& b : s.r.stack.bkgds) object(b, "background", nullptr);
    for (const auto& c : s.r.stack.cards) {
        const stacksrc::Object* bkgd = nullptr;
        for (const auto& b : s.r.stack.bkgds)
            if (b.id == c.bkgd) bkgd = &b;
        object(c, "card", bkgd);
    }
}

// ---- what the program names --------------------------------------------------------------------

void check_program(World& w, const Program& p) {
    for (const Named& n : p.pictures)
        if (!w.has_picture(n.id)) w.fault(n.where, "picture " + std::to_string(n.id) + " is not in sbmp.idx");
    for (const Named& n : p.icons)
        if (!w.has_icon(n.id))
            w.fault(n.where, "icon " + std::to_string(n.id) + " is in neither clricons.idx nor iconlib.icn");
    for (const Named& n : p.fonts)
        if (!w.fonts.count(n.id)) w.fault(n.where, "font " + std::to_string(n.id) + " is not in sysfont.fnt");
    for (const Named& n : p.voices)
        if (!w.has_voice(n.name)) w.fault(n.where, "voice \"" + n.name + "\" is not in snd.idx");
    for (const Named& n : p.numbered_voices)
        if (!w.has_numbered_voice(n.id))
            w.fault(n.where, "voice file " + std::to_string(n.id) + ".snd is missing");
    // The card ids the program gives a meaning belong to the home stack (the first of
    // stacktab): a card of another stack with one of them would be painted as the game's own.
    if (w.stacks.empty()) return;
    for (const Named& n : p.cards) {
        if (!card_by_id(w.stacks.front(), uint32_t(n.id)))
            w.fault(n.where, "card " + std::to_string(n.id) + " is not in " + w.stacks.front().name);
        for (size_t i = 1; i < w.stacks.size(); i++)
            if (card_by_id(w.stacks[i], uint32_t(n.id)))
                w.fault(w.stacks[i].name + " card " + std::to_string(n.id),
                        "takes the id of the game's card that " + n.where + " names");
    }
}

}  // namespace

Program program_names() {
    Program p;
    const std::string board = "game/board.h", state = "game/state.h", paint = "stack/paint.h";
    for (int t = 0; t <= 8; t++) p.pictures.push_back({kTilePicture + t, "", board + " kTilePicture"});
    for (int t : {14, 15}) p.pictures.push_back({kTilePicture + t, "", board + " kTilePicture"});
    for (int level = 1; level <= 9; level++)
        p.pictures.push_back({kBannerPicture + level, "", board + " kBannerPicture"});
    for (int32_t id : {kTinTokWon, kTinTokLost, kTinTokIdle, kPromptPicture, kPanelPicture,
                       kTravellerPicture})
        p.pictures.push_back({id, "", board});
    p.pictures.push_back({kTitlePicture, "", state + " kTitlePicture"});
    p.pictures.push_back({kOpeningPicture, "", paint + " kOpeningPicture"});
    p.icons.push_back({kMarkerIcon, "", state + " kMarkerIcon"});
    p.fonts.push_back({kInfoFont, "", "game/helpers.h kInfoFont"});
    p.fonts.push_back({kLetterFont, "", "game/questions.h kLetterFont"});
    p.fonts.push_back({kIconNameFont * 128 + kIconNameSize, "", "stack/button.h kIconNameFont"});
    for (uint32_t id : {kHomeCard, kFGCard, kAwardCard})
        p.cards.push_back({int32_t(id), "", state});
    for (uint32_t id : {kLanguageCard, kBoardCard, kScoreCard, kBackAgainCard})
        p.cards.push_back({int32_t(id), "", paint});
    return p;
}

void scan_game_sources(const std::string& game_dir, Program& program) {
    static const std::regex voice_call(R"re(\bplay_voice2?\(\s*(\w+)\s*,\s*"([^"]+)")re");
    static const std::regex name_array(R"re(k\w*Voices\w*\s*\[\w*\]\s*=\s*\{([^}]*)\})re");
    static const std::regex number_array(R"re(k\w*Sounds\w*\s*\[\w*\]\s*=\s*\{([^}]*)\})re");
    static const std::regex number_one(R"re(constexpr\s+int\s+(k\w*Sound)\s*=\s*(\d+))re");
    static const std::regex voices_of_world(R"re(constexpr\s+int\s+kVoicesOfWorld\s*=\s*(\d+))re");
    static const std::regex font_id(R"re(constexpr\s+int\s+(k\w*Font)\s*=\s*(\d{3,}))re");
    static const std::regex quoted("\"([^\"]+)\"");
    static const std::regex digits(R"(\d+)");
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(game_dir, ec))
        if (e.path().extension() == ".cpp" || e.path().extension() == ".h") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::string text;
        if (!read_whole_file(f, text)) continue;
        const std::string where = "game/" + f.filename().string();
        each_match(text, voice_call, [&](const std::smatch& m) {
            program.voices.push_back({0, m[2], where});
        });
        each_match(text, name_array, [&](const std::smatch& m) {
            const std::string list = m[1];
            each_match(list, quoted, [&](const std::smatch& q) { program.voices.push_back({0, q[1], where}); });
        });
        each_match(text, number_array, [&](const std::smatch& m) {
            const std::string list = m[1];
            each_match(list, digits, [&](const std::smatch& d) {
                program.numbered_voices.push_back({std::stoi(d[0]), "", where});
            });
        });
        each_match(text, number_one, [&](const std::smatch& m) {
            program.numbered_voices.push_back({std::stoi(m[2]), "", where + " " + std::string(m[1])});
        });
        each_match(text, font_id, [&](const std::smatch& m) {
            program.fonts.push_back({std::stoi(m[2]), "", where + " " + std::string(m[1])});
        });
        // DMUZIK's random choice without a DMUZIK field: numbers 1 to N-1 (0 plays by name).
        each_match(text, voices_of_world, [&](const std::smatch& m) {
            for (int n = 1; n < std::stoi(m[1]); n++)
                program.numbered_voices.push_back({n, "", where + " kVoicesOfWorld"});
        });
    }
}

std::vector<std::string> check_world(const std::string& dir, const Program& program) {
    std::vector<std::string> problems;
    World w{dir, problems, {}, {}, {}, {}, {}, {}, {}};
    w.read_indexes();
    check_gamefile(w);
    read_stacks(w);
    for (const auto& s : w.stacks) {
        check_scripts(w, s);
        check_parts(w, s);
    }
    check_program(w, program);
    return problems;
}

}  // namespace worldcheck
