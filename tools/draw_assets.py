#!/usr/bin/env python3
"""Draws the title picture and the language flag icon into assets/ (24-bit PNG, no extra modules)."""
import pathlib
import random
import struct
import zlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


def write_png(path, width, height, pixels):
    raw = b"".join(b"\0" + bytes(c for x in range(width) for c in pixels[y][x]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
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


if __name__ == "__main__":
    title_picture()
    flag_icon()
