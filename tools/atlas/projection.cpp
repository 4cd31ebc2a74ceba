// Miller cylindrical for the world, Lambert azimuthal equal-area for the regions.
#include "tools/atlas/projection.h"

#include <algorithm>
#include <cmath>

namespace atlas {
namespace {

constexpr double deg = M_PI / 180;
constexpr double miller_lat_limit = 89.5;  // the projection runs to infinity at the poles

// Longitudes made continuous: each point moved by whole turns to within half a turn of the last.
std::vector<GeoPoint> unwrap(const std::vector<GeoPoint>& pts) {
  std::vector<GeoPoint> out = pts;
  for (size_t i = 1; i < out.size(); ++i) {
    double d = out[i].lon - out[i - 1].lon;
    out[i].lon -= 360 * std::round(d / 360);
  }
  return out;
}

std::vector<Point> to_pixels(const Frame& f, const std::vector<GeoPoint>& pts, double shift) {
  std::vector<Point> out;
  out.reserve(pts.size());
  for (const GeoPoint& g : pts)
    if (auto p = project(f.proj, {g.lon + shift, g.lat})) out.push_back(f.to_pixel(*p));
  return out;
}

// Unwrapped points in pixels, once for every shift by whole turns that brings any part of them
// (their longitudes relative to the central meridian) into the longitudes the frame shows,
// margins included.
std::vector<std::vector<Point>> shifted_paths(const Frame& f, const std::vector<GeoPoint>& pts) {
  double lo = 1e9, hi = -1e9;
  for (const GeoPoint& g : pts) {
    lo = std::min(lo, g.lon - f.proj.lon0);
    hi = std::max(hi, g.lon - f.proj.lon0);
  }
  double vis_lo = -f.ox / f.scale / deg, vis_hi = (f.width - f.ox) / f.scale / deg;
  std::vector<std::vector<Point>> out;
  for (int k = -2; k <= 2; ++k)
    if (hi + 360 * k > vis_lo && lo + 360 * k < vis_hi)
      out.push_back(to_pixels(f, pts, 360.0 * k));
  return out;
}

}  // namespace

std::optional<Point> project(const Projection& p, GeoPoint g, double max_distance_deg) {
  double lam = (g.lon - p.lon0) * deg;
  double phi = g.lat * deg;
  if (p.kind == ProjectionKind::miller) {
    double lat = std::clamp(g.lat, -miller_lat_limit, miller_lat_limit) * deg;
    return Point{lam, 1.25 * std::log(std::tan(M_PI / 4 + 0.4 * lat))};
  }
  double phi0 = p.lat0 * deg;
  double cosc = std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(lam);
  if (cosc < std::cos(max_distance_deg * deg)) return std::nullopt;
  double k = std::sqrt(2 / (1 + cosc));
  return Point{k * std::cos(phi) * std::sin(lam),
               k * (std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(lam))};
}

Frame fit_frame(const Projection& proj, const double view[4], int width, int height, double margin) {
  double minx = 1e9, miny = 1e9, maxx = -1e9, maxy = -1e9;
  constexpr int steps = 32;
  for (int i = 0; i <= steps; ++i)
    for (int j = 0; j <= steps; ++j) {
      GeoPoint g{view[0] + (view[2] - view[0]) * i / steps, view[1] + (view[3] - view[1]) * j / steps};
      if (proj.kind == ProjectionKind::miller) g.lon -= proj.lon0;  // relative, no wrap
      Projection p = proj;
      if (proj.kind == ProjectionKind::miller) p.lon0 = 0;
      if (auto q = project(p, g, 180)) {
        minx = std::min(minx, q->x); maxx = std::max(maxx, q->x);
        miny = std::min(miny, q->y); maxy = std::max(maxy, q->y);
      }
    }
  Frame f;
  f.proj = proj;
  f.width = width;
  f.height = height;
  double w = std::max(maxx - minx, 1e-9), h = std::max(maxy - miny, 1e-9);
  f.scale = std::min((width - 2 * margin) / w, (height - 2 * margin) / h);
  f.ox = width / 2.0 - f.scale * (minx + maxx) / 2;
  f.oy = height / 2.0 + f.scale * (miny + maxy) / 2;
  return f;
}

std::vector<std::vector<Point>> ring_paths(const Frame& f, const std::vector<GeoPoint>& ring) {
  std::vector<std::vector<Point>> out;
  if (ring.size() < 3) return out;
  if (f.proj.kind == ProjectionKind::laea) {
    std::vector<Point> px = to_pixels(f, ring, 0);
    if (px.size() == ring.size()) out.push_back(std::move(px));
    return out;
  }
  std::vector<GeoPoint> pts = unwrap(ring);
  double winding = pts.back().lon - pts.front().lon;
  if (std::fabs(winding) > 180) {
    // The ring goes once around a pole: close it along the pole on the side it lies.
    double mean_lat = 0;
    for (const GeoPoint& g : pts) mean_lat += g.lat;
    double pole = mean_lat < 0 ? -90 : 90;
    pts.push_back({pts.back().lon, pole});
    pts.push_back({pts.front().lon, pole});
  }
  return shifted_paths(f, pts);
}

std::vector<std::vector<Point>> line_paths(const Frame& f, const std::vector<GeoPoint>& line) {
  std::vector<std::vector<Point>> out;
  if (line.size() < 2) return out;
  if (f.proj.kind == ProjectionKind::laea) {
    std::vector<Point> cur;
    for (const GeoPoint& g : line) {
      if (auto p = project(f.proj, g)) {
        cur.push_back(f.to_pixel(*p));
      } else if (!cur.empty()) {
        if (cur.size() > 1) out.push_back(std::move(cur));
        cur.clear();
      }
    }
    if (cur.size() > 1) out.push_back(std::move(cur));
    return out;
  }
  return shifted_paths(f, unwrap(line));
}

}  // namespace atlas
