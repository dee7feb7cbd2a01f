#!/usr/bin/env python3
"""Draws the Mensurix icon: a chart page with the red calibration bars and a
few measured points. Writes the SVG, PNGs for the icon theme and the
Windows-style mnx.ico delivered beside the program. Standard library only;
run it again after changing the drawing:

    tools/draw_icon.py
"""
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Shapes in a 256 x 256 square, drawn in order: (kind, geometry, RGBA).
PAPER = (255, 255, 255, 255)
EDGE = (90, 96, 110, 255)
FOLD = (205, 210, 220, 255)
GRID = (200, 215, 235, 255)
RED = (220, 30, 30, 255)
BLUE = (30, 80, 200, 255)

SHAPES = [
    ("rect", (36, 12, 220, 244), EDGE),
    ("rect", (44, 20, 212, 236), PAPER),
    ("tri", ((172, 12), (220, 12), (220, 60)), (0, 0, 0, 0)),
    ("tri", ((172, 12), (172, 60), (220, 60)), FOLD),
    ("rect", (96, 52, 100, 188), GRID),
    ("rect", (132, 52, 136, 188), GRID),
    ("rect", (168, 72, 172, 188), GRID),
    ("rect", (70, 116, 196, 120), GRID),
    ("rect", (70, 152, 196, 156), GRID),
    ("circle", (96, 168, 11), BLUE),
    ("circle", (124, 144, 11), BLUE),
    ("circle", (150, 122, 11), BLUE),
    ("circle", (178, 86, 11), BLUE),
    ("rect", (62, 190, 196, 202), RED),   # x axis bar
    ("rect", (188, 178, 200, 214), RED),  # its end marker
    ("rect", (62, 60, 74, 202), RED),     # y axis bar
    ("rect", (50, 56, 86, 68), RED),      # its end marker
]


def inside(kind, geo, x, y):
    if kind == "rect":
        x0, y0, x1, y1 = geo
        return x0 <= x < x1 and y0 <= y < y1
    if kind == "circle":
        cx, cy, r = geo
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    (ax, ay), (bx, by), (cx, cy) = geo
    d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
    d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
    d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def colour_at(x, y):
    colour = (0, 0, 0, 0)
    for kind, geo, rgba in SHAPES:
        if inside(kind, geo, x, y):
            colour = rgba
    return colour


def render(size, samples=4):
    """RGBA rows of the icon at size x size, each pixel averaged over
    samples x samples points."""
    scale = 256 / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = colour_at((px + (sx + 0.5) / samples) * scale,
                                           (py + (sy + 0.5) / samples) * scale)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3]
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(acc[0] / alpha), round(acc[1] / alpha),
                            round(acc[2] / alpha),
                            round(alpha / (samples * samples))))
        rows.append(row)
    return rows


def png_bytes(rows):
    size = len(rows)
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(tag, data):
        body = tag + data
        return (struct.pack(">I", len(data)) + body +
                struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def dib_bytes(rows):
    """An icon image as a device-independent bitmap: 32-bit BGRA bottom-up,
    then the 1-bit transparency mask, the form every icon reader knows."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0,
                         0, 0)
    pixels = b"".join(bytes(c for r, g, b, a in row for c in (b, g, r, a))
                      for row in reversed(rows))
    stride = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + pixels + mask


def ico_bytes(images):
    """images: (size, data) pairs; sizes of 256 are stored as PNG."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data),
                           offset)
        offset += len(data)
        body += data
    return out + body


def svg_text():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256"'
             ' viewBox="0 0 256 256">']
    for kind, geo, (r, g, b, a) in SHAPES:
        if a == 0:
            continue
        fill = f'fill="#{r:02x}{g:02x}{b:02x}"'
        if kind == "rect":
            x0, y0, x1, y1 = geo
            parts.append(f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}"'
                         f' height="{y1 - y0}" {fill}/>')
        elif kind == "circle":
            cx, cy, radius = geo
            parts.append(f'  <circle cx="{cx}" cy="{cy}" r="{radius}" {fill}/>')
        else:
            points = " ".join(f"{x},{y}" for x, y in geo)
            parts.append(f'  <polygon points="{points}" {fill}/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    icons = ROOT / "packaging" / "icons"
    icons.mkdir(parents=True, exist_ok=True)
    (icons / "mensurix.svg").write_text(svg_text())
    rendered = {size: render(size) for size in (16, 32, 48, 64, 128, 256)}
    for size, rows in rendered.items():
        (icons / f"mensurix-{size}.png").write_bytes(png_bytes(rows))
    ico = ico_bytes([(16, dib_bytes(rendered[16])),
                     (32, dib_bytes(rendered[32])),
                     (48, dib_bytes(rendered[48])),
                     (256, png_bytes(rendered[256]))])
    target = ROOT / "data" / "Icons"
    target.mkdir(parents=True, exist_ok=True)
    (target / "mnx.ico").write_bytes(ico)


if __name__ == "__main__":
    main()
