#!/usr/bin/env python3
"""Writes the adventure's icon sources beside this file (qbicon text art, built into .Icn files):

  Man.txt      the walking man: 16 frames of 24 x 32 pixels, each packed into 200 bytes
  Thing1-6.txt the six things, each inside the bar that covers it once it is taken
  Comp.txt     the store computer, 40 x 25
  Robot1-6.txt the six guard robots, inside the 80 x 43 area saved under a robot

    python3 icons.py

Standard library only.
"""
import math
import os

from iconart import Grid, write_icon

HERE = os.path.dirname(os.path.abspath(__file__))


# -- the man ---------------------------------------------------------------------------------

def man(legs, arms, crouch=0, stance=False):
    """The man facing right, 24 x 32, feet on the last row: white shirt and face, black hair,
    trousers and shoes. legs: (dx, dy) of the far and the near foot from the hip; arms: of the far
    and the near hand from the shoulder; crouch lowers the body."""
    g = Grid(24, 32)
    top = 1 + crouch
    hx, hy = 11.5, top + 19
    sx, sy = 11.5, top + 12
    (fx, fy), (nx, ny) = legs
    (ax, ay), (bx, by) = arms

    def leg(dx, dy):
        if stance:                    # standing: two straight legs a little apart
            x0 = 8 if dx < 0 else 12
            g.rect(x0, int(hy), 3, int(dy), "X")
            g.rect(x0, int(hy + dy) - 1, 4, 2, "X")
            return
        kx, ky = hx + dx * 0.5 + 1, hy + dy * 0.5
        g.line(hx, hy, kx, ky, 3.4, "X")
        g.line(kx, ky, hx + dx, hy + dy, 3.0, "X")
        fx0, fy0 = int(round(hx + dx)), int(round(hy + dy))
        g.rect(fx0 - 1, fy0 - 1, 5, 2, "X")           # the shoe points forward

    def arm(dx, dy):
        return lambda p: (p.line(sx, sy, sx + dx, sy + dy, 2.4),
                          p.disc(sx + dx, sy + dy, 1.3))

    leg(fx, fy)
    g.stamp(arm(ax, ay))
    g.stamp(lambda p: p.rect(9, top + 10, 6, 10))      # the shirt
    g.stamp(lambda p: p.ellipse(12, top + 5, 4.4, 4.6))
    for x in range(7, 17):                              # hair
        for y in range(top, top + 3):
            if g.get(x, y) == "O" and (y < top + 2 or x < 11):
                g.set(x, y, "X")
    g.set(14, top + 5, "X")                             # eye
    g.set(14, top + 8, "X")                             # mouth
    g.set(15, top + 7, "X")
    leg(nx, ny)
    g.rect(9, top + 19, 6, 1, "X")                      # belt
    g.stamp(arm(bx, by))
    return g


def man_frames():
    """Frames 0..15 as the program numbers them."""
    right = {
        15: man(((-3, 11), (3, 11)), ((-1, 8), (1, 8)), stance=True),  # standing
        14: man(((-3, 11), (3, 11)), ((-3, 7), (3, 7))),            # the legs passing
        13: man(((-6, 10.5), (6, 10.5)), ((-5, 6), (5, 6))),        # a long stride
        12: man(((3, 11), (-3, 11)), ((3, 7), (-3, 7))),            # passing, the other leg
        11: man(((6, 10.5), (-6, 10.5)), ((5, 6), (-5, 6))),        # the other stride
        8: man(((-4, 9), (4, 8)), ((-7, -7), (8, -7))),             # jumping: rising
        9: man(((-6, 7), (6, 7)), ((-8, -4), (8, -4))),             # floating, legs apart
        10: man(((-2, 11), (4, 10)), ((-6, 2), (7, 1))),            # falling, arms out
    }
    frames = dict(right)
    left_of = {0: 15, 1: 14, 2: 13, 3: 12, 4: 11, 5: 8, 6: 9, 7: 10}
    for k, rk in left_of.items():
        frames[k] = right[rk].mirrored()
    names = {0: "standing, facing left", 1: "walking left 1", 2: "walking left 2",
             3: "walking left 3", 4: "walking left 4", 5: "jumping left: rise",
             6: "jumping left: float", 7: "jumping left: fall", 8: "jumping right: rise",
             9: "jumping right: float", 10: "jumping right: fall", 11: "walking right 4",
             12: "walking right 3", 13: "walking right 2", 14: "walking right 1",
             15: "standing, facing right"}
    return [(f"frame {k}: {names[k]}", frames[k]) for k in range(16)]


# -- the things ------------------------------------------------------------------------------

def marbles():
    g = Grid(32, 7)                       # at (232, 74): columns 0-27 only
    # three round glass balls and a small one rolled aside, solid white, shaded at the lower right
    # and with black between them, so that they read as marbles and not as noughts
    ball = ("XXOOOXX",
            "XOOOOOX",
            "OOOOOXO",
            "OOOOOXO",
            "OOOOXXO",
            "XOXXXOX",
            "XXOOOXX")
    small = ("XXXX", "XXXX", "XXXX", "XOOX", "OOOO", "OOXO", "XOOX")
    for x0 in (0, 8, 16):
        for y, row in enumerate(ball):
            for x, c in enumerate(row):
                g.set(x0 + x, y, c)
        g.rect(x0 + 7, 0, 1, 7, "X")
    for y, row in enumerate(small):
        for x, c in enumerate(row):
            g.set(24 + x, y, c)
    return g


