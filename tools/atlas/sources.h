// The atlas's own sources: the countries table (names and capitals) and the region definitions.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/atlas/projection.h"

namespace atlas {

struct Country {
  std::string code;  // ISO 3166-1 alpha-3 (XKX for Kosovo)
  std::string name, capital;
  double capital_lat = 0, capital_lon = 0;
};

struct Region {
  std::string key, name;
  int level = 0;
  Projection projection;
  double view[4] = {-180, -90, 180, 90};
  std::vector<std::string> codes;  // members, in table order
  int min_pixels = 0;              // > 0: smaller members are left out of the table, no markers
};

struct Sources {
  std::vector<Country> countries;
  std::vector<Region> regions;
  std::map<std::string, std::string> aliases;  // outline name -> code, for outlines without an id
  const Country* country(const std::string& code) const;
};

// Reads countries.tsv alone.
std::vector<Country> read_countries(const std::string& countries_tsv);

// Reads countries.tsv (tab-separated, '#' comments, a header line) and regions.json. Every
// error names the file and, for the table, the line. Members must be in the table.
Sources read_sources(const std::string& countries_tsv, const std::string& regions_json);

}  // namespace atlas
