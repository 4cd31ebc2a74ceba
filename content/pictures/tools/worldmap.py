#!/usr/bin/env python3
"""The small world map of the tour, drawn once into SVG: continents as coarse outlines (our own,
from longitudes and latitudes), the nine legs of the tour, and the traveller's places.

    python3 worldmap.py panel     > ../svg/panel.svg       (game picture 3001)
    python3 worldmap.py route                               (the route section's 17 lines)
    python3 worldmap.py banners ../svg                      (the region banners 2021 to 2029)

Run by hand when the map or the route changes; the SVG it writes is the source the build uses."""
import sys

# The map inside the panel: its rectangle on the card and the longitudes and latitudes it shows.
MAP_L, MAP_T, MAP_R, MAP_B = 4, 66, 174, 165
LON0, LON1, LAT0, LAT1 = -170.0, 190.0, 80.0, -56.0
MARKER_W, MARKER_H = 16, 15   # picture 3002; the route gives its upper-left corner


def xy(lon, lat):
    x = MAP_L + (lon - LON0) / (LON1 - LON0) * (MAP_R - MAP_L)
    y = MAP_T + (lat - LAT0) / (LAT1 - LAT0) * (MAP_B - MAP_T)
    return x, y


LAND = {
    'north-america': [(-165, 65), (-160, 71), (-140, 70), (-125, 71), (-95, 73), (-80, 72), (-65, 60),
                      (-56, 52), (-66, 45), (-75, 40), (-81, 31), (-80, 25), (-83, 29), (-90, 30),
                      (-97, 27), (-97, 21), (-91, 19), (-87, 21), (-88, 16), (-83, 15), (-83, 10),
                      (-77, 8), (-80, 7), (-86, 11), (-92, 14), (-105, 19), (-112, 28), (-117, 32),
                      (-124, 40), (-125, 49), (-135, 58), (-150, 61), (-165, 60)],
    'greenland': [(-55, 80), (-30, 82), (-20, 74), (-42, 60), (-52, 65), (-60, 76)],
    'south-america': [(-77, 8), (-72, 12), (-62, 10), (-51, 4), (-35, -6), (-39, -15), (-48, -26),
                      (-57, -36), (-65, -42), (-68, -54), (-74, -50), (-73, -37), (-71, -18), (-77, -12),
                      (-81, -5), (-79, 1)],
    'europe': [(-10, 37), (-9, 43), (-2, 44), (-4, 48), (2, 51), (7, 54), (8, 57), (5, 61), (12, 66),
               (20, 70), (30, 71), (42, 67), (50, 68), (60, 69), (58, 55), (50, 47), (40, 45),
               (29, 41), (26, 40), (23, 37), (20, 40), (16, 38), (12, 44), (8, 44), (3, 43), (0, 39),
               (-5, 36)],
    'britain': [(-6, 50), (1, 51), (0, 54), (-3, 58), (-6, 57)],
    'asia': [(60, 69), (80, 73), (100, 77), (120, 73), (140, 72), (170, 70), (180, 66), (160, 60),
             (142, 52), (140, 46), (130, 42), (122, 40), (122, 31), (117, 24), (108, 21), (106, 10),
             (100, 13), (99, 8), (103, 2), (98, 7), (97, 16), (92, 22), (87, 22), (80, 15), (77, 8),
             (72, 20), (67, 25), (57, 25), (56, 27), (50, 30), (48, 30), (44, 38), (36, 37),
             (40, 45), (50, 47), (58, 55)],
    'arabia': [(35, 32), (36, 36), (44, 38), (48, 30), (56, 25), (59, 22), (52, 16), (44, 12),
               (39, 20), (34, 28)],
    'africa': [(-17, 21), (-10, 30), (-6, 36), (10, 37), (11, 33), (20, 31), (32, 31), (34, 28),
               (43, 12), (51, 12), (42, -2), (40, -15), (35, -25), (28, -33), (20, -35), (15, -27),
               (12, -17), (13, -5), (9, 4), (-8, 4), (-16, 12)],
    'madagascar': [(44, -13), (50, -15), (47, -25), (43, -21)],
    'japan': [(130, 31), (140, 35), (142, 43), (139, 41), (135, 34)],
    'borneo': [(109, 2), (117, 7), (119, 0), (116, -4), (110, -3)],
    'sumatra': [(95, 5), (106, -6), (102, -4)],
    'new-guinea': [(131, -1), (141, -2), (150, -10), (141, -9)],
    'australia': [(114, -22), (122, -18), (130, -12), (137, -12), (142, -11), (146, -18), (153, -26),
                  (150, -37), (140, -38), (131, -31), (115, -34)],
    'new-zealand': [(172, -35), (178, -38), (174, -41), (167, -46), (171, -44)],
}