def radio():
    g = Grid(24, 14)                      # at (188, 35), columns 0-20 and rows 0-13 of the bar
    g.line(4, 0, 8, 4, 1.2)               # the aerial
    g.rect(1, 4, 19, 9)
    g.outline()
    for y in range(6, 11):                # the loudspeaker grille
        for x in range(3, 11, 2):
            g.set(x, y, "X")
    g.disc(15, 7, 1.6, "X")
    g.rect(13, 10, 5, 1, "X")
    return g


def magnet():
    g = Grid(24, 18)                      # at (192, 34), 24 x 18
    g.ring(12, 9, 4, 10.5)
    g.rect(0, 9, 24, 9, ".")
    g.rect(2, 9, 7, 8)
    g.rect(15, 9, 7, 8)
    g.outline(diagonal=False)
    for x in range(2, 9):                 # the poles
        for y in range(13, 17):
            g.set(x, y, "X")
    for x in range(15, 22):
        for y in range(13, 17):
            g.set(x, y, "X")
    return g


def perfume_bottle():
    g = Grid(32, 21)                      # at (256, 35), columns 0-28
    g.rect(11, 1, 5, 4)                   # the stopper
    g.rect(12, 5, 3, 2)
    g.ellipse(13.5, 13, 8.5, 7)
    g.disc(24, 7, 2.2)                    # the spray bulb and its tube
    g.line(17, 9, 22, 7, 1.2)
    g.outline()
    g.rect(9, 12, 10, 1, "X")
    g.rect(10, 15, 8, 1, "X")
    return g


def toy_car():
    g = Grid(40, 22)                      # at (80, 59), columns 0-36
    g.poly([(2, 12), (8, 12), (12, 4), (24, 4), (29, 11), (35, 12), (35, 18), (2, 18)])
    g.disc(9, 18, 3.6)
    g.disc(27, 18, 3.6)
    g.outline()
    g.poly([(13, 11), (15, 6), (19, 6), (19, 11)], "X")   # the windows
    g.poly([(21, 11), (21, 6), (24, 6), (27, 11)], "X")
    g.disc(9, 18, 1.3, "X")
    g.disc(27, 18, 1.3, "X")
    g.rect(3, 14, 31, 1, "X")
    return g


def shoe():
    g = Grid(32, 10)                      # at (4, 71), columns 0-28
    g.poly([(2, 1), (9, 1), (11, 4), (25, 6), (27, 8), (27, 9), (2, 9)])
    g.outline(diagonal=False)
    for x in range(2, 28):
        if g.get(x, 8) == "O":
            g.set(x, 8, "X")              # the sole
    for x, y in ((10, 3), (12, 3), (12, 4), (14, 4), (14, 5)):
        g.set(x, y, "X")                  # the laces
    for x in range(4, 9):
        g.set(x, 2, "X")                  # the opening for the foot
    for x in range(18, 26):
        g.set(x, 7, "X")                  # a stripe along the side
    return g


def computer():
    g = Grid(40, 25)
    g.rect(4, 0, 32, 17)                  # the screen's case
    g.rect(16, 17, 8, 3)
    g.rect(0, 20, 40, 5)                  # the keyboard
    g.outline()
    g.rect(7, 3, 26, 11, "X")             # the screen, dark, with lines of text
    for y, w in ((5, 12), (8, 10), (11, 20)):
        g.rect(9, y, w, 1, "O")
    g.rect(23, 4, 9, 8, "O")              # the sticky note with the password on it
    g.set(31, 4, "X")                     # its corner curls
    for y in (6, 8):
        g.rect(24, y, 6, 1, "X")
    g.rect(24, 10, 4, 1, "X")
    g.rect(33, 14, 2, 1, "X")
    for x in range(3, 37, 3):
        g.rect(x, 22, 2, 1, "X")
    return g


# -- the robots ------------------------------------------------------------------------------

