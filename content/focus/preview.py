#!/usr/bin/env python3
"""Look at the focus puzzle's pictures and screens the way the game shows them.

  preview.py focus [--scale N] [--levels 6,3,0] SHEET.png PIC.png...
                                           each picture thresholded (light = set bit) and shown at
                                           every focus level (or the levels given), coarsest (6)
                                           on the left, sharp (0) on the right; one picture per
                                           row of the sheet, each pixel N x N
  preview.py paksize PIC.png...            estimated size of the packed picture file (the game
                                           reads only its first 16384 bytes)
  preview.py cbf OUT.png SCREEN.png        a 320 x 200 screen mapped to the nearest of the four
                                           colours of CGA palette 1, drawn twice the size

The PNGs are the ones rsvg-convert renders, e.g.
  rsvg-convert --width=152 --height=112 --background-color=black -o pic.png pic01_japan.svg
(the build leaves its own under <build>/rendered/content/focus/). Standard library only.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
from pngfile import read_png, write_png  # noqa: E402

WIDTH, HEIGHT = 152, 112
ROWBYTES = 19
PICSTRIDE = 2150
STORE_ROWS, STORE_WIDTH = 808, 40
FILE_LIMIT = 16384

# Block width and height of each focus level, 0 (sharp) .. 6 (coarsest).
LEVELS = [(1, 1), (2, 1), (2, 2), (4, 2), (4, 4), (8, 4), (8, 7)]

PALETTE1 = [(0x00, 0x00, 0x00), (0x55, 0xFF, 0xFF), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0xFF)]


def picture_bits(path):
    """The picture as rows of 0/1, light (luminance >= 128) = 1."""
    width, height, rows = read_png(path)
    if (width, height) != (WIDTH, HEIGHT):
        sys.exit(f"{path}: {width} x {height}, wanted {WIDTH} x {HEIGHT}")
    return [[1 if 0.299 * r + 0.587 * g + 0.114 * b >= 128 else 0 for (r, g, b) in row] for row in rows]


def focused(bits, level):
    """The mosaic of one level: every block takes the value of its top-left pixel."""
    w, h = LEVELS[level]
    return [[bits[y - y % h][x - x % w] for x in range(WIDTH)] for y in range(HEIGHT)]


def sheet(out, paths, levels, scale):
    gap, grey = 4, (0x55, 0x55, 0x55)
    pw, ph = WIDTH * scale, HEIGHT * scale
    sw = len(levels) * pw + (len(levels) + 1) * gap
    sh = len(paths) * ph + (len(paths) + 1) * gap
    canvas = [[grey] * sw for _ in range(sh)]
    for n, path in enumerate(paths):
        bits = picture_bits(path)
        top = gap + n * (ph + gap)
        for col, level in enumerate(levels):
            left = gap + col * (pw + gap)
            for y, row in enumerate(focused(bits, level)):
                line = [(255, 255, 255) if v else (0, 0, 0) for v in row for _ in range(scale)]
                for k in range(scale):
                    canvas[top + y * scale + k][left:left + pw] = line
    write_png(out, sw, sh, canvas)


def packed_size(paths):
    """Size of the picture file, in all and per picture, when every row is coded against the best
    earlier row (the smallest coding there is). The bytes between pictures are never drawn, so
    they are taken to be whatever the chosen row holds there."""
    store = bytearray(STORE_ROWS * STORE_WIDTH)
    care = bytearray(STORE_ROWS * STORE_WIDTH)
    for p, path in enumerate(paths):
        bits = picture_bits(path)
        for y, row in enumerate(bits):
            for bx in range(ROWBYTES):
                byte = 0
                for k in range(8):
                    byte = byte << 1 | row[bx * 8 + k]
                store[p * PICSTRIDE + y * ROWBYTES + bx] = byte
                care[p * PICSTRIDE + y * ROWBYTES + bx] = 1
    ones = int.from_bytes(b"\x01" * STORE_WIDTH, "big")

    def word(buf, r):
        return int.from_bytes(buf[r * STORE_WIDTH:(r + 1) * STORE_WIDTH], "big")

    rows = [word(store, 0)]
    size = STORE_WIDTH
    each = [0] * 16
    for r in range(1, STORE_ROWS):
        line, mask = word(store, r), word(care, r) * 0xFF
        best, bestref = STORE_WIDTH + 1, 0
        for q, ref in enumerate(rows):
            d = (line ^ ref) & mask
            d |= d >> 4
            d |= d >> 2
            d |= d >> 1
            count = (d & ones).bit_count()
            if count < best:
                best, bestref = count, ref
                if count == 0:
                    break
        rows.append((line & mask) | (bestref & ~mask))
        cost = 2 if best == 0 else 7 + best
        size += cost
        each[min(r * STORE_WIDTH // PICSTRIDE, 15)] += cost
    return size, each[:len(paths)]


def cbf(out, path):
    width, height, rows = read_png(path)
    counts = [0] * 4
    canvas = []
    for row in rows:
        mapped = []
        for px in row:
            c = min(range(4), key=lambda i: sum((a - b) ** 2 for a, b in zip(px, PALETTE1[i])))
            counts[c] += 1
            mapped += [PALETTE1[c]] * 2
        canvas += [mapped, list(mapped)]
    write_png(out, width * 2, height * 2, canvas)
    print(f"{path}: {width} x {height}; pixels of colours 0..3: {counts}")


def main(argv):
    if argv and argv[0] == "focus":
        levels, scale, args = list(range(6, -1, -1)), 1, argv[1:]
        while args and args[0].startswith("--"):
            if args[0] == "--scale" and len(args) > 1:
                scale, args = int(args[1]), args[2:]
            elif args[0] == "--levels" and len(args) > 1:
                levels, args = [int(v) for v in args[1].split(",")], args[2:]
            else:
                sys.exit(__doc__)
        if len(args) < 2:
            sys.exit(__doc__)
        sheet(args[0], args[1:], levels, scale)
    elif len(argv) >= 2 and argv[0] == "paksize":
        size, each = packed_size(argv[1:])
        for path, cost in zip(argv[1:], each):
            print(f"{cost:6d}  {path}")
        verdict = "fits" if size <= FILE_LIMIT else "TOO BIG"
        print(f"{len(argv) - 1} pictures: about {size} bytes of {FILE_LIMIT} ({verdict})")
    elif len(argv) == 3 and argv[0] == "cbf":
        cbf(argv[1], argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
