// stackdump.cpp: reads a built stack and writes it as a stack source (pictures as PNG), or
// lists every record with its file offset.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/lib/picture_encode.h"
#include "tools/lib/stack_reader.h"
#include "tools/lib/stack_writer.h"
#include "tools/lib/stack_source.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app{"stackdump: a built stack back to its source"};
    std::string fname, data_dir = ".", out_file, picture_dir = "pictures";
    bool list = false;
    app.add_option("stack", fname, "the stack's file name (F of F.stk)")->required();
    app.add_option("-d,--data", data_dir, "folder holding the stack's files")
        ->check(CLI::ExistingDirectory);
    app.add_option("-o,--output", out_file, "source file to write (default: standard output)");
    app.add_option("--pictures", picture_dir, "folder for the pictures, beside the source");
    app.add_flag("-l,--list", list, "list every record with its file offset instead");
    ROAM_CLI_PARSE(app, argc, argv);

    stackread::Result r;
    std::string error;
    if (!stackread::read(data_dir, fname, picture_dir, r, error)) {
        std::cerr << "stackdump: " << error << "\n";
        return 1;
    }
    for (const std::string& w : r.warnings) std::cerr << "stackdump: warning: " << w << "\n";
    if (list) {
        std::cout << r.listing;
        if (out_file.empty()) return 0;
    }
    fs::path base = out_file.empty() ? fs::path(".") : fs::path(out_file).parent_path();
    for (const auto& [path, pic] : r.pictures) {
        fs::path target = base / path;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (pic.png) {
            picture::Image img{pic.width, pic.height, pic.pixels};
            if (!picture::write_png(target.string(), img, error)) {
                std::cerr << "stackdump: " << target.string() << ": " << error << "\n";
                return 1;
            }
        } else {
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(pic.raw.data()),
                      std::streamsize(pic.raw.size()));
        }
    }
    std::string text = stacksrc::write(r.stack);
    // The source must compile as it is written: stackc's own checks, pictures and limits.
    stacksrc::Stack again;
    stackwrite::Files files;
    std::vector<std::string> warnings;
    if (!stacksrc::parse(text, fname + ".src", again, error) ||
        !stackwrite::build(again, base.string(), files, warnings, error)) {
        std::cerr << "stackdump: the stack cannot be written as a source that compiles: " << error
                  << "\n";
        return 1;
    }
    if (out_file.empty()) {
        std::cout << text;
        return 0;
    }
    std::ofstream out(out_file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "stackdump: cannot write " << out_file << "\n";
        return 1;
    }
    return 0;
}
