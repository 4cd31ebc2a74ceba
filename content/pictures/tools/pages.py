#!/usr/bin/env python3
"""The pictures of the language pages, drawn once into SVG: for page p (1 to 4) picture
2188 + 2p at (109, 68) shows the words of rows 0 to 5, picture 2189 + 2p at (308, 68) those of
rows 6 to 11, each word a small drawing left of its row (rows at y 72 + 44 (r mod 6), 34 high).
The words are the 45 of content/atlas/words.tsv in their order, 12, 12, 11 and 10 to a page, as
the lines of the language section. 70 x 264 each. The same drawings, 72 x 72, are the language
question's pictures of the words (word-NN.svg, game pictures 2200 + NN, NN the word's line).
Run by hand: python3 pages.py ../svg"""
import math
import os
import sys

W, H, ROW, CELL = 70, 264, 44, 34
PAGES = [1, 13, 25, 36, 46]   # the first line of each page, and the end

O = 'stroke="#000000" stroke-width="1.5" stroke-linejoin="round"'


def star_path(cx, cy, r, k=0.42):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * k
        pts.append('%.1f %.1f' % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return 'M' + ' L'.join(pts) + ' Z'


def person(x, h, hair, body, dress=False):
    """A person standing on the cell's foot: x the middle, h the height."""
    top = 32 - h
    r = h * 0.16
    body_d = (f'M{x - h * 0.22:.1f} 32 L{x:.1f} {top + 2 * r + 1:.1f} L{x + h * 0.22:.1f} 32 Z' if dress else
              f'M{x - h * 0.14:.1f} {top + 2 * r + 1:.1f} h{h * 0.28:.1f} v{h * 0.5:.1f} h{-h * 0.28:.1f} Z')
    legs = '' if dress else f'<path d="M{x - h * 0.07:.1f} {top + 2 * r + 1 + h * 0.5:.1f} V32 M{x + h * 0.07:.1f} {top + 2 * r + 1 + h * 0.5:.1f} V32" {O}/>'
    return (f'<path d="{body_d}" fill="{body}" {O}/>{legs}'
            f'<circle cx="{x}" cy="{top + r:.1f}" r="{r:.1f}" fill="#FFAAFF" {O}/>'
            f'<path d="M{x - r:.1f} {top + r:.1f} A{r:.1f} {r:.1f} 0 0 1 {x + r:.1f} {top + r:.1f}" fill="{hair}" {O}/>')


def digit(n, colour):
    dots = ''.join(f'<circle cx="{22 + 0}" cy="{8 + 8 * i}" r="3" fill="{colour}" {O}/>' for i in range(n))
    return f'<text x="10" y="28" font-size="26" text-anchor="middle" fill="{colour}" {O}>{n}</text>' + dots


# Each drawing fits in 32 x 32.
DRAW = {
    'water': f'<path d="M16 3 C22 12 26 17 26 22 C26 28 21 31 16 31 C11 31 6 28 6 22 C6 17 10 12 16 3 Z" fill="#5555FF" {O}/>',
    'sun': '<path d="' + ' '.join(f'M{16 + 10 * math.cos(a):.1f} {16 + 10 * math.sin(a):.1f} L{16 + 15 * math.cos(a):.1f} {16 + 15 * math.sin(a):.1f}' for a in (k * math.pi / 4 for k in range(8))) + f'" stroke="#FF0000" stroke-width="2.5"/><circle cx="16" cy="16" r="8" fill="#FFFF00" {O}/>',
    'moon': f'<path d="M20 3 A14 14 0 1 0 29 23 A11 11 0 1 1 20 3 Z" fill="#FFFF00" {O}/>',
    'star': f'<path d="{star_path(16, 17, 15)}" fill="#FFFF00" {O}/>',
    'house': f'<path d="M3 16 L16 4 L29 16 Z" fill="#FF0000" {O}/><rect x="7" y="16" width="18" height="15" fill="#FFFF00" {O}/><rect x="13" y="22" width="6" height="9" fill="#AA5500" {O}/>',
    'dog': f'<ellipse cx="16" cy="17" rx="10" ry="11" fill="#AA5500" {O}/><path d="M6 9 C1 12 2 22 6 24 C8 18 8 13 6 9 Z M26 9 C31 12 30 22 26 24 C24 18 24 13 26 9 Z" fill="#555555" {O}/><circle cx="12" cy="15" r="1.8"/><circle cx="20" cy="15" r="1.8"/><ellipse cx="16" cy="22" rx="3" ry="2.2"/>',
    'cat': f'<path d="M6 4 L12 11 H20 L26 4 L27 20 C27 27 22 30 16 30 C10 30 5 27 5 20 Z" fill="#AAAAAA" {O}/><circle cx="12" cy="18" r="1.8"/><circle cx="20" cy="18" r="1.8"/><path d="M16 22 L14 20 H18 Z" fill="#FF0000"/><path d="M2 21 H10 M2 25 L10 23 M22 21 H30 M22 23 L30 25" stroke="#000000" stroke-width="1"/>',
    'bird': f'<path d="M4 17 C6 9 18 7 24 12 L30 10 L27 15 C26 23 16 27 9 23 L3 27 L6 20 Z" fill="#5555FF" {O}/><path d="M11 15 C15 21 20 20 22 15" fill="#55FFFF" {O}/><circle cx="23" cy="13" r="1.4"/>',
    'fish': f'<path d="M3 16 C9 6 21 6 26 16 C21 26 9 26 3 16 Z" fill="#FF0000" {O}/><path d="M25 16 L31 9 V23 Z" fill="#FF0000" {O}/><circle cx="9" cy="14" r="1.8"/>',
    'tree': f'<rect x="13" y="20" width="6" height="11" fill="#AA5500" {O}/><circle cx="16" cy="12" r="10" fill="#00AA55" {O}/>',
    'flower': f'<path d="M16 18 V31" stroke="#00AA55" stroke-width="2.5"/>' + ''.join(f'<circle cx="{16 + 6 * math.cos(a):.1f}" cy="{11 + 6 * math.sin(a):.1f}" r="4.5" fill="#FFAAFF" {O}/>' for a in (k * 2 * math.pi / 5 for k in range(5))) + f'<circle cx="16" cy="11" r="3.5" fill="#FFFF00" {O}/>',
    'mountain': f'<path d="M1 30 L13 6 L20 18 L24 12 L31 30 Z" fill="#AA5500" {O}/><path d="M9 14 L13 6 L17 14 L15 12 L13 15 L11 12 Z" fill="#FFFFFF" {O}/>',
    'sea': ''.join(f'<path d="M2 {y} Q6 {y - 4} 10 {y} T18 {y} T26 {y} T34 {y}" fill="none" stroke="#0000AA" stroke-width="2.5"/>' for y in (10, 18, 26)),
    'river': f'<rect x="1" y="3" width="30" height="27" fill="#00AA55" {O}/><path d="M10 3 C4 12 22 16 14 30 H22 C30 16 12 12 18 3 Z" fill="#5555FF" {O}/>',
    'rain': f'<path d="M7 16 C2 16 2 8 8 8 C9 3 17 2 19 7 C23 4 29 7 27 12 C31 13 30 18 26 18 H8 Z" fill="#AAAAAA" {O}/><path d="M10 21 L8 27 M16 21 L14 27 M22 21 L20 27" stroke="#0000AA" stroke-width="2"/>',
    'fire': f'<path d="M16 2 C22 10 27 14 26 22 C25 28 20 31 16 31 C11 31 6 28 6 21 C6 15 11 13 11 7 C14 10 14 13 16 15 C17 10 16 6 16 2 Z" fill="#FF0000" {O}/><path d="M16 17 C19 21 21 23 20 26 C19 29 13 29 12 26 C11 23 14 21 16 17 Z" fill="#FFFF00"/>',
    'book': f'<rect x="6" y="3" width="20" height="27" fill="#AA0000" {O}/><path d="M9 3 V30" stroke="#000000" stroke-width="1"/><rect x="12" y="8" width="11" height="5" fill="#FFFF00" {O}/>',
    'school': f'<path d="M2 14 L16 5 L30 14 Z" fill="#AA0000" {O}/><rect x="4" y="14" width="24" height="17" fill="#FFFF00" {O}/><rect x="13" y="21" width="6" height="10" fill="#AA5500" {O}/><rect x="7" y="17" width="4" height="4" fill="#55FFFF" {O}/><rect x="21" y="17" width="4" height="4" fill="#55FFFF" {O}/><path d="M16 5 V1 L21 2 L16 3" fill="#FF0000" stroke="#000000" stroke-width="1"/>',
    'friend': person(9, 26, '#AA5500', '#FF0000') + person(23, 26, '#000000', '#0000AA') + '<path d="M12 20 H20" stroke="#000000" stroke-width="1.5"/>',
    'mother': person(16, 30, '#AA5500', '#FF0000', dress=True),
    'father': person(16, 30, '#000000', '#0000AA'),
    'child': person(16, 23, '#FFFF00', '#00AA55'),
    'bread': f'<path d="M3 22 C3 12 29 12 29 22 V28 H3 Z" fill="#AA5500" {O}/><path d="M10 15 L13 20 M16 14 L19 19 M22 15 L25 20" stroke="#FFFF00" stroke-width="1.5"/>',
    'milk': f'<path d="M9 10 L12 4 H20 L23 10 V31 H9 Z" fill="#FFFFFF" {O}/><rect x="9" y="15" width="14" height="10" fill="#5555FF" {O}/><path d="M12 4 V1 H20 V4" fill="#AAAAAA" {O}/>',
    'apple': f'<path d="M16 9 C10 4 3 8 4 17 C5 25 10 31 16 28 C22 31 27 25 28 17 C29 8 22 4 16 9 Z" fill="#FF0000" {O}/><path d="M16 9 V3" stroke="#AA5500" stroke-width="2"/><path d="M17 5 C20 1 25 2 25 4 C22 6 19 6 17 5 Z" fill="#00AA55" {O}/>',
    'egg': f'<path d="M16 3 C23 3 27 14 27 20 C27 27 22 31 16 31 C10 31 5 27 5 20 C5 14 9 3 16 3 Z" fill="#FFFFFF" {O}/><path d="M10 10 C11 8 12 7 13 6" fill="none" stroke="#AAAAAA" stroke-width="2"/>',
    'car': f'<path d="M2 24 V17 L7 16 L11 9 H22 L27 16 L30 17 V24 Z" fill="#FF0000" {O}/><path d="M12 11 H21 L24 16 H9 Z" fill="#55FFFF" {O}/><circle cx="9" cy="25" r="4" fill="#555555" {O}/><circle cx="23" cy="25" r="4" fill="#555555" {O}/>',
    'boat': f'<path d="M2 22 H30 L25 29 H7 Z" fill="#AA5500" {O}/><path d="M16 2 V22" stroke="#000000" stroke-width="1.5"/><path d="M17 3 L28 19 H17 Z" fill="#FFFFFF" {O}/><path d="M15 6 L6 19 H15 Z" fill="#FFFF00" {O}/>',
    'road': f'<rect x="1" y="3" width="30" height="28" fill="#00AA55" {O}/><path d="M13 3 H19 L29 31 H3 Z" fill="#555555" {O}/><path d="M16 5 V9 M16 13 V18 M16 22 V29" stroke="#FFFF00" stroke-width="2"/>',
    'city': f'<rect x="2" y="14" width="8" height="17" fill="#5555FF" {O}/><rect x="10" y="4" width="9" height="27" fill="#AAAAAA" {O}/><rect x="19" y="10" width="10" height="21" fill="#00AAAA" {O}/>' + ''.join(f'<rect x="{x}" y="{y}" width="2" height="2" fill="#FFFF00"/>' for x in (12, 16) for y in (8, 13, 18, 23)),
    'hand': f'<path d="M9 31 C5 24 4 20 5 17 C6 15 8 16 9 18 V6 C9 4 12 4 12 6 V15 V3 C12 1 15 1 15 3 V15 V4 C15 2 18 2 18 4 V16 V7 C18 5 21 5 21 7 V22 C21 27 19 29 18 31 Z" fill="#FFAAFF" {O}/>',
    'eye': f'<path d="M2 16 C8 6 24 6 30 16 C24 26 8 26 2 16 Z" fill="#FFFFFF" {O}/><circle cx="16" cy="16" r="6" fill="#00AAAA" {O}/><circle cx="16" cy="16" r="2.5"/>',
    'heart': f'<path d="M16 29 C6 21 2 16 3 10 C4 4 12 2 16 9 C20 2 28 4 29 10 C30 16 26 21 16 29 Z" fill="#FF0000" {O}/>',
    'door': f'<rect x="7" y="2" width="18" height="29" fill="#AA5500" {O}/><rect x="10" y="5" width="12" height="9" fill="#AA5500" {O}/><rect x="10" y="17" width="12" height="10" fill="#AA5500" {O}/><circle cx="21" cy="16" r="1.8" fill="#FFFF00" {O}/>',
    'hello': f'<path d="M3 4 H29 V21 H14 L7 28 L8 21 H3 Z" fill="#FFFF00" {O}/><text x="16" y="17" font-size="11" text-anchor="middle" fill="#0000AA">Hi!</text>',
    'thank you': f'<rect x="5" y="13" width="22" height="17" fill="#FF0000" {O}/><rect x="3" y="9" width="26" height="5" fill="#FF0000" {O}/><path d="M16 9 V30" stroke="#FFFF00" stroke-width="3"/><path d="M16 9 C10 1 6 5 9 9 M16 9 C22 1 26 5 23 9" fill="none" stroke="#FFFF00" stroke-width="2"/>',
    'yes': '<path d="M5 17 L13 25 L28 6" fill="none" stroke="#000000" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/><path d="M5 17 L13 25 L28 6" fill="none" stroke="#00FF00" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>',
    'no': '<path d="M6 6 L26 26 M26 6 L6 26" stroke="#000000" stroke-width="6" stroke-linecap="round"/><path d="M6 6 L26 26 M26 6 L6 26" stroke="#FF0000" stroke-width="3" stroke-linecap="round"/>',
    'one': digit(1, '#0000AA'),
    'two': digit(2, '#0000AA'),
    'three': digit(3, '#0000AA'),
    'red': f'<rect x="4" y="4" width="24" height="24" fill="#FF0000" {O}/>',
    'blue': f'<rect x="4" y="4" width="24" height="24" fill="#0000AA" {O}/>',
    'green': f'<rect x="4" y="4" width="24" height="24" fill="#00AA55" {O}/>',
    'big': f'<circle cx="12" cy="18" r="11" fill="#FFFF00" {O}/><circle cx="28" cy="26" r="3.5" fill="#FFFF00" {O}/>',
}


def words():
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, '..', '..', 'atlas', 'words.tsv')
    rows = [l.rstrip('\n').split('\t') for l in open(path, encoding='utf-8') if l.strip() and not l.startswith('#')]
    return [r[0] for r in rows[1:]]   # the English column, after the heading


