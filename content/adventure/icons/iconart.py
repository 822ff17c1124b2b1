"""A small pixel grid for drawing icons and writing them as qbicon text art.

An icon paints only black ('X') and white ('O'); '.' leaves the screen as it is. Shapes are filled
white and outline() then rims every white area with black, so an icon reads on any background.
Standard library only.
"""
import math


class Grid:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [["." for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c="O"):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return "."

    def rect(self, x, y, w, h, c="O"):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, c)

    def ellipse(self, cx, cy, rx, ry, c="O"):
        for yy in range(self.h):
            for xx in range(self.w):
                if ((xx - cx) / rx) ** 2 + ((yy - cy) / ry) ** 2 <= 1.0:
                    self.set(xx, yy, c)

    def disc(self, cx, cy, r, c="O"):
        self.ellipse(cx, cy, r, r, c)

    def ring(self, cx, cy, r1, r2, c="O"):
        for yy in range(self.h):
            for xx in range(self.w):
                d = math.hypot(xx - cx, yy - cy)
                if r1 <= d <= r2:
                    self.set(xx, yy, c)

    def line(self, x1, y1, x2, y2, width=1.0, c="O"):
        """A thick segment: every pixel whose centre lies within width / 2 of it."""
        half = width / 2
        for yy in range(self.h):
            for xx in range(self.w):
                if _dist(xx, yy, x1, y1, x2, y2) <= half:
                    self.set(xx, yy, c)

    def poly(self, pts, c="O"):
        for yy in range(self.h):
            for xx in range(self.w):
                if _inside(xx + 0.0, yy + 0.0, pts):
                    self.set(xx, yy, c)

    def outline(self, diagonal=True):
        """Rims every white area with black on the pixels around it that are still empty."""
        around = [(-1, 0), (1, 0), (0, -1), (0, 1)]
        if diagonal:
            around += [(-1, -1), (1, -1), (-1, 1), (1, 1)]
        rim = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] == "." and any(self.get(x + dx, y + dy) == "O"
                                                for dx, dy in around):
                    rim.append((x, y))
        for x, y in rim:
            self.px[y][x] = "X"

    def stamp(self, draw, diagonal=True):
        """Draws one part on its own, rims it with black and lays it over what is there, so a part
        in front keeps its outline against the white of a part behind it."""
        part = Grid(self.w, self.h)
        draw(part)
        part.outline(diagonal)
        for y in range(self.h):
            for x in range(self.w):
                if part.px[y][x] != ".":
                    self.px[y][x] = part.px[y][x]

    def mirrored(self):
        g = Grid(self.w, self.h)
        g.px = [row[::-1] for row in self.px]
        return g

    def bounds(self):
        """(x1, y1, x2, y2) of the painted pixels, or None."""
        pts = [(x, y) for y in range(self.h) for x in range(self.w) if self.px[y][x] != "."]
        if not pts:
            return None
        return (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts),
                max(p[1] for p in pts))

    def text(self):
        return "".join("".join(row) + "\n" for row in self.px)


def _dist(px, py, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    if dx == 0 and dy == 0:
        return math.hypot(px - x1, py - y1)
    t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy))


def _inside(x, y, pts):
    inside = False
    n = len(pts)
    for i in range(n):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                inside = not inside
    return inside


def write_icon(path, header, frames):
    """Writes the frames (Grids) as one qbicon source, frames separated by '='."""
    with open(path, "w") as f:
        for line in header.strip().splitlines():
            f.write("# " + line + "\n" if line else "#\n")
        for i, (name, g) in enumerate(frames):
            if i:
                f.write("=\n")
            f.write(f"# {name}\n")
            f.write(g.text())
