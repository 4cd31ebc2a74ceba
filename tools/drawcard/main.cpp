// main.cpp: drawcard, which draws pictures, icons, shapes and text onto a card headless and
// writes the card (or the screen's card area) as a PNG picture.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "host/host.h"
#include "tools/drawcard/card_png.h"
#include "tools/drawcard/draw_ops.h"
#include "display/video.h"

int main(int argc, char** argv) {
    CLI::App app{"Draws onto a 512 x 342 card with the system's own display routines and writes it as PNG."};
    std::string data_dir = ".", script_file, output;
    std::vector<std::string> commands;
    app.add_option("-d,--data", data_dir, "data directory with sbmp, clricons, iconlib.icn, sysfont.fnt");
    app.add_option("-s,--script", script_file, "file of commands, one a line");
    app.add_option("-e,--command", commands, "a command (may be repeated; runs after the script)");
    app.add_option("-o,--output", output, "the PNG file to write")->required();
    app.footer(kDrawCommandHelp);
    CLI11_PARSE(app, argc, argv);

    HostOptions options;
    options.headless = true;
    options.data_dir = data_dir;
    if (!host_open(options)) return 1;
    draw_begin();
    draw_open_world();
    std::string text, error;
    if (!script_file.empty()) {
        std::ifstream in(script_file);
        if (!in) {
            std::cerr << "drawcard: cannot read " << script_file << "\n";
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    for (const std::string& c : commands) text += "\n" + c;
    if (!draw_script(text, error)) {
        std::cerr << "drawcard: " << error << "\n";
        return 1;
    }
    if (!write_card_png(output, dspbuf)) {
        std::cerr << "drawcard: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
