// roam-nations: writes the cards of the stack NATION, one a country of the atlas, and the list of
// nations on the game's card "Nations" that reaches them, from the fact tables.
//
// The cards file is written whole. In the list's source the lines between a comment line
// "# generate nation-list" and "# end generate" are replaced; everything else is left as it is.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "tools/facts/facts_data.h"

using namespace facts;

namespace {

constexpr int kFirstCardId = 200101;  // the country's row in countries.tsv added to it

// "about 37.2 million", "about 1.39 billion", "about 11,500": rounded as a reference work
// for children would give it.
std::string people(long long n) {
  char buf[64];
  if (n >= 1000000000LL) {
    std::snprintf(buf, sizeof buf, "about %.2f billion", double(n) / 1e9);
  } else if (n >= 10000000LL) {
    std::snprintf(buf, sizeof buf, "about %.0f million", double(n) / 1e6);
  } else if (n >= 1000000LL) {
    std::snprintf(buf, sizeof buf, "about %.1f million", double(n) / 1e6);
  } else {
    long long step = n >= 100000 ? 1000 : 100;
    long long r = (n + step / 2) / step * step;
    std::string digits = std::to_string(r), grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
      if (i && (digits.size() - i) % 3 == 0) grouped += ',';
      grouped += digits[i];
    }
    return "about " + grouped;
  }
  std::string s = buf;
  // "1.0 million" reads better as "1 million"
  if (auto dot = s.find(".0 "); dot != std::string::npos) s.erase(dot, 2);
  return s;
}

// The names of the regions of the tour (levels 1 to 8) a country belongs to.
std::vector<std::string> tour_regions(const Facts& f, const std::string& code) {
  std::vector<std::string> out;
  for (const atlas::Region& r : f.atlas.regions)
    if (r.level >= 1 && r.level <= 8 && std::count(r.codes.begin(), r.codes.end(), code)) out.push_back(r.name);
  return out;
}

std::string joined(const std::vector<std::string>& v, size_t most) {
  std::string s;
  for (size_t i = 0; i < v.size() && i < most; ++i) s += (i ? ", " : "") + v[i];
  return s;
}

// Where the facts' decisions hold a capital open to argument, or a country's status, the card
// says so in the words of a reference work (decisions.tsv gives the reasons).
const std::map<std::string, std::vector<std::string>> kCapitalLines = {
    {"SWZ", {"Capitals: Mbabane and Lobamba"}},
    {"BOL", {"Capitals: Sucre and La Paz"}},
    {"ZAF", {"Capitals: Pretoria, Cape Town and Bloemfontein"}},
    {"LKA", {"Capital: Sri Jayawardenepura Kotte"}},
    {"ISR", {"Capital: Jerusalem (its status is disputed)"}},
    {"PSE", {"Seat of government: Ramallah", "Its borders and status are disputed."}},
    {"XKX", {"Capital: Pristina", "Not every country recognises it."}},
    {"TWN", {"Capital: Taipei", "Its status is disputed."}},
    {"NRU", {"Seat of government: Yaren"}},
    {"IDN", {"Capital: Jakarta (moving to Nusantara)"}},
    {"GNQ", {"Capital: Malabo (moving to Ciudad de la Paz)"}},
};

// Where countries-list's languages would read wrongly on a card: Norway's two written forms
// of Norwegian listed beside it, Montenegro's own language missing, the Philippines' national
// language under its older name, and the countries whose constitutions name many more
// languages than the data lists (a fourth name makes the card say "and others").
const std::map<std::string, std::vector<std::string>> kLanguages = {
    {"NOR", {"Norwegian"}},
    {"MNE", {"Montenegrin", "Serbian", "Bosnian", "Albanian"}},
    {"PHL", {"Filipino", "English"}},
    {"ZAF", {"Zulu", "Xhosa", "Afrikaans", "English"}},
    {"ZWE", {"Shona", "Ndebele", "English", "Tonga"}},
    {"BOL", {"Spanish", "Quechua", "Aymara", "Guarani"}},
};

