# SPDX-License-Identifier: GPL-3.0-or-later
"""Which week a tray icon shows, read against the sheet of week icons that was checked
by eye (tests/ui/week_icons.png: one row per size, weeks 1..53 side by side).

    icon_week.py SHEET IMAGE.png        an icon as a screenshot (XEmbed trays)
    from icon_week import week_of       for pixmaps got over D-Bus

Prints the week whose icon matches the image's opaque pixels, or «program» when none
does (the program's own icon).
"""
import math
import struct
import sys
import zlib

SIZES = [16, 20, 22, 24, 32, 48, 64]
PITCH = 68


def read_png(path):
    """A PNG of 8-bit RGB or RGBA, not interlaced, as (width, height, rows of RGBA)."""
    data = open(path, "rb").read()
    pos, chunks, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: unsupported PNG")
    channels = 4 if colour == 6 else 3
    raw, stride, rows, prev = zlib.decompress(chunks), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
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
        prev = line
        rows.append([tuple(line[x * channels:x * channels + 3]) + ((line[x * channels + 3],) if channels == 4 else (255,))
                     for x in range(width)])
    return width, height, rows


def tile(sheet, size, week):
    _, _, rows = sheet
    top = sum(s + 4 for s in SIZES[:SIZES.index(size)])
    left = (week - 1) * PITCH
    return [row[left:left + size] for row in rows[top:top + size]]


def week_of(sheet, size, pixels):
    """pixels: rows of (r, g, b, a) of an icon of that size.  Compares the page's face
    under the band, where the digits are: no soft edges there that would blend with what
    is behind the icon."""
    if size not in SIZES:
        return None
    left, right = math.ceil(3 * size / 32) + 1, math.floor(29 * size / 32) - 1
    top, bottom = math.ceil(11 * size / 32) + 1, math.floor(30 * size / 32) - 1
    face = [(x, y) for y in range(top, bottom) for x in range(left, right)]
    for week in range(1, 54):
        ref = tile(sheet, size, week)
        if all(pixels[y][x][:3] == ref[y][x][:3] for x, y in face):
            return week
    return "program"

if __name__ == "__main__":
    sheet = read_png(sys.argv[1])
    w, h, rows = read_png(sys.argv[2])
    side = min(w, h)  # a tray's icon window may be taller or wider than the icon
    top, left = (h - side) // 2, (w - side) // 2
    print(week_of(sheet, side, [row[left:left + side] for row in rows[top:top + side]]))
