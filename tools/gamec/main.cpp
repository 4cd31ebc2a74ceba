// gamec: compiles the game file's sources into gamefile.dat and gamefile.idx, lists a built
// game file, and turns one back into sources.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"
#include "tools/lib/read_file.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "display/charset.h"
#include "tools/gamec/gamefile_source.h"

namespace fs = std::filesystem;

namespace {

bool write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    if (!out) std::cerr << "gamec: cannot write " << path.string() << "\n";
    return bool(out);
}

int compile(const std::vector<std::string>& sources, const std::string& out_dir) {
    std::vector<gfsrc::Section> sections;
    std::vector<std::string> errors;
    for (const std::string& src : sources) {
        std::string text;
        if (!read_whole_file(src, text)) {
            std::cerr << "gamec: cannot read " << src << "\n";
            return 1;
        }
        gfsrc::parse(text, src, sections, errors);
    }
    gfsrc::check(sections, errors);
    for (const std::string& e : errors) std::cerr << e << "\n";
    if (!errors.empty()) return 1;
    std::vector<GameFileSection> built;
    for (const gfsrc::Section& s : sections) built.push_back(s.data);
    std::string dat, idx;
    gamefile_write(built, dat, idx);
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    return write_file(fs::path(out_dir) / "gamefile.dat", dat) &&
                   write_file(fs::path(out_dir) / "gamefile.idx", idx)
               ? 0
               : 1;
}

bool load_built(const std::string& dir, std::string& dat, std::string& idx,
                std::vector<GameFileSection>& sections) {
    for (auto [name, bytes] : {std::pair{"gamefile.dat", &dat}, std::pair{"gamefile.idx", &idx}})
        if (!read_whole_file(fs::path(dir) / name, *bytes)) {
            std::cerr << "gamec: cannot read " << (fs::path(dir) / name).string() << "\n";
            return false;
        }
    std::string error;
    if (!gfsrc::read_built(dat, idx, sections, error)) {
        std::cerr << "gamec: " << error << "\n";
        return false;
    }
    return true;
}

int list(const std::string& dir) {
    std::string dat, idx;
    std::vector<GameFileSection> sections;
    if (!load_built(dir, dat, idx, sections)) return 1;
    uint32_t offset = 0;
    std::cout << sections.size() << " sections, " << dat.size() << " bytes\n";
    for (const GameFileSection& s : sections) {
        std::cout << "section " << s.id << " " << s.name << ": " << s.lines.size()
                  << " lines at offset " << offset << "\n";
        for (size_t i = 0; i < s.lines.size(); i++) {
            std::cout << "  " << i + 1 << ": " << charset_to_utf8(s.lines[i]) << "\n";
            offset += uint32_t(s.lines[i].size() + 1);
        }
    }
    return 0;
}

int to_sources(const std::string& dir, const std::string& out_dir) {
    std::string dat, idx;
    std::vector<GameFileSection> sections;
    if (!load_built(dir, dat, idx, sections)) return 1;
    std::string again_dat, again_idx;
    gamefile_write(sections, again_dat, again_idx);
    if (again_dat != dat || again_idx != idx)
        std::cerr << "gamec: the built file is not laid out as gamec writes it (order, gaps or "
                     "shared lines); its sources will not give the same bytes\n";
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    for (const GameFileSection& s : sections) {
        std::string text, error;
        if (!gfsrc::to_source(s, text, error)) {
            std::cerr << "gamec: " << error << "\n";
            return 1;
        }
        if (!write_file(fs::path(out_dir) / ("section" + std::to_string(s.id) + ".gf"), text)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"gamec: compiles game-file sources (*.gf) into gamefile.dat and gamefile.idx"};
    std::vector<std::string> sources;
    std::string out_dir = ".", built_dir, sources_dir;
    bool do_list = false;
    app.add_option("sources", sources, "game-file sources; none gives an empty game file")
        ->check(CLI::ExistingFile);
    app.add_option("-o,--output", out_dir, "folder gamefile.dat and gamefile.idx are written into");
    app.add_flag("--list", do_list, "list the built game file in the folder given by -d");
    app.add_option("--sources", sources_dir,
                   "write the built game file of -d back as sources, one file a section, into this folder");
    app.add_option("-d,--data", built_dir, "folder of a built game file (for --list and --sources)");
    app.footer("Format: content/gamefile/FORMAT.md. Errors are reported as file:line: message.");
    ROAM_CLI_PARSE(app, argc, argv);
    if (do_list || !sources_dir.empty()) {
        if (!sources.empty()) {
            std::cerr << "gamec: --list and --sources take no sources\n";
            return 2;
        }
        if (built_dir.empty()) built_dir = ".";
        return do_list ? list(built_dir) : to_sources(built_dir, sources_dir);
    }
    return compile(sources, out_dir);
}
