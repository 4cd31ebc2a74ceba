#!/usr/bin/env python3
"""The map quiz's animation frames, drawn once into SVG: Tin-Tok dancing for a right answer
(7100 to 7103, then 7104 at rest), the celebration of a quiz all right (7105 to 7108), shaking
his head at a wrong answer (7000 to 7003, then 7004) and the end of a quiz with none right
(7005, 7006). Each is 54 x 44, drawn at (36, 74) of the quiz dialog. Run by hand after a
change: python3 quizframes.py ../svg"""
import math
import os
import sys

W, H = 54, 44
HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<!-- {what} (game picture {id}), {w} x {h} at (36, 74) of the map quiz's dialog. Written by
     tools/quizframes.py. -->
<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"
     font-family="DejaVu Sans" font-weight="bold">
  <rect width="{w}" height="{h}" fill="#FFFFFF"/>
'''


def tintok(pose, dx=0.0, angle=0.0, scale=0.5):
    """Tin-Tok (80 x 84) made small, standing at the foot of the frame, turned and moved."""
    w, h = 80 * scale, 84 * scale
    x, y = (W - w) / 2 + dx, H - h
    cx, cy = x + w / 2, y + h
    return (f'  <image x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" href="{pose}.svg" '
            f'transform="rotate({angle} {cx:.1f} {cy:.1f})"/>\n')


def burst(cx, cy, r, colour):
    rays = ''.join(f'M{cx + r * 0.4 * math.cos(a):.1f} {cy + r * 0.4 * math.sin(a):.1f} '
                   f'L{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f} '
                   for a in (k * math.pi / 4 for k in range(8)))
    return f'  <path d="{rays}" stroke="{colour}" stroke-width="2" stroke-linecap="round"/>\n'


def star(cx, cy, r, fill='#FFFF00'):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.42
        pts.append('%.1f %.1f' % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return f'  <path d="M{" L".join(pts)} Z" fill="{fill}" stroke="#000000" stroke-width="1"/>\n'


def frames():
    out = {}
    for k, (dx, angle) in enumerate([(-4, -12), (-1, -4), (1, 4), (4, 12)]):
        out[7100 + k] = ('Tin-Tok dancing for a right answer, step %d' % (k + 1), tintok('tintok-won', dx, angle))
    out[7104] = ('Tin-Tok after a quiz all right, at rest', tintok('tintok-won') + star(6, 8, 5) + star(48, 8, 5))
    out[7105] = ('A quiz all right, 1: a first firework', burst(10, 12, 8, '#FF0000') + tintok('tintok-won'))
    out[7106] = ('A quiz all right, 2: more fireworks', burst(10, 12, 9, '#FF0000') + burst(44, 10, 8, '#0000AA') + tintok('tintok-won'))
    out[7107] = ('A quiz all right, 3: fireworks everywhere', burst(10, 12, 10, '#FF0000') + burst(44, 10, 9, '#0000AA')
                 + burst(27, 6, 6, '#00AA55') + tintok('tintok-won'))
    out[7108] = ('A quiz all right, 4: stars all round', star(8, 10, 7) + star(46, 10, 7) + star(27, 5, 4)
                 + tintok('tintok-won', 0, 0, 0.44))
    for k, dx in enumerate([-6, -2, 2, 6]):
        out[7000 + k] = ('Tin-Tok shaking his head at a wrong answer, step %d' % (k + 1), tintok('tintok-lost', dx))
    out[7004] = ('Tin-Tok after a wrong answer, at rest', tintok('tintok-lost'))
    cloud = ('  <path transform="translate(22 -2)" d="M6 13 C2 13 1 7 6 6 C7 1 14 1 16 5 C19 2 25 3 25 8 C29 8 30 13 26 13 Z" '
             'fill="#AAAAAA" stroke="#000000" stroke-width="1"/>\n')
    rain = '  <path transform="translate(22 -3)" d="M9 16 L7 22 M15 16 L13 22 M21 16 L19 22" stroke="#0000AA" stroke-width="1.5"/>\n'
    out[7005] = ('A quiz with none right, 1: a cloud over Tin-Tok', tintok('tintok-lost', 10, 0, 0.38) + cloud)
    out[7006] = ('A quiz with none right, 2: it rains on him', tintok('tintok-lost', 10, 0, 0.38) + cloud + rain)
    return out


def main(folder):
    for pid, (what, body) in frames().items():
        name = ('quiz-right-%d' % (pid - 7100)) if pid >= 7100 else ('quiz-wrong-%d' % (pid - 7000))
        with open(os.path.join(folder, name + '.svg'), 'w') as f:
            f.write(HEAD.format(what=what, id=pid, w=W, h=H) + body + '</svg>\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
