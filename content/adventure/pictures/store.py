"""The frame every room of the store shares, and the furniture its departments stand on.

A room is seen from the front: ceiling at the top, the back wall, the floor the man walks on. The
places the program draws into or walks through are fixed here once:

- the man stands with his feet on row 81; the floor runs from row 82 to row 90, black below;
- a door at the left edge (exit bit 1) is an open doorway in x 0-17, one at the right edge (bit 2)
  in x 302-319, both rows 44-81, with a green exit sign above;
- a way down (bit 4) is a stairwell in the floor, x 112-207 down to row 98: the man goes down it
  from x 168 to x 132, dropping 2 rows every 4 pixels;
- a way up (bit 8) is a staircase rising to the right along the line his feet follow when he
  climbs: from x 72 on the floor, 3 rows up every 5 pixels, out through the ceiling;
- an item lies in a black niche exactly the size of the bar that covers it once taken, on a
  shelf, table or the floor;
- the store computer stands on a desk whose top is row 57;
- the floor's number, counted from the ground (1) to the top (7), is on a black sign in the top
  right corner, x 244-307, rows 9-21: "FLOOR 3" in white from (248, 12);
- a way down has a green "DOWN" sign over it: from (140, 50), or under the stairs from (152, 50)
  in a room that has a way up too.
"""
from svgpic import (BLACK, BLUE, BROWN, CYAN, DGREY, GREEN, LGREEN, LGREY, RED, WHITE, YELLOW,
                    Picture)

FLOOR = 82            # first row of the floor; the man's feet are on row 81
FLOOR_BOTTOM = 90     # last row of the floor
CEILING = 6           # first row of the back wall
DOOR_TOP = 44
WELL_X1, WELL_X2 = 112, 207   # the stairwell of a way down
WELL_BOTTOM = 98
STAIR_FOOT = 72       # the man's feet are here on the floor when he starts to climb
FLOOR_SIGN_X = 276    # the centre of the floor's sign, rows 9-21
DOWN_SIGN_X = (160, 174)  # the centre of the DOWN sign, without and with a way up

ITEM_BARS = {  # item -> the bar the program fills black once it is taken (inclusive)
    1: (232, 73, 259, 81), 2: (188, 34, 208, 55), 3: (192, 33, 215, 51),
    4: (256, 34, 284, 55), 5: (80, 58, 116, 81), 6: (4, 69, 32, 81),
}
COMPUTER_X = {0: 64, 1: 236, 2: 221, 3: 221}  # by version; the icon is 40 x 25 from row 32
COMPUTER_Y, COMPUTER_W, COMPUTER_H = 32, 40, 25


def stair_y(x):
    """The row the man's feet are on when his feet are at x on the way up."""
    return FLOOR - (x - STAIR_FOOT) * 3 / 5


