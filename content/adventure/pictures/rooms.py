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
from svgpic import (BLACK, BLUE, BROWN, CYAN, DGREY, GREEN, LBLUE, LCYAN, LGREY, MAGENTA, RED,
                    WHITE, YELLOW, Picture)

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
    8: (2, 2, 10, "radio_tv", LBLUE),
    9: (7, 4, 9, "shipping", LGREY),
    10: (5, 5, 1, "hardware", CYAN),
    11: (3, 3, 3, "art", LCYAN),
    12: (5, 4, 15, "housewares", LBLUE),
    13: (1, 2, 7, "furniture", CYAN),
    14: (6, 5, 1, "jewelry", MAGENTA),
    15: (5, 3, 10, "luggage", CYAN),
    16: (3, 2, 7, "camping", LGREY),
    17: (4, 3, 7, "clothing", CYAN),
    18: (1, 3, 1, "lamps", BLUE),
    19: (4, 4, 7, "shoes", CYAN),
    20: (2, 3, 3, "music", GREEN),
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
    storey = 8 - gy                   # counted from the ground floor, as the texts count them
    r = Room(f"Room {gy},{gx} of the store: {dept.replace('_', ' ')}, floor {storey} (picture "
             f"{number}, exits {exits})", storey, exits, wall, seam=dark, ceiling=dark)
    r.shell()
    departments.DEPARTMENTS[dept](r)
    r.finish()
    return r.p


def title_picture():
    p = Picture("The title: the store at night, the game's name over it. Rows 160-199 stay "
                "black: the credits and the prompt are printed there.")
    # the night sky, stars and the moon
    for i in range(46):
        x, y = (i * 73 + 11) % 317, (i * 37) % 30
        p.rect(x, y, 1, 1, WHITE if i % 4 else LCYAN)
    p.circle(300, 9, 7, WHITE, rim=None)
    p.circle(304, 7, 6, BLACK, rim=None)
    # the store: seven floors of dark windows; in one of them a little man with a torch
    p.box(44, 40, 232, 112, CYAN)
    p.box(40, 36, 240, 6, LGREY)
    for row in range(7):
        for col in range(9):
            x, y = 56 + 24 * col, 46 + 14 * row
            if row == 1 and col in (1, 2, 3, 4, 5, 6, 7):
                continue                      # the name board covers these
            lit = (row, col) == (5, 7)
            p.box(x, y, 16, 10, YELLOW if lit else BLUE)
            if not lit:
                p.rect(x + 2, y + 2, 3, 1, LBLUE)
    wx, wy = 56 + 24 * 7, 46 + 14 * 5
    p.rect(wx + 6, wy + 2, 3, 3, BLACK)       # his head and body in the lit window
    p.rect(wx + 5, wy + 5, 5, 5, BLACK)
    # the store's name board on the front, lit up
    p.box(56, 52, 208, 46, BLACK)
    p.rect(58, 55, 204, 1, RED)
    p.rect(58, 94, 204, 1, RED)
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (1, 1), (-1, 1), (1, -1), (-1, -1)):
        p.text(64 + dx, 59 + dy, "RUXLEY'S", BLACK, scale=3)
    p.text(64, 59, "RUXLEY'S", YELLOW, scale=3)
    p.text(96, 85, "DEPARTMENT STORE", WHITE)
    # the entrance, shut for the night, and its awning
    p.box(132, 128, 56, 24, BLACK)
    p.rect(159, 129, 2, 23, LGREY)
    p.box(124, 120, 72, 8, RED)
    for x in range(126, 194, 8):
        p.rect(x, 121, 4, 6, WHITE)
    p.box(134, 131, 52, 11, WHITE)
    p.text(136, 133, "CLOSED", RED)
    # the pavement and the line under the picture
    p.rect(0, 152, 320, 2, LGREY)
    # the game's name over it
    p.rect(12, 21, 296, 10, BLACK)
    p.text(16, 22, "ARUX: alone in a store after closing", WHITE)
    p.rect(0, 160, 320, 40, BLACK)
    return p


def main():
    title_picture().write(os.path.join(HERE, "rux00.svg"))
    for number in ROOMS:
        room_picture(number).write(os.path.join(HERE, f"rux{number:02d}.svg"))


if __name__ == "__main__":
    main()