def robot(kind):
    """Robot 1..6: each a different guard, at most 80 x 43 (drawn centred, feet on row 80)."""
    g = Grid(48, 42)
    if kind == 1:      # a boxy robot with an aerial and pincers
        g.line(24, 0, 24, 5, 1.2)
        g.disc(24, 1, 1.6)
        g.rect(16, 5, 16, 11)
        g.rect(13, 18, 22, 14)
        g.rect(22, 16, 4, 2)
        g.line(13, 20, 5, 30, 3)
        g.line(35, 20, 43, 30, 3)
        g.rect(16, 32, 5, 9)
        g.rect(27, 32, 5, 9)
        g.rect(13, 39, 10, 3)
        g.rect(25, 39, 10, 3)
        g.outline()
        g.rect(19, 8, 3, 3, "X")
        g.rect(26, 8, 3, 3, "X")
        g.rect(19, 13, 10, 1, "X")
        for y in (22, 25, 28):
            g.rect(17, y, 14, 1, "X")
    elif kind == 2:    # a round robot on a single wheel
        g.ellipse(24, 9, 9, 8)
        g.ellipse(24, 25, 13, 10)
        g.line(11, 24, 3, 18, 3)
        g.line(37, 24, 45, 18, 3)
        g.disc(24, 37, 4.5)
        g.outline()
        g.rect(19, 7, 10, 3, "X")
        g.set(21, 8, "O")
        g.set(27, 8, "O")
        g.ring(24, 25, 5, 6.2, "X")
        g.disc(24, 37, 1.5, "X")
    elif kind == 3:    # a robot on tiny wheels, luggage straps round its middle
        g.ellipse(24, 6, 7, 6)
        g.rect(17, 6, 15, 4)
        g.rect(22, 11, 4, 3)
        g.rect(14, 14, 20, 20)
        g.line(14, 17, 6, 26, 2.5)
        g.line(34, 17, 42, 26, 2.5)
        g.rect(16, 34, 16, 3)
        for cx in (17, 24, 31):
            g.disc(cx, 39, 2.2)
        g.outline()
        g.rect(19, 5, 11, 2, "X")
        g.rect(17, 20, 14, 1, "X")
        g.rect(17, 27, 14, 1, "X")
        g.rect(22, 22, 4, 3, "X")
        for cx in (17, 24, 31):
            g.set(cx, 39, "X")
    elif kind == 4:    # a wide guard robot on tracks with a shovel for a hand
        g.rect(14, 2, 20, 10)
        g.rect(8, 14, 32, 16)
        g.rect(4, 32, 40, 9)
        g.rect(20, 12, 8, 2)
        g.rect(22, 30, 4, 2)
        g.line(40, 18, 44, 8, 2.5)        # the arm with the shovel
        g.poly([(40, 0), (47, 0), (47, 6), (43, 9), (40, 6)])
        g.line(8, 18, 3, 28, 2.5)
        g.outline()
        g.rect(17, 5, 14, 3, "X")
        for x in range(18, 31, 4):
            g.set(x, 6, "O")
        g.rect(12, 18, 8, 8, "X")
        g.rect(28, 18, 8, 8, "X")
        for x in range(6, 43, 5):
            g.rect(x, 34, 2, 5, "X")
    elif kind == 5:    # a spider robot on four legs
        g.ellipse(24, 14, 12, 9)
        g.line(14, 18, 4, 41, 2.5)
        g.line(19, 21, 14, 41, 2.5)
        g.line(29, 21, 34, 41, 2.5)
        g.line(34, 18, 44, 41, 2.5)
        g.line(24, 5, 24, 0, 1.2)
        g.outline()
        for cx in (18, 24, 30):
            g.disc(cx, 12, 2, "X")
        g.rect(17, 18, 14, 1, "X")
    else:              # a candy guard with a huge nose for sniffing out chocolate
        g.rect(16, 0, 16, 14)
        g.rect(14, 16, 20, 16)
        g.rect(21, 14, 6, 2)
        g.line(14, 18, 6, 27, 3)
        g.line(34, 18, 42, 27, 3)
        g.rect(16, 32, 6, 9)
        g.rect(26, 32, 6, 9)
        g.rect(14, 39, 9, 3)
        g.rect(25, 39, 9, 3)
        g.outline()
        g.rect(20, 4, 3, 3, "X")
        g.rect(26, 4, 3, 3, "X")
        g.rect(19, 11, 8, 1, "X")
        g.stamp(lambda p: p.disc(32, 8, 4.6))   # the nose
        g.set(33, 6, "X")
        g.rect(17, 20, 14, 1, "X")
        g.rect(17, 24, 14, 1, "X")
        g.rect(17, 28, 14, 1, "X")
    return g


def main():
    write_icon(os.path.join(HERE, "Man.txt"),
               "The walking man: 16 frames of 24 x 32 pixels, each written into 200 bytes (the\n"
               "program finds frame k at byte 200 k). Feet on the last row: he is drawn at y 50\n"
               "and stands on row 81. Written by icons.py.", man_frames())
    things = [("marbles", marbles()), ("radio", radio()), ("magnet", magnet()),
              ("perfume", perfume_bottle()), ("car", toy_car()), ("shoe", shoe())]
    for i, (name, g) in enumerate(things, 1):
        write_icon(os.path.join(HERE, f"Thing{i}.txt"),
                   f"Thing {i}: the {name}. Written by icons.py.", [(name, g)])
    write_icon(os.path.join(HERE, "Comp.txt"), "The store computer. Written by icons.py.",
               [("computer", computer())])
    for k in range(1, 7):
        write_icon(os.path.join(HERE, f"Robot{k}.txt"),
                   f"Guard robot {k}. Written by icons.py.", [(f"robot {k}", robot(k))])


if __name__ == "__main__":
    main()
