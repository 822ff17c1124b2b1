#!/usr/bin/env python3
"""Look at the mystery's pictures the way the program shows them.

  preview.py show OUT.png PIC.png [--cga VSInfo.TXT] [--zones VSZones.TXT] [--scale N]
        the picture in the 16 colours (or through the CGA table of VSInfo.TXT), each pixel N x N
        (3 unless told); --zones outlines where the lens centre falls for every zone
  preview.py edges VSInfo.TXT PIC.png...
        how many colour edges (neighbouring pixels of different colours) each picture has, and
        how many of them the CGA table loses because both colours become one CGA colour
  preview.py table PIC.png...
        the CGA tables that lose the fewest edges and still keep the program's texts readable
  preview.py glass OUT.png PIC.png VSZones.TXT VSInfo.TXT
        for every zone, the glass at the point of the keyboard's 4-pixel grid nearest the zone's middle, in the
        16 colours and in CGA, drawn 4 x 4

The PNGs are the ones rsvg-convert renders, e.g.
  rsvg-convert --width=320 --height=200 --background-color=black -o scene.png scene.svg
(the build leaves its own under <build>/rendered/content/mystery/pictures/). Standard library only.
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
from pngfile import read_png, write_png  # noqa: E402

EGA = [(0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
       (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
       (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
       (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF)]
CGA = [(0x00, 0x00, 0x00), (0x55, 0xFF, 0xFF), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0xFF)]
W, H = 320, 200
GLASSW, GLASSH, MAXHX, MAXHY = 40, 17, 284, 144

# Text colours of the program that must not vanish on black in CGA, the pairs that must differ (the
# name field's text and cursor on white, the title tab), and the story's colour from VSStory.TXT.
TEXTCOLOURS = [7, 9, 10, 12, 15]
PAIRS = [(8, 15), (4, 15), (0, 15)]


def colours(path):
    """The picture as rows of palette numbers, every pixel the nearest colour (as qbpak maps)."""
    width, height, rows = read_png(path)
    if (width, height) != (W, H):
        sys.exit(f"{path}: {width} x {height}, wanted {W} x {H}")
    cache = {}

    def near(px):
        if px not in cache:
            cache[px] = min(range(16), key=lambda i: (sum((a - b) ** 2 for a, b in zip(px, EGA[i])), i))
        return cache[px]

    return [[near(px) for px in row] for row in rows]


def read_table(info):
    with open(info) as f:
        lines = f.read().split("\n")
    table = [int(v) & 3 for v in lines[4].split(",")]
    if len(table) != 16:
        sys.exit(f"{info}: line 5 has {len(table)} numbers, wanted 16")
    return table


def edge_pairs(pic):
    """Counts of neighbouring pixel pairs (right and below) of two different colours, by pair."""
    counts = {}
    for y in range(H):
        for x in range(W):
            c = pic[y][x]
            for d in ((pic[y][x + 1] if x + 1 < W else c), (pic[y + 1][x] if y + 1 < H else c)):
                if d != c:
                    key = (min(c, d), max(c, d))
                    counts[key] = counts.get(key, 0) + 1
    return counts


def lost(counts, table):
    return sum(n for (a, b), n in counts.items() if table[a] == table[b])


def readable(table, story):
    return (all(table[c] != table[0] for c in TEXTCOLOURS + [story])
            and all(table[a] != table[b] for a, b in PAIRS))


def story_colour(folder):
    path = os.path.join(folder, "VSStory.TXT")
    try:
        with open(path) as f:
            return int(f.readline()[4:8])
    except (OSError, ValueError):
        return 15


def zones_of(path):
    with open(path) as f:
        return [[int(v) for v in line.split(",")] for line in f.read().split("\n") if line]


def grid_points(zone):
    """The glass positions in the zone that the keyboard's 4-pixel steps from (0, 0) reach."""
    l, t, r, b = zone[:4]
    return [(x, y) for y in range(max(0, t + (-t) % 4), min(b, MAXHY) + 1, 4)
            for x in range(max(0, l + (-l) % 4), min(r, MAXHX) + 1, 4)]


def middle_grid_point(zone):
    points = grid_points(zone)
    if not points:
        return None
    cx, cy = (zone[0] + zone[2]) / 2, (zone[1] + zone[3]) / 2
    return min(points, key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)


