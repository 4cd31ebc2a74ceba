// Tests of the atlas's outlines and maps on small hand-made topologies: arc decoding, the
// 180th-meridian and polar rings, label points, capitals, markers and neighbour colours.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "tools/atlas/mapper.h"
#include "tools/atlas/projection.h"
#include "tools/atlas/topojson.h"

using namespace atlas;
using nlohmann::json;

namespace {

// A topology without transform: arcs in plain degrees, one arc per ring unless said otherwise.
json topology(const json& arcs, const json& geometries) {
  return {{"type", "Topology"}, {"arcs", arcs}, {"objects", {{"countries", {{"type", "GeometryCollection"},
                                                                            {"geometries", geometries}}}}}};
}

json polygon(const std::string& id, const json& rings) {
  return {{"type", "Polygon"}, {"id", id}, {"arcs", rings}, {"properties", {{"name", id}}}};
}

json square(double lon, double lat, double size) {
  return json::array({{lon, lat}, {lon + size, lat}, {lon + size, lat + size}, {lon, lat + size}, {lon, lat}});
}

Sources sources_for(const std::vector<std::string>& codes) {
  Sources s;
  for (const std::string& c : codes) s.countries.push_back({c, "Land " + c, "Capital " + c, 0, 0});
  return s;
}

Region region_of(ProjectionKind kind, std::vector<double> view, std::vector<std::string> codes) {
  Region r;
  r.key = "test";
  r.name = "Test";
  r.projection.kind = kind;
  r.projection.lon0 = kind == ProjectionKind::miller ? 0 : (view[0] + view[2]) / 2;
  r.projection.lat0 = (view[1] + view[3]) / 2;
  for (int i = 0; i < 4; ++i) r.view[i] = view[size_t(i)];
  r.codes = std::move(codes);
  return r;
}

// Outline ids are the table's codes themselves in these fixtures.
std::vector<std::string> codes_of(const Topology& t) {
  std::vector<std::string> out;
  for (const Shape& s : t.shapes) out.push_back(s.id);
  return out;
}

int count_colour(const IndexedImage& img, int colour, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += img.at(x, y) == colour;
  return n;
}

}  // namespace

TEST(TopoJson, DecodesQuantisedDeltaArcsAndReversedReferences) {
  // Arc 0: (100,-50) (105,-50) (105,-47.5); arc 1: (105,-47.5) (100,-50), after the transform.
  json doc = topology(json::array({json::array({{0, 0}, {10, 0}, {0, 10}}), json::array({{10, 10}, {-10, -10}})}),
                      json::array({polygon("FWD", json::array({json::array({0, 1})})),
                                   polygon("REV", json::array({json::array({~1, ~0})}))}));
  doc["transform"] = {{"scale", {0.5, 0.25}}, {"translate", {100, -50}}};
  Topology t = read_topology(doc, "countries");
  ASSERT_EQ(t.shapes.size(), 2u);
  auto expect_ring = [&](const Shape& s, std::vector<GeoPoint> want) {
    std::vector<GeoPoint> got = ring_points(t, s.polygons[0][0]);
    ASSERT_EQ(got.size(), want.size()) << s.id;  // shared end points once
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_DOUBLE_EQ(got[i].lon, want[i].lon) << s.id << " point " << i;
      EXPECT_DOUBLE_EQ(got[i].lat, want[i].lat) << s.id << " point " << i;
    }
  };
  expect_ring(t.shapes[0], {{100, -50}, {105, -50}, {105, -47.5}, {100, -50}});
  expect_ring(t.shapes[1], {{100, -50}, {105, -47.5}, {105, -50}, {100, -50}});
}

TEST(TopoJson, RefusesMalformedDocuments) {
  json good_arcs = json::array({square(0, 0, 1)});
  struct Case { const char* what; json doc; } cases[] = {
      {"arc index past the end", topology(good_arcs, json::array({polygon("A", json::array({json::array({3})}))}))},
      {"reversed index past the end", topology(good_arcs, json::array({polygon("A", json::array({json::array({-5})}))}))},
      {"no arcs", json{{"objects", {{"countries", {{"geometries", json::array()}}}}}}},
      {"no such object", json{{"arcs", good_arcs}, {"objects", json::object()}}},
      {"position with one number", topology(json::array({json::array({{1}})}), json::array())},
      {"ring that is not an array", topology(good_arcs, json::array({polygon("A", json::array({7}))}))},
      {"empty polygon", topology(good_arcs, json::array({polygon("A", json::array())}))},
  };
  for (const Case& c : cases) EXPECT_THROW(read_topology(c.doc, "countries"), std::runtime_error) << c.what;
}

