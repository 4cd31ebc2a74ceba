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
    {"GRL", {"Capital: Nuuk", "Part of the Kingdom of Denmark."}},
    {"IDN", {"Capital: Jakarta (moving to Nusantara)"}},
    {"GNQ", {"Capital: Malabo (moving to Ciudad de la Paz)"}},
    // The capital of the constitution or the law, where the government sits in another city
    // (CIA World Factbook, Britannica); the questions ask for the capital alone and never offer
    // the other city.
    {"NLD", {"Capital: Amsterdam", "Seat of government: The Hague"}},
    {"BEN", {"Capital: Porto-Novo", "Seat of government: Cotonou"}},
    {"CIV", {"Capital: Yamoussoukro", "Seat of government: Abidjan"}},
    {"MYS", {"Capital: Kuala Lumpur", "Seat of government: Putrajaya"}},
    // the constitution names no capital; the federal law calls Bern the federal city
    {"CHE", {"Capital: Bern (the federal city)"}},
};

// Where countries-list's languages would read wrongly on a card. A card lists the languages a
// nation's constitution or laws make official (working languages and national languages where the
// law gives them that standing), as the constitution or the CIA World Factbook gives them; not
// languages that are only spoken there, official in one region or protected as a minority's.
// Sign languages are left out. "..." at the end: the law names more than the card can show.
const std::map<std::string, std::vector<std::string>> kLanguages = {
    // Norway's two written forms of Norwegian are one language on a card
    {"NOR", {"Norwegian"}},
    // constitution art. 13: Montenegrin; Serbian, Bosnian, Albanian and Croatian in official use
    {"MNE", {"Montenegrin", "Serbian", "Bosnian", "..."}},
    // the national language under its name since 1987
    {"PHL", {"Filipino", "English"}},
    // constitution s. 6: eleven spoken languages
    {"ZAF", {"Zulu", "Xhosa", "Afrikaans", "..."}},
    // constitution s. 6: sixteen languages
    {"ZWE", {"Shona", "Ndebele", "English", "..."}},
    // constitution art. 5: Spanish and the 36 languages of its native peoples
    {"BOL", {"Spanish", "Quechua", "Aymara", "..."}},
    // constitution art. 48: Spanish; Quechua, Aymara and the other native languages where they
    // are spoken most
    {"PER", {"Spanish", "Quechua", "Aymara", "..."}},
    // constitution art. 2: Spanish; Kichwa and Shuar official in the relations between cultures
    {"ECU", {"Spanish", "Kichwa", "Shuar"}},
    // Guarani is official in the province of Corrientes only
    {"ARG", {"Spanish"}},
    // Spanish is widely spoken but has no official standing (Factbook: English official)
    {"BLZ", {"English"}},
    // constitution art. 3: English; Afrikaans is spoken, not official
    {"NAM", {"English"}},
    // constitution art. 3: Greek and Turkish; Armenian is a protected minority language
    {"CYP", {"Greek", "Turkish"}},
    // Armenian, Uzbek and Turkmen the state languages of the constitutions (Armenia art. 20,
    // Uzbekistan art. 4); Russian has no official standing in them
    {"ARM", {"Armenian"}},
    {"UZB", {"Uzbek"}},
    {"TKM", {"Turkmen"}},
    // constitution art. 2: Tajik the state language, Russian the language between peoples
    {"TJK", {"Tajik"}},
    // constitution art. 11: Arabic; French is used as the law provides, not official
    {"LBN", {"Arabic"}},
    // French official (Factbook); Fula is one of the national languages, with Maninka, Susu and others
    {"GIN", {"French"}},
    // Mali's constitution of 2023 and Burkina Faso's as amended in 2023 make the national
    // languages official and French a working language
    {"MLI", {"French", "Bambara", "Fula", "..."}},
    {"BFA", {"French", "Mossi", "Fula", "..."}},
    // constitution art. 5: Amharic the working language of the federal government; the Council
    // of Ministers added Afaan Oromo, Tigrinya, Somali and Afar on 29 February 2020
    {"ETH", {"Amharic", "Oromo", "Tigrinya", "Somali", "Afar"}},
    // constitution art. 5 and the law of 2014
    {"BDI", {"Kirundi", "French", "English"}},
    // constitution art. 1
    {"COM", {"Comorian", "Arabic", "French"}},
    // constitution art. 4
    {"SYC", {"Seychellois Creole", "English", "French"}},
    // constitution art. 8, and Swahili by the law of 2017
    {"RWA", {"Kinyarwanda", "English", "French", "Swahili"}},
    // constitution art. 4: the four national languages
    {"CHE", {"German", "French", "Italian", "Romansh"}},
    // constitution art. 153A
    {"SGP", {"English", "Malay", "Mandarin", "Tamil"}},
    // constitution art. 13
    {"TLS", {"Tetum", "Portuguese"}},
    // Factbook: Tok Pisin, English and Hiri Motu official
    {"PNG", {"English", "Tok Pisin", "Hiri Motu"}},
    // Morocco's constitution of 2011, art. 5, and Algeria's art. 4 since 2016: Arabic and Tamazight
    {"MAR", {"Arabic", "Tamazight (Berber)"}},
    {"DZA", {"Arabic", "Tamazight (Berber)"}},
    // Factbook: English, Fijian (iTaukei) and Fiji Hindi; Urdu is not one of them
    {"FJI", {"English", "Fijian", "Fiji Hindi"}},
    // constitution art. XIII
    {"PLW", {"Palauan", "English"}},
    // Factbook: I-Kiribati (Gilbertese) and English
    {"KIR", {"English", "Gilbertese"}},
    // Portuguese official since 2010 beside Spanish and French
    {"GNQ", {"Spanish", "French", "Portuguese"}},
    // the language law of 2019: Albanian official throughout the state
    {"MKD", {"Macedonian", "Albanian"}},
    // constitution of 2015: French official, Lingala and Kituba the national languages
    {"COG", {"French", "Lingala", "Kituba"}},
    // constitution s. 49: English, and French may be spoken in the National Assembly
    {"MUS", {"English", "French"}},
    // Factbook: Tuvaluan and English official (countries-list gives English alone)
    {"TUV", {"Tuvaluan", "English"}},
    // constitution of 2004 art. 16: Pashto and Dari, and six more where most speak them
    {"AFG", {"Pashto", "Persian", "Uzbek", "..."}},
    // the charter of 26 March 2025 (art. 12), in force in place of a constitution: Hausa the
    // national language, French and English the working languages, no official language
    {"NER", {"Hausa", "French", "English"}},
};

