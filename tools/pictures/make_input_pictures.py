#!/usr/bin/env python3
"""Draws the sixteen input connection pictures B0 .. B15 as ui/resources/inputs/B<n>.png.

One picture per balancing type of an input, in the order of the program's list of balancing types
("B0", for an input that is not configured, is blank). Each is a wiring diagram of our own: the
panel's input terminals Z and COM on the left, the cable, and the detector with its contacts and
end-of-line resistors, whose values are read from the type's name.

The inputs page shows a picture centred in a 718 x 240 area and lays opaque zone labels (35 x 19)
over it at fixed places; the drawings keep those places for the labels: the label at (72,104) sits
on the Z wire of every drawn type, the one at (320,216) under the detector of the single-balance
types, the one at (440,104) on the wire before the detector of the double and triple ones.

Each picture is written as SVG text and rendered by rsvg-convert (Debian package librsvg2-bin),
then saved as an opaque 24-bit PNG by ImageMagick's convert. The PNGs are kept in the repository,
so the build needs neither tool.
"""
import math
import os
import subprocess
import tempfile

# Centred in the page's 718 x 240 area, a picture starts 3 pixels right of and 2 below the
# labels' origin.
WIDTH, HEIGHT = 712, 235

BALANCE_TYPES = [
    "Non Configurato", "No-EOL", "Switch Alarm", "Radio", "1B-1K", "1B-2k2", "1B-3k3", "1B-3k9",
    "1B-4k7", "1B-6k8", "1B-8k2", "2B-4k7-2k2", "2B-6k8-3k3", "2B-2k2-1k", "2B-6k8-6k8",
    "3B-2k2-1k-4k7",
]

FONT = "DejaVu Sans"
ZONE_Y = 111  # the Z wire, through the middle of the labels at (72,104) and (440,104)
COM_Y = 186  # the COM wire
LINE = 'stroke="black" stroke-width="2"'


