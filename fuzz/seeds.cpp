// seeds.cpp: fuzz_seeds OUT WORLD SOURCE SHOWCASE FONTS: the fuzz targets' seed corpora, made
// from the bundled world (WORLD, as built), the showcase world (SHOWCASE, as built), the
// repository's sources and fixtures (SOURCE), a font file of a few small fonts (FONTS, made by
// fontc from fuzz/seed_fonts.txt) and pictures our encoder makes, with the kept regression
// inputs (SOURCE/fuzz/regressions) added.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fuzz/reader_stack.h"
#include "tools/lib/picture_encode.h"
#include "tools/lib/stack_source.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Seeds {
    fs::path out;
    std::map<std::string, int> counts;
    void add(const std::string& target, const std::string& bytes) {
        fs::create_directories(out / target);
        const std::string name = std::to_string(counts[target]++);
        std::ofstream(out / target / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    // A seed of a target whose first byte chooses the file.
    void add(const std::string& target, int choice, const std::string& bytes) {
        add(target, std::string(1, char(choice)) + bytes);
    }
};

const char* const kStackExts[] = {"stk", "bdx", "cdx", "bgx", "cgx", "nme", "fun", "txt", "tdx", "grp"};
const char* const kWorldFiles[] = {"stacktab", "start", "sbmp", "sbmp.idx", "clricons", "clricons.idx",
                                   "sysfont.fnt", "iconlib.icn", "voca.has", "snd.idx",
                                   "roamways.cfg", "roamways.swi"};
const char* const kConfigs[] = {" VGA MICRO-SOFT SOUND-BLASTER NONE", " EGA LOGITECH IBM NONE",
                                " HERC NONE", "MCGA"};
const char* const kSwitches = "st 1\nbb 0\ncf 5\nbf 0\ncd 0\nbg -1\ncb 0\n";

// A file of saved games with two slots and three of the top ten (a level-9 tour among them).
std::string sgame_example() {
    std::string b(724, '\0');
    const char* names[2] = {"Ana", "Tomas"};
    for (int s = 0; s < 2; ++s) {
        const size_t at = size_t(s) * 73;
        std::memcpy(&b[at], names[s], std::strlen(names[s]));
        b[at + 7] = char(s == 0 ? 3 : 9);
        b[at + 8] = char(0x40 + s);
        b[at + 12] = char(5 + s);
        for (int t = 0; t < 30; ++t) {
            b[at + 13 + 2 * size_t(t)] = char(t % 3 == 0 ? 15 : t % 9);
            b[at + 14 + 2 * size_t(t)] = char(t + 1);
        }
    }
    for (int r = 0; r < 3; ++r) {
        const size_t at = 584 + size_t(r) * 14;
        b[at] = char('A' + r);
        b[at + 9] = char(9 - r);
        b[at + 11] = char(30 - r);
    }
    return b;
}

uint32_t le(const std::string& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
    return v;
}

// The pictures of a picture library, cut out by its index (a count, then id and offset pairs).
std::vector<std::string> library_pictures(const std::string& lib, const std::string& idx) {
    std::vector<uint32_t> at;
    for (size_t i = 0; idx.size() >= 2 && i < le(idx, 0, 2) && 2 + 8 * (i + 1) <= idx.size(); ++i)
        at.push_back(le(idx, 6 + 8 * i, 4));
    std::sort(at.begin(), at.end());
    std::vector<std::string> out;
    for (size_t i = 0; i < at.size() && i < 12; ++i) {
        const size_t end = i + 1 < at.size() ? at[i + 1] : lib.size();
        if (at[i] < end && end <= lib.size()) out.push_back(lib.substr(at[i], end - at[i]));
    }
    return out;
}

// Pictures our encoder makes: 4 planes and 1, placed and transparent, and the packed form.
std::vector<std::string> made_pictures() {
    auto image = [](int w, int h, auto f) {
        picture::Image im{w, h, std::vector<uint8_t>(size_t(w) * h)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) im.pixels[size_t(y) * w + x] = uint8_t(f(x, y));
        return im;
    };
    std::vector<std::string> out;
    std::vector<uint8_t> b;
    std::string e;
    auto keep = [&] { out.emplace_back(b.begin(), b.end()); };
    if (picture::encode_pcx(image(61, 23, [](int x, int y) { return (x + y) % 16; }), {4, 8, 9, false}, b, e)) keep();
    if (picture::encode_pcx(image(40, 17, [](int x, int y) { return (x / 3 + y) % 2 ? 15 : 0; }), {1, 30, 40, true}, b, e)) keep();
    static const int ok[] = {0, 2, 6, 7, 8, 9, 10, 11, 12, 14, 15};
    if (picture::encode_packed(image(512, 342, [](int x, int y) { return ok[(x / 32 + y / 19) % 11]; }), false, b, e)) keep();
    return out;
}

std::string events_example() {
    return "# every kind of event\nclick 100 120\ndown 10 10\nmove 40 50\nup 40 50\nkey a\nkey ctrl+shift+F5\n"
           "key Enter\nwait 18\nshot x.png\ndump x.json\nbreak\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT WORLD SOURCE SHOWCASE FONTS\n");
        return 2;
    }
    Seeds s{argv[1], {}};
    const fs::path world = argv[2], source = argv[3], showcase = argv[4], fonts = argv[5];
    std::error_code ec;
    fs::remove_all(s.out, ec);

    // The whole-stack targets play and read the showcase world: its home stack's files, and
    // the demonstration stack's in their place.
    for (const char* stack : {"ROAMWAYS", "DEMO"})
        for (int i = 0; i < 10; ++i) {
            const fs::path f = showcase / (std::string(stack) + "." + kStackExts[i]);
            if (!fs::exists(f)) continue;
            s.add("stack", i, read(f));
            if (std::string(stack) == "DEMO") s.add("stack_reader", i, read(f));
        }
    // The stack reader's target reads a home stack of its own (fuzz/reader_stack.h).
    stackwrite::Files home;
    std::string home_error;
    if (!reader_stack_files(source.string(), home, home_error)) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", home_error.c_str());
        return 1;
    }
    for (int i = 0; i < 10; ++i) {
        const auto it = home.find(std::string("ROAMWAYS.") + kStackExts[i]);
        if (it != home.end()) s.add("stack_reader", i, std::string(it->second.begin(), it->second.end()));
    }
    for (int i = 0; i < 12; ++i) {
        const fs::path f = (i < 2 ? showcase : world) / kWorldFiles[i];
        if (fs::exists(f)) s.add("world", i, read(f));
    }
    for (const char* c : kConfigs) {
        s.add("world", 10, c);
        s.add("config", 0, c);
    }
    s.add("world", 11, kSwitches);
    s.add("config", 1, kSwitches);
    s.add("stacktab", 0, read(showcase / "stacktab"));
    s.add("stacktab", 0, read(world / "stacktab"));
    for (const std::string& start : {read(showcase / "start"), std::string("-1\n"), std::string("70000"), std::string(" 2 cards")})
        s.add("stacktab", 1, start);
    s.add("stack_reader", 10, read(showcase / "stacktab"));
    s.add("stack_reader", 11, read(showcase / "start"));

    std::vector<std::string> pictures = made_pictures();
    for (const char* lib : {"sbmp", "clricons"})
        for (const std::string& p : library_pictures(read(world / lib), read(world / (std::string(lib) + ".idx"))))
            pictures.push_back(p);
    for (const std::string& p : pictures) {
        s.add("pictures", p);
        s.add("picture_decoder", p);
    }
    s.add("fonts", read(fonts));
    s.add("icons", read(world / "iconlib.icn"));
    for (int n = 1; n <= 6; ++n)
        if (fs::exists(world / (std::to_string(n) + ".snd"))) s.add("voice", read(world / (std::to_string(n) + ".snd")));
    s.add("sound_index", read(world / "snd.idx"));
    s.add("sound_index", "");
    s.add("vocabulary", read(world / "voca.has"));
    s.add("vocabulary_compiler", read(source / "content/vocabulary/keywords.txt"));
    s.add("events", events_example());
    // The game file target's first byte: the file (modulo 2), then how many sections (0 to 7)
    // are passed over before one is read.
    for (int passed = 0; passed < 8; ++passed) {
        s.add("gamefile", 2 * passed, read(world / "gamefile.idx"));
        s.add("gamefile", 1 + 2 * passed, read(world / "gamefile.dat"));
    }
    s.add("sgame", read(world / "sgame.dat"));
    s.add("sgame", sgame_example());
    s.add("sgame", sgame_example().substr(0, 100));
    const char* const menu_files[] = {"ROAMWAYS.TXT", "ROAMWAYS.TX2", "ROAMWAYS.TX3"};
    // The menus target's first byte: the file (modulo 3), then which of its 10 keys.
    for (int i = 0; i < 3; ++i)
        for (int key = 0; key < 10; ++key) s.add("menus", i + 3 * key, read(world / menu_files[i]));
    s.add("menus", 0, "^INDEX\rlast line without its return");
    s.add("menus", 2 + 3 * 6, "^2527");   // a key running to the end of the file
    s.add("quiz_data", "Peru,10,20\r12 Chile,30\rBrazil");

    // Stack sources: the world's (main files and the groups they include), the fixtures' and
    // the scripts of every statement (fuzz/seed_scripts.src); their scripts for the script target.
    std::vector<fs::path> sources = {source / "fuzz/seed_scripts.src"};
    for (const fs::path& dir : {source / "content/stacks", source / "tests/fixtures/showcase",
                                source / "tests/fixtures/stack"})
        for (const auto& e : fs::recursive_directory_iterator(dir, ec))
            if (e.path().extension() == ".src") sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& p : sources) {
        const std::string text = read(p);
        s.add("stack_source", text);
        stacksrc::Stack st;
        std::string error;
        if (!stacksrc::parse(text, p.string(), st, error)) continue;
        // The scripts of every statement are also kept apart (script_statements), for the
        // check that each runs to its end without an error line.
        const bool statements = p.filename() == "seed_scripts.src";
        auto add_script = [&](const std::string& script) {
            if (script.empty()) return;
            s.add("script", script);
            if (statements) s.add("script_statements", script);
        };
        add_script(st.script);
        for (const auto* objects : {&st.bkgds, &st.cards})
            for (const stacksrc::Object& o : *objects) {
                add_script(o.script);
                for (const stacksrc::Part& part : o.parts) add_script(part.script);
            }
        // The quiz data of the map cards: their background texts of places.
        for (const stacksrc::Object& o : st.cards)
            for (const stacksrc::Contents& t : o.contents)
                if (t.owner > 0 && t.bytes.find(',') != std::string::npos) s.add("quiz_data", t.bytes);
    }

    // The regression inputs kept for each target.
    for (const auto& dir : fs::directory_iterator(source / "fuzz/regressions", ec)) {
        if (!dir.is_directory()) continue;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.is_regular_file()) s.add(dir.path().filename().string(), read(e.path()));
    }
    std::ofstream(s.out / "made") << "seed corpora of " << s.counts.size() << " targets\n";
    for (const auto& [target, n] : s.counts) std::printf("%s: %d seeds\n", target.c_str(), n);
    return 0;
}
