// Map projections of the atlas and the frame that places a region's view in a card rectangle.
#pragma once
#include <optional>
#include <vector>

#include "tools/atlas/topojson.h"

namespace atlas {

enum class ProjectionKind { miller, laea };

struct Projection {
  ProjectionKind kind = ProjectionKind::miller;
  double lon0 = 0, lat0 = 0;  // centre (azimuthal) or central meridian (cylindrical)
};

struct Point { double x, y; };

// Projects onto the plane, y up. An azimuthal projection refuses points farther than
// max_distance_deg from its centre, where shapes tear near the antipode.
std::optional<Point> project(const Projection& p, GeoPoint g, double max_distance_deg = 110);

// A view (west, south, east, north; east may exceed 180) fitted, with the aspect kept,
// into a rectangle of width x height pixels, centred.
struct Frame {
  Projection proj;
  double scale = 1, ox = 0, oy = 0;  // pixel = (ox + scale * x, oy - scale * y)
  int width = 0, height = 0;
  Point to_pixel(Point p) const { return {ox + scale * p.x, oy - scale * p.y}; }
};

Frame fit_frame(const Projection& proj, const double view[4], int width, int height, double margin = 2);

// The pixel paths that draw one closed ring of geographic points. On a cylindrical map a ring
// is first made continuous in longitude (a ring that steps over the 180th meridian would
// otherwise streak across the map), a ring that winds around a pole is closed along that
// pole, and copies shifted by a full turn are added so both ends of the map show their part.
// On an azimuthal map a ring with any point out of reach is dropped whole.
std::vector<std::vector<Point>> ring_paths(const Frame& f, const std::vector<GeoPoint>& ring);

// The same for an open line (a border or coast arc): never closed, split where points are out
// of reach.
std::vector<std::vector<Point>> line_paths(const Frame& f, const std::vector<GeoPoint>& line);

}  // namespace atlas
