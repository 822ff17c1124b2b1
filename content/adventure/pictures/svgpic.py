"""Drawing 320 x 200 pictures in the 16 EGA colours as SVG, pixel for pixel.

Every shape is drawn with crisp edges at whole-pixel coordinates, so what rsvg-convert renders is
exactly what qbpak packs. Outlined shapes get a one-pixel black rim (a black copy one pixel larger
underneath), which keeps neighbouring colours apart on a four-colour CGA display too.
Standard library only.
"""
import os

# The EGA palette by colour number.
EGA = ["#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
       "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"]
BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LGREY = range(8)
DGREY, LBLUE, LGREEN, LCYAN, LRED, LMAGENTA, YELLOW, WHITE = range(8, 16)

FONT_PATH = os.path.join(os.path.dirname(__file__), "..", "..", "shared", "Default.fnt.txt")


def load_font(path=FONT_PATH):
    """The suite's 8 x 8 font: code -> 8 strings of '#' and '.'."""
    glyphs, code, rows = {}, None, []
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("char "):
                code, rows = int(line.split()[1]), []
                glyphs[code] = rows
            elif code is not None and len(line) == 8 and set(line) <= {"#", "."}:
                rows.append(line)
    return glyphs


class Picture:
    def __init__(self, title):
        self.title = title
        self.parts = []
        self.font = None

    # -- plain shapes ------------------------------------------------------------------------
    def rect(self, x, y, w, h, c):
        if w > 0 and h > 0:
            self.parts.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{EGA[c]}"/>')

    def box(self, x, y, w, h, c, rim=BLACK):
        """A rectangle of colour c with a one-pixel rim, all inside x..x+w-1, y..y+h-1."""
        self.rect(x, y, w, h, rim)
        self.rect(x + 1, y + 1, w - 2, h - 2, c)

    def poly(self, pts, c, rim=BLACK):
        p = " ".join(f"{x},{y}" for x, y in pts)
        if rim is not None:
            self.parts.append(f'<polygon points="{p}" fill="{EGA[rim]}" stroke="{EGA[rim]}" '
                              f'stroke-width="2" stroke-linejoin="miter"/>')
        self.parts.append(f'<polygon points="{p}" fill="{EGA[c]}"/>')

    def ellipse(self, cx, cy, rx, ry, c, rim=BLACK):
        if rim is not None:
            self.parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 1}" ry="{ry + 1}" '
                              f'fill="{EGA[rim]}"/>')
        self.parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{EGA[c]}"/>')

    def circle(self, cx, cy, r, c, rim=BLACK):
        self.ellipse(cx, cy, r, r, c, rim)

    def line(self, x1, y1, x2, y2, c, w=1):
        self.parts.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{EGA[c]}" '
                          f'stroke-width="{w}" stroke-linecap="square"/>')

    def path(self, d, c, w=1):
        self.parts.append(f'<path d="{d}" fill="none" stroke="{EGA[c]}" stroke-width="{w}"/>')

    def hline(self, x, y, w, c):
        self.rect(x, y, w, 1, c)

    def vline(self, x, y, h, c):
        self.rect(x, y, 1, h, c)

    # -- text in the suite's font --------------------------------------------------------------
    def text(self, x, y, s, c, scale=1, bold=False):
        """s in 8 x 8 cells from (x, y); each font pixel drawn scale x scale."""
        if self.font is None:
            self.font = load_font()
        for i, ch in enumerate(s):
            rows = self.font[ord(ch) & 127]
            for r, row in enumerate(rows):
                run = None
                for b in range(9):
                    on = b < 8 and (row[b] == "#" or (bold and b > 0 and row[b - 1] == "#"))
                    if on and run is None:
                        run = b
                    if not on and run is not None:
                        self.rect(x + (i * 8 + run) * scale, y + r * scale, (b - run) * scale,
                                  scale, c)
                        run = None

    def text_width(self, s, scale=1):
        return len(s) * 8 * scale

    def sign(self, cx, y, s, board, ink, scale=1):
        """A sign board centred on cx with s written on it; returns its box (x, y, w, h)."""
        w = self.text_width(s, scale) + 8
        h = 8 * scale + 5
        x = cx - w // 2
        self.box(x, y, w, h, board)
        self.text(x + 4, y + 3, s, ink, scale)
        return x, y, w, h

    # -- output --------------------------------------------------------------------------------
    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="320" height="200" '
                'viewBox="0 0 320 200" shape-rendering="crispEdges">\n'
                f'  <!-- {self.title}\n'
                '       Written by rooms.py beside this file: change the script and run it again. -->\n'
                '  <rect width="320" height="200" fill="#000000"/>\n')
        return head + "".join("  " + p + "\n" for p in self.parts) + "</svg>\n"

    def write(self, path):
        with open(path, "w") as f:
            f.write(self.svg())
