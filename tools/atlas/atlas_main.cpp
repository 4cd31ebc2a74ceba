// roam-atlas: renders the tour's nine maps into the card rectangles, with their places tables.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"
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

namespace {

// The picture of each country's nation card (nations/CODE.png, placed at (32, 84)): its flag
// (flags/CODE.png of `flags`, 85 x 64, when there is one) at the top left and under it the
// country on a small map of the world: the country red, other land grey, a country too small
// to see as a marker ringed in dark grey; white elsewhere. nations.txt lists them.
int write_nation_pictures(const Topology& topo, const std::vector<std::string>& codes, const Sources& src,
                           const std::string& flags, const std::string& dir) {
  const Region* world = nullptr;
  for (const Region& r : src.regions)
    if (r.projection.kind == ProjectionKind::miller) world = &r;
  if (!world) throw std::runtime_error("no world map (projection miller) among the regions for the nation cards");
  fs::create_directories(dir);
  const CardRect rect{"locator", 0, 0, locator_width - 1, locator_height - 1};
  std::ofstream list(fs::path(dir) / "nations.txt");
  int warnings = 0;
  for (const Country& c : src.countries) {
    Region one = *world;
    one.codes = {c.code};
    one.min_pixels = 0;
    RenderedMap m = render_map(topo, codes, src, one, rect);
    for (const std::string& w : m.warnings) std::cerr << "roam-atlas: warning: nation card: " << w << "\n";
    warnings += int(m.warnings.size());
    // Black borders at this size would darken whole continents: dark grey, the country red.
    for (uint8_t& px : m.picture.pixels)
      if (px == member_colours[0]) px = locator_colour;
      else if (px == border_colour) px = locator_border_colour;
    IndexedImage card;
    card.width = locator_width;
    card.height = nation_locator_y + locator_height;
    card.pixels.assign(size_t(card.width) * card.height, 15);
    std::string flag = (fs::path(flags) / (c.code + ".png")).string();
    if (fs::exists(flag)) {
      IndexedImage f = read_png_indexes(flag);
      for (int y = 0; y < f.height && y < nation_locator_y; ++y)
        for (int x = 0; x < f.width && x < card.width; ++x) card.at(x, y) = f.at(x, y);
    }
    for (int y = 0; y < locator_height; ++y)
      for (int x = 0; x < locator_width; ++x) card.at(x, nation_locator_y + y) = m.picture.at(x, y);
    write_indexed_png((fs::path(dir) / (c.code + ".png")).string(), card, nation_picture_x, nation_picture_y);
    list << c.code << "\t" << c.code << ".png\n";
  }
  return warnings;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders the world map and the eight region maps of the tour from Natural Earth outlines "
               "(TopoJSON), as 16-colour PNG pictures for the full card and for the map area of the game "
               "background, with a places table (label points and capitals in card coordinates) per map."};
  std::string fine, coarse, countries, regions, iso_json, locale_dir = "/usr/share/locale", out;
  std::vector<std::string> only;
  std::string nation_flags;
  app.add_option("--outlines", fine, "TopoJSON countries at 1:50m (the region maps)")->required()->check(CLI::ExistingFile);
  app.add_option("--world-outlines", coarse, "TopoJSON countries at 1:110m (the world map)")->required()->check(CLI::ExistingFile);
  app.add_option("--countries", countries, "countries table: code, name, capital, latitude, longitude")->required()->check(CLI::ExistingFile);
  app.add_option("--regions", regions, "region definitions (JSON)")->required()->check(CLI::ExistingFile);
  app.add_option("--iso-codes", iso_json, "iso-codes' iso_3166-1.json")->required()->check(CLI::ExistingFile);
  app.add_option("--locale-dir", locale_dir, "where iso-codes' translations are (LANG/LC_MESSAGES/iso_3166-1.mo)");
  app.add_option("--region", only, "render only this region (key; may be repeated)");
  app.add_option("-o,--out", out, "output directory")->required();
  app.add_option("--nation-cards", nation_flags,
                 "also draw the picture of each country's nation card (nations/CODE.png): its flag from this "
                 "folder of 85 x 64 flags and the country on a small map of the world")
      ->check(CLI::ExistingDirectory);
  ROAM_CLI_PARSE(app, argc, argv);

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
    if (!nation_flags.empty())
      warnings += write_nation_pictures(fine_topo, fine_codes, src, nation_flags, (fs::path(out) / "nations").string());
    std::ofstream(fs::path(out) / "atlas.json") << manifest.dump(2) << "\n";
    if (warnings) std::cerr << "roam-atlas: " << warnings << " warning(s)\n";
  } catch (const std::exception& e) {
    std::cerr << "roam-atlas: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
