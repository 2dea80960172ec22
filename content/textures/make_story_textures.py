#!/usr/bin/env python3
"""Paints the story's pictures: the five panels of the opening slide show, the five before the
choice, the cracked windscreen of the escape and the moon over the graves. Night scenes in cold
grey-blue with a little warm light, grain and a dark edge, like old photographs. Run from this
folder; the PNGs are committed next to it. Same seed, same pictures."""
import math
import random

from png_file import write_png

W, H = 480, 270


class Canvas:
    def __init__(self, w=W, h=H):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, c, a):
        if 0 <= x < self.w and 0 <= y < self.h and a > 0:
            p = self.px[y * self.w + x]
            a = min(1.0, a)
            p[0] += (c[0] - p[0]) * a
            p[1] += (c[1] - p[1]) * a
            p[2] += (c[2] - p[2]) * a

    def add(self, x, y, c, a):
        if 0 <= x < self.w and 0 <= y < self.h and a > 0:
            p = self.px[y * self.w + x]
            p[0] += c[0] * a
            p[1] += c[1] * a
            p[2] += c[2] * a

    # Vertical gradient over the whole picture: (v, colour) stops, v from 0 (top) to 1.
    def sky(self, stops):
        for y in range(self.h):
            v = y / (self.h - 1)
            for i in range(len(stops) - 1):
                if stops[i][0] <= v <= stops[i + 1][0]:
                    t = (v - stops[i][0]) / max(1e-6, stops[i + 1][0] - stops[i][0])
                    c = [stops[i][1][k] + (stops[i + 1][1][k] - stops[i][1][k]) * t for k in range(3)]
                    break
            else:
                c = list(stops[-1][1])
            for x in range(self.w):
                self.px[y * self.w + x] = list(c)

    def glow(self, cx, cy, radius, c, strength=1.0):
        r = int(radius * 3)
        for y in range(int(cy) - r, int(cy) + r + 1):
            for x in range(int(cx) - r, int(cx) + r + 1):
                d = math.hypot(x - cx, y - cy) / radius
                self.add(x, y, c, strength * math.exp(-d * d))

    def disc(self, cx, cy, r, c, a=1.0):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                self.blend(x, y, c, a * max(0.0, min(1.0, r - d + 0.5)))

    def ellipse(self, cx, cy, rx, ry, c, a=1.0):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                d = math.hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry)
                self.blend(x, y, c, a * max(0.0, min(1.0, (1 - d) * min(rx, ry) + 0.5)))

    def poly(self, pts, c, a=1.0):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        n = len(pts)
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            fy = y + 0.5
            cross = []
            for i in range(n):
                x1, y1 = pts[i]
                x2, y2 = pts[(i + 1) % n]
                if (y1 <= fy < y2) or (y2 <= fy < y1):
                    cross.append(x1 + (fy - y1) * (x2 - x1) / (y2 - y1))
            cross.sort()
            for i in range(0, len(cross) - 1, 2):
                for x in range(max(0, int(cross[i])), min(self.w, int(cross[i + 1]) + 1)):
                    cov = min(1.0, max(0.0, min(x + 1 - cross[i], cross[i + 1] - x)))
                    self.blend(x, y, c, a * cov)

    def rect(self, x0, y0, x1, y1, c, a=1.0):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c, a)

    def line(self, x0, y0, x1, y1, width, c, a=1.0):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], c, a)

    def pine(self, x, base, height, c, rng):
        width = height * 0.32
        self.rect(x - width * 0.05, base - height * 0.15, x + width * 0.05, base, c)
        tiers = 5
        for i in range(tiers):
            top = base - height * (0.25 + 0.75 * (i + 1) / tiers)
            bottom = base - height * (0.12 + 0.7 * i / tiers)
            half = width * (1 - i / (tiers + 1)) * rng.uniform(0.85, 1.1)
            self.poly([(x - half, bottom), (x + half, bottom), (x + rng.uniform(-2, 2), top)], c)

    def forest(self, base, height, c, rng, step=14, x0=-20, x1=None):
        x1 = self.w + 20 if x1 is None else x1
        x = x0
        while x < x1:
            self.pine(x, base + rng.uniform(-4, 4), height * rng.uniform(0.7, 1.2), c, rng)
            x += step * rng.uniform(0.6, 1.3)

    def dead_tree(self, x, base, height, c, rng):
        def branch(x0, y0, angle, length, width, depth):
            x1 = x0 + math.cos(angle) * length
            y1 = y0 - math.sin(angle) * length
            self.line(x0, y0, x1, y1, width, c)
            if depth > 0:
                for turn in (-0.5, 0.45):
                    branch(x1, y1, angle + turn + rng.uniform(-0.2, 0.2), length * 0.68,
                           max(1.0, width * 0.62), depth - 1)
        branch(x, base, math.pi / 2, height * 0.45, height * 0.07, 5)

    def fog(self, y_center, thickness, c, strength):
        for y in range(self.h):
            d = (y - y_center) / thickness
            a = strength * math.exp(-d * d)
            if a < 0.01:
                continue
            for x in range(self.w):
                wobble = 0.8 + 0.2 * math.sin(x * 0.012 + y * 0.05) * math.sin(x * 0.0045 + 1.0)
                self.blend(x, y, c, a * wobble)

    def person(self, x, feet, height, c, a=1.0):
        head = height * 0.12
        self.disc(x, feet - height + head, head, c, a)
        self.poly([(x - height * 0.13, feet - height + head * 2.1), (x + height * 0.13, feet - height + head * 2.1),
                   (x + height * 0.1, feet - height * 0.45), (x - height * 0.1, feet - height * 0.45)], c, a)
        self.poly([(x - height * 0.1, feet - height * 0.46), (x - height * 0.02, feet - height * 0.46),
                   (x - height * 0.04, feet), (x - height * 0.1, feet)], c, a)
        self.poly([(x + height * 0.02, feet - height * 0.46), (x + height * 0.1, feet - height * 0.46),
                   (x + height * 0.1, feet), (x + height * 0.04, feet)], c, a)

    def raven(self, x, y, size, c):
        self.ellipse(x, y, size, size * 0.55, c)
        self.disc(x + size * 0.85, y - size * 0.45, size * 0.38, c)
        self.poly([(x + size * 1.15, y - size * 0.5), (x + size * 1.6, y - size * 0.35), (x + size * 1.15, y - size * 0.3)], c)
        self.poly([(x - size * 0.8, y), (x - size * 1.7, y + size * 0.35), (x - size * 0.9, y + size * 0.3)], c)

    def finish(self, name, rng, grain=0.05, vignette=0.85, tint=(1.0, 1.0, 1.0)):
        rows = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                p = self.px[y * self.w + x]
                u, v = x / self.w - 0.5, y / self.h - 0.5
                edge = max(0.0, 1 - vignette * (u * u * 1.6 + v * v * 2.2) * 1.6)
                n = 1 + rng.uniform(-grain, grain)
                row.extend(int(max(0, min(255, (max(0.0, p[k] * edge * n * tint[k]) ** 0.8) * 1.2 * 255))) for k in range(3))
                row.append(255)
            rows.append(row)
        write_png(name, self.w, self.h, rows)


