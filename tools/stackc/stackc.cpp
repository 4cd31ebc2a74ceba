// stackc.cpp: the stack compiler: stack sources in, every per-stack data file out, with the
// world's stack table and start file.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/lib/stack_source.h"
#include "tools/lib/stack_writer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app{"stackc: compiles stack sources into the data files of a world"};
    std::vector<std::string> sources;
    std::string out_dir = ".";
    bool no_world = false;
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
    CLI11_PARSE(app, argc, argv);
    if (sources.size() > 2) {
        std::cerr << "stackc: a world holds at most 2 stacks\n";
        return 1;
    }
    std::vector<stacksrc::Stack> stacks;
    stackwrite::Files files;
    for (const std::string& src : sources) {
        std::ifstream in(src, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        stacksrc::Stack s;
        std::string error;
        std::vector<std::string> warnings;
        bool ok =
            stacksrc::parse(text.str(), src, s, error) &&
            stackwrite::build(s, fs::path(src).parent_path().string(), files, warnings, error,
                              picture_dirs);
        for (const std::string& w : warnings) std::cerr << w << "\n";
        if (!ok) {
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
