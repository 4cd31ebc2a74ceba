// roam-atlas: renders the tour's nine maps into the card rectangles, with their places tables.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/atlas/isocodes.h"
#include "tools/atlas/mapper.h"
#include "tools/atlas/places.h"

namespace fs = std::filesystem;
using namespace atlas;

int main(int argc, char** argv) {
  CLI::App app{"Renders the world map and the eight region maps of the tour from Natural Earth outlines "
               "(TopoJSON), as 16-colour PNG pictures for the full card and for the map area of the game "
               "background, with a places table (label points and capitals in card coordinates) per map."};
  std::string fine, coarse, countries, regions, iso_json, locale_dir = "/usr/share/locale", out;
  std::vector<std::string> only;
  app.add_option("--outlines", fine, "TopoJSON countries at 1:50m (the region maps)")->required()->check(CLI::ExistingFile);
  app.add_option("--world-outlines", coarse, "TopoJSON countries at 1:110m (the world map)")->required()->check(CLI::ExistingFile);
  app.add_option("--countries", countries, "countries table: code, name, capital, latitude, longitude")->required()->check(CLI::ExistingFile);
  app.add_option("--regions", regions, "region definitions (JSON)")->required()->check(CLI::ExistingFile);
  app.add_option("--iso-codes", iso_json, "iso-codes' iso_3166-1.json")->required()->check(CLI::ExistingFile);
  app.add_option("--locale-dir", locale_dir, "where iso-codes' translations are (LANG/LC_MESSAGES/iso_3166-1.mo)");
  app.add_option("--region", only, "render only this region (key; may be repeated)");
  app.add_option("-o,--out", out, "output directory")->required();
  CLI11_PARSE(app, argc, argv);

  try {
    Sources src = read_sources(countries, regions);
    IsoCodes iso = read_iso_codes(iso_json);
    NameTables names = read_name_tables(iso, locale_dir);
    std::vector<std::pair<std::string, std::string>> numeric;
    for (const IsoCountry& c : iso.countries) numeric.emplace_back(c.numeric, c.alpha3);
    Topology fine_topo = read_topology_file(fine, "countries");
    Topology coarse_topo = read_topology_file(coarse, "countries");
    std::vector<std::string> fine_codes = shape_codes(fine_topo, src, numeric);
    std::vector<std::string> coarse_codes = shape_codes(coarse_topo, src, numeric);

    fs::create_directories(fs::path(out) / "maps");
    fs::create_directories(fs::path(out) / "places");
    nlohmann::json manifest = nlohmann::json::array();
    int warnings = 0;
    for (const Region& region : src.regions) {
      if (!only.empty() && std::find(only.begin(), only.end(), region.key) == only.end()) continue;
      bool world = region.projection.kind == ProjectionKind::miller;
      for (const CardRect& rect : {full_card, map_area}) {
        RenderedMap m = world ? render_map(coarse_topo, coarse_codes, src, region, rect)
                              : render_map(fine_topo, fine_codes, src, region, rect);
        for (const std::string& w : m.warnings) std::cerr << "roam-atlas: warning: " << w << "\n";
        warnings += int(m.warnings.size());
        std::string base = region.key + "-" + rect.key;
        write_indexed_png((fs::path(out) / "maps" / (base + ".png")).string(), m.picture, rect.lux, rect.luy);
        write_grey_png((fs::path(out) / "maps" / (base + ".owners.png")).string(), m.owners);
        write_places_table((fs::path(out) / "places" / (base + ".tsv")).string(), m, iso, names);
        write_quiz_data((fs::path(out) / "places" / (base + ".quiz.txt")).string(), m, region, rect);
        manifest.push_back({{"region", region.key}, {"name", region.name}, {"level", region.level},
                            {"rect", {rect.lux, rect.luy, rect.rlx, rect.rly}}, {"picture", "maps/" + base + ".png"},
                            {"owners", "maps/" + base + ".owners.png"}, {"places", "places/" + base + ".tsv"},
                            {"quiz", "places/" + base + ".quiz.txt"}});
      }
    }
    std::ofstream(fs::path(out) / "atlas.json") << manifest.dump(2) << "\n";
    if (warnings) std::cerr << "roam-atlas: " << warnings << " warning(s)\n";
  } catch (const std::exception& e) {
    std::cerr << "roam-atlas: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
