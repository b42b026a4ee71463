#!/usr/bin/env python3
"""Shrinks a PNG picture to a smaller size by averaging the source pixels
each target pixel covers, so a picture taken on the phone-sized screen keeps
its layout (captions as the player sees them) at thumbnail size.

    scripts/png_shrink.py in.png out.png 216x384

Reads 8-bit RGB or RGBA pictures without interlacing (what the headless
program writes); writes RGBA.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG picture")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA pictures without interlacing")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    pixels = []
    for line in rows:
        row = []
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            row.append(tuple(px) + ((255,) if channels == 3 else ()))
        pixels.append(row)
    return width, height, pixels


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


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
