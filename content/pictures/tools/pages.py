#!/usr/bin/env python3
"""The headings of the language pages, drawn once into SVG: for page p (1 to 4) picture
2188 + 2p at (109, 68) (the page's number, an open book) and picture 2189 + 2p at (308, 68)
(four marks, the page's filled in). 190 x 24 each. Run by hand: python3 pages.py ../svg"""
import os
import sys

W, H = 190, 24
HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<!-- {what} (game picture {id}), {w} x {h} at {place} on the language card. Written by
     tools/pages.py. -->
<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"
     font-family="DejaVu Sans" font-weight="bold">
  <g shape-rendering="crispEdges">
    <rect width="{w}" height="{h}" fill="#000000"/>
    <rect x="1" y="1" width="{iw}" height="{ih}" fill="#FFFF00"/>
  </g>
'''


def left(p):
    return (HEAD.format(what='The number of language page %d' % p, id=2188 + 2 * p, w=W, h=H,
                        place='(109, 68)', iw=W - 2, ih=H - 2) +
            '''  <g stroke="#000000" stroke-width="1.5" stroke-linejoin="round">
    <path d="M17 6 C13 4 8 4 5 5 V19 C8 18 13 18 17 20 C21 18 26 18 29 19 V5 C26 4 21 4 17 6 Z" fill="#FFFFFF"/>
    <path d="M17 6 V20" fill="none"/>
  </g>
''' + f'  <text x="110" y="17" font-size="13" text-anchor="middle" fill="#0000AA">Words: page {p} of 4</text>\n</svg>\n')


def right(p):
    marks = ''.join(
        f'  <rect x="{14 + 22 * k}.5" y="6.5" width="12" height="12" fill="{"#0000AA" if k + 1 == p else "#FFFFFF"}" '
        f'stroke="#000000" stroke-width="1" shape-rendering="crispEdges"/>\n' for k in range(4))
    return (HEAD.format(what='The marks of language page %d' % p, id=2189 + 2 * p, w=W, h=H,
                        place='(308, 68)', iw=W - 2, ih=H - 2) + marks +
            '  <text x="140" y="17" font-size="11" text-anchor="middle" fill="#000000">turn the page</text>\n</svg>\n')


def main(folder):
    for p in range(1, 5):
        for name, text in (('page-%d-left' % p, left(p)), ('page-%d-right' % p, right(p))):
            with open(os.path.join(folder, name + '.svg'), 'w') as f:
                f.write(text)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
