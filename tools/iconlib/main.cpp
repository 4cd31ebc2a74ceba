// main.cpp: iconlib, which builds the black-and-white icon library "iconlib.icn" from a list
// of 32 x 32 pictures with ids, or lists one.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <iostream>

#include "tools/piclib/piclib_build.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Builds the icon library of 32 x 32 black-and-white icons from a list of pictures."};
    std::string list_path, output, listing;
    app.add_option("list", list_path,
                   "icon list: lines ID FILE (.png or .txt drawn with '#' and '.')");
    app.add_option("-o,--output", output, "the icon library to write");
    app.add_option("-l,--list", listing, "print a listing of this icon library instead");
    ROAM_CLI_PARSE(app, argc, argv);

    std::string error, text;
    if (!listing.empty()) {
        const bool ok = list_icon_library(listing, text, error);
        std::cout << text;
        if (!ok) std::cerr << "iconlib: " << error << "\n";
        return ok ? 0 : 1;
    }
    if (list_path.empty() || output.empty()) {
        std::cerr << "iconlib: an icon list and --output are needed (see --help)\n";
        return 1;
    }
    std::vector<LibEntry> entries;
    std::vector<uint8_t> file;
    if (!read_lib_list(list_path, entries, error) || !build_icon_library(entries, file, error) ||
        !write_file(output, file, error)) {
        std::cerr << "iconlib: " << error << "\n";
        return 1;
    }
    return 0;
}
