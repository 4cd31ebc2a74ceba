// Rendering one region's map into one card rectangle, with the places of its countries.
#pragma once
#include <string>
#include <vector>

#include "tools/atlas/pngio.h"
#include "tools/atlas/sources.h"
#include "tools/atlas/topojson.h"

namespace atlas {

// The card rectangle a map is drawn into (both corners included).
struct CardRect {
  std::string key;  // "card" or "area"
  int lux, luy, rlx, rly;
  int width() const { return rlx - lux + 1; }
  int height() const { return rly - luy + 1; }
};

inline const CardRect full_card{"card", 0, 0, 511, 341};
inline const CardRect map_area{"area", 179, 9, 500, 295};

// Colours of the maps.
inline constexpr int sea_colour = 11;         // light cyan
inline constexpr int other_land_colour = 7;   // light grey: land outside the region
inline constexpr int border_colour = 0;       // black
inline constexpr int member_colours[] = {14, 10, 12, 13, 15, 6, 2, 5};

// A nation card's picture: the flag, and under it a small map of the world with the nation in
// light red.
inline constexpr int locator_width = 256, locator_height = 136;
inline constexpr int locator_colour = 12, locator_border_colour = 8;
inline constexpr int nation_picture_x = 32, nation_picture_y = 84, nation_locator_y = 104;

// A country of the region as placed on its map; coordinates are card coordinates.
struct Place {
  const Country* country = nullptr;
  int colour = 0;
  int label_x = 0, label_y = 0;
  int capital_x = 0, capital_y = 0;
  double capital_moved = 0;  // pixels the capital was moved to land inside its country
  int pixels = 0;            // pixels of the country's own colour on the map
  bool marker = false;       // drawn as a marker: too small to see otherwise
};

struct RenderedMap {
  IndexedImage picture;      // palette indexes, the rectangle's size
  IndexedImage owners;       // place number + 1 where a place's own colour shows, else 0
  std::vector<Place> places;
  std::vector<std::string> warnings;
};

// Which table code each outline stands for ("" for land that is no country of the table).
std::vector<std::string> shape_codes(const Topology& topo, const Sources& src,
                                     const std::vector<std::pair<std::string, std::string>>& numeric_to_code);

RenderedMap render_map(const Topology& topo, const std::vector<std::string>& codes, const Sources& src,
                       const Region& region, const CardRect& rect);

}  // namespace atlas
