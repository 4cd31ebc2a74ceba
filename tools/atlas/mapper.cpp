// Map rendering: outlines filled and bordered through Cairo without smoothing, then the places
// found on the rendered pixels.
#include "tools/atlas/mapper.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <stdexcept>

#include "tools/atlas/palette.h"
#include "tools/atlas/projection.h"

namespace atlas {
namespace {

constexpr int marker_below_pixels = 12;  // a country with fewer pixels of its own gets a marker
constexpr double marker_radius = 3.6;    // the black ring; the country's colour inside it 2.6
constexpr double marker_margin = marker_radius + 1;

struct Surface {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr, cairo_surface_destroy};
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr{nullptr, cairo_destroy};
  Surface(int w, int h) {
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    cr.reset(cairo_create(surface.get()));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: cannot make a surface");
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
  }
  void flush() const { cairo_surface_flush(surface.get()); }
  uint32_t at(int x, int y) const {
    const unsigned char* d = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    return *reinterpret_cast<const uint32_t*>(d + size_t(y) * stride + size_t(x) * 4) & 0xFFFFFF;
  }
};

void set_palette(cairo_t* cr, int idx) {
  const Rgb& c = standard_palette[idx];
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void set_id(cairo_t* cr, uint32_t id) {
  cairo_set_source_rgb(cr, ((id >> 16) & 255) / 255.0, ((id >> 8) & 255) / 255.0, (id & 255) / 255.0);
}

// One polygon of one outline, projected.
struct Piece {
  int shape = 0;
  int row = -1;  // place row, -1 for other land
  std::vector<std::vector<Point>> paths;  // outer ring copies first, then holes
  double area = 0;                        // of the outer ring, in pixels
  Point centroid{0, 0};
};

void add_path(cairo_t* cr, const std::vector<Point>& path) {
  if (path.empty()) return;
  cairo_move_to(cr, path[0].x, path[0].y);
  for (size_t i = 1; i < path.size(); ++i) cairo_line_to(cr, path[i].x, path[i].y);
  cairo_close_path(cr);
}

// Area and centroid of the copy of the outer ring that lies most inside the frame.
void measure(Piece& p, size_t outer_copies, const Frame& f) {
  double best_inside = -1;
  for (size_t k = 0; k < outer_copies; ++k) {
    const std::vector<Point>& r = p.paths[k];
    double a = 0, cx = 0, cy = 0;
    for (size_t i = 0; i < r.size(); ++i) {
      const Point& u = r[i];
      const Point& v = r[(i + 1) % r.size()];
      double cross = u.x * v.y - v.x * u.y;
      a += cross;
      cx += (u.x + v.x) * cross;
      cy += (u.y + v.y) * cross;
    }
    if (std::fabs(a) < 1e-12) { cx = r[0].x; cy = r[0].y; } else { cx /= 3 * a; cy /= 3 * a; }
    double inside = (cx >= 0 && cy >= 0 && cx < f.width && cy < f.height) ? std::fabs(a) : 0;
    if (inside > best_inside) {
      best_inside = inside;
      p.area = inside;
      p.centroid = {cx, cy};
    }
  }
}

std::vector<Piece> project_pieces(const Topology& topo, const std::vector<int>& shape_row, const Frame& f) {
  std::vector<Piece> out;
  for (size_t s = 0; s < topo.shapes.size(); ++s) {
    for (const ArcPolygon& poly : topo.shapes[s].polygons) {
      Piece p;
      p.shape = int(s);
      p.row = shape_row[s];
      p.paths = ring_paths(f, ring_points(topo, poly[0]));
      size_t outer = p.paths.size();
      if (outer == 0) continue;
      for (size_t h = 1; h < poly.size(); ++h)
        for (auto& path : ring_paths(f, ring_points(topo, poly[h]))) p.paths.push_back(std::move(path));
      measure(p, outer, f);
      out.push_back(std::move(p));
    }
  }
  return out;
}

// A country the outlines have no shape for (an atoll nation smaller than their scale) becomes a
// piece without a path at its capital's point: drawn as a marker where markers are drawn, left out
// elsewhere like any country too small to see.
void add_capital_pieces(std::vector<Piece>& pieces, const std::vector<const Country*>& rows, const Frame& f) {
  std::vector<char> shaped(rows.size(), 0);
  for (const Piece& p : pieces)
    if (p.row >= 0) shaped[size_t(p.row)] = 1;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (shaped[r]) continue;
    auto q = project(f.proj, {rows[r]->capital_lon, rows[r]->capital_lat});
    if (!q) continue;
    Point c = f.to_pixel(*q);
    if (c.x < 0 || c.y < 0 || c.x >= f.width || c.y >= f.height) continue;
    // Its marker whole inside the frame, even for a capital on the frame's edge (the antimeridian).
    c.x = std::clamp(c.x, marker_margin, f.width - marker_margin);
    c.y = std::clamp(c.y, marker_margin, f.height - marker_margin);
    Piece p;
    p.shape = -1;
    p.row = int(r);
    p.centroid = c;
    pieces.push_back(std::move(p));
  }
}

using Adjacency = std::vector<std::set<int>>;

// Rows whose outlines share an arc: neighbours by land.
Adjacency border_neighbours(const Topology& topo, const std::vector<int>& shape_row, int nrows) {
  std::vector<std::set<int>> users(topo.arcs.size());
  for (size_t s = 0; s < topo.shapes.size(); ++s) {
    if (shape_row[s] < 0) continue;
    for (const ArcPolygon& poly : topo.shapes[s].polygons)
      for (const ArcRing& ring : poly)
        for (int ref : ring) users[size_t(ref < 0 ? ~ref : ref)].insert(shape_row[s]);
  }
  Adjacency adj(static_cast<size_t>(nrows));
  for (const auto& u : users)
    for (int a : u)
      for (int b : u)
        if (a != b) adj[size_t(a)].insert(b);
  return adj;
}

// Rows whose pixels come within a few pixels of each other on the rendered map: neighbours
// across a strait, and island states drawn as markers side by side.
void add_near_neighbours(Adjacency& adj, const std::vector<int>& own, int w, int h) {
  constexpr int reach = 18, step = 3;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int a = own[size_t(y) * w + x];
      if (a < 0) continue;
      for (int dy = -reach; dy <= reach; dy += step)
        for (int dx = -reach; dx <= reach; dx += step) {
          int u = x + dx, v = y + dy;
          if (u < 0 || v < 0 || u >= w || v >= h) continue;
          int b = own[size_t(v) * w + u];
          if (b >= 0 && b != a) adj[size_t(a)].insert(b);
        }
    }
}

