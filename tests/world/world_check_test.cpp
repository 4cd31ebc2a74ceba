// world_check_test.cpp: the bundled world holds everything its game file, its stacks and the
// program name; and the check finds a section cut short, a picture, a voice or an icon taken
// away, on copies of the world that lack just that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>

#include "game/gamefile_format.h"
#include "game/state.h"
#include "tests/support/test_support.h"
#include "tools/gamec/gamefile_source.h"
#include "tools/worldcheck/world_check.h"

namespace fs = std::filesystem;

namespace {

worldcheck::Program program() {
    worldcheck::Program p = worldcheck::program_names();
    worldcheck::scan_game_sources(GAME_SOURCES, p);
    return p;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Faults of the bundled world that belong to work in progress elsewhere; each is a known gap
// until the content it names is written, and may then go from this list.
const char* const kKnownGaps[] = {
    "no section 20,",   // the language pages' 45 words
};

bool known(const std::string& problem) {
    return std::any_of(std::begin(kKnownGaps), std::end(kKnownGaps),
                       [&](const char* gap) { return problem.find(gap) != std::string::npos; });
}

TEST(WorldCheck, TheBundledWorldIsWhole) {
    const worldcheck::Program p = program();
    // The game's sources were read: its clicks, its praise, the lost tile's sounds and the 78
    // numbered sounds of its random choice.
    auto voice = [&](const char* name) {
        return std::any_of(p.voices.begin(), p.voices.end(),
                           [&](const worldcheck::Named& n) { return n.name == name; });
    };
    EXPECT_TRUE(voice("Clic1") && voice("YesWay") && voice("Full Orchestra"));
    EXPECT_GE(p.numbered_voices.size(), 77u + 3u);
    EXPECT_GE(p.fonts.size(), 4u);

    std::vector<std::string> problems;
    for (const std::string& e : worldcheck::check_world(ROAMWAYS_WORLD, p))
        if (!known(e)) problems.push_back(e);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// A copy of the bundled world with one change.
struct WorldCopy {
    TempDir dir;
    WorldCopy() { copy_world(dir); }
    // Removes the entry of `id` from sbmp.idx or clricons.idx (16-bit count, 8-byte entries).
    void drop_index_entry(const std::string& name, int32_t id) {
        std::string b = dir.read(name);
        const int count = uint8_t(b[0]) | uint8_t(b[1]) << 8;
        for (int i = 0; i < count; i++) {
            const size_t at = 2 + size_t(i) * 8;
            int32_t v = 0;
            std::memcpy(&v, b.data() + at, 4);   // little-endian, as the host is
            if (v != id) continue;
            b.erase(at, 8);
            b[0] = char((count - 1) & 0xFF);
            b[1] = char((count - 1) >> 8);
            dir.write(name, b);
            return;
        }
        ADD_FAILURE() << id << " is not in " << name;
    }
    void drop_voice(const std::string& name) {
        std::istringstream in(dir.read("snd.idx"));
        std::string line, out;
        std::getline(in, line);
        int count = std::stoi(line), kept = 0;
        while (std::getline(in, line))
            if (line.size() > name.size() && line.substr(line.size() - name.size()) == name &&
                line[line.size() - name.size() - 1] == ' ')
                count--;
            else
                out += line + "\n", kept++;
        ASSERT_EQ(count, kept) << name << " is not in snd.idx";
        dir.write("snd.idx", std::to_string(count) + "\n" + out);
    }
    // Section `id` cut to its first `lines` lines; with none it is gone.
    // The fixture stack compiled into the copy and added to its stacktab, after the others.
    void add_stack(const std::string& source) {
        ASSERT_EQ(std::system((std::string(STACKC_BIN) + " --no-world -o " + dir.path + " " +
                               source + " >/dev/null")
                                  .c_str()),
                  0);
        std::istringstream in(dir.read("stacktab"));
        std::string line, rest;
        std::getline(in, line);
        const int count = std::stoi(line);
        while (std::getline(in, line)) rest += line + "\n";
        dir.write("stacktab", std::to_string(count + 1) + "\n" + rest + "STRAY\nSTRAY\n");
    }
    void cut_section(int id, size_t lines) {
        change_sections([&](std::vector<GameFileSection>& sections) {
            for (GameFileSection& s : sections)
                if (s.id == id) s.lines.resize(lines);
            sections.erase(std::remove_if(sections.begin(), sections.end(),
                                          [](const GameFileSection& s) { return s.lines.empty(); }),
                           sections.end());
        });
    }
    // A place added to a map section a few pixels right of and below its first place.
    void add_place_beside_first(int id, const std::string& name) {
        change_sections([&](std::vector<GameFileSection>& sections) {
            for (GameFileSection& s : sections) {
                if (s.id != id) continue;
                const std::string& first = s.lines.at(0);
                const size_t y = first.rfind(','), x = first.rfind(',', y - 1);
                s.lines.push_back(name + "," + std::to_string(std::stoi(first.substr(x + 1)) + 5) + "," +
                                  std::to_string(std::stoi(first.substr(y + 1)) + 3));
            }
        });
    }
    void change_sections(const std::function<void(std::vector<GameFileSection>&)>& change) {
        std::vector<GameFileSection> sections;
        std::string error, dat, idx;
        ASSERT_TRUE(
            gfsrc::read_built(dir.read("gamefile.dat"), dir.read("gamefile.idx"), sections, error))
            << error;
        change(sections);
        gamefile_write(sections, dat, idx);
        dir.write("gamefile.dat", dat);
        dir.write("gamefile.idx", idx);
    }
};

TEST(WorldCheck, FindsWhatIsTakenAwayOrNamedAndMissing) {
    const struct {
        const char* what;
        std::function<void(WorldCopy&)> change;
        const char* expected;
    } cases[] = {
        {"a section cut short", [](WorldCopy& w) { w.cut_section(61, 3); },
         "gamefile.dat section 61:1: section 61 has 3 lines; "},
        {"a free-text section gone", [](WorldCopy& w) { w.cut_section(72, 0); },
         "no section 72, which game G reads on level 2"},
        {"a map place under another's marker",
         [](WorldCopy& w) { w.add_place_beside_first(53, "Next Door"); },
         "line 2) are 5.8 pixels apart: markers on them would overlap"},
        {"the first flag of the picture question",
         [](WorldCopy& w) { w.drop_index_entry("sbmp.idx", 40001); },
         "gamefile.dat section 40 line 1: picture 40001 is not in sbmp.idx"},
        {"the title picture", [](WorldCopy& w) { w.drop_index_entry("sbmp.idx", kTitlePicture); },
         "game/state.h kTitlePicture: picture 8001 is not in sbmp.idx"},
        {"a memory flag", [](WorldCopy& w) { w.drop_index_entry("clricons.idx", 15001); },
         "gamefile.dat section 10 line 1: picture (colour icon) 15001 is not in clricons.idx"},
        {"the click", [](WorldCopy& w) { w.drop_voice("Clic1"); },
         "voice \"Clic1\" is not in snd.idx"},
        {"a lost tile's sound file", [](WorldCopy& w) { fs::remove(w.dir.file("37.snd")); },
         "voice file 37.snd is missing"},
        {"more colour icons than the index keeps",
         [](WorldCopy& w) {
             std::string b = w.dir.read("clricons.idx");
             b[0] = char(201), b[1] = 0;
             b.resize(2 + 201 * 8, '\0');
             w.dir.write("clricons.idx", b);
         },
         "clricons.idx: 201 entries; the program keeps only the first 200"},
    };
    const worldcheck::Program p = program();
    {
        WorldCopy w;
        w.add_stack(WORLD_FIXTURES "/stray.src");
        const std::string found = joined(worldcheck::check_world(w.dir.path, p));
        for (const char* expected :
             {"STRAY card 90315 script: PLAY \"nowhere\": no such voice in snd.idx",
              "STRAY card 90315 script: goes to card id 999, which NATION lacks",
              "STRAY card 90315 script: goes to stack \"atlantis\", which stacktab lacks",
              "STRAY card 90315 script: SHOWPICTURE 7777: not in sbmp.idx",
              "STRAY card 90315 field DMUZIK: voice \"Silence\" is not in snd.idx",
              "STRAY card 90315 button 1: icon 4242 is in neither",
              "STRAY card 90315 field 2: font 99 at 12 (id 12684) is not in sysfont.fnt",
              "STRAY card 90315: takes the id of the game's card that stack/paint.h names"})
            EXPECT_NE(found.find(expected), std::string::npos) << expected << " in\n" << found;
        EXPECT_EQ(found.find("ommented"), std::string::npos) << found;
        EXPECT_EQ(found.find("Clic1"), std::string::npos) << found;
    }
    for (const auto& c : cases) {
        WorldCopy w;
        c.change(w);
        const std::string found = joined(worldcheck::check_world(w.dir.path, p));
        EXPECT_NE(found.find(c.expected), std::string::npos)
            << c.what << ": expected \"" << c.expected << "\" in\n" << found;
    }
}

}  // namespace
