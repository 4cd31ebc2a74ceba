// TopoJSON decoding: the transform, delta-coded arcs and the geometry collection.
#include "tools/atlas/topojson.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace atlas {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("TopoJSON: " + what); }

const json& member(const json& obj, const char* key) {
  if (!obj.is_object() || !obj.contains(key)) fail(std::string("missing \"") + key + "\"");
  return obj[key];
}

double number(const json& v) {
  if (!v.is_number()) fail("a coordinate is not a number");
  return v.get<double>();
}

std::vector<std::vector<GeoPoint>> decode_arcs(const json& doc) {
  double sx = 1, sy = 1, tx = 0, ty = 0;
  bool quantised = doc.contains("transform");
  if (quantised) {
    const json& t = doc["transform"];
    const json& scale = member(t, "scale");
    const json& translate = member(t, "translate");
    if (!scale.is_array() || scale.size() != 2 || !translate.is_array() || translate.size() != 2)
      fail("transform needs two scale and two translate numbers");
    sx = number(scale[0]); sy = number(scale[1]);
    tx = number(translate[0]); ty = number(translate[1]);
  }
  const json& arcs = member(doc, "arcs");
  if (!arcs.is_array()) fail("\"arcs\" is not an array");
  std::vector<std::vector<GeoPoint>> out;
  out.reserve(arcs.size());
  for (const json& arc : arcs) {
    if (!arc.is_array() || arc.empty()) fail("an arc is not a non-empty array");
    std::vector<GeoPoint> pts;
    pts.reserve(arc.size());
    double x = 0, y = 0;
    for (const json& p : arc) {
      if (!p.is_array() || p.size() < 2) fail("an arc position has fewer than two numbers");
      if (quantised) {
        x += number(p[0]);
        y += number(p[1]);
        pts.push_back({x * sx + tx, y * sy + ty});
      } else {
        pts.push_back({number(p[0]), number(p[1])});
      }
    }
    for (const GeoPoint& g : pts)
      // Beyond these no outline of the globe lies; the projections would make nonsense of them.
      if (!(g.lon >= -540 && g.lon <= 540 && g.lat >= -90.5 && g.lat <= 90.5)) fail("a position lies off the globe");
    out.push_back(std::move(pts));
  }
  return out;
}

ArcRing read_ring(const json& ring, size_t narcs) {
  if (!ring.is_array() || ring.empty()) fail("a ring is not a non-empty array of arc indexes");
  ArcRing out;
  for (const json& r : ring) {
    if (!r.is_number_integer()) fail("an arc index is not an integer");
    long long v = r.get<long long>();
    long long idx = v < 0 ? ~v : v;
    if (idx >= (long long)narcs) fail("arc index " + std::to_string(v) + " out of range");
    out.push_back(int(v));
  }
  return out;
}

ArcPolygon read_polygon(const json& poly, size_t narcs) {
  if (!poly.is_array() || poly.empty()) fail("a polygon has no rings");
  ArcPolygon out;
  for (const json& ring : poly) out.push_back(read_ring(ring, narcs));
  return out;
}

}  // namespace

Topology read_topology(const json& doc, const std::string& object_name) {
  Topology topo;
  topo.arcs = decode_arcs(doc);
  const json& objects = member(doc, "objects");
  const json& coll = member(objects, object_name.c_str());
  const json& geoms = member(coll, "geometries");
  if (!geoms.is_array()) fail("\"geometries\" is not an array");
  for (const json& g : geoms) {
    const json& type = member(g, "type");
    if (!type.is_string()) fail("a geometry type is not a text");
    std::string t = type.get<std::string>();
    if (t != "Polygon" && t != "MultiPolygon") continue;
    Shape s;
    if (g.contains("id")) s.id = g["id"].is_string() ? g["id"].get<std::string>() : g["id"].dump();
    if (g.contains("properties") && g["properties"].is_object() && g["properties"].contains("name") &&
        g["properties"]["name"].is_string())
      s.name = g["properties"]["name"].get<std::string>();
    const json& arcs = member(g, "arcs");
    if (!arcs.is_array()) fail("geometry arcs are not an array");
    if (t == "Polygon") {
      s.polygons.push_back(read_polygon(arcs, topo.arcs.size()));
    } else {
      for (const json& poly : arcs) s.polygons.push_back(read_polygon(poly, topo.arcs.size()));
    }
    topo.shapes.push_back(std::move(s));
  }
  return topo;
}

Topology read_topology_file(const std::string& path, const std::string& object_name) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open");
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) throw std::runtime_error(path + ": not valid JSON");
  try {
    return read_topology(doc, object_name);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

std::vector<GeoPoint> arc_points(const Topology& topo, int ref) {
  if (ref >= 0) return topo.arcs.at(size_t(ref));
  std::vector<GeoPoint> pts = topo.arcs.at(size_t(~ref));
  return {pts.rbegin(), pts.rend()};
}

std::vector<GeoPoint> ring_points(const Topology& topo, const ArcRing& ring) {
  std::vector<GeoPoint> out;
  for (int ref : ring) {
    std::vector<GeoPoint> pts = arc_points(topo, ref);
    // Consecutive arcs share their joining point.
    out.insert(out.end(), pts.begin() + (out.empty() ? 0 : 1), pts.end());
  }
  return out;
}

}  // namespace atlas