// Neighbours get different colours: DSATUR, deterministic by row order; with more neighbours
// than colours the least used colour among them.
std::vector<int> assign_colours(const Adjacency& adj) {
  const int nrows = int(adj.size());
  constexpr int ncol = int(std::size(member_colours));
  std::vector<int> colour(adj.size(), -1);
  for (int step = 0; step < nrows; ++step) {
    int pick = -1;
    size_t pick_sat = 0, pick_deg = 0;
    for (int r = 0; r < nrows; ++r) {
      if (colour[size_t(r)] >= 0) continue;
      std::set<int> sat;
      for (int n : adj[size_t(r)])
        if (colour[size_t(n)] >= 0) sat.insert(colour[size_t(n)]);
      if (pick < 0 || sat.size() > pick_sat || (sat.size() == pick_sat && adj[size_t(r)].size() > pick_deg)) {
        pick = r;
        pick_sat = sat.size();
        pick_deg = adj[size_t(r)].size();
      }
    }
    std::vector<int> uses(ncol, 0);
    for (int n : adj[size_t(pick)])
      if (colour[size_t(n)] >= 0) ++uses[size_t(colour[size_t(n)])];
    int best = 0;
    for (int c = 1; c < ncol; ++c)
      if (uses[size_t(c)] < uses[size_t(best)]) best = c;
    colour[size_t(pick)] = best;
  }
  for (int& c : colour) c = member_colours[c];
  return colour;
}