def text(x, y, value, size=13, weight="normal", anchor="start", colour="black"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{colour}">{value}</text>')


def wire(*points):
    path = " ".join(f"{x},{y}" for x, y in points)
    return f'<polyline points="{path}" {LINE} fill="none"/>'


def mask(x0, x1, y):
    """Clears the loop's wire under a part, which then draws its own leads."""
    return f'<rect x="{x0}" y="{y - 2}" width="{x1 - x0}" height="4" fill="white"/>'


def dot(x, y):
    return f'<circle cx="{x}" cy="{y}" r="2.5" fill="black"/>'


def resistor(x0, x1, y, value):
    """A resistor from x0 to x1 on a horizontal wire at y, its value written above it."""
    middle = (x0 + x1) / 2
    return "".join([
        f'<rect x="{middle - 20}" y="{y - 7}" width="40" height="14" {LINE} fill="white"/>',
        text(middle, y - 12, value, size=14, weight="bold", anchor="middle"),
    ])


def contact(x0, x1, y, name):
    """A normally closed contact from x0 to x1 on a wire at y, named below it."""
    a, b = x0 + 14, x1 - 14
    return "".join([
        mask(x0, x1, y),
        wire((x0, y), (a, y)),
        dot(a, y),
        wire((b, y - 11), (b, y), (x1, y)),
        wire((a, y), (b + 6, y - 12)),
        text((x0 + x1) / 2, y + 22, name, size=11, anchor="middle"),
    ])


def bridged_contact(x0, x1, y, name, value):
    """A contact with a resistor across it, above the wire."""
    top = y - 30
    return "".join([
        contact(x0, x1, y, name),
        wire((x0, y), (x0, top), (x1, top), (x1, y)),
        resistor(x0, x1, top, value),
        dot(x0, y),
        dot(x1, y),
    ])


def switch(x0, x1, y):
    """A switch: a lever between two open terminals, with its knob."""
    a, b = x0 + 16, x1 - 16
    return "".join([
        mask(a, b, y),
        f'<circle cx="{a}" cy="{y}" r="4" {LINE} fill="white"/>',
        f'<circle cx="{b}" cy="{y}" r="4" {LINE} fill="white"/>',
        wire((a + 3, y - 3), (b - 2, y - 22)),
        f'<circle cx="{b - 2}" cy="{y - 22}" r="4" fill="black"/>',
    ])


def title(name, description):
    return text(14, 26, name, size=20, weight="bold") + text(14, 46, description, size=14)


def terminal_block():
    """The panel's input: a block with the terminals Z and COM."""
    parts = [
        text(38, 76, "CENTRALE", size=11, weight="bold", anchor="middle"),
        f'<rect x="10" y="84" width="57" height="126" rx="3" {LINE} fill="#ececec"/>',
    ]
    for name, y in (("Z", ZONE_Y), ("COM", COM_Y)):
        parts += [
            text(14, y + 5, name, size=12, weight="bold"),
            f'<circle cx="57" cy="{y}" r="7" {LINE} fill="white"/>',
            wire((52, y + 5), (62, y - 5)),
        ]
    return "".join(parts)


def detector(x0, x1, top, bottom, name):
    """The detector's outline, dashed, with its name inside at the bottom right."""
    return (f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{bottom - top}" rx="6" '
            f'stroke="#707070" stroke-width="1.5" stroke-dasharray="6,4" fill="none"/>'
            + text(x1 - 8, bottom - 7, name, size=11, weight="bold", anchor="end", colour="#505050"))


def loop(box, name, *parts):
    """The cable from the terminals into a detector (box: left, right, top, bottom), closed down
    the detector's right side; the parts stand on the loop's wire."""
    x0, x1, top, bottom = box
    drop = x1 - 18
    return "".join([
        wire((64, ZONE_Y), (drop, ZONE_Y), (drop, COM_Y), (64, COM_Y)),
        terminal_block(),
        detector(x0, x1, top, bottom, name),
        *parts,
    ])


# The single detectors are centred over the label at (320,216), which names them; the double and
# triple ones stand right of the label at (440,104), which tags the wire before them.
SINGLE_BOX = (235, 435, 74, 208)
MULTIPLE_BOX = (480, 706, 55, 222)


def bare_contact_picture():
    return (title("No-EOL", "Contatto senza resistenza di fine linea")
            + loop(SINGLE_BOX, "RILEVATORE", contact(300, 372, ZONE_Y, "ALLARME")))


def switch_picture():
    return (title("Switch Alarm", "Interruttore di allarme")
            + loop(SINGLE_BOX, "INTERRUTTORE", switch(290, 380, ZONE_Y)))


def antenna(x, y):
    """An antenna whose mast stands on (x, y)."""
    return (wire((x, y), (x, y - 40))
            + f'<polygon points="{x - 12},{y - 58} {x + 12},{y - 58} {x},{y - 40}" {LINE} fill="white"/>')


def waves(x, y, side):
    """Three arcs spreading from an antenna's tip at (x, y), to the left (side -1) or right (1)."""
    arcs = []
    for radius in (18, 32, 46):
        dx, dy = radius * math.cos(math.radians(35)), radius * math.sin(math.radians(35))
        sweep = 1 if side > 0 else 0
        arcs.append(f'<path d="M {x + side * dx:.1f},{y - dy:.1f} A {radius},{radius} 0 0 {sweep} '
                    f'{x + side * dx:.1f},{y + dy:.1f}" {LINE} fill="none"/>')
    return "".join(arcs)


def radio_picture():
    return "".join([
        title("Radio", "Ingresso radio: il rilevatore trasmette via radio al ricevitore"),
        f'<rect x="120" y="135" width="170" height="70" rx="4" {LINE} fill="#ececec"/>',
        text(205, 166, "RICEVITORE", size=13, weight="bold", anchor="middle"),
        text(205, 186, "RADIO", size=13, weight="bold", anchor="middle"),
        antenna(260, 135),
        f'<rect x="490" y="135" width="170" height="70" rx="4" {LINE} fill="white"/>',
        text(575, 166, "RILEVATORE", size=13, weight="bold", anchor="middle"),
        text(575, 186, "RADIO", size=13, weight="bold", anchor="middle"),
        antenna(520, 135),
        waves(272, 85, 1),
        waves(508, 85, -1),
    ])


def values_of(name):
    return name.split("-")[1:]


def single_balance_picture(name):
    (value,) = values_of(name)
    return (title(name, f"Bilanciamento singolo: {value} in serie al contatto")
            + loop(SINGLE_BOX, "RILEVATORE", resistor(262, 322, ZONE_Y, value),
                   contact(336, 406, ZONE_Y, "ALLARME")))


def multiple_balance_picture(name):
    values = values_of(name)
    parts = [resistor(500, 556, ZONE_Y, values[0]),
             bridged_contact(580, 660, ZONE_Y, "ALLARME", values[1])]
    if len(values) == 2:
        description = f"Doppio bilanciamento: {values[0]} in serie, {values[1]} sul contatto di allarme"
    else:
        # The tamper contact closes the loop on its way back, under the series resistor.
        parts.append(bridged_contact(500, 580, COM_Y, "TAMPER", values[2]))
        description = (f"Triplo bilanciamento: {values[0]} in serie, {values[1]} sul contatto di "
                       f"allarme, {values[2]} sul tamper")
    return title(name, description) + loop(MULTIPLE_BOX, "RILEVATORE", *parts)


def drawing(index):
    name = BALANCE_TYPES[index]
    if index == 0:
        return ""
    if name == "No-EOL":
        return bare_contact_picture()
    if name == "Switch Alarm":
        return switch_picture()
    if name == "Radio":
        return radio_picture()
    if name.startswith("1B-"):
        return single_balance_picture(name)
    return multiple_balance_picture(name)


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}"><rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>'
            f"{body}</svg>")


def render(svg_text, target):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "picture.svg")
        rendered = os.path.join(folder, "picture.png")
        with open(source, "w", encoding="utf-8") as out:
            out.write(svg_text)
        subprocess.run(["rsvg-convert", "-b", "white", "-o", rendered, source], check=True)
        # Opaque 24-bit RGB without time stamps, so that the same drawing gives the same file.
        subprocess.run(["convert", rendered, "-alpha", "off", "-strip",
                        "-define", "png:exclude-chunks=date,time", "PNG24:" + target], check=True)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = os.path.join(root, "ui", "resources", "inputs")
    os.makedirs(folder, exist_ok=True)
    for index in range(len(BALANCE_TYPES)):
        render(svg(drawing(index)), os.path.join(folder, f"B{index}.png"))


if __name__ == "__main__":
    main()
