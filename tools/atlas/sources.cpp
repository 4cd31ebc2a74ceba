// Reading countries.tsv and regions.json.
#include "tools/atlas/sources.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace atlas {
namespace {

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(line);
  while (std::getline(in, cur, '\t')) out.push_back(cur);
  return out;
}

double parse_degrees(const std::string& s, double limit, const std::string& where) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (s.empty() || *end != '\0' || v < -limit || v > limit)
    throw std::runtime_error(where + ": \"" + s + "\" is not a coordinate in degrees");
  return v;
}

}  // namespace

std::vector<Country> read_countries(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open");
  std::vector<Country> out;
  std::string line;
  int lineno = 0;
  bool header = true;
  while (std::getline(in, line)) {
    ++lineno;
    if (line.empty() || line[0] == '#') continue;
    if (header) { header = false; continue; }
    std::string where = path + ":" + std::to_string(lineno);
    std::vector<std::string> f = split_tabs(line);
    if (f.size() != 5) throw std::runtime_error(where + ": expected 5 tab-separated columns");
    for (const std::string* s : {&f[1], &f[2]})
      if (s->find(',') != std::string::npos) throw std::runtime_error(where + ": a name holds a comma");
    out.push_back({f[0], f[1], f[2], parse_degrees(f[3], 90, where), parse_degrees(f[4], 180, where)});
  }
  return out;
}

namespace {

Region read_region(const nlohmann::json& r, const Sources& s, const std::string& path) {
  Region g;
  g.key = r.at("key").get<std::string>();
  std::string where = path + ": region " + g.key;
  g.name = r.at("name").get<std::string>();
  g.level = r.value("level", 0);
  std::string proj = r.at("projection").get<std::string>();
  if (proj == "miller") g.projection.kind = ProjectionKind::miller;
  else if (proj == "laea") g.projection.kind = ProjectionKind::laea;
  else throw std::runtime_error(where + ": unknown projection " + proj);
  const auto& view = r.at("view");
  if (!view.is_array() || view.size() != 4) throw std::runtime_error(where + ": view needs 4 numbers");
  for (int i = 0; i < 4; ++i) g.view[i] = view[i].get<double>();
  if (r.contains("centre")) {
    g.projection.lon0 = r["centre"].at(0).get<double>();
    g.projection.lat0 = r["centre"].at(1).get<double>();
  } else {
    g.projection.lon0 = (g.view[0] + g.view[2]) / 2;
  }
  g.min_pixels = r.value("min_pixels", 0);
  const auto& codes = r.at("countries");
  if (codes.is_string() && codes.get<std::string>() == "all") {
    for (const Country& c : s.countries) g.codes.push_back(c.code);
  } else {
    for (const auto& c : codes) {
      std::string code = c.get<std::string>();
      if (!s.country(code)) throw std::runtime_error(where + ": " + code + " is not in the countries table");
      g.codes.push_back(code);
    }
  }
  return g;
}

}  // namespace

const Country* Sources::country(const std::string& code) const {
  for (const Country& c : countries)
    if (c.code == code) return &c;
  return nullptr;
}

Sources read_sources(const std::string& countries_tsv, const std::string& regions_json) {
  Sources s;
  s.countries = read_countries(countries_tsv);
  std::ifstream in(regions_json);
  if (!in) throw std::runtime_error(regions_json + ": cannot open");
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) throw std::runtime_error(regions_json + ": not valid JSON");
  try {
    if (doc.contains("aliases"))
      for (auto& [k, v] : doc["aliases"].items()) s.aliases[k] = v.get<std::string>();
    for (const auto& r : doc.at("regions")) s.regions.push_back(read_region(r, s, regions_json));
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(regions_json + ": " + e.what());
  }
  return s;
}

}  // namespace atlas