void draw_fills(Surface& map, Surface& ids, const std::vector<Piece>& pieces, const std::vector<int>& colours) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    for (Surface* s : {&map, &ids}) {
      cairo_t* cr = s->cr.get();
      for (const auto& path : p.paths) add_path(cr, path);
      if (s == &map) set_palette(cr, p.row >= 0 ? colours[size_t(p.row)] : other_land_colour);
      else set_id(cr, uint32_t(i + 1));
      cairo_fill(cr);
    }
  }
}

// Every arc once, except the arcs between two outlines of the same country.
void draw_borders(Surface& map, const Topology& topo, const std::vector<std::string>& codes, const Frame& f) {
  std::vector<std::set<std::string>> users(topo.arcs.size());
  std::vector<int> count(topo.arcs.size(), 0);
  for (size_t s = 0; s < topo.shapes.size(); ++s) {
    std::string who = codes[s].empty() ? "#" + std::to_string(s) : codes[s];
    for (const ArcPolygon& poly : topo.shapes[s].polygons)
      for (const ArcRing& ring : poly)
        for (int ref : ring) {
          size_t a = size_t(ref < 0 ? ~ref : ref);
          users[a].insert(who);
          ++count[a];
        }
  }
  cairo_t* cr = map.cr.get();
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set_palette(cr, border_colour);
  for (size_t a = 0; a < topo.arcs.size(); ++a) {
    if (count[a] == 0 || (count[a] > 1 && users[a].size() == 1)) continue;
    for (const auto& path : line_paths(f, topo.arcs[a])) {
      cairo_move_to(cr, path[0].x, path[0].y);
      for (size_t i = 1; i < path.size(); ++i) cairo_line_to(cr, path[i].x, path[i].y);
    }
    cairo_stroke(cr);
  }
}

struct Readback {
  std::vector<uint8_t> colour;  // palette index
  std::vector<int> piece;       // piece index + 1, 0 for sea
};

