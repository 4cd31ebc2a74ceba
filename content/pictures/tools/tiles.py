#!/usr/bin/env python3
"""The board's tiles, drawn once into SVG (54 x 54 each): a raised square with a face colour and
a sign for each game, the lost and won tiles, and the frames of the losing and winning
animations. Run by hand when a tile changes: python3 tiles.py ../svg
The SVG files it writes are the sources the build uses."""
import os
import sys

HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<!-- {what} (game picture {id}), 54 x 54, drawn on a board tile. Written by tools/tiles.py. -->
<svg xmlns="http://www.w3.org/2000/svg" width="54" height="54" viewBox="0 0 54 54"
     font-family="DejaVu Sans" font-weight="bold">
'''


def raised(face, light='#FFFFFF', dark='#555555'):
    """A raised square: black edge, a light top-left bevel, a dark bottom-right one, the face."""
    return f'''  <g shape-rendering="crispEdges">
    <rect width="54" height="54" fill="#000000"/>
    <path d="M1 1 H53 L49 5 H5 V49 L1 53 Z" fill="{light}"/>
    <path d="M53 53 H1 L5 49 H49 V5 L53 1 Z" fill="{dark}"/>
    <rect x="5" y="5" width="44" height="44" fill="{face}"/>
  </g>
'''


SIGNS = {
    # A: the memory game: two cards face down and one turned over
    2000: ('The memory game\'s tile (A)', '#AA00AA', '''  <g stroke="#000000" stroke-width="2" stroke-linejoin="round">
    <rect x="9" y="12" width="16" height="22" rx="2" fill="#0000AA"/>
    <path d="M17 15 L22 23 L17 31 L12 23 Z" fill="#55FFFF" stroke-width="1"/>
    <rect x="29" y="20" width="16" height="22" rx="2" fill="#FFFF00"/>
    <circle cx="37" cy="31" r="4.5" fill="#FF0000" stroke-width="1.5"/>
  </g>
'''),
    # B: the language question: a speech bubble with letters of two scripts
    2001: ('The language question\'s tile (B)', '#00AAAA', '''  <path d="M9 11 H45 V35 H24 L15 44 L17 35 H9 Z" fill="#FFFFFF" stroke="#000000" stroke-width="2" stroke-linejoin="round"/>
  <text x="27" y="30" font-size="15" text-anchor="middle" fill="#0000AA">Hola</text>
'''),
    # C: the hidden word: three letter tiles, the middle one still hidden
    2002: ('The hidden word\'s tile (C)', '#AA5500', '''  <g stroke="#000000" stroke-width="2" shape-rendering="crispEdges">
    <rect x="8" y="17" width="12" height="18" fill="#FFFFFF"/>
    <rect x="21" y="17" width="12" height="18" fill="#FFFF00"/>
    <rect x="34" y="17" width="12" height="18" fill="#FFFFFF"/>
  </g>
  <text x="14" y="31" font-size="13" text-anchor="middle" fill="#000000">W</text>
  <text x="27" y="31" font-size="13" text-anchor="middle" fill="#FF0000">?</text>
  <text x="40" y="31" font-size="13" text-anchor="middle" fill="#000000">D</text>
  <path d="M8 40 H46" stroke="#FFFF00" stroke-width="2" stroke-dasharray="4 2"/>
'''),
    # D: the picture question: a framed picture of a mountain and the sun
    2003: ('The picture question\'s tile (D)', '#00AA55', '''  <rect x="9" y="11" width="36" height="30" fill="#55FFFF" stroke="#000000" stroke-width="3" shape-rendering="crispEdges"/>
  <circle cx="36" cy="19" r="4" fill="#FFFF00" stroke="#000000" stroke-width="1"/>
  <path d="M11 39 L22 22 L29 32 L33 27 L43 39 Z" fill="#AA5500" stroke="#000000" stroke-width="1.5" stroke-linejoin="round"/>
  <path d="M19 26.5 L22 22 L25 26.5 Z" fill="#FFFFFF"/>
'''),
    # E: the map question: a folded map with a red pin
    2004: ('The map question\'s tile (E)', '#0000AA', '''  <path d="M8 14 L19 10 L31 14 L46 10 V40 L31 44 L19 40 L8 44 Z" fill="#00FF00" stroke="#000000" stroke-width="2" stroke-linejoin="round"/>
  <path d="M19 10 V40 M31 14 V44" stroke="#000000" stroke-width="1"/>
  <path d="M8 26 C16 22 22 30 30 26 C36 23 40 28 46 26" fill="none" stroke="#5555FF" stroke-width="2"/>
  <path d="M30 30 C24 22 24 14 30 14 C36 14 36 22 30 30 Z" fill="#FF0000" stroke="#000000" stroke-width="1.5"/>
  <circle cx="30" cy="19" r="2" fill="#FFFFFF"/>
'''),
    # F: a question with four answers: a question mark over four boxes
    2005: ('The first free-text question\'s tile (F)', '#5555FF', '''  <text x="27" y="30" font-size="26" text-anchor="middle" fill="#FFFF00" stroke="#000000" stroke-width="1.5">?</text>
  <g stroke="#000000" stroke-width="1.5" fill="#FFFFFF" shape-rendering="crispEdges">
    <rect x="9" y="35" width="7" height="7"/><rect x="19" y="35" width="7" height="7"/>
    <rect x="29" y="35" width="7" height="7" fill="#00FF00"/><rect x="39" y="35" width="7" height="7"/>
  </g>
