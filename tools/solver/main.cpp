// main.cpp: roam-solve, which plays the tour of a built world headless from the title screen,
// answering every question from the world's game file, and prints what it played.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <fstream>
#include <iostream>

#include "tools/solver/solver.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays the tour of a built world headless, answering from its game file."};
    solver::Options o;
    bool shuffled = false;
    std::vector<int> wrong;
    std::string dump;
    app.add_option("-p,--program", o.program, "the roamways program")->required();
    app.add_option("-d,--data", o.world, "the built world (copied, never written)")->required();
    app.add_option("-w,--work", o.work, "a directory for the world's copy, scripts and dumps")
        ->required();
    app.add_flag("--shuffled", shuffled, "deal as a player gets it (default: debug mode)");
    app.add_option("--seed", o.seed, "the program's random seed");
    app.add_option("--name", o.name, "the player's name, letters only");
    app.add_option("--levels", o.levels, "levels to play (9: the whole tour)");
    app.add_option("--wrong", wrong, "questions (from 1, in the order played) answered wrongly");
    app.add_flag("--lose", o.lose, "answer every question wrongly, so that the tour is lost");
    app.add_option("--dump", dump, "write the last state dump here");
    app.add_flag("-v,--verbose", o.verbose, "print a line a question");
    ROAM_CLI_PARSE(app, argc, argv);
    o.debug = !shuffled;
    o.wrong.insert(wrong.begin(), wrong.end());
    const solver::Result r = solver::play(o);
    if (o.verbose)
        for (const std::string& l : r.log) std::cout << l << "\n";
    if (!dump.empty()) std::ofstream(dump) << r.last.dump(2) << "\n";
    std::cout << r.questions << " questions, " << r.right << " right, " << r.wrong << " wrong, "
              << r.runs << " runs; level " << r.last["game"].value("dlevel", 0) << ", score "
              << r.last["game"].value("dScore", 0L) << ", card " << r.last["card"].value("id", 0u)
              << "\n";
    if (!r.stderr_text.empty()) std::cerr << "the program wrote:\n" << r.stderr_text;
    if (!r.ok) {
        std::cerr << "roam-solve: " << r.error << "\n";
        return 1;
    }
    return 0;
}