NIGHT = [(0.0, (0.05, 0.06, 0.09)), (0.55, (0.13, 0.15, 0.19)), (1.0, (0.04, 0.045, 0.05))]
INK = (0.015, 0.017, 0.022)
WARM = (1.0, 0.62, 0.25)
MOON = (0.78, 0.8, 0.84)


def headlights_road(rng):
    c = Canvas()
    c.sky(NIGHT)
    c.glow(380, 50, 18, MOON, 0.5)
    c.disc(380, 50, 9, MOON)
    c.forest(185, 120, (0.03, 0.035, 0.045), rng, 12)
    c.poly([(0, 270), (480, 270), (258, 175), (222, 175)], (0.06, 0.065, 0.07))
    for i in range(7):
        t0, t1 = i / 7.0, (i + 0.45) / 7.0
        def at(t):
            return 175 + (270 - 175) * t * t, 2 + 10 * t * t
        y0, w0 = at(t0)
        y1, w1 = at(t1)
        c.poly([(240 - w0 / 2, y0), (240 + w0 / 2, y0), (240 + w1 / 2, y1), (240 - w1 / 2, y1)], (0.55, 0.52, 0.4), 0.6)
    c.poly([(150, 270), (330, 270), (252, 180), (228, 180)], (0.9, 0.86, 0.7), 0.16)
    c.fog(180, 18, (0.3, 0.33, 0.38), 0.35)
    c.rect(0, 238, 480, 270, INK, 0.9)
    c.rect(180, 232, 300, 246, (0.05, 0.05, 0.06))  # the dashboard's edge
    c.finish("intro_1.png", rng)


