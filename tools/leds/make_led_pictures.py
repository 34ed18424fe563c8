#!/usr/bin/env python3
"""Draws the twelve LED pictures of the status frame as XPM files.

Each picture is a lens filled with pure lime inside a black and a dark-grey rim, with a small
white highlight. A bordered picture has a one-pixel bevel on its outer edge (white top and left,
grey bottom and right); a picture without border has a silver background instead. The program
recolours the lime area at the centre and, for the pictures without border, the silver area at
the top-left corner, so both must be single connected areas touching those points.

Usage: make_led_pictures.py OUTPUT_FOLDER
"""

import math
import sys
from pathlib import Path

# Colours of the standard 16-colour palette, one XPM letter each.
PALETTE = {
    "K": "#000000",  # black: outer rim
    "G": "#808080",  # grey: inner rim, bevel's shadow
    "S": "#C0C0C0",  # silver: background
    "L": "#00FF00",  # lime: lens
    "W": "#FFFFFF",  # white: highlight, bevel's light
}

# style name, width, height, lens shape
STYLES = [
    ("SM", 16, 16, "round"),
    ("LG", 22, 22, "round"),
    ("SQSM", 16, 16, "square"),
    ("SQLG", 22, 22, "square"),
    ("VT", 16, 22, "square"),
    ("HZ", 22, 16, "square"),
]


def ring_of_round(x, y, width, height):
    """0 lens, 1 grey rim, 2 black rim, 3 outside, for a circle filling the picture."""
    cx, cy = (width - 1) / 2, (height - 1) / 2
    radius = min(width, height) / 2 - 1.5
    distance = math.hypot(x - cx, y - cy)
    if distance <= radius - 2:
        return 0
    if distance <= radius - 1:
        return 1
    if distance <= radius:
        return 2
    return 3


def ring_of_square(x, y, width, height):
    """The same rings for a rectangle two pixels in from the picture's edge."""
    inset = min(x - 2, y - 2, width - 3 - x, height - 3 - y)
    if inset < 0:
        return 3
    return {0: 2, 1: 1}.get(inset, 0)


def draw(width, height, shape, bordered):
    ring_of = ring_of_round if shape == "round" else ring_of_square
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            ring = ring_of(x, y, width, height)
            row.append({0: "L", 1: "G", 2: "K", 3: "S"}[ring])
        rows.append(row)
    add_highlight(rows, width, height)
    if bordered:
        for x in range(width):
            rows[0][x] = "W"
            rows[height - 1][x] = "G"
        for y in range(height):
            rows[y][0] = "W"
            rows[y][width - 1] = "G"
    return ["".join(row) for row in rows]


def add_highlight(rows, width, height):
    """Two white pixels up and left of the centre, inside the lens, leaving it connected."""
    lens = [(x, y) for y in range(height) for x in range(width) if rows[y][x] == "L"]
    top = min(y for _, y in lens)
    left = min(x for x, y in lens if y == top + 1)
    for x, y in ((left + 1, top + 1), (left + 2, top + 1)):
        if rows[y][x] == "L":
            rows[y][x] = "W"


def connected(rows, seed, letter):
    """The pixels of `letter` 4-connected to `seed`."""
    stack, seen = [seed], set()
    while stack:
        x, y = stack.pop()
        if (x, y) in seen or not (0 <= y < len(rows) and 0 <= x < len(rows[0])):
            continue
        if rows[y][x] != letter:
            continue
        seen.add((x, y))
        stack += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return seen


def check(name, rows, width, height, bordered):
    centre = (width // 2, height // 2)
    lime = [(x, y) for y in range(height) for x in range(width) if rows[y][x] == "L"]
    if connected(rows, centre, "L") != set(lime):
        sys.exit(f"{name}: the lens is not one area through the centre")
    silver = [(x, y) for y in range(height) for x in range(width) if rows[y][x] == "S"]
    if not bordered and connected(rows, (0, 0), "S") != set(silver):
        sys.exit(f"{name}: the background is not one area through the top-left corner")


def xpm(name, rows, width, height):
    lines = [f"/* XPM */", f"static const char *{name}[] = {{",
             f'"{width} {height} {len(PALETTE)} 1",']
    lines += [f'"{letter} c {colour}",' for letter, colour in PALETTE.items()]
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for style, width, height, shape in STYLES:
        for bordered in (True, False):
            name = ("B" if bordered else "N") + style
            rows = draw(width, height, shape, bordered)
            check(name, rows, width, height, bordered)
            (folder / f"{name}.xpm").write_text(xpm(name, rows, width, height))


if __name__ == "__main__":
    main()