class Room:
    def __init__(self, title, storey, exits, wall, floor=LGREY, seam=DGREY, ceiling=DGREY):
        self.p = Picture(title)
        self.storey = storey
        self.exits = exits
        self.left, self.right = bool(exits & 1), bool(exits & 2)
        self.items = []
        self.down, self.up = bool(exits & 4), bool(exits & 8)
        self.wall, self.floor, self.seam, self.ceiling = wall, floor, seam, ceiling

    # -- the shell -----------------------------------------------------------------------------
    def shell(self):
        p = self.p
        p.rect(0, 0, 320, CEILING - 1, self.ceiling)
        p.rect(0, CEILING - 1, 320, 1, BLACK)
        p.rect(0, CEILING, 320, FLOOR - 2 - CEILING, self.wall)
        p.rect(0, FLOOR - 2, 320, 2, BLACK)                  # the skirting's shadow
        p.rect(0, FLOOR, 320, FLOOR_BOTTOM - FLOOR + 1, self.floor)
        for y in (FLOOR + 3, FLOOR + 6):
            p.rect(0, y, 320, 1, self.seam)
        for i, x in enumerate(range(12, 320, 24)):
            y = FLOOR if i % 2 else FLOOR + 3
            p.rect(x, y, 1, 3, self.seam)
            p.rect(x + 12, FLOOR + 6 if i % 2 else FLOOR, 1, 3, self.seam)
        # ceiling lamps, dimmed for the night
        for x in range(36, 320, 64):
            p.rect(x, CEILING - 1, 16, 2, BLACK)
            p.rect(x + 1, CEILING - 1, 14, 1, LGREY)

    def finish(self):
        """What stands in front of the department: the floor's sign, doors and the ways down and
        up."""
        self.p.sign(FLOOR_SIGN_X, 9, f"FLOOR {self.storey}", BLACK, WHITE)
        if self.left:
            self.door(0, -1)
        if self.right:
            self.door(302, 1)
        if self.down:
            self.stairwell()
        if self.up:
            self.staircase()
        for item in self.items:           # nothing may stand in front of an item's place
            self.draw_niche(*item)

    def door(self, x, side):
        p = self.p
        p.rect(x, DOOR_TOP, 18, FLOOR - DOOR_TOP, BLACK)
        frame = BROWN
        p.rect(x + 1, DOOR_TOP + 1, 16, 2, frame)
        p.rect(x + 1 if side < 0 else x + 15, DOOR_TOP + 1, 2, FLOOR - DOOR_TOP - 1, frame)
        p.rect(x + 15 if side < 0 else x + 1, DOOR_TOP + 1, 2, FLOOR - DOOR_TOP - 1, frame)
        # the open door leaf, swung against the wall beside the doorway
        lx = x + 18 if side < 0 else x - 5
        p.box(lx, DOOR_TOP + 2, 5, FLOOR - DOOR_TOP - 2, LGREY)
        p.rect(lx + 2, DOOR_TOP + 20, 1, 3, BLACK)
        # the exit sign with its arrow
        sx = x + 1
        p.box(sx, DOOR_TOP - 11, 16, 9, GREEN)
        p.text(sx + 4, DOOR_TOP - 11 + 1, chr(27) if side < 0 else chr(26), WHITE)

    def stairwell(self):
        p = self.p
        p.rect(WELL_X1, FLOOR, WELL_X2 - WELL_X1 + 1, WELL_BOTTOM - FLOOR + 1, BLACK)
        # steps going down to the left, the way the man walks down them: a tread and its riser
        for i in range(10):
            x = WELL_X2 - 13 - 8 * i
            y = FLOOR + 1 + 2 * i
            if y > WELL_BOTTOM - 2:
                break
            p.rect(x, y, 9, 1, LGREY)
            p.rect(x, y + 1, 9, 1, self.seam)
            p.rect(x, y, 1, 3, LGREY)
        # the banister going down with the steps, from a post at the top of the stairs
        top = FLOOR - 16
        p.rect(WELL_X2 + 1, top, 3, FLOOR - top, BLACK)
        p.rect(WELL_X2 + 2, top + 1, 1, FLOOR - top - 1, YELLOW)
        p.line(WELL_X2 + 2, top, WELL_X1 + 14, FLOOR + 8, BLACK, 3)
        p.line(WELL_X2 + 2, top, WELL_X1 + 14, FLOOR + 8, YELLOW, 1)
        p.rect(WELL_X1 - 3, FLOOR - 8, 3, 8, BLACK)               # the post at the far side
        p.rect(WELL_X1 - 2, FLOOR - 7, 1, 7, YELLOW)
        # a sign over the way down; with stairs up, under them
        cx = DOWN_SIGN_X[self.up]
        p.box(cx - 22, FLOOR - 34, 44, 12, GREEN)
        p.text(cx - 20, FLOOR - 32, "DOWN" + chr(25), WHITE)

    def staircase(self):
        p = self.p
        # the opening in the ceiling the stairs lead through
        p.rect(176, 0, 52, CEILING, BLACK)
        # stringer: a band under the treads along the climbing line
        p.poly([(STAIR_FOOT + 4, FLOOR - 1), (224, round(stair_y(224)) + 5),
                (224, round(stair_y(224)) + 10), (STAIR_FOOT + 14, FLOOR - 1)], BROWN)
        # treads: one every 10 pixels, 6 rows apart, each a plank on the line
        for k in range(1, 16):
            x = STAIR_FOOT + 5 + 10 * (k - 1)
            y = FLOOR - 6 * k
            if y < 0:
                break
            p.rect(x, y, 11, 4, BLACK)
            p.rect(x + 1, y + 1, 9, 2, LGREY)
            p.rect(x + 10, y + 4, 1, 6, BLACK)              # the riser's edge
        # handrail, 20 rows above the treads, with posts
        p.line(STAIR_FOOT + 6, FLOOR - 26, 228, round(stair_y(228)) - 24, BLACK, 3)
        p.line(STAIR_FOOT + 6, FLOOR - 26, 228, round(stair_y(228)) - 24, YELLOW, 1)
        for x in (STAIR_FOOT + 6, STAIR_FOOT + 46, STAIR_FOOT + 86):
            top = round(stair_y(x)) - 25
            p.rect(x - 1, top, 3, 22, BLACK)
            p.rect(x, top + 1, 1, 20, YELLOW)

    # -- furniture -----------------------------------------------------------------------------
    def shelf(self, x, y, w, c=BROWN):
        """A wall shelf whose top surface is row y."""
        self.p.box(x, y, w, 4, c)
        self.p.rect(x + 3, y + 4, 2, 3, BLACK)
        self.p.rect(x + w - 5, y + 4, 2, 3, BLACK)

    def table(self, x, y, w, c=BROWN):
        """A table whose top is row y, standing on the floor."""
        p = self.p
        p.box(x, y, w, 4, c)
        p.box(x + 2, y + 3, 4, FLOOR - y - 3, c)
        p.box(x + w - 6, y + 3, 4, FLOOR - y - 3, c)

    def counter(self, x, y, w, c=BROWN, front=None):
        """A shop counter from row y down to the floor."""
        p = self.p
        p.box(x, y, w, FLOOR - y, c)
        p.box(x - 2, y, w + 4, 4, front if front is not None else c)

    def niche(self, item, frame=BROWN):
        """The black display niche of an item, framed around the bar, with its surface below; it
        is drawn again over the doors and ways, so nothing stands in front of it."""
        self.items.append((item, frame))
        self.draw_niche(item, frame)

    def draw_niche(self, item, frame):
        x1, y1, x2, y2 = ITEM_BARS[item]
        p = self.p
        # a place that reaches into the left doorway (the shoe's) leaves the doorway open
        left = 18 if self.left and x1 < 18 else x1 - 4
        p.rect(left, y1 - 4, x2 + 5 - left, y2 - y1 + 5, BLACK)
        p.rect(left + 1, y1 - 3, x2 + 3 - left, 2, frame)
        if left == x1 - 4:
            p.rect(x1 - 3, y1 - 3, 2, y2 - y1 + 4, frame)
        p.rect(x2 + 2, y1 - 3, 2, y2 - y1 + 4, frame)
        p.rect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, BLACK)
        if y2 + 1 < FLOOR - 2:
            self.shelf(x1 - 4, y2 + 1, x2 - x1 + 9, frame)

    def desk(self, version, c=BROWN):
        """The desk the store computer of this version stands on."""
        x = COMPUTER_X[version]
        self.table(x - 6, COMPUTER_Y + COMPUTER_H, COMPUTER_W + 12, c)

    def svg(self):
        return self.p.svg()