def the_village(rng):
    c = Canvas()
    c.sky(NIGHT)
    c.glow(90, 60, 30, MOON, 0.45)
    c.disc(90, 60, 14, MOON)
    c.forest(200, 90, (0.05, 0.055, 0.07), rng, 16)
    for hx, hw, hh, lit in ((70, 70, 45, False), (180, 90, 60, True), (330, 80, 50, False), (420, 60, 40, False)):
        c.rect(hx - hw / 2, 210 - hh, hx + hw / 2, 210, INK)
        c.poly([(hx - hw / 2 - 6, 210 - hh), (hx + hw / 2 + 6, 210 - hh), (hx + rng.uniform(-8, 8), 210 - hh - hw * 0.45)], INK)
        if lit:
            c.glow(hx + 14, 210 - hh * 0.55, 10, WARM, 0.6)
            c.rect(hx + 8, 210 - hh * 0.65, hx + 20, 210 - hh * 0.45, WARM, 0.85)
    # a leaning sign at the roadside
    c.line(260, 230, 262, 196, 3, INK)
    c.poly([(238, 186), (290, 192), (288, 206), (236, 200)], (0.08, 0.08, 0.085))
    c.line(242, 194, 284, 199, 1.5, (0.5, 0.08, 0.06), 0.9)
    c.fog(214, 14, (0.28, 0.3, 0.34), 0.45)
    c.rect(0, 222, 480, 270, (0.03, 0.032, 0.036))
    c.finish("intro_2.png", rng)


def ravens_tree(rng):
    c = Canvas()
    c.sky([(0.0, (0.09, 0.1, 0.13)), (0.7, (0.2, 0.21, 0.24)), (1.0, (0.06, 0.06, 0.07))])
    c.forest(230, 150, (0.06, 0.07, 0.08), rng, 20)
    c.fog(200, 30, (0.3, 0.31, 0.34), 0.4)
    c.forest(260, 200, (0.025, 0.03, 0.035), rng, 34, -40, 120)
    c.forest(260, 200, (0.025, 0.03, 0.035), rng, 34, 380, 520)
    c.dead_tree(250, 270, 300, INK, rng)
    for x, y in ((205, 125), (292, 112), (318, 152), (178, 164), (262, 88)):
        c.raven(x, y, 6, INK)
    c.disc(293, 109, 1.0, (0.7, 0.12, 0.08))
    c.finish("intro_3.png", rng)


def the_car(rng):
    c = Canvas()
    c.sky(NIGHT)
    c.forest(200, 125, (0.03, 0.035, 0.045), rng, 11)
    c.fog(205, 16, (0.26, 0.28, 0.32), 0.5)
    c.rect(0, 210, 480, 270, (0.04, 0.042, 0.045))
    # the car, side on, its driver's door open towards us
    c.poly([(140, 228), (340, 228), (340, 200), (300, 198), (270, 176), (190, 176), (165, 198), (140, 202)], (0.09, 0.095, 0.1))
    c.poly([(198, 182), (232, 182), (232, 198), (180, 198)], (0.2, 0.22, 0.26))
    c.poly([(240, 182), (266, 182), (290, 198), (240, 198)], (0.2, 0.22, 0.26))
    c.poly([(232, 180), (212, 192), (214, 240), (234, 226)], (0.07, 0.075, 0.08))
    c.disc(180, 230, 15, INK)
    c.disc(305, 230, 15, INK)
    c.glow(223, 196, 8, (0.9, 0.85, 0.6), 0.45)  # the dome light left on
    c.glow(345, 212, 14, (0.9, 0.3, 0.15), 0.25)
    c.rect(338, 206, 343, 214, (0.8, 0.15, 0.1))
    # footprints into the trees
    for i in range(6):
        c.ellipse(250 + i * 22, 250 - i * 7, 3, 1.5, (0.015, 0.015, 0.02))
    c.finish("intro_4.png", rng)


def the_house(rng):
    c = Canvas()
    c.sky([(0.0, (0.03, 0.035, 0.05)), (0.6, (0.1, 0.11, 0.14)), (1.0, (0.03, 0.03, 0.035))])
    c.forest(230, 140, (0.04, 0.045, 0.055), rng, 15)
    c.rect(160, 120, 330, 232, INK)
    c.poly([(148, 122), (342, 122), (245, 62)], INK)
    c.rect(290, 70, 304, 104, INK)
    for wx, wy, lit in ((185, 140, False), (290, 140, True), (185, 185, False)):
        if lit:
            c.glow(wx + 10, wy + 12, 16, WARM, 0.7)
            c.rect(wx, wy, wx + 20, wy + 24, (1.0, 0.7, 0.35))
            c.person(wx + 10, wy + 24, 20, (0.2, 0.08, 0.03))
        else:
            c.rect(wx, wy, wx + 20, wy + 24, (0.05, 0.055, 0.065))
    c.rect(236, 185, 256, 232, (0.06, 0.05, 0.045))
    c.fog(236, 12, (0.25, 0.27, 0.31), 0.5)
    c.rect(0, 238, 480, 270, (0.025, 0.027, 0.03))
    c.person(240, 282, 80, (0.0, 0.0, 0.0))  # the player, from behind
    c.finish("intro_5.png", rng)


