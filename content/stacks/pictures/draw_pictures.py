#!/usr/bin/env python3
# draw_pictures.py: draws the bundled stack's pictures as palette PNG files in the 16 colours
# of the standard palette. Run it from this folder to make them again; the PNGs are committed.
import math
import struct
import zlib

PALETTE = [
    (0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
    (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
    (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF),
]


def write_png(path, width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\0" + bytes(pixels[y * width:(y + 1) * width]) for y in range(height))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def canvas(w, h, colour):
    return [colour] * (w * h)


def rect(px, w, x0, y0, x1, y1, colour):
    for y in range(y0, y1):
        for x in range(x0, x1):
            px[y * w + x] = colour


def disc(px, w, h, cx, cy, r, colour):
    for y in range(max(0, cy - r), min(h, cy + r + 1)):
        for x in range(max(0, cx - r), min(w, cx + r + 1)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                px[y * w + x] = colour


def frame(px, w, h, colour, width=4):
    rect(px, w, 0, 0, w, width, colour)
    rect(px, w, 0, h - width, w, h, colour)
    rect(px, w, 0, 0, width, h, colour)
    rect(px, w, w - width, 0, w, h, colour)


def title():
    w, h = 512, 342
    px = canvas(w, h, 9)                      # light blue sky
    rect(px, w, 0, 200, w, h, 1)              # blue sea
    for cx, cy, r in ((90, 230, 40), (300, 250, 60), (440, 220, 30)):
        disc(px, w, h, cx, cy, r, 2)          # green islands
    disc(px, w, h, 420, 60, 28, 14)           # yellow sun
    frame(px, w, h, 15)
    write_png("title.png", w, h, px)


def compass():
    w = h = 96
    px = canvas(w, h, 15)
    disc(px, w, h, 48, 48, 44, 0)
    disc(px, w, h, 48, 48, 40, 14)
    for i in range(-36, 37):                  # the needle: red north, black south
        t = 6 - abs(i) * 6 // 36
        rect(px, w, 48 - t, 48 + i, 48 + t + 1, 48 + i + 1, 12 if i < 0 else 0)
    write_png("compass.png", w, h, px)


def globe():
    # Packed pictures have no code for colours 1, 3, 4, 5 and 13.
    w, h = 512, 342
    px = canvas(w, h, 7)                      # grey desk
    disc(px, w, h, 256, 171, 150, 11)         # light cyan sea
    for cx, cy, r in ((200, 120, 50), (310, 200, 70), (180, 240, 30)):
        disc(px, w, h, cx, cy, r, 10)         # light green land
    for y in range(21, 322, 30):              # latitude lines
        for x in range(w):
            if px[y * w + x] in (10, 11):
                px[y * w + x] = 8
    rect(px, w, 236, 322, 276, 342, 6)        # brown stand
    frame(px, w, h, 0)
    write_png("globe.png", w, h, px)


def note():
    w, h = 128, 64
    px = canvas(w, h, 15)
    frame(px, w, h, 0, 2)
    for y in range(8, 56, 8):
        rect(px, w, 8, y, 120, y + 1, 0)      # ruled lines
    write_png("note.png", w, h, px)


if __name__ == "__main__":
    title()
    compass()
    globe()
    note()
