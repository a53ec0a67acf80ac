"""Packs a text drawing into a Windows bitmap or cursor.

Usage: pack-art.py DRAWING.txt OUTPUT.bmp|OUTPUT.cur

A drawing has one character for each pixel. Its first line is "bits 1" or "bits 8" for a bitmap,
and "hotspot X Y" for a cursor, which has two colours.
"""
import struct
import sys

BACKGROUND = "."
COLOURS = {"#": 0x000000, "o": 0xFFFFFF, "s": 0xFFDDB0, "b": 0xA8DCFF, "r": 0xD02020, BACKGROUND: 0xFF00FF}
BLACK_AND_WHITE = [0x000000, 0xFFFFFF]


def plane(rows, bits, value_of):
    """The pixel rows, bottom first, each padded to a multiple of four bytes."""
    packed = b""
    for row in reversed(rows):
        digits = "".join(format(value_of(pixel), f"0{bits}b") for pixel in row)
        digits += "0" * (-len(digits) % 32)
        packed += int(digits, 2).to_bytes(len(digits) // 8, "big")
    return packed


def description(width, height, bits, palette):
    header = struct.pack("<IiiHH24x", 40, width, height, 1, bits)
    return header + struct.pack(f"<{len(palette)}I", *palette).ljust(4 << bits, b"\0")


def bitmap(rows, bits):
    if bits == 1:
        palette, pixels = BLACK_AND_WHITE, plane(rows, 1, lambda pixel: pixel != "#")
    else:
        palette, pixels = list(COLOURS.values()), plane(rows, bits, list(COLOURS).index)
    info = description(len(rows[0]), len(rows), bits, palette)
    start = 14 + len(info)
    return struct.pack("<2sI4xI", b"BM", start + len(pixels), start) + info + pixels


def cursor(rows, hot_x, hot_y):
    width, height = len(rows[0]), len(rows)
    image = (description(width, 2 * height, 1, BLACK_AND_WHITE)
             + plane(rows, 1, lambda pixel: pixel == "o")
             + plane(rows, 1, lambda pixel: pixel == BACKGROUND))
    return struct.pack("<3H4B2H2I", 0, 2, 1, width, height, 2, 0, hot_x, hot_y, len(image), 22) + image


def main(source, target):
    with open(source, encoding="ascii") as drawing:
        heading, *rows = drawing.read().splitlines()
    if len(set(map(len, rows))) != 1:
        sys.exit(f"{source}: the rows differ in length")
    keyword, *numbers = heading.split()
    pack = {"bits": bitmap, "hotspot": cursor}[keyword]
    with open(target, "wb") as output:
        output.write(pack(rows, *map(int, numbers)))


main(*sys.argv[1:])