def corridor(rng, name, red_door=True):
    c = Canvas()
    c.sky([(0.0, (0.05, 0.05, 0.055)), (1.0, (0.02, 0.02, 0.022))])
    vx, vy = 240, 130
    c.poly([(0, 0), (480, 0), (vx + 40, vy - 30), (vx - 40, vy - 30)], (0.035, 0.035, 0.04))
    c.poly([(0, 270), (480, 270), (vx + 40, vy + 30), (vx - 40, vy + 30)], (0.07, 0.062, 0.055))
    c.poly([(0, 0), (vx - 40, vy - 30), (vx - 40, vy + 30), (0, 270)], (0.09, 0.085, 0.08))
    c.poly([(480, 0), (vx + 40, vy - 30), (vx + 40, vy + 30), (480, 270)], (0.08, 0.075, 0.07))
    for i in range(1, 7):
        t = i / 7.0
        x = t * (vx - 40)
        c.line(x, t * (vy - 30), x, 270 - t * (270 - vy - 30), 1.2, (0.04, 0.04, 0.045), 0.7)
    c.rect(vx - 40, vy - 30, vx + 40, vy + 30, (0.01, 0.01, 0.012))
    if red_door:
        c.glow(vx + 8, vy + 4, 22, (0.8, 0.08, 0.05), 0.55)
        c.rect(vx + 2, vy - 22, vx + 10, vy + 30, (0.55, 0.06, 0.04))
    c.glow(vx, 12, 20, (0.5, 0.5, 0.45), 0.3)
    c.finish(name, rng, tint=(1.05, 0.97, 0.95))


def cellar(rng):
    c = Canvas()
    c.sky([(0.0, (0.04, 0.035, 0.03)), (1.0, (0.08, 0.065, 0.05))])
    for row in range(9):
        y = row * 30
        for col in range(-1, 12):
            x = col * 46 + (23 if row % 2 else 0)
            c.rect(x + 2, y + 2, x + 44, y + 28, (0.075, 0.062, 0.05), 0.8)
    c.glow(240, 40, 30, WARM, 0.5)
    c.line(240, 0, 240, 36, 1, INK)
    c.disc(240, 42, 5, (1.0, 0.8, 0.5))
    # the girl, sitting against the wall, chained
    c.ellipse(250, 228, 36, 14, (0.05, 0.04, 0.035))
    c.poly([(232, 230), (266, 230), (260, 178), (238, 178)], (0.22, 0.2, 0.19))
    c.disc(249, 168, 12, (0.2, 0.18, 0.17))
    c.poly([(236, 160), (262, 160), (268, 200), (230, 200)], (0.05, 0.035, 0.03), 0.9)  # hair
    for i in range(8):
        c.disc(210 + i * 4, 198 + (i - 4) ** 2 * 0.8, 2, (0.35, 0.34, 0.33))
    c.rect(206, 194, 212, 206, (0.3, 0.3, 0.3))
    # bars in front
    for x in range(30, 480, 48):
        c.rect(x, 0, x + 7, 270, (0.02, 0.02, 0.022))
    c.rect(0, 22, 480, 30, (0.02, 0.02, 0.022))
    c.finish("vibor_2.png", rng, tint=(1.05, 0.98, 0.92))


def stairs(rng):
    c = Canvas()
    c.sky([(0.0, (0.02, 0.02, 0.025)), (1.0, (0.06, 0.06, 0.065))])
    for i in range(9):
        y = 270 - i * 22
        x0 = 60 + i * 26
        c.rect(x0, y - 22, 480, y, (0.06 + i * 0.004, 0.058, 0.056))
        c.line(x0, y - 22, 480, y - 22, 2, (0.11, 0.105, 0.1))
    c.glow(370, 40, 60, (0.55, 0.58, 0.65), 0.35)
    # the tall one at the top of the stairs
    c.poly([(352, 74), (392, 74), (400, 150), (344, 150)], (0.0, 0.0, 0.0))
    c.ellipse(372, 58, 11, 16, (0.0, 0.0, 0.0))
    c.line(352, 78, 322, 160, 5, (0.0, 0.0, 0.0))
    c.line(392, 78, 420, 164, 5, (0.0, 0.0, 0.0))
    for dx in (-4, 4):
        c.glow(372 + dx, 56, 2.5, (1.0, 0.15, 0.1), 1.2)
    c.finish("vibor_3.png", rng)


