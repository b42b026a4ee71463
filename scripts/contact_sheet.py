#!/usr/bin/env python3
"""Lays PNG pictures out on one contact sheet: a grid of pictures scaled down
by a whole factor, each captioned below with its file name (without .png),
on a dark ground. Standard library only.

    scripts/contact_sheet.py OUT.png TITLE PICTURE.png...
"""
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngio  # noqa: E402

# A 5 x 7 pixel font for captions: the letters, digits and few signs that
# scene names use. Each glyph is seven rows of five bits, top first.
GLYPHS = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11111 00010 00100 00010 00001 10001 01110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11100 10010 10001 10001 10001 10010 11100",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 10001 01010 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "a": "00000 00000 01110 00001 01111 10001 01111", "b": "10000 10000 10110 11001 10001 10001 11110",
    "c": "00000 00000 01110 10000 10000 10001 01110", "d": "00001 00001 01101 10011 10001 10001 01111",
    "e": "00000 00000 01110 10001 11111 10000 01110", "f": "00110 01001 01000 11100 01000 01000 01000",
    "g": "00000 01111 10001 10001 01111 00001 01110", "h": "10000 10000 10110 11001 10001 10001 10001",
    "i": "00100 00000 01100 00100 00100 00100 01110", "j": "00010 00000 00110 00010 00010 10010 01100",
    "k": "10000 10000 10010 10100 11000 10100 10010", "l": "01100 00100 00100 00100 00100 00100 01110",
    "m": "00000 00000 11010 10101 10101 10001 10001", "n": "00000 00000 10110 11001 10001 10001 10001",
    "o": "00000 00000 01110 10001 10001 10001 01110", "p": "00000 00000 11110 10001 11110 10000 10000",
    "q": "00000 00000 01101 10011 01111 00001 00001", "r": "00000 00000 10110 11001 10000 10000 10000",
    "s": "00000 00000 01110 10000 01110 00001 11110", "t": "01000 01000 11100 01000 01000 01001 00110",
    "u": "00000 00000 10001 10001 10001 10011 01101", "v": "00000 00000 10001 10001 10001 01010 00100",
    "w": "00000 00000 10001 10001 10101 10101 01010", "x": "00000 00000 10001 01010 00100 01010 10001",
    "y": "00000 00000 10001 10001 01111 00001 01110", "z": "00000 00000 11111 00010 00100 01000 11111",
    "_": "00000 00000 00000 00000 00000 00000 11111", "-": "00000 00000 00000 11111 00000 00000 00000",
    " ": "00000 00000 00000 00000 00000 00000 00000", ":": "00000 01100 01100 00000 01100 01100 00000",
}


def read_png(path):
    """RGB rows of an 8-bit RGB or RGBA PNG without interlacing."""
    width, height, channels, rows = pngio.read_rows(path)
    if channels == 3:
        return width, height, [bytes(line) for line in rows]
    return width, height, [bytes(line[i] for i in range(len(line)) if i % 4 != 3) for line in rows]


def write_png(path, width, height, pixels):
    pngio.write_rows(path, width, height, 3, [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)])


def main():
    if len(sys.argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out, title, pictures = sys.argv[1], sys.argv[2], sorted(sys.argv[3:], key=sort_key)
    factor, columns, pad, scale = 4, 8, 8, 2
    cell_w, cell_h = 540 // factor, 960 // factor
    caption_h = 7 * scale + 8
    title_h = 7 * scale * 2 + 16
    rows = (len(pictures) + columns - 1) // columns
    width = columns * (cell_w + pad) + pad
    height = title_h + rows * (cell_h + caption_h + pad) + pad
    sheet = bytearray(bytes((24, 24, 28)) * (width * height))

    def text(x, y, s, size):
        for ch in s:
            glyph = GLYPHS.get(ch, GLYPHS[" "]).split()
            for gy, bits in enumerate(glyph):
                for gx, bit in enumerate(bits):
                    if bit == "1":
                        for dy in range(size):
                            for dx in range(size):
                                px, py = x + gx * size + dx, y + gy * size + dy
                                if 0 <= px < width and 0 <= py < height:
                                    sheet[(py * width + px) * 3:(py * width + px) * 3 + 3] = b"\xee\xee\xee"
            x += 6 * size

    text(pad, 8, title, scale * 2)
    for k, path in enumerate(pictures):
        name = path.rsplit("/", 1)[-1][:-4]
        x0 = pad + (k % columns) * (cell_w + pad)
        y0 = title_h + (k // columns) * (cell_h + caption_h + pad)
        try:
            w, h, picture = read_png(path)
        except (OSError, ValueError, zlib.error) as problem:
            print("contact_sheet: %s left out: %s" % (path, problem), file=sys.stderr)
            text(x0, y0 + cell_h // 2, "no picture", scale)
        else:
            f = max(1, max(w // cell_w, h // cell_h))
            for y in range(min(cell_h, h // f)):
                line = picture[y * f]
                for x in range(min(cell_w, w // f)):
                    o = ((y0 + y) * width + x0 + x) * 3
                    sheet[o:o + 3] = line[x * f * 3:x * f * 3 + 3]
        text(x0, y0 + cell_h + 4, name, scale)
    write_png(out, width, height, sheet)
    print(out)
    return 0


def sort_key(path):
    name = path.rsplit("/", 1)[-1][:-4]
    head = name.rstrip("0123456789")
    tail = name[len(head):]
    return (head, int(tail) if tail else 0, name)


if __name__ == "__main__":
    sys.exit(main())
