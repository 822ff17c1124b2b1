"""What each department of the store shows: its sign and its goods, drawn onto a room's shell.

Each function gets the Room (store.py) after its shell is drawn and before its doors and ways are
put in front; it keeps clear of the places store.py names (the doors, the stairwell, the
staircase, the item's niche, the computer's desk).
"""
from store import COMPUTER_W, COMPUTER_X, FLOOR, ITEM_BARS, stair_y
from svgpic import (BLACK, BLUE, BROWN, CYAN, DGREY, GREEN, LBLUE, LCYAN, LGREEN, LGREY,
                    LMAGENTA, LRED, MAGENTA, RED, WHITE, YELLOW)


def sign(r, text, board=RED, ink=WHITE, cx=None):
    """The department's name on a board near the top of the back wall."""
    if cx is None:
        cx = 64 if r.up else 160
    r.p.sign(cx, 9, text, board, ink)


# -- small goods, each standing with its bottom on row y --------------------------------------

def clock(p, cx, cy, rad, face=WHITE, rim=BROWN, h=10, m=2):
    p.circle(cx, cy, rad + 2, rim)
    p.circle(cx, cy, rad, face, rim=None)
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        p.rect(cx + dx * (rad - 2), cy + dy * (rad - 2), 1, 1, BLACK)
    hands = {12: (0, -1), 3: (1, 0), 6: (0, 1), 9: (-1, 0), 2: (0.8, -0.6), 10: (-0.8, -0.6),
             4: (0.8, 0.6), 8: (-0.8, 0.6)}
    hx, hy = hands[h]
    mx, my = hands[m]
    p.line(cx, cy, cx + round(hx * rad * 0.5), cy + round(hy * rad * 0.5), BLACK, 1)
    p.line(cx, cy, cx + round(mx * rad * 0.8), cy + round(my * rad * 0.8), BLACK, 1)


def books(p, x, y, w, colours, tall=(12, 10, 13, 11, 9)):
    """Books standing side by side from x to x + w - 1 with their bottoms on row y - 1."""
    end, i = x + w, 0
    while True:
        bw = 4 + (i * 7) % 3
        if x + bw > end:
            break
        h = tall[i % len(tall)]
        p.box(x, y - h, bw, h, colours[i % len(colours)])
        p.rect(x + 1, y - h + 3, bw - 2, 1, BLACK if colours[i % len(colours)] != BLACK else WHITE)
        x += bw
        i += 1


