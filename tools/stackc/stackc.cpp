// stackc.cpp: the stack compiler: stack sources in, every per-stack data file out, with the
// world's stack table and start file; every handler is checked as the player will read it.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/lib/script_check.h"
#include "tools/lib/stack_source.h"
#include "tools/lib/stack_writer.h"

#ifndef ROAMWAYS_KEYWORDS
#define ROAMWAYS_KEYWORDS "keywords.txt"
#endif

namespace fs = std::filesystem;

namespace {

// Under --strict a script warning is an error: "file:line: error: ...".
std::string as_error(const std::string& w) {
    std::string e = w;
    size_t at = e.find(": warning: ");
    if (at != std::string::npos) e.replace(at, 11, ": error: ");
    return e;
}

// A byte above 127 in a source is stored as it is and shown in the game's 8-bit set, so text
// typed in UTF-8 ("é" is two bytes) shows other signs than its author wrote: one warning for
// each line that holds one. \xHH in a quoted text stores a letter of the set.
void check_raw_bytes(const stacksrc::Stack& s, std::vector<std::string>& warnings) {
    for (size_t f = 0; f < s.files.size(); ++f) {
        std::ifstream in(s.files[f], std::ios::binary);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (size_t i = 0; i < line.size(); ++i)
                if (uint8_t(line[i]) >= 0x80) {
                    warnings.push_back(s.where(int(f), n) + ": warning: a byte above 127 (column " +
                                       std::to_string(i + 1) +
                                       ") is stored as it is, in the game's 8-bit set, not read as "
                                       "UTF-8; write the letter as \\xHH in a quoted text");
                    break;
                }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"stackc: compiles stack sources into the data files of a world"};
    std::vector<std::string> sources;
    std::string out_dir = ".";
    bool no_world = false, strict = false;
    std::string vocabulary = ROAMWAYS_KEYWORDS;
    std::vector<std::string> picture_dirs;
    app.add_option("sources", sources, "stack sources: the first is stack 0 of the world")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("-o,--output", out_dir, "folder the data files are written into");
    app.add_flag("--no-world", no_world, "write only the per-stack files, no stacktab or start");
    app.add_option("-P,--pictures", picture_dirs,
                   "folder to look in for pictures that are not beside the source (repeatable)")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--vocabulary", vocabulary,
                   "the keywords' source (\"WORD CODE\" lines) that scripts are checked with")
        ->capture_default_str();
    app.add_flag("--strict", strict, "a script warning is an error: nothing is written");
    ROAM_CLI_PARSE(app, argc, argv);
    if (sources.size() > 2) {
        std::cerr << "stackc: a world holds at most 2 stacks\n";
        return 1;
    }
    scriptcheck::Vocabulary words;
    std::string error;
    if (!scriptcheck::read_vocabulary(vocabulary, words, error)) {
        std::cerr << "stackc: " << error << "\n";
        return 1;
    }
    std::vector<stacksrc::Stack> stacks;
    for (const std::string& src : sources) {
        std::ifstream in(src, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        stacksrc::Stack s;
        if (!stacksrc::parse(text.str(), src, s, error)) {
            std::cerr << error << "\n";
            return 1;
        }
        for (const auto& other : stacks)
            if (other.file == s.file || other.name == s.name) {
                std::cerr << src << ":1: a second stack with the name or file name of "
                          << other.source << "\n";
                return 1;
            }
        stacks.push_back(std::move(s));
    }
    std::vector<const stacksrc::Stack*> world;
    for (const auto& s : stacks) world.push_back(&s);
    size_t script_problems = 0;
    for (const auto& s : stacks) {
        std::vector<std::string> warnings;
        scriptcheck::check(s, world, words, warnings);
        check_raw_bytes(s, warnings);
        for (const std::string& w : warnings) std::cerr << (strict ? as_error(w) : w) << "\n";
        script_problems += warnings.size();
    }
    if (strict && script_problems > 0) {
        std::cerr << "stackc: " << script_problems << " script error" << (script_problems == 1 ? "" : "s")
                  << " (--strict): nothing written\n";
        return 1;
    }
    stackwrite::Files files;
    for (const auto& s : stacks) {
        std::vector<std::string> warnings;
        bool ok = stackwrite::build(s, fs::path(s.source).parent_path().string(), files, warnings,
                                    error, picture_dirs);
        for (const std::string& w : warnings) std::cerr << w << "\n";
        if (!ok) {
            std::cerr << error << "\n";
            return 1;
        }
    }
    if (!no_world) stackwrite::build_world(stacks, files);
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    for (const auto& [name, bytes] : files) {
        fs::path path = fs::path(out_dir) / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::cerr << "stackc: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