def glass_icon():
    """The magnifying glass from the shared icons: rows of '.', 'X' (black) and 'O' (white)."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "shared", "icons", "MaGlass.txt")) as f:
        return [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]


def show(out, pic, rgb, scale, boxes):
    canvas = []
    for y in range(H):
        line = []
        for x in range(W):
            px = rgb[pic[y][x]]
            for (l, t, r, b) in boxes:
                if ((x in (l, r) and t <= y <= b) or (y in (t, b) and l <= x <= r)):
                    px = (255, 0, 0) if (x + y) % 2 else (255, 255, 0)
            line += [px] * scale
        canvas += [line] * scale
    write_png(out, W * scale, H * scale, canvas)


def glass_sheet(out, pic, zones, table):
    icon = glass_icon()
    scale, gap = 4, 4
    cw, ch = GLASSW * scale, (GLASSH + 8) * scale
    sw = 2 * cw + 3 * gap
    sh = len(zones) * (ch + gap) + gap
    canvas = [[(85, 85, 85)] * sw for _ in range(sh)]
    for n, zone in enumerate(zones):
        at = middle_grid_point(zone)
        if at is None:
            print(f"zone {n}: no point on the keyboard grid")
            continue
        hx, hy = at
        # 4 rows of picture above and below the glass, so the lens sits among its surroundings
        for mode, rgb in enumerate((lambda c: EGA[c], lambda c: CGA[table[c]])):
            left, top = gap + mode * (cw + gap), gap + n * (ch + gap)
            for dy in range(-4, GLASSH + 4):
                for dx in range(GLASSW):
                    x, y = hx + dx, hy + dy
                    px = rgb(pic[y][x]) if 0 <= x < W and 0 <= y < H else (85, 85, 85)
                    if 0 <= dy < len(icon) and dx < len(icon[dy]):
                        px = {"X": (0, 0, 0), "O": (255, 255, 255)}.get(icon[dy][dx], px)
                    for k in range(scale):
                        row = canvas[top + (dy + 4) * scale + k]
                        row[left + dx * scale:left + (dx + 1) * scale] = [px] * scale
        print(f"zone {n}: glass at {hx},{hy}, clue {zone[4]}")
    write_png(out, sw, sh, canvas)


def main(argv):
    if len(argv) >= 3 and argv[0] == "show":
        out, path, args = argv[1], argv[2], argv[3:]
        rgb, scale, boxes = EGA, 3, []
        while args:
            if args[0] == "--cga" and len(args) > 1:
                table = read_table(args[1])
                rgb = [CGA[table[c]] for c in range(16)]
            elif args[0] == "--zones" and len(args) > 1:
                boxes = [(l + 6, t + 6, r + 6, b + 6) for l, t, r, b, _ in zones_of(args[1])]
            elif args[0] == "--scale" and len(args) > 1:
                scale = int(args[1])
            else:
                sys.exit(__doc__)
            args = args[2:]
        show(out, colours(path), rgb, scale, boxes)
    elif len(argv) >= 3 and argv[0] == "edges":
        table = read_table(argv[1])
        for path in argv[2:]:
            counts = edge_pairs(colours(path))
            total, gone = sum(counts.values()), lost(counts, table)
            print(f"{path}: {gone} of {total} edges lost ({100.0 * gone / max(total, 1):.2f}%)")
            worst = sorted(((n, p) for p, n in counts.items() if table[p[0]] == table[p[1]]), reverse=True)
            for n, p in worst[:8]:
                print(f"    colours {p[0]:2d} and {p[1]:2d}: {n}")
    elif len(argv) >= 2 and argv[0] == "table":
        story = story_colour(os.path.join(os.path.dirname(os.path.abspath(__file__)), "texts"))
        counts = [edge_pairs(colours(p)) for p in argv[1:]]
        def cost(table):
            if not readable(table, story):
                return 2.0
            return max(lost(c, table) / max(sum(c.values()), 1) for c in counts)

        # Coordinate descent from many random starts; black stays black, the screens are drawn on it.
        rng = random.Random(1)
        found = {}
        for _ in range(200):
            table = [0] + [rng.randrange(4) for _ in range(15)]
            now = cost(table)
            better = True
            while better:
                better = False
                for c in range(1, 16):
                    for v in range(4):
                        if v != table[c]:
                            trial = table[:c] + [v] + table[c + 1:]
                            t = cost(trial)
                            if t < now:
                                table, now, better = trial, t, True
            found[tuple(table)] = now
        for table, worst in sorted(found.items(), key=lambda kv: kv[1])[:10]:
            print(f"{100 * worst:.2f}%  " + ",".join(map(str, table)))
    elif len(argv) == 5 and argv[0] == "glass":
        glass_sheet(argv[1], colours(argv[2]), zones_of(argv[3]), read_table(argv[4]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
