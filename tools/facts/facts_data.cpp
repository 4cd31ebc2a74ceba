// Reading the fact tables and joining them by country.
#include "tools/facts/facts_data.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/atlas/isocodes.h"

namespace facts {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json read_json(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  try {
    return json::parse(in);
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(line);
  while (std::getline(in, cur, '\t')) out.push_back(cur);
  if (!line.empty() && line.back() == '\t') out.emplace_back();
  return out;
}

// Rows of a tab-separated table of ours: '#' comments, one header line, `columns` fields a row.
std::vector<std::pair<int, std::vector<std::string>>> read_table(const std::string& path, size_t columns) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::vector<std::pair<int, std::vector<std::string>>> rows;
  std::string line;
  bool header = true;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (header) { header = false; continue; }
    std::vector<std::string> f = split_tabs(line);
    if (f.size() != columns)
      throw std::runtime_error(path + ":" + std::to_string(n) + ": " + std::to_string(f.size()) + " fields, " +
                               std::to_string(columns) + " expected");
    rows.emplace_back(n, std::move(f));
  }
  return rows;
}

double to_number(const std::string& s, const std::string& where) {
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    if (used == s.size()) return v;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(where + ": \"" + s + "\" is not a number");
}

std::map<std::string, json> by_country(const json& list) {
  std::map<std::string, json> out;
  for (const json& e : list) out[e.value("country", "")] = e;
  return out;
}

}  // namespace

std::string fold(const std::string& s) {
  // Latin-1 supplement and Latin Extended-A (U+00C0 to U+017F) to their base letters.
  static const char* base =
      "aaaaaaaceeeeiiiidnooooo_ouuuuyts"  // C0-DF
      "aaaaaaaceeeeiiiidnooooo_ouuuuyty"  // E0-FF
      "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiijjjjkkklllllllllln"
      "nnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (std::isalnum(c)) out += char(std::tolower(c));
      continue;
    }
    if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      ++i;
      if (cp >= 0xC0 && cp <= 0x17F && base[cp - 0xC0] != '_') out += base[cp - 0xC0];
      if (cp >= 0x218 && cp <= 0x21B) out += cp < 0x21A ? 's' : 't';  // s and t with comma below
      continue;
    }
    while (i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) ++i;
  }
  return out;
}

const atlas::Region& Facts::region(const std::string& key) const {
  for (const atlas::Region& r : atlas.regions)
    if (r.key == key) return r;
  throw std::runtime_error("no region \"" + key + "\" in regions.json");
}

const Decision* Facts::decision(const std::string& code, const std::string& field) const {
  for (const Decision& d : decisions)
    if (d.code == code && d.field == field) return &d;
  return nullptr;
}

std::vector<atlas::PlaceRow> Facts::area_places(const std::string& region_key) const {
  return atlas::read_places_table((fs::path(atlas_build) / "places" / (region_key + "-area.tsv")).string());
}