// At most three names; "and others" when there are more.
std::string languages(const std::vector<std::string>& v) {
  return joined(v, 3) + (v.size() > 3 ? " and others" : "");
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

std::string cards_source(const Facts& f) {
  std::ostringstream o;
  o << "# The cards of the stack NATION, one a country of content/atlas/countries.tsv (card id 200101\n"
       "# + its row), written by roam-nations from the fact tables: do not edit; run `cmake --build\n"
       "# build --target nations` after changing the tables. Names and capitals: the atlas\n"
       "# (countries.tsv); regions: content/atlas/regions.json; languages: countries-list 3.4.1;\n"
       "# people: country-json 2.3.0 (the World Bank's figures for 2018); the picture (the flag and\n"
       "# the small map of the world): the atlas's nations/CODE.png.\n";
  int row = 0;
  for (const atlas::Country& c : f.atlas.countries) {
    const CountryFacts& cf = f.countries.at(c.code);
    o << "\n# " << c.code << " in countries.tsv";
    if (!cf.languages.empty()) o << "; languages: countries-list";
    if (cf.population > 0) o << "; people: country-json " << cf.population << " (World Bank 2018)";
    o << "\ncard " << kFirstCardId + row++ << " \"" << c.name << "\"\n";
    // not transparent: the white of the picture lets the facts field's text through
    o << "  picture \"nations/" << c.code << ".png\" at 32 84\n";
    std::vector<std::string> lines;
    if (auto it = kCapitalLines.find(c.code); it != kCapitalLines.end())
      lines = it->second;
    else
      lines.push_back("Capital: " + c.capital);
    std::vector<std::string> regions = tour_regions(f, c.code);
    if (!regions.empty())
      lines.push_back((regions.size() > 1 ? "Regions of the tour: " : "Region of the tour: ") + joined(regions, 3));
    const std::vector<std::string>& langs = kLanguages.count(c.code) ? kLanguages.at(c.code) : cf.languages;
    if (!langs.empty()) lines.push_back((langs.size() > 1 ? "Languages: " : "Language: ") + languages(langs));
    if (cf.population > 0) lines.push_back("People: " + people(cf.population) + " (World Bank, 2018)");
    o << "  bgtext 1\n  : " << c.name << "\n  bgtext 2\n";
    for (size_t i = 0; i < lines.size(); ++i) o << (i + 1 < lines.size() ? "  | " : "  : ") << lines[i] << "\n";
  }
  return o.str();
}

// The list field's text block: the countries in alphabetical order.
std::vector<std::string> list_block(const Facts& f) {
  std::vector<std::string> names;
  for (const atlas::Country& c : f.atlas.countries) names.push_back(c.name);
  std::sort(names.begin(), names.end());
  std::vector<std::string> out{"  text 1"};
  for (size_t i = 0; i < names.size(); ++i) out.push_back((i + 1 < names.size() ? "  | " : "  : ") + names[i]);
  return out;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string with_list(const std::string& path, const std::vector<std::string>& block) {
  std::istringstream in(read_file(path));
  std::string line, out;
  bool inside = false, found = false;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string t = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    if (t == "# generate nation-list") {
      if (inside) throw std::runtime_error(path + ":" + std::to_string(n) + ": a block begins inside a block");
      inside = found = true;
      out += line + "\n";
      for (const std::string& b : block) out += b + "\n";
      continue;
    }
    if (t == "# end generate" && inside) inside = false;
    else if (inside) continue;
    out += line + "\n";
  }
  if (inside) throw std::runtime_error(path + ": the block \"# generate nation-list\" has no \"# end generate\"");
  if (!found) throw std::runtime_error(path + ": no line \"# generate nation-list\"");
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the cards of the stack NATION and the game's list of nations from the fact tables."};
  FactPaths paths;
  std::string cards, list;
  bool check = false;
  app.add_option("--facts", paths.facts_dir, "content/facts")->required()->check(CLI::ExistingDirectory);
  app.add_option("--atlas-sources", paths.atlas_sources, "content/atlas")->required()->check(CLI::ExistingDirectory);
  app.add_option("--atlas", paths.atlas_build, "the built atlas (<build>/atlas)")->required()->check(CLI::ExistingDirectory);
  app.add_option("--iso-codes", paths.iso_json, "iso-codes' iso_3166-1.json")->check(CLI::ExistingFile);
  app.add_option("--cards", cards, "the stack source of the nation cards to write")->required();
  app.add_option("--list", list, "the stack source holding the list of nations")->required()->check(CLI::ExistingFile);
  app.add_flag("--check", check, "change no file; fail when a file is not what the tool would write");
  ROAM_CLI_PARSE(app, argc, argv);
  try {
    Facts f = read_facts(paths);
    const std::pair<std::string, std::string> outputs[] = {{cards, cards_source(f)},
                                                           {list, with_list(list, list_block(f))}};
    int stale = 0;
    for (const auto& [path, text] : outputs) {
      std::string now = exists(path) ? read_file(path) : std::string();
      if (now == text) continue;
      if (check) {
        std::cerr << "roam-nations: " << path << " is not what the fact tables give: run `cmake --build build --target nations`\n";
        ++stale;
      } else {
        std::ofstream(path, std::ios::binary) << text;
        std::cout << "roam-nations: wrote " << path << "\n";
      }
    }
    return stale ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "roam-nations: " << e.what() << "\n";
    return 1;
  }
}
