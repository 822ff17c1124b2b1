#!/usr/bin/env python3
"""Writes the adventure's 26 pictures as SVG beside this file: rux00.svg, the title, and
rux01.svg .. rux25.svg, the rooms by picture number. The build renders and packs them (RUXnn.PAK).

    python3 rooms.py

Each room's exits come from the store's exit grid (1 door left, 2 door right, 4 way down, 8 way
up); store.py draws them, departments.py the goods. Standard library only.
"""
import os

import departments
from store import Room
from svgpic import (BLACK, BLUE, BROWN, CYAN, DGREY, GREEN, LBLUE, LCYAN, LGREY, LMAGENTA, LRED,
                    MAGENTA, RED, WHITE, YELLOW, Picture)

HERE = os.path.dirname(os.path.abspath(__file__))

# picture: (floor row GY, column GX, exit bits, department, back wall colour)
ROOMS = {
    1: (4, 5, 1, "accessories", CYAN),
    2: (7, 3, 2, "candy", LBLUE),
    3: (1, 1, 2, "clocks", BLUE),
    4: (2, 4, 5, "books", BLUE),
    5: (6, 3, 3, "garden", LBLUE),
    6: (3, 4, 11, "stationery", CYAN),
    7: (4, 2, 10, "magic", BLUE),
    8: (2, 2, 10, "radio_tv", MAGENTA),
    9: (7, 4, 9, "shipping", DGREY),
    10: (5, 5, 1, "hardware", CYAN),
    11: (3, 3, 3, "art", LCYAN),
    12: (5, 4, 15, "housewares", LBLUE),
    13: (1, 2, 7, "furniture", CYAN),
    14: (6, 5, 1, "jewelry", MAGENTA),
    15: (5, 3, 10, "luggage", CYAN),
    16: (3, 2, 7, "camping", BLUE),
    17: (4, 3, 7, "clothing", CYAN),
    18: (1, 3, 1, "lamps", BLUE),
    19: (4, 4, 7, "shoes", CYAN),
    20: (2, 3, 3, "music", MAGENTA),
    21: (3, 1, 10, "sports", BLUE),
    22: (3, 5, 1, "hobbies", CYAN),
    23: (2, 1, 4, "toys", LBLUE),
    24: (6, 2, 2, "flowers", CYAN),
    25: (6, 4, 15, "perfume", BLUE),
}


def room_picture(number):
    gy, gx, exits, dept, wall = ROOMS[number]
    # RUX04 is shown on CGA with dark grey as black: its frame uses brown where others use grey
    dark = BROWN if number == 4 else DGREY
    r = Room(f"Room {gy},{gx} of the store: {dept.replace('_', ' ')} (picture {number}, exits "
             f"{exits})", exits, wall, seam=dark, ceiling=dark)
    r.shell()
    departments.DEPARTMENTS[dept](r)
    r.finish()
    return r.p


def title_picture():
    p = Picture("The title: the store at night, the game's name over it. Rows 160-199 stay "
                "black: the credits and the prompt are printed there.")
    # night sky with stars and the moon
    p.rect(0, 0, 320, 160, BLUE)
    for i in range(40):
        x, y = (i * 73) % 317, (i * 37) % 24
        p.rect(x, y, 1, 1, WHITE)
    p.circle(296, 14, 9, WHITE, rim=None)
    p.circle(301, 11, 8, BLUE, rim=None)
    # the store: seven floors of windows, all dark but one
    p.box(40, 30, 240, 130, LGREY)
    p.box(36, 26, 248, 6, DGREY)
    for row in range(7):
        for col in range(10):
            x, y = 50 + 23 * col, 36 + 14 * row
            lit = (row, col) in ((2, 6), (5, 2))
            p.box(x, y, 16, 10, YELLOW if lit else BLACK)
    # the doors and the awning at street level
    p.box(136, 130, 48, 30, BLACK)
    p.rect(159, 131, 2, 29, LGREY)
    p.box(120, 124, 80, 6, RED)
    for x in range(122, 198, 8):
        p.rect(x, 125, 4, 4, WHITE)
    # the name
    p.box(60, 96, 200, 40, RED)
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (2, 2)):
        p.text(96 + dx, 100 + dy, "ARUX", BLACK, scale=4, bold=True)
    p.text(96, 100, "ARUX", YELLOW, scale=4, bold=True)
    p.box(24, 140, 272, 14, BLACK)
    p.text(40, 143, "Alone in a store after closing", WHITE)
    p.rect(0, 160, 320, 40, BLACK)
    return p


def main():
    title_picture().write(os.path.join(HERE, "rux00.svg"))
    for number in ROOMS:
        room_picture(number).write(os.path.join(HERE, f"rux{number:02d}.svg"))


if __name__ == "__main__":
    main()
