// roam-facts: writes the generated blocks of the game-file sources from the fact tables.
//
// A block in a .gf file is a comment line "# generate KIND REGION", the lines the tool writes,
// and a comment line "# end generate". Everything outside the blocks is left as it is.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/atlas/mapper.h"
#include "tools/atlas/pngio.h"
#include "tools/facts/facts_data.h"
#include "tools/facts/facts_lines.h"

using namespace facts;

namespace {

const std::string begin_mark = "# generate ";
const std::string end_mark = "# end generate";

bool starts(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

std::string preview_dir;  // --preview: where the maps with their places marked go

// The region's map area with a red cross ringed in black at every place of the lines, to look at.
void write_preview(const Facts& f, const std::string& region, const std::vector<Line>& lines) {
  const atlas::CardRect& a = atlas::map_area;
  atlas::IndexedImage img = atlas::read_png_indexes(f.atlas_build + "/maps/" + region + "-area.png");
  for (const Line& l : lines) {
    size_t c2 = l.text.rfind(','), c1 = l.text.rfind(',', c2 - 1);
    int x = std::stoi(l.text.substr(c1 + 1)) - a.lux, y = std::stoi(l.text.substr(c2 + 1)) - a.luy;
    for (int d = -3; d <= 3; ++d)
      for (int e = -1; e <= 1; ++e) {
        auto put = [&](int px, int py, uint8_t colour) {
          if (px >= 0 && py >= 0 && px < img.width && py < img.height) img.at(px, py) = colour;
        };
        int colour = e == 0 ? 12 : 0;
        put(x + d, y + e, uint8_t(colour));
        put(x + e, y + d, uint8_t(colour));
      }
  }
  atlas::write_indexed_png(preview_dir + "/" + region + ".png", img, a.lux, a.luy);
}

bool free_text_section(int id) { return (id >= 61 && id <= 68) || (id >= 71 && id <= 78) || (id >= 91 && id <= 93); }

// What the content rules ask of a section's lines beyond the game file's own limits: every line
// after its source note, in a free-text section the right answer at each of the four places, and
// every currency question as the data or a decision gives it.
struct SectionRules {
  const Facts& facts;
  std::string path;
  std::vector<std::string>& errors;
  int id = 0, header = 0;
  bool places[5] = {};

  void start(int new_id, int line) {
    finish();
    id = new_id;
    header = line;
    std::fill(std::begin(places), std::end(places), false);
  }
  void question(const std::string& text, bool noted, int line) {
    if (!noted) errors.push_back(path + ":" + std::to_string(line) + ": a question line needs its source note (a comment just before it)");
    size_t semi = text.rfind(';');
    if (free_text_section(id) && semi != std::string::npos && text.size() == semi + 2 && text[semi + 1] >= '1' &&
        text[semi + 1] <= '4')
      places[text[semi + 1] - '0'] = true;
    // The nature questions of the regions hold their currency questions: each as the data gives
    // it, or as a decision settles it.
    if (id >= 71 && id <= 78)
      for (const std::string& e : currency_faults(facts, text))
        errors.push_back(path + ":" + std::to_string(line) + ": " + e);
  }
  void finish() {
    if (!free_text_section(id)) return;
    for (int k = 1; k <= 4; ++k)
      if (!places[k])
        errors.push_back(path + ":" + std::to_string(header) + ": section " + std::to_string(id) +
                         " never has its right answer at place " + std::to_string(k));
  }
};

// The file with every block written afresh; faults go to `errors` as file:line: message.
std::string rewrite(const Facts& f, const std::string& path, const std::string& text, std::vector<std::string>& errors) {
  std::istringstream in(text);
  std::ostringstream out;
  std::string line;
  SectionRules rules{f, path, errors};
  int in_section = 0;  // question lines so far in the current section
  bool noted = false;  // the line before was a comment
  for (int n = 1; std::getline(in, line); ++n) {
    std::string bare = line;
    if (!bare.empty() && bare.back() == '\r') bare.pop_back();
    out << line << "\n";
    if (starts(bare, "section ")) {
      in_section = 0;
      noted = false;
      rules.start(std::atoi(bare.c_str() + 8), n);
      continue;
    }
    if (bare.empty()) continue;
    if (!starts(bare, begin_mark)) {
      if (bare[0] != '#') {
        rules.question(bare, noted, n);
        ++in_section;
      }
      noted = bare[0] == '#';
      continue;
    }
    std::istringstream words(bare.substr(begin_mark.size()));
    std::string kind, region;
    words >> kind >> region;
    int start = n;
    bool closed = false;
    while (std::getline(in, line)) {
      ++n;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == end_mark) { closed = true; break; }
    }
    if (!closed) {
      errors.push_back(path + ":" + std::to_string(start) + ": this block has no \"" + end_mark + "\" line");
      break;
    }
    std::vector<std::string> faults;
    std::vector<Line> lines = generate(f, kind, region, in_section, faults);
    if (!preview_dir.empty() && starts(kind, "map-")) write_preview(f, region, lines);
    for (const Line& l : lines) {
      out << "# " << l.note << "\n" << l.text << "\n";
      rules.question(l.text, true, n);
      ++in_section;
    }
    for (const std::string& e : faults) errors.push_back(path + ":" + std::to_string(start) + ": " + e);
    out << end_mark << "\n";
    noted = true;
  }
  rules.finish();
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the generated blocks (\"# generate KIND REGION\" to \"# end generate\") of the game-file "
               "sources from the fact tables: the atlas's countries and places, the vendored countries-list and "
               "country-json data, and our own places, hidden words and decisions."};
  FactPaths paths;
  paths.iso_json = "/usr/share/iso-codes/json/iso_3166-1.json";
  std::vector<std::string> files;
  bool check = false;
  app.add_option("--facts", paths.facts_dir, "content/facts")->required()->check(CLI::ExistingDirectory);
  app.add_option("--atlas-sources", paths.atlas_sources, "content/atlas")->required()->check(CLI::ExistingDirectory);
  app.add_option("--atlas", paths.atlas_build, "the built atlas (<build>/atlas)")->required()->check(CLI::ExistingDirectory);
  app.add_option("--iso-codes", paths.iso_json, "iso-codes' iso_3166-1.json")->check(CLI::ExistingFile);
  app.add_option("--preview", preview_dir, "write the maps of the map questions with their places marked here")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--check", check, "change no file; fail when a block is not what the tool would write");
  app.add_option("files", files, "game-file sources (.gf)")->required()->check(CLI::ExistingFile);
  ROAM_CLI_PARSE(app, argc, argv);

  try {
    Facts f = read_facts(paths);
    std::vector<std::string> errors;
    int stale = 0;
    for (const std::string& path : files) {
      std::ifstream in(path, std::ios::binary);
      std::stringstream buf;
      buf << in.rdbuf();
      std::string now = rewrite(f, path, buf.str(), errors);
      if (now == buf.str()) continue;
      if (check) {
        std::cerr << "roam-facts: " << path << ": generated blocks are not up to date\n";
        ++stale;
      } else {
        std::ofstream(path, std::ios::binary) << now;
        std::cerr << "roam-facts: " << path << " written\n";
      }
    }
    for (const std::string& e : errors) std::cerr << e << "\n";
    return errors.empty() && stale == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "roam-facts: " << e.what() << "\n";
    return 1;
  }
}
