#!/usr/bin/env python3
"""Shrinks a PNG picture to a smaller size by averaging the source pixels
each target pixel covers, so a picture taken on the phone-sized screen keeps
its layout (captions as the player sees them) at thumbnail size.

    scripts/png_shrink.py in.png out.png 216x384

Reads 8-bit RGB or RGBA pictures without interlacing (what the headless
program writes); writes RGBA.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngio  # noqa: E402


def read_png(path):
    try:
        width, height, channels, rows = pngio.read_rows(path)
    except ValueError as problem:
        raise SystemExit(str(problem))
    pixels = []
    for line in rows:
        row = []
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            row.append(tuple(px) + ((255,) if channels == 3 else ()))
        pixels.append(row)
    return width, height, pixels


def write_png(path, width, height, pixels):
    pngio.write_rows(path, width, height, 4, [bytes(v for px in row for v in px) for row in pixels], level=9)


def shrink(pixels, width, height, tw, th):
    out = []
    for ty in range(th):
        y0, y1 = ty * height / th, (ty + 1) * height / th
        row = []
        for tx in range(tw):
            x0, x1 = tx * width / tw, (tx + 1) * width / tw
            total, acc = 0.0, [0.0, 0.0, 0.0, 0.0]
            for y in range(int(y0), min(height, int(y1 + 0.999999))):
                wy = min(y + 1, y1) - max(y, y0)
                for x in range(int(x0), min(width, int(x1 + 0.999999))):
                    w = wy * (min(x + 1, x1) - max(x, x0))
                    if w <= 0:
                        continue
                    px = pixels[y][x]
                    for k in range(4):
                        acc[k] += px[k] * w
                    total += w
            row.append(tuple(int(round(v / total)) for v in acc))
        out.append(row)
    return out


def main():
    if len(sys.argv) != 4 or "x" not in sys.argv[3]:
        raise SystemExit("usage: png_shrink.py in.png out.png WIDTHxHEIGHT")
    tw, th = (int(v) for v in sys.argv[3].split("x"))
    width, height, pixels = read_png(sys.argv[1])
    if tw > width or th > height:
        raise SystemExit("the target is larger than the picture")
    write_png(sys.argv[2], tw, th, shrink(pixels, width, height, tw, th))


if __name__ == "__main__":
    main()
