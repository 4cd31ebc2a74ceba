// main.cpp: fontc, which renders the fonts of a fonts list into the font file "sysfont.fnt",
// or lists the fonts of such a file.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <cstdio>
#include <iostream>

#include "display/resfile.h"
#include "tools/fontc/font_build.h"

int main(int argc, char** argv) {
    CLI::App app{"Builds the bitmap font file from TrueType fonts (FreeType, no smoothing)."};
    std::string list_path, output, font_dir = "/usr/share/fonts/truetype/dejavu", listing;
    app.add_option("fonts", list_path, "fonts list: lines NUMBER SIZE[,SIZE...] FILE");
    app.add_option("-o,--output", output, "the font file to write");
    app.add_option("--font-dir", font_dir, "where font files named without a directory are found");
    app.add_option("-l,--list", listing, "print a listing of this font file instead");
    ROAM_CLI_PARSE(app, argc, argv);

    std::string error;
    if (!listing.empty()) {
        std::string text;
        const bool ok = list_font_file(listing, text, error);
        std::cout << text;
        if (!ok) std::cerr << "fontc: " << error << "\n";
        return ok ? 0 : 1;
    }
    if (list_path.empty() || output.empty()) {
        std::cerr << "fontc: a fonts list and --output are needed (see --help)\n";
        return 1;
    }
    std::vector<FontRequest> requests;
    if (!read_font_list(list_path, font_dir, requests, error)) {
        std::cerr << "fontc: " << error << "\n";
        return 1;
    }
    if (requests.empty() || requests.size() > 45) {
        std::cerr << "fontc: " << list_path << ": " << requests.size()
                  << " fonts; the font table holds 1 to 45\n";
        return 1;
    }
    std::vector<ResData> resources;
    for (const FontRequest& r : requests) {
        BuiltFont f;
        if (!build_font(r, f, error)) {
            std::cerr << "fontc: " << error << "\n";
            return 1;
        }
        if (f.dropped)
            std::cerr << "fontc: font " << f.id << ": " << f.dropped
                      << " upper characters left out\n";
        resources.push_back(ResData{f.id, f.resource});
    }
    const std::vector<uint8_t> bytes = res_write_file("FONT", resources);
    FILE* out = fopen(output.c_str(), "wb");
    if (!out || fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || fclose(out) != 0) {
        std::cerr << "fontc: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