def car_far(rng):
    c = Canvas()
    c.sky(NIGHT)
    c.glow(400, 44, 22, MOON, 0.45)
    c.disc(400, 44, 10, MOON)
    c.rect(0, 200, 480, 270, (0.05, 0.055, 0.06))
    c.forest(205, 150, (0.03, 0.035, 0.045), rng, 13, -20, 150)
    c.forest(205, 150, (0.03, 0.035, 0.045), rng, 13, 330, 500)
    c.poly([(60, 270), (420, 270), (250, 206), (230, 206)], (0.08, 0.085, 0.09))
    c.poly([(222, 210), (258, 210), (258, 202), (250, 196), (232, 196), (222, 202)], INK)
    c.glow(240, 205, 6, (0.9, 0.2, 0.1), 0.3)
    c.fog(210, 12, (0.3, 0.32, 0.36), 0.45)
    # keys in a hand, near and out of focus
    c.ellipse(110, 262, 50, 28, (0.12, 0.1, 0.09))
    c.disc(130, 232, 9, (0.35, 0.35, 0.38))
    c.rect(136, 228, 166, 234, (0.4, 0.4, 0.42))
    c.finish("vibor_4.png", rng)


def crossroads(rng):
    c = Canvas()
    c.sky([(0.0, (0.04, 0.045, 0.06)), (0.6, (0.12, 0.13, 0.16)), (1.0, (0.03, 0.03, 0.035))])
    c.forest(175, 110, (0.04, 0.045, 0.055), rng, 12)
    c.fog(172, 14, (0.3, 0.32, 0.36), 0.4)
    c.rect(0, 175, 480, 270, (0.04, 0.042, 0.046))
    c.poly([(200, 270), (280, 270), (245, 190), (235, 190)], (0.085, 0.085, 0.09))
    c.poly([(235, 192), (245, 192), (120, 176), (104, 176)], (0.085, 0.085, 0.09))
    c.poly([(235, 192), (245, 192), (376, 176), (360, 176)], (0.085, 0.085, 0.09))
    c.glow(112, 170, 12, (0.85, 0.85, 0.75), 0.35)     # the road to the car
    c.glow(368, 168, 12, (1.0, 0.55, 0.25), 0.45)      # the house
    c.person(240, 262, 56, (0.0, 0.0, 0.0))
    c.finish("vibor_5.png", rng)


def cracked_glass(rng):
    size = 256
    alpha = [[0.0] * size for _ in range(size)]

    def stroke(x0, y0, x1, y1, width, strength):
        steps = int(math.hypot(x1 - x0, y1 - y0)) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for yy in range(int(y - width) - 1, int(y + width) + 2):
                for xx in range(int(x - width) - 1, int(x + width) + 2):
                    if 0 <= xx < size and 0 <= yy < size:
                        d = math.hypot(xx - x, yy - y)
                        alpha[yy][xx] = max(alpha[yy][xx], strength * max(0.0, 1 - d / (width + 0.5)))

    cx, cy = 120, 110
    for k in range(14):
        angle = k / 14 * 2 * math.pi + rng.uniform(-0.2, 0.2)
        x, y = cx, cy
        for seg in range(6):
            nx = x + math.cos(angle) * rng.uniform(14, 30)
            ny = y + math.sin(angle) * rng.uniform(14, 30)
            stroke(x, y, nx, ny, 1.0, 0.9)
            x, y = nx, ny
            angle += rng.uniform(-0.35, 0.35)
    for ring in (18, 40, 70):
        points = 16
        prev = None
        for i in range(points + 1):
            a = i / points * 2 * math.pi
            r = ring * rng.uniform(0.8, 1.2)
            p = (cx + math.cos(a) * r, cy + math.sin(a) * r)
            if prev:
                stroke(prev[0], prev[1], p[0], p[1], 0.7, 0.6)
            prev = p
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - cx, y - cy)
            if d < 10:
                alpha[y][x] = max(alpha[y][x], 0.85 * (1 - d / 10))
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            a = alpha[y][x]
            row.extend((225, 230, 235, int(a * 255)))
        rows.append(row)
    write_png("glass_crack.png", size, size, rows)


def main():
    rng = random.Random(1437)
    headlights_road(rng)
    the_village(rng)
    ravens_tree(rng)
    the_car(rng)
    the_house(rng)
    corridor(rng, "vibor_1.png")
    cellar(rng)
    stairs(rng)
    car_far(rng)
    crossroads(rng)
    cracked_glass(rng)


if __name__ == "__main__":
    main()