def column(page_words, pid, place, what):
    cells = []
    for r, word in enumerate(page_words):
        top = 4 + r * ROW
        cells.append(f'  <!-- {word} -->\n  <g transform="translate({(W - 32) // 2} {top + 1})" font-family="DejaVu Sans" '
                     f'font-weight="bold">{DRAW[word]}</g>\n')
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- {what} (game picture {pid}), {W} x {H} at {place} on the language card: a drawing of each
     word left of its row. Written by tools/pages.py. -->
<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <rect width="{W}" height="{H}" fill="#FFFFFF"/>
''' + ''.join(cells) + '</svg>\n'


WORD = 72   # the language question's picture, inside the 104 x 104 frame of its card's button 0


def word_picture(n, word):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- "{word}", the word of line {n} of the language section (game picture {2200 + n}), {WORD} x {WORD},
     drawn 16 pixels inside the language question's picture frame. Written by tools/pages.py. -->
<svg xmlns="http://www.w3.org/2000/svg" width="{WORD}" height="{WORD}" viewBox="-2 -2 36 36">
  <rect x="-2" y="-2" width="36" height="36" fill="#FFFFFF"/>
  <g font-family="DejaVu Sans" font-weight="bold">{DRAW[word]}</g>
</svg>
'''


def main(folder):
    ws = words()
    if len(ws) != 45:
        sys.exit('pages.py: words.tsv has %d words, not 45' % len(ws))
    for p in range(1, 5):
        page = ws[PAGES[p - 1] - 1:PAGES[p] - 1]
        for side, part, pid, place in (('left', page[:6], 2188 + 2 * p, '(109, 68)'),
                                       ('right', page[6:], 2189 + 2 * p, '(308, 68)')):
            what = 'The words of rows %d to %d of language page %d' % (((0, 5) if side == 'left' else (6, 11)) + (p,))
            with open(os.path.join(folder, 'page-%d-%s.svg' % (p, side)), 'w') as f:
                f.write(column(part, pid, place, what))
    for n, word in enumerate(ws, 1):
        with open(os.path.join(folder, 'word-%02d.svg' % n), 'w') as f:
            f.write(word_picture(n, word))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
