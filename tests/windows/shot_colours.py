#!/usr/bin/python3
"""Colours read back from a screenshot (ImageMagick converts it to PPM).

  shot_colours.py SHOT.png X Y W H
prints the region's most common colour (its background) as «background R G B
luminance» and the highest contrast ratio of any pixel in it against that background
as «contrast C».
"""
import collections
import re
import subprocess
import sys


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def main():
    shot, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
    ppm = subprocess.run(["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "ppm:-"],
                         check=True, capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", ppm)
    width, height, data = int(header[1]), int(header[2]), ppm[header.end():]
    pixels = [tuple(data[i:i + 3]) for i in range(0, width * height * 3, 3)]
    background = collections.Counter(pixels).most_common(1)[0][0]
    print("background %d %d %d %.3f" % (*background, luminance(background)))
    print("contrast %.2f" % max(contrast(p, background) for p in set(pixels)))


main()
