// main.cpp: piclib, which builds a picture library and its index ("sbmp" and sbmp.idx, or
// "clricons" and clricons.idx) from a list of pictures with ids, or lists one.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <iostream>

#include "display/picindex.h"
#include "display/video.h"
#include "tools/piclib/piclib_build.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Builds a picture library (PCX pictures by id) and its index from a list of pictures."};
    std::vector<std::string> list_paths;
    std::string data_out, index_out;
    size_t capacity = kMaxBmps;
    bool icons = false, listing = false;
    std::vector<std::string> search;
    app.add_option("-I,--search", search, "folders where pictures not beside the list are found");
    app.add_option("lists", list_paths,
                   "picture lists, in order: lines ID FILE [at X,Y] [planes 1|4] [transparent]");
    app.add_option("-o,--output", data_out, "the picture file to write (or to list)")->required();
    app.add_option("-i,--index", index_out, "the index file to write (or to list)")->required();
    app.add_flag("--icons", icons,
                 "colour icons: capacity 200; pictures other than 32 x 32 are reported");
    app.add_option("--capacity", capacity,
                   "most pictures the index may hold (default 266, or 200 with --icons)");
    app.add_flag("-l,--list", listing, "print a listing of the library instead of building it");
    ROAM_CLI_PARSE(app, argc, argv);
    // The player's index tables take no more: a world that lists more fails to build.
    if (icons && app.count("--capacity") == 0) capacity = kMaxCicns;

    std::string error, text;
    if (listing) {
        const bool ok = list_picture_library(index_out, data_out, text, error);
        std::cout << text;
        if (!ok) std::cerr << "piclib: " << error << "\n";
        return ok ? 0 : 1;
    }
    std::vector<LibEntry> entries;
    if (list_paths.empty()) {
        std::cerr << "piclib: a picture list is needed (see --help)\n";
        return 1;
    }
    for (const std::string& list_path : list_paths)
        if (!read_lib_list(list_path, entries, error, search)) {
            std::cerr << "piclib: " << error << "\n";
            return 1;
        }
    std::vector<uint8_t> data, index;
    if (!build_picture_library(entries, capacity, data, index, error) ||
        !write_file(data_out, data, error) || !write_file(index_out, index, error)) {
        std::cerr << "piclib: " << error << "\n";
        return 1;
    }
    if (icons) {
        // 32 x 32 icons are cached; wider ones, 32 high and up to 80 wide (words written as
        // pictures), are drawn whole but never cached; others are drawn as 32 x 32.
        picture::Image image;
        int wide = 0;
        for (const LibEntry& e : entries) {
            if (!read_any_picture(e.path, image, error) || (image.width == 32 && image.height == 32))
                continue;
            if (image.height == 32 && image.width <= kWideIconWidth)
                ++wide;
            else
                std::cerr << "piclib: " << e.path << ": not 32 x 32 nor 32 high and at most "
                          << kWideIconWidth << " wide, so drawn as 32 x 32 and never cached\n";
        }
        if (wide) std::cerr << "piclib: " << wide << " icons wider than 32, drawn whole and never cached\n";
    }
    return 0;
}
