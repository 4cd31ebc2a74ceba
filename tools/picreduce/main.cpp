// main.cpp: picreduce, which turns a PNG rendered at N times the size (an SVG drawing through
// rsvg-convert -z N) into a 16-colour PNG at 1x in the standard palette, ready for piclib.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <iostream>
#include <stdexcept>

#include "tools/picreduce/reduce.h"

int main(int argc, char** argv) {
    CLI::App app{"Reduces a rendering made at N times the size to a flat 16-colour picture."};
    std::string input, output, palette = "game";
    picreduce::Options options;
    app.add_option("input", input, "the PNG rendering (any colours, alpha allowed)")->required();
    app.add_option("-o,--output", output, "the 16-colour PNG to write")->required();
    app.add_option("-s,--scale", options.scale, "samples per pixel along each side (default 4)");
    app.add_option("-b,--background", options.background,
                   "the colour index see-through parts become (default 15, white: the game's "
                   "transparent colour)");
    app.add_option("-p,--palette", palette,
                   "game: match the colours as the game shows them (registers 2, 10, 12, 13, 14 "
                   "changed at start, the default); standard: the standard palette")
        ->check(CLI::IsMember({"game", "standard"}));
    std::string preview;
    int zoom = 3;
    app.add_option("--preview", preview, "also write the picture enlarged, for looking at");
    app.add_option("--zoom", zoom, "the enlargement of --preview (default 3)")->check(CLI::Range(1, 16));
    ROAM_CLI_PARSE(app, argc, argv);
    if (palette == "standard") options.palette = picreduce::standard_palette();
    try {
        const atlas::RgbaImage in = atlas::read_png_rgba(input);
        atlas::IndexedImage out;
        std::string error;
        if (!picreduce::reduce(in, options, out, error)) {
            std::cerr << "picreduce: " << input << ": " << error << "\n";
            return 1;
        }
        atlas::write_indexed_png(output, out);
        if (!preview.empty()) {
            atlas::IndexedImage big;
            big.width = out.width * zoom;
            big.height = out.height * zoom;
            big.pixels.resize(size_t(big.width) * big.height);
            for (int y = 0; y < big.height; ++y)
                for (int x = 0; x < big.width; ++x) big.at(x, y) = out.at(x / zoom, y / zoom);
            atlas::write_indexed_png(preview, big);
        }
    } catch (const std::exception& e) {
        std::cerr << "picreduce: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