def pot_plant(p, cx, y, leaves=GREEN, pot=BROWN, flower=None, size=1):
    pw, ph = 10 * size, 8 * size
    p.poly([(cx - pw // 2, y - ph), (cx + pw // 2, y - ph), (cx + pw // 2 - 2, y - 1),
            (cx - pw // 2 + 2, y - 1)], pot)
    p.ellipse(cx, y - ph - 6 * size, 7 * size, 6 * size, leaves)
    p.ellipse(cx - 5 * size, y - ph - 3 * size, 4 * size, 3 * size, leaves)
    p.ellipse(cx + 5 * size, y - ph - 3 * size, 4 * size, 3 * size, leaves)
    if flower is not None:
        for dx, dy in ((-3, -9), (3, -11), (0, -14)):
            p.circle(cx + dx * size, y - ph + dy * size, 2 * size, flower)


def suitcase(p, x, y, w, h, c, strap=BROWN):
    p.box(x + w // 2 - 5, y - h - 4, 10, 5, BLACK)
    p.rect(x + w // 2 - 3, y - h - 3, 6, 3, c)
    p.box(x, y - h, w, h, c)
    p.rect(x + 4, y - h + 1, 2, h - 2, strap)
    p.rect(x + w - 6, y - h + 1, 2, h - 2, strap)
    p.rect(x + 1, y - h // 2, w - 2, 1, BLACK)


def shirt(p, cx, top, c):
    p.rect(cx - 1, top - 4, 2, 4, BLACK)             # the hanger's hook
    p.line(cx - 7, top + 1, cx + 7, top + 1, BLACK, 1)
    p.poly([(cx - 4, top), (cx + 4, top), (cx + 11, top + 5), (cx + 8, top + 9), (cx + 6, top + 7),
            (cx + 6, top + 22), (cx - 6, top + 22), (cx - 6, top + 7), (cx - 8, top + 9),
            (cx - 11, top + 5)], c)
    p.poly([(cx - 3, top), (cx, top + 4), (cx + 3, top)], WHITE)


def bottle(p, cx, y, h, c, cap=YELLOW):
    w = 8 if h > 14 else 6
    p.box(cx - w // 2, y - h, w, h, c)
    p.box(cx - 2, y - h - 4, 4, 5, cap)
    p.rect(cx - w // 2 + 2, y - h + 2, 1, h - 5, WHITE)


# -- the departments -------------------------------------------------------------------------

def clocks(r):
    p = r.p
    sign(r, "CLOCKS AND WATCHES")
    # a grandfather clock
    p.box(36, 26, 22, 54, BROWN)
    p.box(32, 22, 30, 8, BROWN)
    clock(p, 47, 36, 7)
    p.box(41, 48, 12, 26, BLACK)
    p.line(47, 48, 47, 66, YELLOW, 1)
    p.circle(47, 68, 3, YELLOW)
    # wall clocks of every kind
    clock(p, 96, 44, 10, h=3, m=12)
    p.poly([(124, 30), (127, 22), (131, 28), (137, 28), (141, 22), (144, 30)], DGREY)  # a cat clock
    p.box(125, 28, 19, 14, DGREY)
    p.circle(130, 33, 2, WHITE)
    p.circle(139, 33, 2, WHITE)
    p.rect(130, 33, 1, 1, BLACK)
    p.rect(139, 33, 1, 1, BLACK)
    p.box(127, 42, 15, 16, DGREY)
    clock(p, 134, 49, 5, face=WHITE, rim=DGREY, h=12, m=3)
    p.path("M134 58 Q128 64 132 70", BLACK, 3)
    clock(p, 226, 38, 8, face=LCYAN, rim=BLUE, h=4, m=8)
    clock(p, 264, 46, 11, h=9, m=6)
    # a cuckoo clock
    p.poly([(166, 40), (182, 28), (198, 40)], RED)
    p.box(168, 40, 28, 22, BROWN)
    clock(p, 182, 50, 6)
    p.line(176, 62, 176, 70, YELLOW, 1)
    p.line(188, 62, 188, 72, YELLOW, 1)
    p.rect(174, 70, 5, 4, YELLOW)
    p.rect(186, 72, 5, 4, YELLOW)
    # the watch counter with watches on show
    p.box(206, 62, 88, 18, LCYAN)
    p.box(204, 60, 92, 4, BROWN)
    for x in range(214, 290, 18):
        p.rect(x + 3, 67, 4, 10, BLACK)
        p.circle(x + 5, 72, 3, YELLOW)
        p.rect(x + 5, 71, 1, 2, BLACK)
    p.box(70, 62, 42, 18, LCYAN)
    p.box(68, 60, 46, 4, BROWN)
    for x in (76, 94):
        p.rect(x + 3, 67, 4, 10, BLACK)
        p.circle(x + 5, 72, 3, LGREY)


def furniture(r):
    p = r.p
    sign(r, "BEDS AND FURNITURE")
    # a bed with its headboard at the left
    p.box(24, 44, 6, 36, BROWN)
    p.box(24, 40, 6, 6, BROWN)
    p.box(28, 60, 74, 12, WHITE)
    p.box(28, 58, 20, 8, LCYAN)
    p.box(44, 58, 58, 14, BLUE)
    p.rect(46, 64, 54, 1, LBLUE)
    p.box(100, 54, 5, 26, BROWN)
    p.box(28, 70, 78, 6, BROWN)
    # a sofa with its cushions
    p.box(214, 50, 42, 18, GREEN)
    p.box(212, 58, 8, 20, GREEN)
    p.box(250, 58, 8, 20, GREEN)
    p.box(218, 64, 18, 8, LGREEN)
    p.box(234, 64, 18, 8, LGREEN)
    p.rect(216, 78, 3, 2, BLACK)
    p.rect(251, 78, 3, 2, BLACK)
    # an armchair
    p.box(262, 52, 30, 16, RED)
    p.box(258, 60, 8, 18, RED)
    p.box(288, 60, 8, 18, RED)
    p.box(264, 66, 28, 8, LRED)
    p.rect(262, 78, 3, 2, BLACK)
    p.rect(290, 78, 3, 2, BLACK)
    # a picture on the wall
    p.box(126, 28, 24, 16, YELLOW)
    p.box(128, 30, 20, 12, LCYAN)
    p.poly([(129, 40), (136, 33), (142, 40)], GREEN, rim=None)
    p.box(170, 28, 24, 16, YELLOW)
    p.box(172, 30, 20, 12, LBLUE)
    p.circle(182, 35, 3, YELLOW, rim=None)


def lamps(r):
    p = r.p
    sign(r, "LAMPS AND LIGHTING")
    # a chandelier
    for cx in (40,):
        p.vline(cx, 6, 14, BLACK)
        p.box(cx - 14, 20, 28, 4, YELLOW)
        for x in (cx - 16, cx - 6, cx + 4, cx + 14):
            p.box(x, 24, 4, 6, WHITE)
            p.rect(x + 1, 21, 2, 3, YELLOW)
    # floor lamps
    for x, shade in ((40, YELLOW), (86, LCYAN), (232, LMAGENTA), (278, WHITE)):
        p.poly([(x - 9, 40), (x + 9, 40), (x + 13, 54), (x - 13, 54)], shade)
        p.box(x - 1, 54, 3, 24, DGREY)
        p.box(x - 7, 77, 15, 3, DGREY)
    # table lamps on a long table
    r.table(120, 66, 82)
    for x, shade in ((134, LRED), (160, YELLOW)):
        p.poly([(x - 7, 48), (x + 7, 48), (x + 10, 58), (x - 10, 58)], shade)
        p.box(x - 1, 58, 3, 6, BLACK)
        p.box(x - 5, 63, 11, 3, BROWN)
    p.poly([(182, 44), (190, 44), (194, 60), (178, 60)], LCYAN)      # a lava lamp
    p.ellipse(186, 50, 2, 3, LRED, rim=None)
    p.ellipse(187, 56, 3, 2, LRED, rim=None)
    p.box(178, 60, 17, 6, DGREY)
    p.box(180, 40, 13, 5, DGREY)
    p.path("M298 78 L298 50", BLACK, 3)                             # the banana lamp
    p.box(292, 76, 14, 4, DGREY)
    p.path("M296 50 Q300 30 314 26", BLACK, 7)
    p.path("M296 50 Q300 30 314 26", YELLOW, 4)
    # a glowing globe
    p.circle(160, 34, 6, LCYAN)
    p.path("M154 34 Q160 30 166 34", GREEN, 2)
    p.box(157, 40, 7, 3, BROWN)


def toys(r):
    p = r.p
    sign(r, "TOYS AND GAMES")
    # a teddy bear
    p.circle(42, 42, 4, BROWN)
    p.circle(58, 42, 4, BROWN)
    p.circle(50, 48, 9, BROWN)
    p.circle(50, 51, 3, YELLOW)
    p.rect(46, 45, 2, 2, BLACK)
    p.rect(53, 45, 2, 2, BLACK)
    p.ellipse(50, 67, 12, 12, BROWN)
    p.ellipse(50, 69, 6, 7, YELLOW)
    p.circle(38, 76, 4, BROWN)
    p.circle(62, 76, 4, BROWN)
    # building blocks
    for (x, y, c, ch) in ((74, 66, RED, "A"), (88, 66, LBLUE, "B"), (81, 52, YELLOW, "C")):
        p.box(x, y, 14, 14, c)
        p.text(x + 3, y + 3, ch, WHITE if c != YELLOW else BLACK)
    # a board game, a ball and the wind-up monkey on a shelf over the stairwell
    r.shelf(124, 42, 72)
    p.box(128, 32, 30, 10, LGREEN)
    for i in range(3):
        p.rect(131 + 9 * i, 34, 4, 2, RED)
        p.rect(135 + 9 * i, 37, 4, 2, WHITE)
    p.circle(170, 35, 6, LRED)
    p.rect(164, 34, 13, 2, WHITE)
    p.ellipse(186, 37, 5, 5, BROWN)
    p.circle(186, 28, 4, BROWN)
    p.ellipse(186, 29, 2, 2, YELLOW, rim=None)
    p.ellipse(178, 34, 2, 5, YELLOW)
    p.ellipse(194, 34, 2, 5, YELLOW)
    # a kite flying high
    p.poly([(256, 24), (270, 34), (256, 50), (242, 34)], LCYAN)
    p.line(256, 24, 256, 50, BLACK, 1)
    p.line(242, 34, 270, 34, BLACK, 1)
    p.path("M256 50 Q252 53 257 55", BLACK, 1)
    # the toy chest the marbles lie in, its lid open
    r.niche(1, frame=BLUE)
    x1, y1, x2, y2 = ITEM_BARS[1]
    p.poly([(x1 - 5, y1 - 5), (x2 + 5, y1 - 5), (x2 + 1, y1 - 15), (x1 - 1, y1 - 15)], RED)
    p.text(x1 + 2, y1 - 14, "TOYS"[0:3], WHITE)
    # a toy train at the right
    p.box(272, 66, 28, 12, RED)
    p.box(288, 56, 12, 10, RED)
    p.box(292, 58, 6, 5, LCYAN)
    p.box(274, 60, 6, 6, BLACK)
    for x in (277, 287, 296):
        p.circle(x, 78, 2, BLACK, rim=None)


def radio_tv(r):
    p = r.p
    sign(r, "RADIO AND TV")
    # television sets, their screens aglow
    for x, y, w, h in ((226, 30, 40, 30), (272, 40, 26, 20)):
        p.box(x, y, w, h, DGREY)
        p.box(x + 3, y + 3, w - 10, h - 6, LCYAN)
        p.rect(x + 5, y + 6, 6, 2, WHITE)
        p.circle(x + w - 4, y + 7, 1, YELLOW, rim=None)
        p.circle(x + w - 4, y + 13, 1, YELLOW, rim=None)
        p.line(x + w // 2, y, x + w // 2 - 8, y - 8, BLACK, 1)
        p.line(x + w // 2, y, x + w // 2 + 8, y - 8, BLACK, 1)
    r.table(222, 62, 80)
    # a big radiogram at the left
    p.box(22, 44, 44, 36, BROWN)
    p.box(26, 48, 24, 14, LGREY)
    for x in range(28, 49, 4):
        p.rect(x, 49, 2, 12, BROWN)
    p.circle(58, 52, 3, LGREY)
    p.circle(58, 60, 3, LGREY)
    p.box(26, 66, 36, 10, LCYAN)
    for x in range(30, 60, 6):
        p.vline(x, 67, 3, BLACK)
    p.rect(44, 67, 2, 8, RED)
    # the table under the stairs the radio stands on
    r.niche(2)
    x1, y1, x2, y2 = ITEM_BARS[2]
    r.table(x1 - 6, y2 + 1, x2 - x1 + 13)


def music(r):
    p = r.p
    sign(r, "MUSIC")
    # an upright piano
    p.box(24, 36, 62, 44, BROWN)
    p.box(28, 40, 54, 12, DGREY)
    p.box(22, 52, 66, 8, WHITE)
    for x in range(24, 86, 5):
        p.vline(x, 53, 6, BLACK)
        p.rect(x + 3, 53, 2, 4, BLACK)
    p.box(28, 60, 6, 20, BROWN)
    p.box(76, 60, 6, 20, BROWN)
    # a guitar on a stand
    p.ellipse(126, 66, 12, 11, YELLOW)
    p.ellipse(126, 50, 9, 8, YELLOW)
    p.circle(126, 60, 3, BLACK)
    p.box(124, 22, 5, 28, BROWN)
    p.box(122, 18, 9, 6, BROWN)
    p.rect(126, 30, 1, 40, WHITE)
    # a drum kit
    p.box(160, 62, 34, 16, RED)
    p.rect(161, 65, 32, 2, WHITE)
    p.rect(161, 73, 32, 2, WHITE)
    p.box(196, 62, 18, 10, LBLUE)
    p.box(200, 72, 2, 8, BLACK)
    p.ellipse(224, 63, 11, 2, YELLOW)
    p.rect(224, 65, 1, 15, BLACK)
    # a trumpet and a violin on the wall
    p.box(246, 34, 28, 4, YELLOW)
    p.poly([(274, 30), (284, 24), (284, 48), (274, 42)], YELLOW)
    p.rect(254, 30, 2, 4, YELLOW)
    p.rect(260, 30, 2, 4, YELLOW)
    p.circle(270, 66, 12, YELLOW)                                    # a tuba
    p.circle(270, 66, 6, r.wall, rim=BLACK)
    p.poly([(278, 58), (296, 42), (300, 46), (282, 62)], YELLOW)
    p.ellipse(298, 40, 6, 4, YELLOW)
    p.ellipse(298, 40, 3, 2, BLACK, rim=None)
    p.box(262, 76, 16, 4, YELLOW)
    # notes
    p.box(140, 22, 104, 37, WHITE)                                  # the poster
    p.text(156, 24, "EVERYBODY", BLUE)
    p.text(144, 32, "LOVES MUSIC!", BLUE)
    p.text(148, 41, "EVEN ROBOTS", BLUE)
    p.text(144, 49, "DANCE TO IT!", BLUE)


def bookshop(r):
    p = r.p
    sign(r, "BOOKS")
    # tall bookcases along the wall
    for x0, x1 in ((22, 104), (270, 300)):
        p.box(x0, 24, x1 - x0, 56, BROWN)
        for y in (38, 52, 66, 80):
            p.rect(x0 + 2, y - 13, x1 - x0 - 4, 12, BLACK)
            books(p, x0 + 4, y - 1, x1 - x0 - 8,
                  (RED, LCYAN, YELLOW, GREEN, LGREY, LMAGENTA, WHITE, LBLUE))
            p.rect(x0 + 1, y - 1, x1 - x0 - 2, 2, BROWN)
    # a big open book over the stairwell, with its pages of text
    p.poly([(124, 24), (160, 28), (196, 24), (196, 42), (160, 46), (124, 42)], WHITE)
    p.line(160, 28, 160, 45, BLACK, 1)
    for y in range(31, 42, 3):
        p.line(130, y, 154, y + 1, DGREY, 1)
        p.line(166, y + 1, 190, y, DGREY, 1)
    # the desk where the store computer stands (it is here in one version)
    r.desk(3)


def sports(r):
    p = r.p
    sign(r, "SPORTS")
    # balls in a bin at the right
    p.box(240, 58, 50, 22, LGREY)
    for x in range(242, 290, 9):
        p.rect(x + 7, 59, 1, 20, BLACK)
    p.circle(250, 52, 7, WHITE)
    p.poly([(248, 49), (252, 49), (253, 53), (250, 55), (247, 53)], BLACK, rim=None)
    p.circle(266, 50, 8, BROWN)
    p.line(258, 50, 274, 50, BLACK, 1)
    p.line(266, 42, 266, 58, BLACK, 1)
    p.circle(281, 53, 6, YELLOW)
    # tennis rackets and a bat on the wall
    for x in (214, 227):
        p.ellipse(x, 24, 6, 9, LGREEN)
        p.rect(x - 5, 20, 11, 1, BLACK)
        p.rect(x - 5, 26, 11, 1, BLACK)
        p.rect(x, 15, 1, 18, BLACK)
        p.box(x - 1, 33, 3, 10, BROWN)
    p.line(236, 12, 250, 44, BLACK, 4)
    p.line(236, 12, 250, 44, BROWN, 2)
    for x in (214, 226):                                                # roller skates
        p.poly([(x, 78), (x, 66), (x + 5, 66), (x + 5, 72), (x + 10, 73), (x + 10, 78)], WHITE)
        p.circle(x + 2, 79, 1, RED, rim=BLACK)
        p.circle(x + 8, 79, 1, RED, rim=BLACK)
    # a bicycle under the stairs
    p.circle(20 + 10, 68, 10, BLACK)
    p.circle(30, 68, 8, LGREY, rim=None)
    p.circle(30, 68, 6, r.wall, rim=None)
    p.circle(66, 68, 10, BLACK)
    p.circle(66, 68, 8, LGREY, rim=None)
    p.circle(66, 68, 6, r.wall, rim=None)
    # its frame in light cyan, which stays clear of the wall on a four-colour display too
    p.poly([(30, 68), (44, 54), (60, 54), (48, 68)], r.wall, rim=LCYAN)
    p.line(60, 54, 66, 68, LCYAN, 2)
    p.line(40, 50, 48, 50, BLACK, 3)
    p.line(60, 54, 58, 46, LCYAN, 2)
    p.line(54, 46, 62, 46, BLACK, 2)


def camping(r):
    p = r.p
    sign(r, "CAMPING")
    # a tent, ready on the floor
    p.poly([(24, 80), (62, 30), (100, 80)], LGREEN)
    p.poly([(50, 80), (62, 56), (74, 80)], BLACK, rim=None)
    p.line(62, 30, 62, 24, BLACK, 1)
    p.poly([(62, 24), (72, 27), (62, 30)], RED, rim=None)
    # a backpack and a lantern
    p.box(220, 48, 22, 32, RED)
    p.box(224, 42, 14, 8, RED)
    p.box(223, 58, 16, 10, LRED)
    p.rect(225, 62, 12, 1, BLACK)
    p.rect(218, 52, 2, 24, BROWN)
    p.box(250, 64, 12, 16, DGREY)
    p.box(252, 67, 8, 10, YELLOW)
    p.path("M251 64 Q256 56 261 64", BLACK, 2)
    # sleeping bags rolled up on a shelf, hiking boots below
    r.shelf(266, 44, 34)
    for x, c in ((268, BLUE), (283, LRED)):
        p.box(x, 32, 14, 12, c)
        p.circle(x + 7, 38, 3, LBLUE if c == BLUE else YELLOW)
    for x in (270, 284):
        p.poly([(x, 79), (x, 66), (x + 7, 66), (x + 7, 74), (x + 12, 75), (x + 12, 79)], BROWN)
        p.rect(x + 1, 69, 6, 1, YELLOW)
    # a canoe hung on the wall over the way down
    p.poly([(112, 30), (208, 30), (196, 38), (124, 38)], RED)
    p.rect(118, 31, 84, 1, YELLOW)
    p.line(150, 26, 176, 44, BLACK, 3)
    p.line(150, 26, 176, 44, BROWN, 1)


def art(r):
    p = r.p
    sign(r, "ART SUPPLIES")
    # an easel with a painting of a sunny hill
    p.line(50, 30, 36, 80, BLACK, 3)
    p.line(50, 30, 64, 80, BLACK, 3)
    p.line(50, 30, 50, 80, BLACK, 3)
    p.box(30, 34, 42, 30, WHITE)
    p.rect(31, 56, 40, 7, LGREEN)
    p.poly([(40, 40), (52, 36), (58, 48), (46, 52)], LGREY)          # a robot falling over
    p.rect(47, 42, 2, 2, BLACK)
    p.rect(52, 41, 2, 2, BLACK)
    p.line(44, 50, 38, 56, BLACK, 2)
    p.line(52, 51, 58, 57, BLACK, 2)
    for x in (36, 44, 56, 64):
        p.circle(x, 58, 2, RED, rim=BLACK)
    p.box(30, 64, 42, 3, BROWN)
    # a painter's palette
    p.ellipse(100, 48, 16, 11, YELLOW)
    p.circle(94, 52, 3, r.wall, rim=BLACK)
    for (x, y, c) in ((98, 42, RED), (106, 42, BLUE), (110, 49, GREEN), (104, 55, WHITE)):
        p.circle(x, y, 2, c, rim=None)
    # brushes in a jar and paint tubes on a shelf
    p.box(140, 62, 14, 18, LCYAN)
    for x, c in ((142, RED), (146, YELLOW), (150, BLUE)):
        p.line(x, 60, x - 2, 44, BROWN, 2)
        p.rect(x - 3, 42, 3, 3, c)
    r.shelf(200, 52, 96)
    for i, c in enumerate((RED, YELLOW, BLUE, GREEN, LMAGENTA, WHITE, LCYAN, BROWN)):
        x = 204 + 11 * i
        p.box(x, 38, 8, 14, c)
        p.box(x + 2, 35, 4, 4, LGREY)
    # crayons in a box
    p.box(210, 64, 40, 16, YELLOW)
    for i, c in enumerate((RED, BLUE, GREEN, LMAGENTA, BROWN, LCYAN)):
        p.box(213 + 6 * i, 58, 4, 8, c)
    p.text(214, 70, "ART", BLACK)


def stationery(r):
    p = r.p
    sign(r, "STATIONERY")
    # giant pencil on the wall
    p.box(232, 22, 60, 10, YELLOW)
    p.poly([(292, 22), (306, 27), (292, 31)], WHITE)
    p.rect(303, 26, 3, 2, BLACK)
    p.box(226, 22, 8, 10, LRED)
    p.rect(234, 24, 58, 1, BROWN)
    p.rect(234, 29, 58, 1, BROWN)
    # stacks of paper and notebooks on a counter, a rubber stamp and its mark
    r.counter(232, 58, 58, BLUE)
    p.box(238, 66, 54, 11, WHITE)
    p.text(241, 68, "SECRET", RED)
    for i, c in enumerate((WHITE, LCYAN, YELLOW)):
        p.box(236 + 18 * i, 50 - 2 * i, 14, 8 + 2 * i, c)
        p.rect(238 + 18 * i, 52 - 2 * i, 10, 1, BLACK)
    # pens in a cup and a ruler, under the stairs
    p.box(22, 60, 14, 20, LGREY)
    for x, c in ((24, RED), (28, BLUE), (32, GREEN)):
        p.box(x, 48, 3, 13, c)
    p.box(40, 72, 26, 8, YELLOW)
    for x in range(43, 65, 4):
        p.vline(x, 73, 3, BLACK)
    # envelopes
    p.box(120, 66, 22, 14, WHITE)
    p.line(121, 67, 131, 74, BLACK, 1)
    p.line(141, 67, 131, 74, BLACK, 1)
    p.box(146, 70, 18, 10, LCYAN)
    p.line(147, 71, 155, 76, BLACK, 1)
    p.line(163, 71, 155, 76, BLACK, 1)


def hobbies(r):
    p = r.p
    sign(r, "HOBBIES AND MODELS")
    # a model aeroplane hanging from the ceiling
    p.vline(240, 6, 20, BLACK)
    p.poly([(282, 29), (290, 23), (294, 23), (290, 32)], RED)          # the tail fin
    p.poly([(250, 33), (260, 41), (268, 41), (262, 33)], LBLUE)        # the near wing
    p.ellipse(264, 31, 26, 4, WHITE)                                     # the body
    p.rect(242, 29, 6, 2, LBLUE)                                         # the cockpit
    p.line(237, 25, 237, 37, BLACK, 1)                                   # the propeller
    # a model railway on a table
    r.table(150, 60, 140)
    p.rect(152, 58, 136, 2, BLACK)
    p.box(166, 46, 24, 12, RED)
    p.box(186, 40, 10, 18, RED)
    p.box(168, 42, 4, 5, BLACK)
    p.box(196, 50, 22, 8, GREEN)
    p.box(220, 50, 22, 8, YELLOW)
    p.box(244, 50, 22, 8, LCYAN)
    for x in (170, 180, 192, 200, 214, 224, 238, 248, 262):
        p.circle(x, 58, 2, BLACK, rim=None)
    p.box(274, 44, 12, 14, WHITE)     # a little station
    p.poly([(272, 44), (280, 38), (288, 44)], RED)
    # kits on a shelf
    r.shelf(128, 34, 44)
    p.box(130, 20, 20, 14, LCYAN)
    p.poly([(134, 30), (140, 24), (146, 30)], RED, rim=None)
    p.ellipse(160, 29, 10, 5, LCYAN)                                 # a ship in a bottle
    p.box(169, 27, 4, 4, BROWN)
    p.poly([(154, 31), (164, 31), (162, 33), (156, 33)], BROWN, rim=None)
    p.poly([(158, 25), (158, 31), (162, 31)], WHITE, rim=None)
    # the model car's stand, with a chequered flag
    r.niche(5)
    x1, y1, x2, y2 = ITEM_BARS[5]
    p.box(x1 - 4, y1 - 16, 20, 10, WHITE)
    for i in range(4):
        for j in range(2):
            if (i + j) % 2 == 0:
                p.rect(x1 - 3 + 4 * i + 1, y1 - 15 + 4 * j, 4, 4, BLACK)
    p.rect(x1 - 6, y1 - 16, 2, 12, BLACK)
    # paint pots for models
    for i, c in enumerate((RED, YELLOW, LBLUE)):
        p.box(24 + 12 * i, 72, 10, 8, c)
        p.rect(24 + 12 * i, 71, 10, 2, BLACK)


def magic(r):
    p = r.p
    sign(r, "MAGIC AND JOKES", board=BLACK, ink=YELLOW, cx=80)
    # a little stage with a curtain at the right
    p.rect(228, 24, 72, 56, BLACK)
    p.box(230, 26, 68, 6, YELLOW)
    p.poly([(232, 32), (256, 32), (248, 79), (232, 79)], RED)
    p.poly([(272, 32), (296, 32), (296, 79), (280, 79)], RED)
    # a top hat with a rabbit and a wand, grey against the dark stage
    p.ellipse(264, 44, 4, 4, WHITE)
    p.rect(261, 36, 2, 8, WHITE)
    p.rect(266, 36, 2, 8, WHITE)
    p.rect(263, 43, 1, 1, BLACK)
    p.box(259, 48, 11, 13, DGREY)
    p.rect(260, 56, 9, 2, RED)
    p.box(255, 60, 19, 4, DGREY)
    p.box(259, 64, 11, 16, LMAGENTA)
    p.line(272, 71, 283, 61, DGREY, 2)
    p.rect(282, 59, 3, 3, WHITE)
    p.rect(271, 71, 2, 2, WHITE)
    # the jokes on a light board: a rubber chicken, a nose with glasses and a moustache, and a
    # whoopee cushion on the shelf
    p.box(16, 25, 54, 35, LGREY)
    for x in (25, 30):                                                 # the skinny legs
        p.line(x, 49, x - 1, 58, BROWN, 1)
        p.rect(x - 3, 58, 5, 1, BROWN)
    p.poly([(16, 38), (20, 43), (18, 46)], YELLOW)                     # the tail
    p.ellipse(27, 45, 9, 5, YELLOW)                                    # the plucked body
    p.path("M22 44 Q27 49 32 44", BLACK, 1)                            # its wing
    p.poly([(31, 42), (34, 32), (37, 33), (36, 43)], YELLOW)           # the long neck
    p.circle(36, 31, 3, YELLOW)                                        # the head
    for x in (33, 36, 39):                                             # the big red comb
        p.rect(x - 1, 26, 3, 2, RED)
    p.poly([(39, 30), (44, 32), (39, 33)], BROWN, rim=None)            # the beak
    p.rect(38, 34, 2, 3, RED)                                          # the wattle
    p.rect(36, 30, 1, 1, BLACK)                                        # its eye
    p.circle(46, 33, 4, WHITE)                                         # the glasses
    p.circle(58, 33, 4, WHITE)
    p.rect(50, 32, 4, 1, BLACK)
    p.rect(41, 27, 9, 2, BLACK)                                        # the eyebrows
    p.rect(54, 27, 9, 2, BLACK)
    p.ellipse(52, 40, 3, 5, LRED)                                      # the big nose
    p.rect(45, 46, 15, 3, BLACK)                                       # the moustache
    r.shelf(20, 60, 46)
    p.ellipse(50, 55, 9, 4, LRED)                                      # the whoopee cushion
    p.box(59, 54, 7, 3, LRED)
    # stars
    for x, y in ((218, 36), (212, 56), (104, 30)):
        p.poly([(x, y - 4), (x + 1, y - 1), (x + 4, y), (x + 1, y + 1), (x, y + 4), (x - 1, y + 1),
                (x - 4, y), (x - 1, y - 1)], WHITE, rim=None)
    # the poster by the trap door
    p.box(124, 60, 102, 20, WHITE)
    p.text(127, 62, "DISAPPEARING", RED)
    p.text(151, 71, "FLOOR!", BLACK)
    trapdoor(r)


def trapdoor(r):
    """The trap of the magic department: a trap door in the floor where the man falls."""
    p = r.p
    x1, x2 = 104, 207
    p.rect(x1, FLOOR, x2 - x1 + 1, 9, BLACK)
    p.rect(x1 + 2, FLOOR + 1, x2 - x1 - 3, 7, BROWN)
    for x in range(x1 + 14, x2 - 4, 14):
        p.vline(x, FLOOR + 1, 7, BLACK)
    p.rect(x1 + 2, FLOOR + 4, x2 - x1 - 3, 1, BLACK)
    p.rect((x1 + x2) // 2 - 3, FLOOR + 2, 6, 5, WHITE)   # the ring to lift it by
    p.rect((x1 + x2) // 2 - 1, FLOOR + 3, 2, 3, BLACK)
    p.rect(x1 + 4, FLOOR + 2, 4, 2, WHITE)               # hinges
    p.rect(x2 - 7, FLOOR + 2, 4, 2, WHITE)


def clothing(r):
    p = r.p
    sign(r, "CLOTHING")
    # a clothes rail of shirts
    p.rect(20, 30, 86, 2, BLACK)
    for i, c in enumerate((RED, WHITE, YELLOW, LGREY)):
        shirt(p, 32 + 20 * i, 34, c)
    p.box(22, 31, 3, 49, DGREY)
    p.box(101, 31, 3, 49, DGREY)
    # a mannequin in a dress
    p.box(247, 28, 6, 4, LGREY)                                       # a headless dummy
    p.poly([(244, 32), (256, 32), (262, 70), (238, 70)], LMAGENTA)
    p.box(248, 70, 4, 8, DGREY)
    p.box(240, 77, 20, 3, DGREY)
    # trousers and hats on the wall
    p.poly([(270, 30), (290, 30), (292, 66), (282, 66), (280, 42), (278, 66), (268, 66)], BLUE)
    p.box(214, 30, 18, 6, BROWN)
    p.box(218, 22, 10, 9, BROWN)
    shirt(p, 223, 44, YELLOW)


def shoes(r):
    p = r.p
    sign(r, "SHOES")
    # shelves of shoes along the wall
    for y in (36, 56):
        r.shelf(212, y, 84)
        for i, c in enumerate((RED, BROWN, WHITE, LBLUE, YELLOW)):
            x = 216 + 16 * i
            p.poly([(x, y - 1), (x, y - 8), (x + 5, y - 8), (x + 7, y - 5), (x + 13, y - 3),
                    (x + 13, y - 1)], c)
    # boots and a shoe-fitting stool
    p.poly([(236, 79), (236, 62), (244, 62), (244, 72), (254, 74), (254, 79)], BROWN)
    p.poly([(260, 79), (260, 62), (268, 62), (268, 72), (278, 74), (278, 79)], BROWN)
    p.box(82, 66, 24, 6, RED)
    p.box(84, 71, 3, 9, BROWN)
    p.box(101, 71, 3, 9, BROWN)
    for x in (46, 60):                                                # bunny slippers
        p.ellipse(x + 4, 77, 6, 3, LMAGENTA)
        p.ellipse(x + 7, 69, 1, 4, LMAGENTA)
        p.ellipse(x + 10, 69, 1, 4, LMAGENTA)
        p.rect(x + 7, 75, 1, 1, BLACK)
    # a mirror
    p.box(84, 24, 24, 34, LCYAN)
    p.rect(88, 28, 4, 20, WHITE)
    p.box(80, 22, 32, 3, BROWN)
    # the display of the shoe by the door, and the sign over it
    r.niche(6)
    p.rect(49, 60, 2, 5, BLACK)
    p.sign(50, 48, "FREE!", WHITE, RED)


def accessories(r):
    p = r.p
    sign(r, "ACCESSORIES")
    # belts and straps hanging on a rail
    p.rect(20, 30, 64, 2, BLACK)
    for i, c in enumerate((BROWN, DGREY, RED, LBLUE)):
        x = 26 + 15 * i
        p.box(x, 32, 5, 40, c)
        p.box(x - 1, 66, 7, 6, YELLOW if c != YELLOW else WHITE)
        p.rect(x + 1, 68, 3, 2, BLACK)
    # the poster of a racing car
    p.box(114, 24, 46, 22, WHITE)
    p.poly([(118, 40), (124, 34), (140, 34), (146, 38), (156, 39), (156, 42), (118, 42)], RED)
    p.circle(126, 42, 3, BLACK, rim=None)
    p.circle(150, 42, 3, BLACK, rim=None)
    p.rect(131, 35, 6, 3, LCYAN)
    p.text(118, 25, "RACE", BLUE)
    # sunglasses on a card stand: coloured frames, dark lenses that shine, arms folded behind
    p.box(84, 44, 34, 34, WHITE)
    p.box(97, 77, 8, 4, DGREY)
    for y, frame in ((53, RED), (68, BLUE)):
        p.line(87, y - 3, 89, y - 6, BLACK, 2)
        p.line(115, y - 3, 113, y - 6, BLACK, 2)
        for cx in (94, 108):
            p.ellipse(cx, y, 6, 4, frame)
            p.ellipse(cx, y, 4, 2, BLACK, rim=None)
            p.rect(cx - 2, y - 1, 2, 1, WHITE)
        p.rect(99, y - 3, 4, 2, frame)
    # hats and handbags on shelves
    r.shelf(164, 42, 50)
    p.box(168, 30, 18, 12, BLUE)
    p.box(164, 39, 26, 3, BLUE)
    p.box(194, 32, 16, 10, LRED)
    p.box(190, 39, 24, 3, LRED)
    r.shelf(164, 64, 50)
    p.box(168, 54, 18, 10, RED)
    p.path("M170 54 Q177 44 184 54", BLACK, 2)
    p.box(192, 52, 18, 12, YELLOW)
    p.path("M194 52 Q201 42 208 52", BLACK, 2)
    # an umbrella stand
    p.box(290, 62, 14, 18, LGREY)
    p.line(294, 62, 290, 40, BLACK, 2)
    p.line(300, 62, 304, 38, BLACK, 2)
    p.path("M286 40 Q290 34 294 40", BLACK, 2)
    # the store computer's desk at the right
    r.desk(1)


def luggage(r):
    p = r.p
    sign(r, "LUGGAGE")
    # suitcases stacked at the right
    suitcase(p, 230, 80, 40, 24, BROWN, strap=LGREY)
    suitcase(p, 234, 52, 32, 18, BLUE, strap=LBLUE)
    suitcase(p, 276, 80, 22, 30, RED, strap=WHITE)
    # a trunk and a travel bag under the stairs
    p.box(20, 58, 44, 22, BROWN)
    p.box(20, 54, 44, 6, BROWN)
    p.rect(21, 66, 42, 2, YELLOW)
    p.box(39, 62, 6, 8, YELLOW)
    p.box(70, 66, 24, 14, GREEN)
    p.path("M74 66 Q82 56 90 66", BLACK, 2)
    # a travel poster
    p.box(268, 23, 32, 20, LCYAN)
    p.circle(276, 29, 3, YELLOW, rim=None)
    p.poly([(270, 41), (285, 28), (298, 41)], BROWN, rim=None)


def housewares(r):
    p = r.p
    sign(r, "HOUSEWARES")
    # a fridge and a cooker under the foot of the stairs
    p.box(22, 30, 24, 50, WHITE)
    p.rect(23, 50, 22, 1, BLACK)
    p.rect(41, 36, 2, 10, LGREY)
    p.rect(41, 54, 2, 14, LGREY)
    p.box(48, 50, 24, 30, LGREY)
    p.box(51, 60, 18, 14, BLACK)
    p.rect(53, 62, 14, 1, DGREY)
    for x in (52, 58, 64):
        p.box(x, 52, 4, 4, BLACK)
    # pots and pans on a shelf under the stairs
    r.shelf(118, 74, 88)
    p.box(124, 62, 20, 12, RED)
    p.box(122, 60, 24, 3, RED)
    p.box(130, 57, 8, 4, BLACK)
    p.ellipse(162, 70, 10, 4, LGREY)
    p.box(172, 69, 14, 3, BLACK)
    p.box(190, 64, 14, 10, YELLOW)
    p.path("M192 64 Q197 56 202 64", BLACK, 2)
    # potato mashers and a whisk hanging at the right
    p.rect(268, 26, 32, 2, BLACK)
    for x in (274, 290):
        p.box(x - 1, 28, 3, 20, BROWN)
        p.box(x - 6, 47, 13, 4, LGREY)
        p.rect(x - 4, 50, 9, 3, BLACK)
        p.rect(x - 3, 51, 2, 1, LGREY)
        p.rect(x + 1, 51, 2, 1, LGREY)
    p.box(281, 28, 3, 10, BROWN)
    p.ellipse(282, 44, 4, 7, WHITE, rim=BLACK)
    p.rect(282, 38, 1, 13, BLACK)
    # cups and plates on the counter
    r.counter(268, 64, 30, BLUE)
    p.box(272, 56, 9, 8, WHITE)
    p.rect(281, 58, 3, 4, BLACK)
    p.ellipse(291, 60, 5, 4, YELLOW)
    # the desk of the store computer
    r.desk(2)


def hardware(r):
    p = r.p
    sign(r, "HARDWARE")
    # a pegboard of tools
    p.box(24, 24, 90, 48, BROWN)
    for x in range(28, 112, 8):
        for y in range(28, 70, 8):
            p.rect(x, y, 1, 1, BLACK)
    # hammer
    p.box(32, 32, 4, 30, YELLOW)
    p.box(26, 28, 16, 7, LGREY)
    # saw
    p.poly([(48, 30), (56, 30), (64, 66), (52, 66)], LGREY)
    p.box(44, 28, 14, 8, RED)
    # wrench
    p.box(74, 36, 5, 28, LGREY)
    p.circle(76, 34, 5, LGREY)
    p.rect(75, 28, 3, 5, BROWN)
    # screwdriver and pliers
    p.box(90, 30, 5, 12, RED)
    p.box(91, 42, 3, 20, LGREY)
    p.line(102, 30, 106, 60, BLACK, 3)
    p.line(108, 30, 104, 60, BLACK, 3)
    # a tool box and a ladder
    p.box(130, 64, 40, 16, RED)
    p.path("M140 64 Q150 56 160 64", BLACK, 3)
    p.rect(131, 70, 38, 1, BLACK)
    # a very long ladder leaning on the wall, up to the ceiling
    p.line(246, 80, 264, 25, BLACK, 4)
    p.line(246, 80, 264, 25, BROWN, 2)
    p.line(266, 80, 284, 25, BLACK, 4)
    p.line(266, 80, 284, 25, BROWN, 2)
    for i in range(1, 8):
        y = 80 - 7 * i
        x = 246 + round(18 * (80 - y) / 55)
        p.line(x + 1, y, x + 19, y, BROWN, 2)
    # paint tins and a jar of nails
    for x, c in ((212, RED), (226, WHITE)):
        p.box(x, 68, 12, 12, c)
        p.rect(x, 67, 12, 2, LGREY)
    p.box(192, 70, 12, 10, LGREY)
    for x in (194, 197, 200):
        p.rect(x, 72, 1, 6, DGREY)
    # the shelf the magnet lies on
    r.niche(3)


def flowers(r):
    p = r.p
    sign(r, "FLOWERS AND PLANTS", board=GREEN)
    # the desk of the store computer at the left
    r.desk(0)
    # potted plants and flowers in buckets
    for cx, fl in ((130, RED), (160, YELLOW), (190, LMAGENTA), (250, WHITE)):
        pot_plant(p, cx, 80, flower=fl)
    p.poly([(214, 72), (226, 72), (224, 79), (216, 79)], BROWN)       # a cactus
    p.box(217, 48, 6, 24, GREEN)
    p.box(211, 56, 6, 4, GREEN)
    p.box(211, 52, 3, 6, GREEN)
    p.box(223, 60, 6, 4, GREEN)
    p.box(226, 54, 3, 8, GREEN)
    p.circle(220, 47, 2, LRED)
    # a tall palm at the right
    p.box(280, 66, 16, 14, BROWN)
    p.rect(287, 40, 2, 26, BROWN)
    for dx, dy in ((-14, 6), (14, 6), (-10, -4), (10, -4)):
        p.poly([(288, 40), (288 + dx, 40 + dy), (288 + dx // 2, 40 + dy - 4)], LGREEN)
    # the sprinkler dripping on the ferns
    p.box(236, 6, 10, 4, LGREY)
    for x, y in ((234, 16), (240, 22), (246, 14), (237, 30), (244, 36), (240, 44)):
        p.rect(x, y, 1, 2, WHITE)
    # the empty shelf where the Venus fly-traps stood, and the note taped to it
    r.shelf(120, 46, 80)
    p.sign(160, 34, "SORRY!", WHITE, RED)
    # a hanging basket
    p.line(40, 6, 30, 24, BLACK, 1)
    p.line(40, 6, 50, 24, BLACK, 1)
    p.box(30, 24, 20, 6, BROWN)
    p.ellipse(40, 22, 10, 4, GREEN)
    p.circle(34, 20, 2, LRED, rim=None)
    p.circle(44, 19, 2, YELLOW, rim=None)


def garden(r):
    p = r.p
    sign(r, "GARDEN")
    # a wheelbarrow
    p.poly([(30, 58), (74, 58), (66, 72), (38, 72)], RED)
    p.circle(38, 75, 5, BLACK)
    p.circle(38, 75, 2, LGREY, rim=None)
    p.line(72, 62, 96, 70, BLACK, 3)
    p.line(62, 72, 66, 80, BLACK, 2)
    # a garden gnome beside a flower bed
    p.poly([(150, 42), (158, 24), (166, 42)], RED)
    p.ellipse(158, 46, 6, 5, LRED)
    p.ellipse(158, 52, 6, 5, WHITE)
    p.box(151, 56, 15, 14, BLUE)
    p.box(151, 70, 6, 10, BROWN)
    p.box(160, 70, 6, 10, BROWN)
    p.rect(155, 45, 2, 2, BLACK)
    p.rect(160, 45, 2, 2, BLACK)
    p.box(112, 70, 34, 10, BROWN)
    p.box(170, 70, 34, 10, BROWN)
    for x, c in ((118, YELLOW), (128, LRED), (138, WHITE), (176, LMAGENTA), (186, YELLOW),
                 (196, LRED)):
        p.rect(x, 62, 1, 8, GREEN)
        p.circle(x, 61, 3, c)
    # a watering can
    p.box(214, 60, 22, 20, LGREY)
    p.poly([(236, 64), (252, 52), (254, 56), (236, 70)], LGREY)
    p.path("M216 60 Q225 50 234 60", BLACK, 2)
    # rake and spade leaning on the wall
    p.line(270, 24, 270, 80, BROWN, 3)
    p.rect(262, 22, 17, 3, BLACK)
    for x in range(262, 280, 4):
        p.vline(x, 24, 4, BLACK)
    p.line(290, 28, 290, 66, BROWN, 3)
    p.box(284, 64, 13, 14, LGREY)
    # seed packets on a rack
    r.shelf(20, 46, 84)
    for i, c in enumerate((YELLOW, WHITE, LMAGENTA, LGREY, LRED)):
        p.box(24 + 16 * i, 32, 12, 14, c)
        p.rect(29 + 16 * i, 39, 2, 6, GREEN)
        p.circle(30 + 16 * i, 38, 2, RED if c != LRED else YELLOW, rim=None)


def perfume(r):
    p = r.p
    sign(r, "PERFUME", board=MAGENTA)
    # a mirror over the make-up counter
    p.box(206, 14, 30, 20, LCYAN)
    p.rect(210, 17, 3, 12, WHITE)
    # the glass case with the perfume, on its counter
    r.niche(4, frame=LMAGENTA)
    x1, y1, x2, y2 = ITEM_BARS[4]
    p.box(x1 - 6, y2 + 5, x2 - x1 + 13, 81 - y2 - 5, LMAGENTA)
    p.rect(x1 - 2, y2 + 10, x2 - x1 + 5, 1, WHITE)
    bottle(p, 226, 80, 14, LMAGENTA)
    bottle(p, 238, 80, 10, LCYAN)
    # soap and shampoo on a shelf under the stairs, lipsticks below
    r.shelf(20, 46, 44, LMAGENTA)
    p.box(22, 38, 12, 8, WHITE)
    p.rect(24, 40, 8, 1, LCYAN)
    bottle(p, 42, 46, 12, YELLOW, cap=RED)
    bottle(p, 54, 46, 14, LGREEN, cap=WHITE)
    r.shelf(20, 66, 44, LMAGENTA)
    for i, c in enumerate((RED, LRED, MAGENTA)):
        p.box(24 + 12 * i, 56, 6, 10, c)
        p.box(25 + 12 * i, 52, 4, 5, YELLOW)
    p.ellipse(90, 76, 10, 4, LMAGENTA)
    p.circle(90, 70, 4, WHITE)


def jewelry(r):
    p = r.p
    sign(r, "JEWELRY", board=BLUE, ink=WHITE)
    # glass display counters with rings and watches
    for x in (22, 220):
        p.box(x, 54, 80, 26, LCYAN)
        p.rect(x + 1, 55, 78, 2, WHITE)
        p.box(x - 2, 52, 84, 4, YELLOW)
        for i in range(4):
            cx = x + 12 + 18 * i
            p.circle(cx, 66, 4, YELLOW)
            p.circle(cx, 66, 2, LCYAN, rim=None)
            p.rect(cx - 1, 60, 3, 3, WHITE if i % 2 else LRED)
    # a necklace on a bust and a crown
    p.ellipse(260, 40, 10, 12, DGREY)
    p.path("M252 36 Q260 50 268 36", WHITE, 2)
    p.circle(260, 45, 2, LCYAN, rim=None)
    p.poly([(46, 38), (50, 28), (56, 34), (62, 24), (68, 34), (74, 28), (78, 38)], YELLOW)
    p.circle(62, 34, 2, LCYAN, rim=None)
    # a giant diamond ring over the middle of the shop
    p.circle(160, 56, 14, YELLOW)
    p.circle(160, 56, 10, r.wall, rim=BLACK)
    p.poly([(152, 40), (168, 40), (172, 35), (166, 28), (154, 28), (148, 35)], WHITE)
    p.line(149, 35, 171, 35, LCYAN, 1)
    p.line(160, 29, 160, 40, LCYAN, 1)


def candy(r):
    p = r.p
    sign(r, "CANDY AND SNACKS", board=LMAGENTA, ink=BLACK)
    # jars of sweets on a shelf
    r.shelf(210, 48, 88)
    for i, c in enumerate((LRED, YELLOW, WHITE, LMAGENTA)):
        x = 214 + 21 * i
        p.box(x, 28, 18, 20, LCYAN)
        p.box(x + 2, 24, 14, 4, RED)
        for j in range(6):
            p.circle(x + 5 + 5 * (j % 3), 36 + 5 * (j // 3), 2, c, rim=None)
    # giant lollipops
    for x, c in ((40, LRED), (70, YELLOW), (100, LGREEN)):
        p.rect(x - 1, 50, 3, 30, WHITE)
        p.circle(x, 42, 10, c)
        p.path(f"M{x} 42 m-6 0 a6 6 0 1 1 12 0 a4 4 0 1 1 -8 0", WHITE, 2)
    # a gumball machine
    p.circle(160, 40, 13, LCYAN)
    for (dx, dy, c) in ((-6, -4, RED), (2, -6, YELLOW), (6, 2, LGREEN), (-3, 4, LMAGENTA),
                        (-8, 3, BLUE), (4, 8, RED), (0, 0, WHITE)):
        p.circle(160 + dx, 40 + dy, 2, c, rim=None)
    p.box(150, 52, 20, 20, RED)
    p.box(156, 58, 8, 6, LGREY)
    p.box(146, 72, 28, 8, RED)
    p.box(156, 24, 8, 4, RED)
    # a stack of chocolate bars
    for i in range(4):
        p.box(118 + (i % 2) * 3, 72 - 6 * i, 24, 6, BROWN)
        p.rect(126 + (i % 2) * 3, 73 - 6 * i, 8, 4, WHITE)
    # a candy counter
    r.counter(232, 62, 60, LMAGENTA)
    for i, c in enumerate((RED, YELLOW, BLUE, GREEN)):
        p.box(238 + 13 * i, 68, 10, 6, c)


def shipping(r):
    p = r.p
    sign(r, "SHIPPING", board=BROWN, ink=WHITE)
    # cardboard boxes stacked up, taped and labelled
    for (x, y, w, h) in ((246, 62, 16, 18), (208, 36, 24, 20), (22, 62, 26, 18),
                         (48, 70, 18, 10)):
        p.box(x, y, w, h, BROWN)
        p.rect(x + w // 2 - 1, y + 1, 2, h - 2, WHITE)
        p.rect(x + 3, y + 4, 6, 4, WHITE)
    p.text(250, 70, chr(24), BLACK)
    # the big box of joke books for the book department, its label in large letters
    p.box(198, 56, 46, 24, BROWN)
    p.box(200, 58, 42, 20, WHITE)
    p.text(205, 60, "JOKE", BLACK)
    p.text(201, 69, "BOOKS", BLACK)
    # a hand truck
    p.box(182, 40, 4, 38, LGREY)
    p.box(182, 76, 12, 4, LGREY)
    p.circle(186, 78, 3, BLACK)
    # the store's back door at the right: heavy, locked for the night, its sign on it
    p.box(264, 30, 46, 50, LGREY)
    p.box(267, 33, 40, 47, DGREY)
    p.box(268, 36, 38, 21, RED)
    p.text(271, 38, "BACK", WHITE)
    p.text(271, 47, "DOOR", WHITE)
    p.box(266, 62, 42, 4, LGREY)
    # a conveyor belt under the stairs
    p.box(20, 50, 60, 6, DGREY)
    for x in range(22, 80, 8):
        p.circle(x + 2, 53, 1, LGREY, rim=None)
    p.box(24, 56, 4, 6, BLACK)
    p.box(72, 56, 4, 6, BLACK)
    p.box(34, 40, 16, 10, BROWN)
    p.rect(41, 41, 2, 8, WHITE)


DEPARTMENTS = {
    "clocks": clocks, "furniture": furniture, "lamps": lamps, "toys": toys, "radio_tv": radio_tv,
    "music": music, "books": bookshop, "sports": sports, "camping": camping, "art": art,
    "stationery": stationery, "hobbies": hobbies, "magic": magic, "clothing": clothing,
    "shoes": shoes, "accessories": accessories, "luggage": luggage, "housewares": housewares,
    "hardware": hardware, "flowers": flowers, "garden": garden, "perfume": perfume,
    "jewelry": jewelry, "candy": candy, "shipping": shipping,
}
