// main.cpp: drawcard, which draws pictures, icons, shapes and text onto a card headless and
// writes the card (or the screen's card area) as a PNG picture.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/host.h"
#include "tools/drawcard/card_png.h"
#include "tools/drawcard/draw_ops.h"
#include "display/video.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Draws onto a 512 x 342 card with the system's own display routines and writes it as PNG."};
    std::string data_dir = ".", script_file, output;
    std::vector<std::string> commands;
    app.add_option("-d,--data", data_dir,
                   "data directory with sbmp, clricons, iconlib.icn, sysfont.fnt");
    app.add_option("-s,--script", script_file, "file of commands, one a line");
    app.add_option("-e,--command", commands, "a command (may be repeated; runs after the script)");
    std::string screenshot;
    app.add_option("-o,--output", output, "the PNG file of the card planes to write")->required();
    app.add_option("--screenshot", screenshot,
                   "also show the card and write the screen as the player presents it (VGA)");
    std::string crop_text;
    app.add_option("--crop", crop_text, "write only the rectangle X,Y,WIDTH,HEIGHT of the card");
    app.footer(kDrawCommandHelp);
    ROAM_CLI_PARSE(app, argc, argv);

    HostOptions options;
    options.headless = true;
    options.data_dir = data_dir;
    if (!host_open(options)) return 1;
    set_video(kModeVGA);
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
    bool written;
    if (!crop_text.empty()) {
        int x, y, w, h;
        char tail;
        if (sscanf(crop_text.c_str(), "%d,%d,%d,%d%c", &x, &y, &w, &h, &tail) != 4 || x < 0 ||
            y < 0 || w <= 0 || h <= 0 || x + w > kCardWidth || y + h > kCardHeight) {
            std::cerr << "drawcard: the crop rectangle does not lie on the card\n";
            return 1;
        }
        const std::vector<uint8_t> all = card_indexes(dspbuf);
        std::vector<uint8_t> part;
        for (int r = 0; r < h; r++)
            part.insert(part.end(), all.begin() + (y + r) * kCardWidth + x,
                        all.begin() + (y + r) * kCardWidth + x + w);
        written = write_index_png(output, w, h, part);
    } else {
        written = write_card_png(output, dspbuf);
    }
    if (written && !screenshot.empty()) {
        memblt1(0, kCardHeight);
        written = host_write_screenshot(screenshot.c_str());
    }
    if (!written) {
        std::cerr << "drawcard: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