Readback read_back(const Surface& map, const Surface& ids, int w, int h) {
  map.flush();
  ids.flush();
  Readback rb;
  rb.colour.resize(size_t(w) * h);
  rb.piece.resize(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t c = map.at(x, y);
      int idx = exact_colour({uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
      if (idx < 0) throw std::runtime_error("cairo drew a colour outside the palette");
      rb.colour[size_t(y) * w + x] = uint8_t(idx);
      rb.piece[size_t(y) * w + x] = int(ids.at(x, y));
    }
  return rb;
}

// Row owning each pixel: the piece's row where the row's own colour shows.
std::vector<int> own_rows(const Readback& rb, const std::vector<Piece>& pieces, const std::vector<int>& colours) {
  std::vector<int> out(rb.piece.size(), -1);
  for (size_t i = 0; i < out.size(); ++i) {
    int pc = rb.piece[i];
    if (pc <= 0 || size_t(pc) > pieces.size()) continue;
    int row = pieces[size_t(pc - 1)].row;
    if (row >= 0 && rb.colour[i] == colours[size_t(row)]) out[i] = row;
  }
  return out;
}

// The pixel of the mask farthest from its edge (chamfer 3-4 distances), ties to the one
// nearest the mask's centre of mass: a point well inside even for a crescent-shaped country.
std::pair<int, int> deepest_pixel(const std::vector<char>& mask, int w, int h) {
  std::vector<int> d(mask.size());
  constexpr int big = 1 << 28;
  auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : d[size_t(y) * w + x]; };
  for (size_t i = 0; i < mask.size(); ++i) d[i] = mask[i] ? big : 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int& v = d[size_t(y) * w + x];
      if (!v) continue;
      v = std::min({v, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      int& v = d[size_t(y) * w + x];
      if (!v) continue;
      v = std::min({v, at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
    }
  double sx = 0, sy = 0, n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (mask[size_t(y) * w + x]) { sx += x; sy += y; ++n; }
  if (n == 0) return {-1, -1};
  sx /= n; sy /= n;
  int bx = -1, by = -1, bd = -1;
  double bc = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int v = d[size_t(y) * w + x];
      if (!v) continue;
      double c = (x - sx) * (x - sx) + (y - sy) * (y - sy);
      if (v > bd || (v == bd && c < bc)) { bx = x; by = y; bd = v; bc = c; }
    }
  return {bx, by};
}

// The label point: the deepest pixel of the country's largest polygon, the piece with most of
// the country's own pixels.
std::pair<int, int> label_point(const std::vector<int>& own, const std::vector<int>& piece, int row, int w, int h) {
  std::map<int, int> per_piece;
  for (size_t i = 0; i < own.size(); ++i)
    if (own[i] == row) ++per_piece[piece[i]];
  int largest = std::max_element(per_piece.begin(), per_piece.end(),
                                 [](auto& a, auto& b) { return a.second < b.second; })->first;
  std::vector<char> mask(own.size());
  for (size_t i = 0; i < own.size(); ++i) mask[i] = own[i] == row && piece[i] == largest;
  return deepest_pixel(mask, w, h);
}

// The capital: its projected pixel, or the nearest pixel of its own country when that pixel is
// sea, a border or a neighbour (a coastal capital on a coarse outline), with the distance moved.
std::tuple<int, int, double> capital_point(const std::vector<int>& own, int row, const Frame& f, const Country& c) {
  const int w = f.width, h = f.height;
  double px = -1, py = -1;
  if (auto q = project(f.proj, {c.capital_lon, c.capital_lat})) {
    Point p = f.to_pixel(*q);
    px = std::clamp(std::floor(p.x), -1.0, double(w));
    py = std::clamp(std::floor(p.y), -1.0, double(h));
  }
  int cx = int(px), cy = int(py);
  if (cx >= 0 && cy >= 0 && cx < w && cy < h && own[size_t(cy) * w + cx] == row) return {cx, cy, 0.0};
  double best = -1;
  int bx = 0, by = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (own[size_t(y) * w + x] != row) continue;
      double d = double(x - cx) * (x - cx) + double(y - cy) * (y - cy);
      if (best < 0 || d < best) { best = d; bx = x; by = y; }
    }
  return {bx, by, std::sqrt(std::max(best, 0.0))};
}

void draw_markers(Surface& map, Surface& ids, const std::vector<Piece>& pieces, const std::vector<int>& colours,
                  const std::vector<int>& marked_rows) {
  for (int row : marked_rows) {
    int best = -1;
    for (size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i].row == row && (best < 0 || pieces[i].area > pieces[size_t(best)].area)) best = int(i);
    if (best < 0) continue;
    Point c = pieces[size_t(best)].centroid;
    double cx = std::floor(c.x) + 0.5, cy = std::floor(c.y) + 0.5;
    cairo_t* cr = map.cr.get();
    set_palette(cr, border_colour);
    cairo_arc(cr, cx, cy, marker_radius, 0, 2 * M_PI);
    cairo_fill(cr);
    set_palette(cr, colours[size_t(row)]);
    cairo_arc(cr, cx, cy, 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
    set_id(ids.cr.get(), uint32_t(best + 1));
    cairo_arc(ids.cr.get(), cx, cy, 2.6, 0, 2 * M_PI);
    cairo_fill(ids.cr.get());
  }
}

// One drawing of the map: fills, borders, then markers for the countries too small to see.
struct Pass {
  std::vector<int> colours;
  Readback rb;
  std::vector<int> own, pixels;
  std::vector<char> is_marked;
};

Pass draw_pass(const Topology& topo, const std::vector<std::string>& codes, const std::vector<Piece>& pieces,
               std::vector<int> colours, const Region& region, const Frame& f) {
  const int w = f.width, h = f.height;
  const size_t nrows = colours.size();
  Pass p;
  p.colours = std::move(colours);
  Surface map(w, h), ids(w, h);
  set_palette(map.cr.get(), sea_colour);
  cairo_paint(map.cr.get());
  set_id(ids.cr.get(), 0);
  cairo_paint(ids.cr.get());
  draw_fills(map, ids, pieces, p.colours);
  draw_borders(map, topo, codes, f);
  auto count = [&] {
    p.rb = read_back(map, ids, w, h);
    p.own = own_rows(p.rb, pieces, p.colours);
    p.pixels.assign(nrows, 0);
    for (int r : p.own)
      if (r >= 0) ++p.pixels[size_t(r)];
  };
  count();
  p.is_marked.assign(nrows, 0);
  if (region.min_pixels == 0) {
    // Smallest last, so that a tiny country's marker is never covered by a larger one's.
    std::vector<int> marked;
    for (size_t r = 0; r < nrows; ++r)
      if (p.pixels[r] < marker_below_pixels) marked.push_back(int(r));
    std::stable_sort(marked.begin(), marked.end(),
                     [&](int a, int b) { return p.pixels[size_t(a)] > p.pixels[size_t(b)]; });
    draw_markers(map, ids, pieces, p.colours, marked);
    count();
    for (int r : marked) p.is_marked[size_t(r)] = 1;
  }
  return p;
}

}  // namespace

std::vector<std::string> shape_codes(const Topology& topo, const Sources& src,
                                     const std::vector<std::pair<std::string, std::string>>& numeric_to_code) {
  std::vector<std::string> out;
  for (const Shape& s : topo.shapes) {
    std::string code;
    if (!s.id.empty()) {
      for (const auto& [num, c] : numeric_to_code)
        if (num == s.id) { code = c; break; }
    } else if (auto it = src.aliases.find(s.name); it != src.aliases.end()) {
      code = it->second;
    }
    out.push_back(code);
  }
  return out;
}

RenderedMap render_map(const Topology& topo, const std::vector<std::string>& codes, const Sources& src,
                       const Region& region, const CardRect& rect) {
  const int w = rect.width(), h = rect.height();
  RenderedMap out;
  std::vector<const Country*> rows;
  std::map<std::string, int> row_of;
  for (const std::string& code : region.codes) {
    row_of[code] = int(rows.size());
    rows.push_back(src.country(code));
  }
  std::vector<int> shape_row(topo.shapes.size(), -1);
  for (size_t s = 0; s < topo.shapes.size(); ++s)
    if (auto it = row_of.find(codes[s]); it != row_of.end()) shape_row[s] = it->second;

  Frame f = fit_frame(region.projection, region.view, w, h);
  std::vector<Piece> pieces = project_pieces(topo, shape_row, f);
  add_capital_pieces(pieces, rows, f);

  Adjacency adj = border_neighbours(topo, shape_row, int(rows.size()));
  Pass pass = draw_pass(topo, codes, pieces, assign_colours(adj), region, f);
  add_near_neighbours(adj, pass.own, w, h);
  pass = draw_pass(topo, codes, pieces, assign_colours(adj), region, f);
  const Readback& rb = pass.rb;
  const std::vector<int>& own = pass.own;
  const std::vector<int>& pixels = pass.pixels;
  const std::vector<char>& is_marked = pass.is_marked;
  const std::vector<int>& colours = pass.colours;

  out.picture.width = w;
  out.picture.height = h;
  out.picture.pixels = rb.colour;
  out.owners.width = w;
  out.owners.height = h;
  out.owners.pixels.assign(size_t(w) * h, 0);

  for (size_t r = 0; r < rows.size(); ++r) {
    int count = pixels[r];
    if (count == 0) {
      if (region.min_pixels > 0) continue;  // the world map leaves out what it cannot show
      out.warnings.push_back(region.key + "/" + rect.key + ": " + rows[r]->name + " does not show on the map");
      continue;
    }
    if (region.min_pixels > 0 && count < region.min_pixels) continue;
    if (out.places.size() == 254) throw std::runtime_error(region.key + ": more than 254 places on one map");
    auto [lx, ly] = label_point(own, rb.piece, int(r), w, h);
    auto [cx, cy, moved] = capital_point(own, int(r), f, *rows[r]);
    Place p;
    p.country = rows[r];
    p.colour = colours[r];
    p.pixels = count;
    p.marker = is_marked[r];
    p.label_x = lx + rect.lux;
    p.label_y = ly + rect.luy;
    p.capital_x = cx + rect.lux;
    p.capital_y = cy + rect.luy;
    p.capital_moved = moved;
    out.places.push_back(p);
    uint8_t tag = uint8_t(out.places.size());
    for (size_t i = 0; i < own.size(); ++i)
      if (own[i] == int(r)) out.owners.pixels[i] = tag;
  }
  return out;
}

}  // namespace atlas
