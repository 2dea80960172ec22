#!/usr/bin/env python3
"""Draws the red of a blow: clear in the middle of the view, thick blood-red at its edges.
Run from this folder; the PNG is committed next to it."""
import math

from png_file import write_png_of


def hit_flash(x, y):
    u, v = (x + 0.5) / 128 - 0.5, (y + 0.5) / 72 - 0.5
    edge = min(1.0, math.hypot(u * 1.6, v * 2.0) * 1.5)
    alpha = int(255 * (0.25 + 0.75 * edge ** 2))
    return (170, 8, 6, alpha)


if __name__ == "__main__":
    write_png_of("hit_flash.png", 128, 72, hit_flash)
