// The fact tables the question generator writes from: the atlas's countries and regions, the
// vendored npm data (countries-list, country-json), our places and word lists, decisions.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/atlas/places.h"
#include "tools/atlas/sources.h"

namespace facts {

// What the sources say about one country of the atlas.
struct CountryFacts {
  std::string code, alpha2, name, capital;  // code, name and capital as the atlas has them
  std::string cl_capital;                   // countries-list countries.min.json .capital
  std::string cj_name, cj_capital;          // country-json: its name for the country, its capital
  std::vector<std::string> currencies;      // countries-list .currency, as names
  std::vector<std::string> currency_codes;
  std::string cj_currency;                  // country-json country-by-currency-name
  std::vector<std::string> languages;       // countries-list .languages, as English names
  std::vector<std::string> cj_languages;    // country-json country-by-languages
  int landlocked = -1;                      // country-json country-by-landlocked (1, 0, -1 unknown)
  int coastline = -1;                       // country-json country-by-costline, km (-1 unknown)
  long long population = -1;                // country-json country-by-population (-1 unknown)
};

// A row of decisions.tsv: where sources disagree or a fact is open to argument.
struct Decision {
  std::string code, field, action, reason;  // action: "keep" (the atlas's value) or "skip"
};

// A place of places.tsv: a city, sea or other point that the atlas's tables do not hold.
struct ExtraPlace {
  std::string region, kind, name, owner;  // kind: city, or city-unmarked (not on the map); owner: the country code it lies in, or "sea"
  double lat = 0, lon = 0;
  std::string source;
  int line = 0;
};

// A row of hidden-words.tsv.
struct HiddenWord {
  std::string region, word, source;
  int line = 0;
};

struct Facts {
  atlas::Sources atlas;
  std::map<std::string, CountryFacts> countries;  // by atlas code
  std::vector<Decision> decisions;
  std::vector<ExtraPlace> places;
  std::vector<HiddenWord> hidden;
  std::vector<std::pair<int, std::string>> memory;  // memory.tsv: group, country code
  std::vector<std::string> flags;                     // flags.tsv: country codes
  std::string atlas_build;  // <build>/atlas: places tables and owner masks

  const atlas::Region& region(const std::string& key) const;
  const Decision* decision(const std::string& code, const std::string& field) const;
  std::vector<atlas::PlaceRow> area_places(const std::string& region_key) const;
};

struct FactPaths {
  std::string facts_dir;      // content/facts
  std::string atlas_sources;  // content/atlas
  std::string atlas_build;    // <build>/atlas
  std::string iso_json;       // iso-codes' iso_3166-1.json
};

// Reads everything; throws std::runtime_error naming the file (and line) of a fault.
Facts read_facts(const FactPaths& paths);

// Folds a name for comparing spellings: accents dropped, case and punctuation ignored.
std::string fold(const std::string& s);

}  // namespace facts
