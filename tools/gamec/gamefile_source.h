// gamefile_source.h: the readable sources of the game file (content/gamefile/*.gf): parsing,
// the checks of every section's lines, the table of the lines each section needs, and the way
// back from a built file to sources.
#pragma once

#include <string>
#include <vector>

#include "game/gamefile_format.h"

namespace gfsrc {

// A section read from a source, with where each of its lines came from.
struct Section {
    GameFileSection data;
    std::string file;
    int header_line = 0;
    std::vector<int> line_numbers;   // one per line of data.lines
};

// Reads one source file. Sections are appended to `out`; every fault found is appended to
// `errors` as "file:line: message".
void parse(const std::string& text, const std::string& file, std::vector<Section>& out,
           std::vector<std::string>& errors);

// The checks across lines and sections: an id given twice, memory groups, the minimum line
// counts. Sorts the sections by id.
void check(std::vector<Section>& sections, std::vector<std::string>& errors);

// The fewest lines a section may have, and why; 0 when nothing asks for a minimum.
struct Minimum {
    int lines = 0;
    std::string why;
};
Minimum minimum_lines(int id);

// The source text of a built section (UTF-8, "section ID NAME" and its lines). False with
// `error` when a line cannot be written as a source line.
bool to_source(const GameFileSection& section, std::string& text, std::string& error);

// A built file read back: the index entries and the sections they give.
bool read_built(const std::string& dat, const std::string& idx,
                std::vector<GameFileSection>& sections, std::string& error);

}  // namespace gfsrc