'''),
    # G: an open book
    2006: ('The second free-text question\'s tile (G)', '#AA0000', '''  <path d="M27 15 C20 11 13 11 8 13 V41 C13 39 20 39 27 43 C34 39 41 39 46 41 V13 C41 11 34 11 27 15 Z"
        fill="#FFFFFF" stroke="#000000" stroke-width="2" stroke-linejoin="round"/>
  <path d="M27 15 V43" stroke="#000000" stroke-width="1.5"/>
  <path d="M12 20 H23 M12 25 H23 M12 30 H23 M31 20 H42 M31 25 H42 M31 30 H42" stroke="#555555" stroke-width="1.5"/>
'''),
    # H: the chance tile: two dice
    2007: ('The chance tile (H)', '#FFAAFF', '''  <g stroke="#000000" stroke-width="2" stroke-linejoin="round">
    <rect x="8" y="12" width="20" height="20" rx="3" fill="#FFFFFF"/>
    <rect x="26" y="22" width="20" height="20" rx="3" fill="#FF0000"/>
  </g>
  <g fill="#000000">
    <circle cx="13" cy="17" r="2"/><circle cx="18" cy="22" r="2"/><circle cx="23" cy="27" r="2"/>
  </g>
  <g fill="#FFFFFF">
    <circle cx="31" cy="27" r="2"/><circle cx="41" cy="27" r="2"/><circle cx="31" cy="37" r="2"/><circle cx="41" cy="37" r="2"/>
  </g>
'''),
    # I: a light bulb: a question to think about
    2008: ('The third free-text question\'s tile (I)', '#00AAAA', '''  <path d="M27 9 C18 9 14 16 14 22 C14 28 20 31 21 36 H33 C34 31 40 28 40 22 C40 16 36 9 27 9 Z"
        fill="#FFFF00" stroke="#000000" stroke-width="2" stroke-linejoin="round"/>
  <rect x="21" y="37" width="12" height="7" fill="#AAAAAA" stroke="#000000" stroke-width="1.5" shape-rendering="crispEdges"/>
  <path d="M22 40 H32" stroke="#000000" stroke-width="1"/>
  <path d="M24 27 L27 21 L30 27" fill="none" stroke="#AA5500" stroke-width="1.5"/>
'''),
}

LOST = '''  <g shape-rendering="crispEdges">
    <rect width="54" height="54" fill="#000000"/>
    <rect x="2" y="2" width="50" height="50" fill="#555555"/>
  </g>
  <path d="M15 15 L39 39 M39 15 L15 39" stroke="#000000" stroke-width="8" stroke-linecap="round"/>
  <path d="M15 15 L39 39 M39 15 L15 39" stroke="#AA0000" stroke-width="4" stroke-linecap="round"/>
'''

def star(cx, cy, r, fill, stroke_width=2):
    import math
    pts = []
    for k in range(10):
        ang = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.42
        pts.append('%.1f %.1f' % (cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    return (f'  <path d="M{" L".join(pts)} Z" fill="{fill}" stroke="#000000" '
            f'stroke-width="{stroke_width}" stroke-linejoin="round"/>\n')


WON = raised('#FFFF00', dark='#AA5500') + star(27, 28, 19, '#FF0000') + \
    '  <path d="M19 28 L25 34 L36 21" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n'


def losing(frame):
    """The tile sinks: it turns grey, cracks and crumbles (frames 1 to 3)."""
    face = ['#AAAAAA', '#555555', '#000000'][frame - 1]
    out = raised(face, light='#AAAAAA', dark='#000000')
    cracks = ['M27 5 L24 18 L30 26 L22 38 L26 49',
              'M5 20 L16 24 L24 18 M49 30 L38 28 L30 26 M30 26 L36 40 L34 49',
              'M5 36 L14 34 L22 38 M49 14 L40 18 L38 28 M16 24 L14 12 L20 5']
    out += ''.join(f'  <path d="{c}" fill="none" stroke="#FF0000" stroke-width="2"/>\n'
                   for c in cracks[:frame])
    return out


def winning(frame):
    """The tile lights up: a star grows on it with sparkles (frames 1 to 3)."""
    out = raised(['#FFFFFF', '#FFFF00', '#FFFF00'][frame - 1], dark='#AA5500')
    out += star(27, 28, [7, 13, 19][frame - 1], '#FF0000' if frame == 3 else '#FFFF00')
    sparks = [(10, 10), (44, 12), (12, 44), (44, 44)]
    for i, (x, y) in enumerate(sparks[: frame + 1]):
        out += (f'  <path d="M{x} {y - 4} V{y + 4} M{x - 4} {y} H{x + 4}" stroke="#0000AA" '
                f'stroke-width="2" stroke-linecap="round"/>\n')
    return out


def write(folder, name, pid, what, body):
    with open(os.path.join(folder, name + '.svg'), 'w') as f:
        f.write(HEAD.format(what=what, id=pid) + body + '</svg>\n')


def main(folder):
    names = 'abcdefghi'
    for pid, (what, face, sign) in SIGNS.items():
        write(folder, 'tile-' + names[pid - 2000], pid, what, raised(face) + sign)
    write(folder, 'tile-lost', 2014, 'A lost tile', LOST)
    write(folder, 'tile-won', 2015, 'A won tile', WON)
    for k in (1, 2, 3):
        write(folder, f'tile-losing-{k}', 2029 + k, f'Frame {k} of the losing animation', losing(k))
        write(folder, f'tile-winning-{k}', 2034 + k, f'Frame {k} of the winning animation', winning(k))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
