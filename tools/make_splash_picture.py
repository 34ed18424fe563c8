#!/usr/bin/env python3
"""Draws the splash picture (445 x 94) and writes it as ui/resources/splash.jpg.

The picture is our own: a dusk-blue gradient with a stylised control panel, its keypad and three
status lamps. Needs cjpeg (Debian package libjpeg-turbo-progs) to encode the JPEG.
"""
import math
import os
import subprocess
import tempfile

WIDTH, HEIGHT = 445, 94


def pixel(x, y):
    # Background: a horizontal gradient from deep blue to teal with a soft vertical shading.
    t = x / (WIDTH - 1)
    shade = 0.85 + 0.15 * math.cos((y / (HEIGHT - 1) - 0.5) * math.pi)
    r, g, b = 20 + 10 * t, 40 + 90 * t, 90 + 60 * t
    # The panel: a rounded light-grey box on the left.
    if 20 <= x <= 120 and 12 <= y <= 82:
        r, g, b = 215, 220, 228
        # Keypad: a 3 x 4 grid of darker keys.
        kx, ky = (x - 30) % 22, (y - 22) % 14
        if 30 <= x < 96 and 22 <= y < 78 and kx < 16 and ky < 10:
            r, g, b = 70, 80, 95
        # Status lamps: green, amber, red.
        for i, colour in enumerate([(40, 200, 90), (240, 180, 40), (220, 50, 50)]):
            cx, cy = 108, 28 + i * 18
            if (x - cx) ** 2 + (y - cy) ** 2 <= 25:
                r, g, b = colour
        return int(r), int(g), int(b)
    # Waves of a radio signal spreading to the right of the panel.
    d = math.hypot(x - 120, y - 47)
    if 130 < x < 300 and abs((d % 24) - 12) < 1.5 and abs(y - 47) < (x - 120) * 0.6:
        return 230, 240, 250
    return int(r * shade), int(g * shade), int(b * shade)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "ui", "resources", "splash.jpg")
    header = b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT)
    body = bytearray()
    for y in range(HEIGHT):
        for x in range(WIDTH):
            body.extend(pixel(x, y))
    with tempfile.NamedTemporaryFile(suffix=".ppm", delete=False) as ppm:
        ppm.write(header + bytes(body))
    try:
        with open(target, "wb") as out:
            subprocess.run(["cjpeg", "-quality", "90", ppm.name], stdout=out, check=True)
    finally:
        os.unlink(ppm.name)


if __name__ == "__main__":
    main()
