#!/usr/bin/env python3
"""Draws the front end's pictures: the fade's black, the two language flags and the grain of
the menus' backdrop. Run from this folder; the PNGs are committed next to it."""
import math
import random

from png_file import write_png_of


WHITE = (242, 242, 242, 255)
RED = (200, 16, 46, 255)
BLUE = (1, 33, 105, 255)


def russian(x, y):
    band = y * 3 // 120
    return (WHITE, (0, 57, 166, 255), (213, 43, 30, 255))[band]


def union(x, y):
    # 240 x 120: blue field, white and red diagonals, white and red crosses.
    u, v = (x + 0.5) / 240.0, (y + 0.5) / 120.0
    dx, dy = u - 0.5, v - 0.5
    if abs(dx) < 0.0417 or abs(dy) < 0.083:
        return RED
    if abs(dx) < 0.0694 or abs(dy) < 0.139:
        return WHITE
    d1 = abs(dy - dx * 0.5) * 240 / math.hypot(2, 1) * 1.0  # distance to the diagonals in px
    d2 = abs(dy + dx * 0.5) * 240 / math.hypot(2, 1) * 1.0
    # The red of the saltire sits off-centre, clockwise, as on the real flag.
    if d1 < 6 and (dx * dy > 0) == (dy - dx * 0.5 > 0):
        return RED
    if d2 < 6 and (dx * dy < 0) == (dy + dx * 0.5 < 0):
        return RED
    if d1 < 12 or d2 < 12:
        return WHITE
    return BLUE


rng = random.Random(7)
grain = [[rng.randint(0, 18) for _ in range(128)] for _ in range(128)]


def backdrop(x, y):
    # Dark, cold and a little uneven, darker towards the edges.
    u, v = x / 127.0 - 0.5, y / 127.0 - 0.5
    shade = max(0.0, 1.0 - 1.6 * (u * u + v * v))
    g = grain[y][x]
    return (int(14 + 20 * shade + g), int(16 + 24 * shade + g), int(22 + 30 * shade + g), 255)


write_png_of("black.png", 4, 4, lambda x, y: (0, 0, 0, 255))
write_png_of("flag_ru.png", 240, 120, russian)
write_png_of("flag_en.png", 240, 120, union)
write_png_of("menu_backdrop.png", 128, 128, backdrop)
