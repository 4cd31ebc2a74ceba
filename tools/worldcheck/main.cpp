// main.cpp: worldcheck, which checks a built world's content whole and lists every fault.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <iostream>

#include "tools/worldcheck/world_check.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks a built world: the game file's sections, and every picture, icon, font,\n"
                 "voice and card that the program, the stacks and the game file name."};
    std::string dir, game_sources;
    app.add_option("-d,--data", dir, "the world directory")->required();
    app.add_option("--game-sources", game_sources,
                   "the game's source folder (game/), read for the voices and fonts it names");
    ROAM_CLI_PARSE(app, argc, argv);
    worldcheck::Program program = worldcheck::program_names();
    if (!game_sources.empty()) worldcheck::scan_game_sources(game_sources, program);
    const std::vector<std::string> problems = worldcheck::check_world(dir, program);
    for (const std::string& p : problems) std::cerr << p << "\n";
    if (!problems.empty()) {
        std::cerr << "worldcheck: " << problems.size() << " faults in " << dir << "\n";
        return 1;
    }
    std::cout << "worldcheck: " << dir << " is whole\n";
    return 0;
}