# The nine legs of the tour, level by level: the places the traveller passes through.
LEGS = [
    ('North America', [(-123, 47), (-105, 40), (-88, 42), (-74, 41)]),
    ('Central America', [(-103, 21), (-92, 16), (-84, 11), (-80, 9)]),
    ('South America', [(-74, 5), (-66, -5), (-58, -15), (-58, -34)]),
    ('Europe', [(-4, 40), (2, 49), (13, 52), (37, 56)]),
    ('Asia', [(77, 29), (100, 20), (116, 40), (139, 36)]),
    ('the Middle East', [(35, 32), (44, 33), (51, 35), (55, 25)]),
    ('Africa', [(-17, 14), (3, 10), (37, -1), (28, -26)]),
    ('Oceania', [(115, -32), (133, -25), (151, -34), (175, -40)]),
    ('your World Tour', [(-74, 41), (0, 51), (37, 56), (77, 29), (139, 36), (151, -34), (28, -26),
                         (-58, -34), (-100, 20)]),
]


def along(points, n=17):
    """n places evenly spaced along the polyline through points (in card pixels)."""
    pts = [xy(*p) for p in points]
    seg = [((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 for a, b in zip(pts, pts[1:])]
    total = sum(seg)
    out = []
    for k in range(n):
        d = total * k / (n - 1)
        i = 0
        while i < len(seg) - 1 and d > seg[i]:
            d -= seg[i]
            i += 1
        t = d / seg[i] if seg[i] else 0
        a, b = pts[i], pts[i + 1]
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def route_lines():
    """17 lines of the marker's corner x, y for levels 1 to 9. The game reads line max(d, 1)
    after d won tiles (line 0 and line 1 are both the first), so line 1 is the start (0 won),
    line n the place after n won tiles for n = 2 to 16, and line 17, never read, the end again."""
    places = [along(p) for _, p in LEGS]
    lines = []
    for k in [0] + list(range(2, 17)) + [16]:
        items = []
        for level in places:
            cx, cy = level[k]
            items += [round(cx) - MARKER_W // 2, round(cy) - MARKER_H // 2]
        lines.append(','.join(str(v) for v in items))
    return lines


def path(points):
    return 'M' + ' L'.join('%.1f %.1f' % xy(*p) for p in points) + ' Z'


def panel():
    land = '\n'.join('    <path d="%s"/>' % path(p) for p in LAND.values())
    legs = []
    for _, p in LEGS[:8]:
        legs.append('M' + ' L'.join('%.1f %.1f' % xy(*q) for q in p))
    route = '\n'.join('    <path d="%s"/>' % d for d in legs)
    towns = '\n'.join('    <circle cx="%.1f" cy="%.1f" r="1.6"/>' % xy(*q) for _, p in LEGS[:8] for q in p)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- The information panel (game picture 3001), 178 x 169 at (0, 0): the score, level and tiles
     boxes the game fills in, and the map of the tour on which the traveller (3002) walks.
     Written by tools/worldmap.py. The game paints the white boxes: the eight score digits at
     x 51 to 137, y 16 to 31; the level at (13, 38)-(33, 53); the won tiles at (148, 26)-(171, 41). -->
<svg xmlns="http://www.w3.org/2000/svg" width="178" height="169" viewBox="0 0 178 169"
     font-family="DejaVu Sans" font-weight="bold">
  <rect width="178" height="169" fill="#000000"/>
  <rect x="2" y="2" width="174" height="165" fill="#0000AA" shape-rendering="crispEdges"/>
  <!-- the score frame -->
  <rect x="3.5" y="10.5" width="171" height="50" fill="#AAAAAA" stroke="#000000" stroke-width="1" shape-rendering="crispEdges"/>
  <rect x="50" y="15" width="89" height="18" fill="#FFFFFF" stroke="#000000" stroke-width="2" shape-rendering="crispEdges"/>
  <rect x="12" y="37" width="23" height="18" fill="#FFFFFF" stroke="#000000" stroke-width="2" shape-rendering="crispEdges"/>
  <rect x="147" y="25" width="26" height="18" fill="#FFFFFF" stroke="#000000" stroke-width="2" shape-rendering="crispEdges"/>
  <text x="7" y="29" font-size="10" fill="#000000">SCORE</text>
  <text x="40" y="51" font-size="11" fill="#000000">LEVEL</text>
  <text x="145" y="55" font-size="9" fill="#000000">TILES</text>
  <!-- the map of the tour -->
  <rect x="{MAP_L - 1}" y="{MAP_T - 2}" width="{MAP_R - MAP_L + 2}" height="{MAP_B - MAP_T + 3}" fill="#5555FF" stroke="#000000" stroke-width="2" shape-rendering="crispEdges"/>
  <g fill="#00AA55" stroke="#000000" stroke-width="1" stroke-linejoin="round">
{land}
  </g>
  <g fill="none" stroke="#FFFF00" stroke-width="1.5" stroke-dasharray="3 2">
{route}
  </g>
  <g fill="#FF0000" stroke="none">
{towns}
  </g>
</svg>
'''


# The banners: per level the name, a colour and the part of the world its outline shows
# (west, east, north, south) with the outlines it draws.
BANNERS = [
    ('North America', '#0000AA', (-170, -50, 75, 12), ['north-america', 'greenland']),
    ('Central America', '#00AA55', (-120, -58, 34, 4), ['north-america', 'south-america']),
    ('South America', '#AA5500', (-90, -30, 13, -56), ['south-america']),
    ('Europe', '#0000AA', (-12, 62, 72, 34), ['europe', 'britain', 'asia', 'africa']),
    ('Asia', '#AA0000', (40, 150, 78, -10), ['asia', 'japan', 'borneo', 'sumatra', 'arabia', 'europe']),
    ('the Middle East', '#AA5500', (24, 64, 42, 10), ['arabia', 'asia', 'africa', 'europe']),
    ('Africa', '#00AA55', (-20, 55, 38, -36), ['africa', 'madagascar', 'arabia']),
    ('Oceania', '#00AAAA', (105, 180, 2, -48), ['australia', 'new-zealand', 'new-guinea', 'borneo', 'sumatra']),
    ('your World Tour', '#AA00AA', (-170, 190, 80, -56), list(LAND)),
]
BANNER_W, BANNER_H = 324, 50
BOX_L, BOX_T, BOX_W, BOX_H = 6, 4, 64, 42


def banner(level):
    name, colour, (w, e, n, s), shapes = BANNERS[level - 1]
    def bx(lon, lat):
        return BOX_L + (lon - w) / (e - w) * BOX_W, BOX_T + (lat - n) / (s - n) * BOX_H
    land = '\n'.join('    <path d="M%s Z"/>' % ' L'.join('%.1f %.1f' % bx(*p) for p in LAND[k])
                     for k in shapes)
    title = 'World Tour' if level == 9 else name[0].upper() + name[1:]
    size = 26 if len(title) < 14 else 22
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- The banner of level {level}, {name} (game picture {2020 + level}), {BANNER_W} x {BANNER_H} at
     (181, 288) under the board. Written by tools/worldmap.py. -->
<svg xmlns="http://www.w3.org/2000/svg" width="{BANNER_W}" height="{BANNER_H}" viewBox="0 0 {BANNER_W} {BANNER_H}"
     font-family="DejaVu Sans" font-weight="bold">
  <g shape-rendering="crispEdges">
    <rect width="{BANNER_W}" height="{BANNER_H}" fill="#000000"/>
    <rect x="2" y="2" width="{BANNER_W - 4}" height="{BANNER_H - 4}" fill="{colour}"/>
    <rect x="{BOX_L - 1}" y="{BOX_T - 1}" width="{BOX_W + 2}" height="{BOX_H + 2}" fill="#5555FF" stroke="#000000" stroke-width="2"/>
  </g>
  <svg x="{BOX_L}" y="{BOX_T}" width="{BOX_W}" height="{BOX_H}" viewBox="{BOX_L} {BOX_T} {BOX_W} {BOX_H}">
  <g fill="#00FF00" stroke="#000000" stroke-width="1" stroke-linejoin="round">
{land}
  </g>
  </svg>
  <text x="84" y="18" font-size="12" fill="#FFFF00" stroke="#000000" stroke-width="0.6">LEVEL {level}</text>
  <text x="84" y="42" font-size="{size}" fill="#FFFFFF" stroke="#000000" stroke-width="1">{title}</text>
</svg>
'''


if __name__ == '__main__':
    what = sys.argv[1] if len(sys.argv) > 1 else ''
    if what == 'panel':
        sys.stdout.write(panel())
    elif what == 'banners' and len(sys.argv) == 3:
        import os
        for level in range(1, 10):
            with open(os.path.join(sys.argv[2], 'banner-%d.svg' % level), 'w') as f:
                f.write(banner(level))
    elif what == 'route':
        print('\n'.join(route_lines()))
    else:
        sys.exit(__doc__)
