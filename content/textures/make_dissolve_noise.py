#!/usr/bin/env python3
"""Paints dissolve_noise.png, the pattern the dissolve shader burns surfaces away along: smooth
value noise of four octaves that tiles, spread evenly over 0..1 so a falling power eats the
surface at an even pace. Run from this folder; the PNG is committed next to it. Same seed, same
picture."""
import random

from png_file import write_png_of

SIZE = 128
random.seed(12)
OCTAVES = [(4, 0.5), (8, 0.25), (16, 0.15), (32, 0.1)]
grids = [[[random.random() for _ in range(n)] for _ in range(n)] for n, _ in OCTAVES]


def smooth(t):
    return t * t * (3 - 2 * t)


def value(grid, n, x, y):
    gx, gy = x * n / SIZE, y * n / SIZE
    x0, y0 = int(gx), int(gy)
    fx, fy = smooth(gx - x0), smooth(gy - y0)
    a, b = grid[y0 % n][x0 % n], grid[y0 % n][(x0 + 1) % n]
    c, d = grid[(y0 + 1) % n][x0 % n], grid[(y0 + 1) % n][(x0 + 1) % n]
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy


raw = [[sum(w * value(g, n, x, y) for g, (n, w) in zip(grids, OCTAVES)) for x in range(SIZE)] for y in range(SIZE)]
# Even out: each pixel's rank among all of them becomes its value.
order = sorted((raw[y][x], x, y) for y in range(SIZE) for x in range(SIZE))
level = [[0] * SIZE for _ in range(SIZE)]
for rank, (_, x, y) in enumerate(order):
    level[y][x] = rank * 255 // (len(order) - 1)
write_png_of("dissolve_noise.png", SIZE, SIZE, lambda x, y: (level[y][x],) * 3 + (255,))