TEST(WorldMap, RingsAcrossThe180thMeridianAndAroundThePoleDrawWhole) {
  // An island from 170 E to 170 W that steps over the meridian (as the data's Fiji and Chukotka
  // do), and a polar cap whose ring runs once around the globe (as the data's Antarctica does).
  json island = json::array({{170, -20}, {179, -20}, {-170, -20}, {-170, -10}, {179, -10}, {170, -10}, {170, -20}});
  json cap = json::array({{-180, -70}, {-90, -72}, {0, -70}, {90, -72}, {180, -70}});
  Topology t = read_topology(topology(json::array({island, cap}),
                                      json::array({polygon("ISL", json::array({json::array({0})})),
                                                   polygon("CAP", json::array({json::array({1})}))})),
                             "countries");
  Sources src = sources_for({"ISL"});
  Region r = region_of(ProjectionKind::miller, {-180, -80, 180, 80}, {"ISL"});  // the cap is other land
  RenderedMap m = render_map(t, codes_of(t), src, r, full_card);
  ASSERT_EQ(m.places.size(), 1u);
  const IndexedImage& p = m.picture;
  int island_colour = m.places[0].colour, cap_colour = other_land_colour;
  // The island shows at both edges of the map and nowhere between: no band across the map.
  int island_y = m.places[0].label_y;
  EXPECT_GT(count_colour(p, island_colour, 0, island_y, 20, island_y), 0);
  EXPECT_GT(count_colour(p, island_colour, 491, island_y, 511, island_y), 0);
  EXPECT_EQ(count_colour(p, island_colour, 40, 0, 470, 341), 0);
  // The cap fills the bottom of the map from edge to edge, and nothing above its coast.
  int bottom = 0;
  for (int y = 0; y < 342; ++y)
    if (p.at(256, y) == cap_colour) { bottom = y; break; }
  ASSERT_GT(bottom, 250);
  EXPECT_EQ(count_colour(p, cap_colour, 0, 338, 511, 340), 512 * 3);
  EXPECT_EQ(count_colour(p, cap_colour, 0, 0, 511, bottom - 8), 0);
}

TEST(RegionMap, LabelPointLiesInsideACrescentAndCapitalsLandInside) {
  // A C-shaped country whose centroid falls in the bay it wraps round; its capital is given in
  // the sea and must be moved onto its own land.
  json crescent = json::array({{0, 0}, {16, 0}, {16, 2}, {4, 2}, {4, 8}, {16, 8}, {16, 10}, {0, 10}, {0, 0}});
  Topology t = read_topology(topology(json::array({crescent}), json::array({polygon("CRE", json::array({json::array({0})}))})),
                             "countries");
  Sources src = sources_for({"CRE"});
  src.countries[0].capital_lat = 5;
  src.countries[0].capital_lon = 10;  // in the bay
  Region r = region_of(ProjectionKind::laea, {-2, -2, 18, 12}, {"CRE"});
  RenderedMap m = render_map(t, codes_of(t), src, r, map_area);
  ASSERT_EQ(m.places.size(), 1u);
  const Place& pl = m.places[0];
  auto owner = [&](int cx, int cy) { return m.owners.at(cx - map_area.lux, cy - map_area.luy); };
  auto colour = [&](int cx, int cy) { return m.picture.at(cx - map_area.lux, cy - map_area.luy); };
  EXPECT_EQ(owner(pl.label_x, pl.label_y), 1);
  EXPECT_EQ(colour(pl.label_x, pl.label_y), pl.colour);
  // Well inside: in the thick back of the C, west of the bay where the centroid lies.
  EXPECT_LT(pl.label_x, map_area.lux + map_area.width() / 4);
  EXPECT_EQ(owner(pl.capital_x, pl.capital_y), 1);
  EXPECT_GT(pl.capital_moved, 1.0);
}