Facts read_facts(const FactPaths& paths) {
  Facts f;
  f.atlas_build = paths.atlas_build;
  f.atlas = atlas::read_sources((fs::path(paths.atlas_sources) / "countries.tsv").string(),
                                (fs::path(paths.atlas_sources) / "regions.json").string());
  atlas::IsoCodes iso = atlas::read_iso_codes(paths.iso_json);

  fs::path cl = fs::path(paths.facts_dir) / "countries-list";
  fs::path cj = fs::path(paths.facts_dir) / "country-json";
  json countries = read_json((cl / "countries.min.json").string());
  json languages = read_json((cl / "languages.min.json").string());
  json currencies = read_json((cl / "currencies.min.json").string());
  std::map<std::string, std::string> cj_name;  // alpha-2 -> country-json's name
  for (const json& e : read_json((cj / "country-by-abbreviation.json").string()))
    if (e["abbreviation"].is_string()) cj_name[e["abbreviation"]] = e.value("country", "");
  auto cj_capital = by_country(read_json((cj / "country-by-capital-city.json").string()));
  auto cj_currency = by_country(read_json((cj / "country-by-currency-name.json").string()));
  auto cj_languages = by_country(read_json((cj / "country-by-languages.json").string()));
  auto cj_landlocked = by_country(read_json((cj / "country-by-landlocked.json").string()));
  auto cj_coast = by_country(read_json((cj / "country-by-costline.json").string()));
  auto cj_population = by_country(read_json((cj / "country-by-population.json").string()));

  for (const atlas::Country& c : f.atlas.countries) {
    CountryFacts cf;
    cf.code = c.code;
    cf.name = c.name;
    cf.capital = c.capital;
    const atlas::IsoCountry* ic = iso.by_alpha3(c.code);
    cf.alpha2 = ic ? ic->alpha2 : (c.code == "XKX" ? "XK" : "");
    if (countries.contains(cf.alpha2)) {
      const json& e = countries[cf.alpha2];
      cf.cl_capital = e.value("capital", "");
      for (const json& k : e.value("currency", json::array())) {
        std::string code = k;
        cf.currency_codes.push_back(code);
        // Shorter names, as English reference works also write them, where the data's would not
        // fit an answer field.
        static const std::map<std::string, std::string> shorter = {
            {"BAM", "Convertible Mark"}, {"AED", "Emirati Dirham"}, {"STN", "São Tomé Dobra"}};
        auto s = shorter.find(code);
        cf.currencies.push_back(s != shorter.end()            ? s->second
                                : currencies.contains(code) ? currencies[code].value("name", code)
                                                            : code);
      }
      for (const json& k : e.value("languages", json::array())) {
        std::string code = k;
        std::string name = languages.contains(code) ? languages[code].value("name", code) : code;
        // As English reference works name them.
        static const std::map<std::string, std::string> english = {
            {"Haitian", "Haitian Creole"}, {"Cambodian", "Khmer"}, {"Laotian", "Lao"}, {"Somalia", "Somali"},
            {"Rwandi", "Kinyarwanda"},     {"Peul", "Fula"},       {"Tonga", "Tongan"}};
        auto known = english.find(name);
        cf.languages.push_back(known == english.end() ? name : known->second);
      }
    }
    if (auto it = cj_name.find(cf.alpha2); it != cj_name.end()) {
      cf.cj_name = it->second;
      auto get = [&](std::map<std::string, json>& m, const char* key) -> json {
        auto e = m.find(cf.cj_name);
        return e == m.end() || !e->second.contains(key) ? json() : e->second[key];
      };
      if (json v = get(cj_capital, "city"); v.is_string()) cf.cj_capital = v;
      if (json v = get(cj_currency, "currency_name"); v.is_string()) cf.cj_currency = v;
      if (json v = get(cj_languages, "languages"); v.is_array())
        for (const json& l : v) cf.cj_languages.push_back(l);
      if (json v = get(cj_landlocked, "landlocked"); v.is_string()) cf.landlocked = v == "1" ? 1 : 0;
      if (json v = get(cj_coast, "costline"); v.is_number()) cf.coastline = v.get<int>();
      // By the atlas's name first: country-json's abbreviation file gives GB the name
      // "Northern Ireland".
      json pop = cj_population.count(c.name) ? cj_population[c.name]["population"] : get(cj_population, "population");
      if (pop.is_number_integer() && pop.get<long long>() > 0) cf.population = pop.get<long long>();
    }
    f.countries[c.code] = cf;
  }

  std::string dpath = (fs::path(paths.facts_dir) / "decisions.tsv").string();
  for (auto& [n, r] : read_table(dpath, 4)) {
    if (r[2] != "keep" && r[2] != "skip")
      throw std::runtime_error(dpath + ":" + std::to_string(n) + ": the action is keep or skip");
    f.decisions.push_back({r[0], r[1], r[2], r[3]});
  }
  std::string ppath = (fs::path(paths.facts_dir) / "places.tsv").string();
  for (auto& [n, r] : read_table(ppath, 7)) {
    std::string where = ppath + ":" + std::to_string(n);
    if (r[1] != "city" && r[1] != "city-unmarked")
      throw std::runtime_error(where + ": the kind is city or city-unmarked");
    f.places.push_back({r[0], r[1], r[2], r[3], to_number(r[4], where), to_number(r[5], where), r[6], n});
  }
  std::string hpath = (fs::path(paths.facts_dir) / "hidden-words.tsv").string();
  for (auto& [n, r] : read_table(hpath, 3)) f.hidden.push_back({r[0], r[1], r[2], n});
  std::string mpath = (fs::path(paths.facts_dir) / "memory.tsv").string();
  for (auto& [n, r] : read_table(mpath, 2)) {
    if (!f.countries.count(r[1])) throw std::runtime_error(mpath + ":" + std::to_string(n) + ": no country " + r[1]);
    f.memory.emplace_back(int(to_number(r[0], mpath + ":" + std::to_string(n))), r[1]);
  }
  std::string fpath = (fs::path(paths.facts_dir) / "flags.tsv").string();
  for (auto& [n, r] : read_table(fpath, 1)) {
    if (!f.countries.count(r[0])) throw std::runtime_error(fpath + ":" + std::to_string(n) + ": no country " + r[0]);
    f.flags.push_back(r[0]);
  }
  return f;
}

}  // namespace facts
