#!/usr/bin/env python3
"""Draws the title picture, the language flag icon and the program icon (SVG and PNG) into assets/
(PNG without extra modules)."""
import math
import pathlib
import random
import struct
import zlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


def write_png(path, width, height, pixels, alpha=False):
    """pixels[y][x] holds (r, g, b), or (r, g, b, a) with alpha."""
    raw = b"".join(b"\0" + bytes(c for x in range(width) for c in pixels[y][x]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                     + chunk(b"IEND", b""))


def draw_line(pixels, a, b, colour, width):
    (x0, y0), (x1, y1) = a, b
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps * 2 + 1):
        x = x0 + (x1 - x0) * i / (steps * 2)
        y = y0 + (y1 - y0) * i / (steps * 2)
        for dx in range(width):
            for dy in range(width):
                px, py = int(round(x)) + dx - width // 2, int(round(y)) + dy - width // 2
                if 0 <= py < len(pixels) and 0 <= px < len(pixels[0]):
                    pixels[py][px] = colour


def title_picture():
    width, height, grid = 277, 162, 7
    pixels = [[(245, 238, 218)] * width for _ in range(height)]
    rng = random.Random(1905)
    x, y = width // 2 // grid * grid, height // 2 // grid * grid
    start, points = (x, y), [(x, y)]
    for _ in range(900):
        dx, dy = rng.choice([(grid, 0), (-grid, 0), (0, grid), (0, -grid)])
        if 6 <= x + dx < width - 6 and 6 <= y + dy < height - 6:
            x, y = x + dx, y + dy
            points.append((x, y))
    for a, b in zip(points, points[1:]):
        draw_line(pixels, a, b, (200, 30, 30), 2)
    draw_line(pixels, start, points[-1], (20, 40, 200), 3)
    write_png(ASSETS / "title.png", width, height, pixels)


def flag_icon():
    size = 16
    pixels = [[(0, 0, 0)] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if x + y < size - 1:  # upper left: black, red, gold
                pixels[y][x] = [(0, 0, 0), (221, 0, 0), (255, 206, 0)][min(2, y * 3 // size)]
            else:  # lower right: blue field with white and red crosses
                colour = (1, 33, 105)
                if abs(x - y) <= 1 or abs(x + y - (size - 1)) <= 1:
                    colour = (255, 255, 255)
                if abs(x - 7.5) <= 2.5 or abs(y - 7.5) <= 2.5:
                    colour = (255, 255, 255)
                if abs(x - 7.5) <= 1 or abs(y - 7.5) <= 1:
                    colour = (200, 16, 46)
                pixels[y][x] = colour
    write_png(ASSETS / "flags.png", size, size, pixels)


# The program icon: a walk on the square lattice with its end-to-end line, on a rounded tile.
# Coordinates on a 256 x 256 canvas; the SVG and the PNG draw the same shapes.
ICON_SIZE = 256
ICON_TILE = (8, 8, 240, 240, 40)  # x, y, width, height, corner radius
ICON_WALK = [(64, 192), (64, 160), (96, 160), (96, 128), (64, 128), (64, 96), (96, 96), (128, 96),
             (128, 128), (160, 128), (160, 96), (160, 64), (192, 64)]
ICON_BACKGROUND, ICON_BORDER = (245, 238, 218), (140, 124, 92)
ICON_TRAIL, ICON_LINE = (200, 30, 30), (20, 40, 200)
TRAIL_WIDTH, LINE_WIDTH, BORDER_WIDTH, DOT_RADIUS = 14, 10, 6, 14


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def icon_svg():
    x, y, w, h, r = ICON_TILE
    points = " ".join("%d,%d" % p for p in ICON_WALK)
    (sx, sy), (ex, ey) = ICON_WALK[0], ICON_WALK[-1]
    svg = f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_SIZE}" height="{ICON_SIZE}" viewBox="0 0 {ICON_SIZE} {ICON_SIZE}">
  <title>VYK</title>
  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{hex_colour(ICON_BACKGROUND)}"
        stroke="{hex_colour(ICON_BORDER)}" stroke-width="{BORDER_WIDTH}"/>
  <polyline points="{points}" fill="none" stroke="{hex_colour(ICON_TRAIL)}" stroke-width="{TRAIL_WIDTH}"
            stroke-linecap="round" stroke-linejoin="round"/>
  <line x1="{sx}" y1="{sy}" x2="{ex}" y2="{ey}" stroke="{hex_colour(ICON_LINE)}" stroke-width="{LINE_WIDTH}"
        stroke-linecap="round"/>
  <circle cx="{sx}" cy="{sy}" r="{DOT_RADIUS}" fill="{hex_colour(ICON_LINE)}"/>
  <circle cx="{ex}" cy="{ey}" r="{DOT_RADIUS}" fill="{hex_colour(ICON_LINE)}"/>
</svg>
"""
    (ASSETS / "vyk.svg").write_text(svg)


def distance_to_segment(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def icon_colour_at(px, py):
    """The colour of the topmost shape at a point, or None outside the tile."""
    x, y, w, h, r = ICON_TILE
    half = BORDER_WIDTH / 2
    # Distance outside the rounded rectangle (negative inside).
    qx = max(abs(px - (x + w / 2)) - (w / 2 - r), 0.0)
    qy = max(abs(py - (y + h / 2)) - (h / 2 - r), 0.0)
    outside = math.hypot(qx, qy) - r
    if outside > half:
        return None
    colour = ICON_BORDER if outside > -half else ICON_BACKGROUND
    if any(distance_to_segment(px, py, a, b) <= TRAIL_WIDTH / 2 for a, b in zip(ICON_WALK, ICON_WALK[1:])):
        colour = ICON_TRAIL
    start, end = ICON_WALK[0], ICON_WALK[-1]
    if (distance_to_segment(px, py, start, end) <= LINE_WIDTH / 2
            or math.dist((px, py), start) <= DOT_RADIUS or math.dist((px, py), end) <= DOT_RADIUS):
        colour = ICON_LINE
    return colour


def icon_png():
    samples = 4  # per axis and pixel, for smooth edges
    pixels = []
    for y in range(ICON_SIZE):
        row = []
        for x in range(ICON_SIZE):
            sums, covered = [0, 0, 0], 0
            for sy in range(samples):
                for sx in range(samples):
                    colour = icon_colour_at(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    if colour:
                        covered += 1
                        sums = [s + c for s, c in zip(sums, colour)]
            if covered:
                row.append(tuple(round(s / covered) for s in sums) + (round(255 * covered / samples ** 2),))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    write_png(ASSETS / "vyk.png", ICON_SIZE, ICON_SIZE, pixels, alpha=True)


if __name__ == "__main__":
    title_picture()
    flag_icon()
    icon_svg()
    icon_png()
