// vocac: compiles the interpreter's keyword list into the vocabulary file voca.has.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "script/vocab_write.h"

int main(int argc, char** argv) {
    CLI::App app{"Compile a keyword list (\"WORD CODE\" lines, '#' comments) into voca.has."};
    std::string input, output;
    app.add_option("input", input, "the keyword list")->required()->check(CLI::ExistingFile);
    app.add_option("-o,--output", output, "the vocabulary file to write")->required();
    ROAM_CLI_PARSE(app, argc, argv);

    std::ifstream in(input, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string out, error;
    if (!voca_compile(text.str(), out, error)) {
        std::fprintf(stderr, "%s:%s\n", input.c_str(), error.substr(5).c_str());
        return 1;
    }
    std::ofstream o(output, std::ios::binary | std::ios::trunc);
    if (!(o << out) || !o.flush()) {
        std::fprintf(stderr, "vocac: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