TEST(RegionMap, TinyCountryGetsAMarkerAndNeighboursDiffer) {
  // Two countries sharing a border (one arc each side plus the shared arc), and a dot of an
  // island far smaller than a pixel.
  json border = json::array({{0, 0}, {0, 10}});
  json west = json::array({{0, 10}, {-10, 10}, {-10, 0}, {0, 0}});
  json east = json::array({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  json dot = square(5, -5, 0.01);
  Topology t = read_topology(topology(json::array({border, west, east, dot}),
                                      json::array({polygon("WST", json::array({json::array({0, 1})})),
                                                   polygon("EST", json::array({json::array({~0, 2})})),
                                                   polygon("DOT", json::array({json::array({3})}))})),
                             "countries");
  Sources src = sources_for({"WST", "EST", "DOT"});
  Region r = region_of(ProjectionKind::laea, {-12, -8, 12, 12}, {"WST", "EST", "DOT"});
  RenderedMap m = render_map(t, codes_of(t), src, r, full_card);
  ASSERT_EQ(m.places.size(), 3u);
  EXPECT_NE(m.places[0].colour, m.places[1].colour);
  const Place& dotp = m.places[2];
  EXPECT_TRUE(dotp.marker);
  EXPECT_FALSE(m.places[0].marker);
  EXPECT_GE(dotp.pixels, 9);
  EXPECT_EQ(m.owners.at(dotp.label_x, dotp.label_y), 3);
  EXPECT_EQ(m.picture.at(dotp.label_x, dotp.label_y), dotp.colour);
  EXPECT_TRUE(m.warnings.empty());
}

TEST(RegionMap, CountryWithoutAShapeIsAMarkerAtItsCapital) {
  // An atoll nation the outlines do not hold: a marker where its capital lies, whole even on the
  // frame's edge; a map that leaves out what it cannot show (the world map) leaves it out.
  json land = square(-10, 0, 10);
  Topology t = read_topology(topology(json::array({land}), json::array({polygon("BIG", json::array({json::array({0})}))})),
                             "countries");
  Sources src = sources_for({"BIG", "ATL", "EDG"});
  src.countries[1].capital_lat = -5, src.countries[1].capital_lon = 5;
  Region r = region_of(ProjectionKind::laea, {-12, -8, 12, 12}, {"BIG", "ATL", "EDG"});
  // EDG's capital in the card's last column.
  const Frame f = fit_frame(r.projection, r.view, full_card.width(), full_card.height());
  double lon = 12;
  while (lon < 60 && f.to_pixel(*project(f.proj, {lon, 5})).x < full_card.width() - 1) lon += 0.01;
  src.countries[2].capital_lat = 5, src.countries[2].capital_lon = lon;
  RenderedMap m = render_map(t, codes_of(t), src, r, full_card);
  ASSERT_EQ(m.places.size(), 3u);
  EXPECT_TRUE(m.warnings.empty());
  for (int i : {1, 2}) {
    const Place& pl = m.places[size_t(i)];
    EXPECT_TRUE(pl.marker) << i;
    EXPECT_GE(pl.pixels, 9) << i;
    EXPECT_EQ(m.owners.at(pl.capital_x, pl.capital_y), i + 1) << i;
    EXPECT_EQ(m.picture.at(pl.label_x, pl.label_y), pl.colour) << i;
  }
  // ATL lies south-east of BIG's square; EDG's ring closes inside the card, short of its edge.
  EXPECT_GT(m.places[1].capital_x, m.places[0].label_x);
  EXPECT_GT(m.places[1].capital_y, m.places[0].label_y);
  const Place& e = m.places[2];
  EXPECT_GT(count_colour(m.picture, border_colour, e.capital_x + 1, e.capital_y - 4, 510, e.capital_y + 4), 0);
  EXPECT_EQ(count_colour(m.picture, border_colour, 511, 0, 511, 341), 0);
  r.min_pixels = 50;
  EXPECT_EQ(render_map(t, codes_of(t), src, r, full_card).places.size(), 1u);
}

TEST(TopoJson, DamagedTextNeverCrashesTheReader) {
  // Seeded byte damage of a small valid document: every result is a topology or a refusal.
  json doc = topology(json::array({square(0, 0, 1), json::array({{1, 1}, {2, 2}})}),
                      json::array({polygon("AAA", json::array({json::array({0})})),
                                   polygon("BBB", json::array({json::array({1, ~1})}))}));
  doc["transform"] = {{"scale", {0.01, 0.01}}, {"translate", {-10, -10}}};
  const std::string text = doc.dump();
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
  int parsed = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string t = text;
    for (int k = 0, n = 1 + int(next() % 4); k < n; ++k) t[next() % t.size()] = char(next() % 128);
    json d = json::parse(t, nullptr, false);
    if (d.is_discarded()) continue;
    ++parsed;
    try {
      Topology topo = read_topology(d, "countries");
      for (const Shape& s : topo.shapes)
        for (const ArcPolygon& p : s.polygons)
          for (const ArcRing& r : p) ring_points(topo, r);
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_GT(parsed, 100);
}

TEST(TopoJson, RefusesPositionsOffTheGlobe) {
  json doc = topology(json::array({json::array({{0, 0}, {1e300, 0}, {0, 1}})}), json::array());
  EXPECT_THROW(read_topology(doc, "countries"), std::runtime_error);
}