// Up to four names whole, or five short ones (40 characters after "Languages: ", which may wrap
// onto a line of their own below: the field holds five); a longer list, or one the table ends
// with "...", as three names and "and others".
std::string languages(std::vector<std::string> v) {
  bool more = !v.empty() && v.back() == "...";
  if (more) v.pop_back();
  if (v.size() > 5 || (v.size() == 5 && joined(v, 5).size() > 40)) more = true;
  return more ? joined(v, 3) + " and others" : joined(v, 5);
}

// Figures the data gives as the World Bank's that the World Bank does not publish (the Vatican),
// or that reference works give far apart (Eritrea, whose last census was in 1984): no figure is
// better than a wrong one.
const std::map<std::string, std::string> kNoPeople = {
    {"VAT", "the World Bank gives no figure for the Vatican"},
    {"ERI", "estimates for Eritrea range from 3.5 to over 6 million"},
};

// Figures for the countries the data has none for, with the source and year the card shows.
struct People {
  long long count;
  const char* source;  // "(source, year)" on the card
};
const std::map<std::string, People> kPeople = {
    // Kosovo Agency of Statistics, census of 2024: 1,586,659 residents (the estimates before it
    // gave about 1.8 million)
    {"XKX", {1586659, "census, 2024"}},
    // the Ministry of the Interior's household registration at the end of 2018: 11,712,913 men
    // and 11,876,019 women (the card's line has no room for the ministry's name)
    {"TWN", {23588932, "official count, 2018"}},
};

// Names where the atlas's short form would leave a nation's card wrong or unclear.
const std::map<std::string, std::string> kCardNames = {
    {"VCT", "Saint Vincent and the Grenadines"},
    {"FSM", "Federated States of Micronesia"},
};

std::string card_name(const atlas::Country& c) {
  auto it = kCardNames.find(c.code);
  return it != kCardNames.end() ? it->second : c.name;
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

// The stack compiler keeps a source's bytes as they are, and the cards' fonts are in the game's
// 8-bit set: a card's text stays in plain ASCII, as the atlas's names are.
void check_ascii(const std::string& code, const std::string& text) {
  for (unsigned char ch : text)
    if (ch >= 0x80) throw std::runtime_error(code + ": a card's text must be plain ASCII: " + text);
}

std::string cards_source(const Facts& f) {
  std::ostringstream o;
  o << "# The cards of the stack NATION, one a country of content/atlas/countries.tsv (card id 200101\n"
       "# + its row), written by roam-nations from the fact tables: do not edit; run `cmake --build\n"
       "# build --target nations` after changing the tables. Names and capitals: the atlas\n"
       "# (countries.tsv), the full name where a card needs it; regions: content/atlas/regions.json;\n"
       "# languages: countries-list 3.4.1, or the constitution or the CIA World Factbook where\n"
       "# roam-nations' table gives them; people: country-json 2.3.0 (the World Bank's figures for\n"
       "# 2018), or roam-nations' table where the data has none; the picture (the flag and the small map of the world): the atlas's nations/CODE.png.\n";
  int row = 0;
  for (const atlas::Country& c : f.atlas.countries) {
    const CountryFacts& cf = f.countries.at(c.code);
    o << "\n# " << c.code << " in countries.tsv";
    if (kLanguages.count(c.code)) o << "; languages: roam-nations (constitution, Factbook)";
    else if (!cf.languages.empty()) o << "; languages: countries-list";
    auto no_people = kNoPeople.find(c.code);
    auto more_people = kPeople.find(c.code);
    bool people_line = cf.population > 0 && no_people == kNoPeople.end();
    if (people_line) o << "; people: country-json " << cf.population << " (World Bank 2018)";
    else if (no_people != kNoPeople.end()) o << "; no people: " << no_people->second;
    else if (more_people != kPeople.end())
      o << "; people: roam-nations " << more_people->second.count << " (" << more_people->second.source << ")";
    const std::string name = card_name(c);
    o << "\ncard " << kFirstCardId + row++ << " \"" << name << "\"\n";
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
    if (people_line)
      lines.push_back("People: " + people(cf.population) + " (World Bank, 2018)");
    else if (no_people == kNoPeople.end() && more_people != kPeople.end())
      lines.push_back("People: " + people(more_people->second.count) + " (" + more_people->second.source + ")");
    o << "  bgtext 1\n  : " << name << "\n  bgtext 2\n";
    check_ascii(c.code, name);
    for (const std::string& l : lines) check_ascii(c.code, l);
    for (size_t i = 0; i < lines.size(); ++i) o << (i + 1 < lines.size() ? "  | " : "  : ") << lines[i] << "\n";
  }
  return o.str();
}

// The list field's text block: the countries in alphabetical order.
std::vector<std::string> list_block(const Facts& f) {
  std::vector<std::string> names;
  for (const atlas::Country& c : f.atlas.countries) names.push_back(card_name(c));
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
