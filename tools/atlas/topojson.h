// TopoJSON country outlines: quantised, delta-coded arcs and the shapes made of them.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace atlas {

struct GeoPoint { double lon, lat; };

// A ring is a list of arc references: arc i forwards, or ~i (negative) for arc i backwards.
using ArcRing = std::vector<int>;
// A polygon is its outer ring followed by its holes.
using ArcPolygon = std::vector<ArcRing>;

struct Shape {
  std::string id;    // the feature's id (ISO 3166-1 numeric), empty when the data has none
  std::string name;  // properties.name
  std::vector<ArcPolygon> polygons;
};

struct Topology {
  std::vector<std::vector<GeoPoint>> arcs;
  std::vector<Shape> shapes;
};

// Reads the named GeometryCollection of a TopoJSON document. Polygons and MultiPolygons become
// shapes; other geometry kinds are skipped. Throws std::runtime_error with a message on a
// malformed document (missing keys, wrong types, arc references out of range).
Topology read_topology(const nlohmann::json& doc, const std::string& object_name);

// Reads the file, then as above.
Topology read_topology_file(const std::string& path, const std::string& object_name);

// The points of a ring in order, each shared end point once; the ring is closed (last = first).
std::vector<GeoPoint> ring_points(const Topology& topo, const ArcRing& ring);

// The points of one arc reference (reversed for a negative reference).
std::vector<GeoPoint> arc_points(const Topology& topo, int ref);

}  // namespace atlas
