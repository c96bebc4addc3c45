# SPDX-License-Identifier: GPL-3.0-or-later
"""The contrast of text against its background in a region of a screenshot.

    contrast.py IMAGE X Y WIDTH HEIGHT
Prints the WCAG contrast ratio between the region's most common colour (taken as the
background) and the pixel that stands out most from it (a glyph's core; small curved
glyphs may never reach their full colour, so this is a lower bound), and the
background's relative luminance.  ImageMagick reads the image.
"""
import collections
import re
import subprocess
import sys


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def main():
    image, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
    out = subprocess.run(["convert", image, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8",
                          "txt:-"], capture_output=True, text=True, check=True).stdout
    counts = collections.Counter()
    for line in out.splitlines()[1:]:
        m = re.search(r"\((\d+),(\d+),(\d+)", line)
        if m:
            counts[tuple(int(v) for v in m.groups())] += 1
    background = counts.most_common(1)[0][0]
    text = max(counts, key=lambda c: ratio(c, background))
    print(f"{ratio(text, background):.2f} {luminance(background):.3f}")


if __name__ == "__main__":
    main()
