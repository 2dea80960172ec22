#!/usr/bin/env python3
"""Paints the player's HUD icons: the key, the data disk, the crowbar, the inventory bag and the
handheld camera,
and the camcorder's battery (its frame, and the bar that fills it). White shapes with soft
edges on a clear ground, so a sprite's colour tints them. Run from this folder; the PNGs are
committed next to it."""
import math

from png_file import write_png_of

S = 64


def coverage(inside):
    """A pixel's share inside a shape, from 4x4 samples: edges come out smooth."""
    def pixel(x, y):
        n = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4))
        return (255, 255, 255, int(255 * n / 16))
    return pixel


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in <= math.hypot(x - cx, y - cy) <= r_out


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rotated(shape, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return lambda x, y: shape(cx + (x - cx) * c + (y - cy) * s, cy - (x - cx) * s + (y - cy) * c)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


key = rotated(union(ring(18, 32, 12, 6), box(29, 29, 56, 35), box(44, 35, 48, 43),
                    box(51, 35, 55, 41)), 32, 32, -35)
disk = minus(union(box(10, 8, 54, 56)), union(box(20, 8, 42, 24), box(17, 34, 47, 52)))
disk = union(disk, box(34, 11, 39, 21))
hook = ring(50, 24, 11, 5.5)
crowbar = rotated(union(box(8, 29, 50, 35), lambda x, y: hook(x, y) and x >= 50), 32, 32, -40)
bag = union(minus(box(12, 22, 52, 56), box(16, 26, 48, 52)), ring(32, 22, 11, 7.5),
            box(16, 36, 48, 39))
camera = union(minus(box(8, 20, 48, 48), box(12, 24, 44, 44)), ring(28, 34, 7, 3), box(48, 26, 58, 42),
               box(14, 14, 24, 20))
battery_frame = union(minus(box(4, 18, 56, 46), box(8, 22, 52, 42)), box(56, 26, 61, 38))
battery_fill = box(0, 0, S, S)

for name, shape in [("icon_key.png", key), ("icon_disk.png", disk), ("icon_crowbar.png", crowbar),
                    ("icon_bag.png", bag), ("icon_camera.png", camera), ("battery_frame.png", battery_frame)]:
    write_png_of(name, S, S, coverage(shape))
write_png_of("battery_fill.png", 4, 4, lambda x, y: (255, 255, 255, 255))
