#!/usr/bin/env python3
"""Writes the bitmaps and cursors of the eleven plug-ins into their folders.

The pictures are simple: the product's initial on a coloured tile (button
and 16-colour menu bitmaps), the initial in black on white (monochrome menu
bitmaps), the word OMBRA on a colour band (the About dialog's logo "MYBMPU")
and a small cross-hair with a badge (tool cursors). The files are committed;
run this again only to change the pictures:

    scripts/make-plugin-bitmaps.py [source root]
"""
import os
import struct
import sys

# A 5 x 7 pixel font of the letters the pictures need.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
}

# The standard 16-colour palette (blue, green, red, reserved), by index.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]  # as (red, green, blue)
BLACK, WHITE, GREY, DARK_GREY = 0, 15, 7, 8

# Per plug-in folder: initial, tile colour (VGA16 index) and the bitmaps.
#   button: bitmap 101 (20 x 20, 16 colours)
#   menu:   (id, size) monochrome, or (id, size, "color") 16 colours
#   cursor: tool cursor 103
#   arrows: the date dialog's step buttons TOPU, TOPD, BOTTOMU, BOTTOMD (14 x 15, 16 colours)
PLUGINS = {
    "annotation_list": dict(initial="G", tile=12, colour=[(113, 20)], arrows=True),
    "ink_marks": dict(initial="S", tile=4, button=True, mono=[(107, 24)], cursor=True),
    "page_number_links": dict(initial="T", tile=2, button=True, mono=[(106, 24)]),
    "outline_entries": dict(initial="T", tile=6, button=True, mono=[(106, 24)]),
    "corner_fold": dict(initial="F", tile=3, button=True, mono=[(105, 19)], cursor=True),
    "start_document/hearthset32": dict(initial="H", tile=9, button=True, mono=[(105, 24)]),
    "link_outlines": dict(initial="W", tile=5, colour=[(104, 19)]),
    "area_print": dict(initial="C", tile=1, button=True, mono=[(104, 24)]),
    "citation_notes": dict(initial="C", tile=6, colour=[(104, 19)]),
    "start_document/hearthway32": dict(initial="H", tile=2, button=True, mono=[(105, 24)]),
    "rect_text_pick": dict(initial="L", tile=13, button=True, mono=[(110, 24)], cursor=True),
}


def glyph_pixels(letter, scale):
    rows = FONT[letter]
    out = []
    for row in rows:
        line = []
        for bit in row:
            line.extend([bit == "1"] * scale)
        for _ in range(scale):
            out.append(list(line))
    return out


def stamp(pixels, glyph, value):
    """Puts a glyph in the middle of a pixel grid (rows top to bottom)."""
    h, w = len(pixels), len(pixels[0])
    gh, gw = len(glyph), len(glyph[0])
    top, left = (h - gh) // 2, (w - gw) // 2
    for y in range(gh):
        for x in range(gw):
            if glyph[y][x]:
                pixels[top + y][left + x] = value


def bmp_file(width, height, bits, palette, pixels):
    """A Windows BMP: file header, info header, palette, rows bottom-up."""
    row_bits = width * bits
    stride = ((row_bits + 31) // 32) * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(width):
            v = pixels[y][x]
            if bits == 8:
                row[x] = v
            elif bits == 4:
                row[x // 2] |= v << (4 if x % 2 == 0 else 0)
            elif bits == 1:
                if v:
                    row[x // 8] |= 0x80 >> (x % 8)
        data += row
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data),
                       2835, 2835, len(palette), 0)
    return header + info + pal + bytes(data)


def tile_bitmap(size, initial, tile):
    """16 colours: a tile with a grey bevel and the initial in white."""
    px = [[tile] * size for _ in range(size)]
    for i in range(size):
        px[0][i] = px[i][0] = WHITE
        px[size - 1][i] = px[i][size - 1] = DARK_GREY
    stamp(px, glyph_pixels(initial, 2), WHITE)
    return bmp_file(size, size, 4, VGA16, px)


def mono_bitmap(size, initial):
    """Monochrome: the initial in black (index 0) on white (index 1)."""
    scale = 3 if size >= 24 else 2
    px = [[1] * size for _ in range(size)]
    stamp(px, glyph_pixels(initial, scale), 0)
    return bmp_file(size, size, 1, [(0, 0, 0), (255, 255, 255)], px)


def logo_bitmap(tile):
    """256 colours, 100 x 41: OMBRA in white on a band of the tile colour
    that fades to black."""
    width, height = 100, 41
    base = VGA16[tile]
    palette = [(0, 0, 0), (255, 255, 255)]
    for i in range(64):  # a fade from black to the tile colour
        palette.append(tuple(c * i // 63 for c in base))
    palette += [(0, 0, 0)] * (256 - len(palette))
    px = [[2 + (63 * x) // (width - 1) for x in range(width)] for _ in range(height)]
    text = "OMBRA"
    glyphs = [glyph_pixels(ch, 3) for ch in text]
    total = sum(len(g[0]) for g in glyphs) + 3 * (len(glyphs) - 1)
    left = (width - total) // 2
    top = (height - len(glyphs[0])) // 2
    for g in glyphs:
        for y in range(len(g)):
            for x in range(len(g[0])):
                if g[y][x]:
                    px[top + y][left + x] = 1
        left += len(g[0]) + 3
    return bmp_file(width, height, 8, palette, px)


def cursor_file(initial):
    """A 32 x 32 monochrome Windows cursor: a cross-hair with its hot spot in
    the middle and the initial as a small badge at the lower right."""
    size = 32
    hot = 15
    # Drawn pixels (black) and transparent ones: AND 1 / XOR 0 is
    # transparent, AND 0 / XOR 0 black, AND 0 / XOR 1 white.
    black = [[False] * size for _ in range(size)]
    white = [[False] * size for _ in range(size)]
    for i in range(4, 27):
        if abs(i - hot) > 2:
            black[hot][i] = black[i][hot] = True
    for y, row in enumerate(glyph_pixels(initial, 1)):
        for x, bit in enumerate(row):
            if bit:
                black[22 + y][22 + x] = True
    for y in range(21, 30):
        for x in range(21, 28):
            if not black[y][x]:
                white[y][x] = True

    def mask(pred):
        out = bytearray()
        for y in range(size - 1, -1, -1):
            row = bytearray(4)
            for x in range(size):
                if pred(x, y):
                    row[x // 8] |= 0x80 >> (x % 8)
            out += row
        return bytes(out)

    xor = mask(lambda x, y: white[y][x])
    and_ = mask(lambda x, y: not (black[y][x] or white[y][x]))
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, len(xor) + len(and_),
                       0, 0, 2, 0)
    pal = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    image = info + pal + xor + and_
    header = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, hot, hot, len(image), 6 + 16)
    return header + entry + image


def arrow_bitmap(up, pressed):
    """16 colours, 14 x 15: a grey button with a black triangle pointing up
    or down; pressed, the bevel is turned round and the triangle moves one
    pixel down and right."""
    width, height = 14, 15
def navigation_bitmap(shape, pressed):
    """16 colours, 18 x 20: a grey button face with a black triangle (and a
    bar) pointing left or right; pressed, the bevel is inverted and the
    picture moves one pixel down and right."""
    width, height = 18, 20
    px = [[GREY] * width for _ in range(height)]
    light, dark = (DARK_GREY, WHITE) if pressed else (WHITE, DARK_GREY)
    for x in range(width):
        px[0][x] = light
        px[height - 1][x] = BLACK
        px[height - 2][x] = dark
    for y in range(height):
        px[y][0] = light
        px[y][width - 1] = BLACK
        px[y][width - 2] = dark
    shift = 1 if pressed else 0
    for row in range(4):
        y = (5 + row if up else 9 - row) + shift
        for x in range(6 - row + shift, 8 + row + shift):
            px[y][x] = BLACK
    return bmp_file(width, height, 4, VGA16, px)


        px[height - 1][x] = dark
    for y in range(height):
        px[y][0] = light
        px[y][width - 1] = dark
    shift = 1 if pressed else 0
    mid = height // 2 + shift
    bar_left = "bar" in shape and shape.startswith("bar")
    bar_right = "bar" in shape and shape.endswith("bar")
    pointing_left = "left" in shape
    tip, base = (5, 10) if pointing_left else (12, 7)
    if bar_left:
        tip, base = 7, 12
    if bar_right:
        tip, base = 10, 5
    for i in range(6):
        x = (tip + i) if pointing_left else (tip - i)
        for y in range(mid - i, mid + i + 1):
            px[y][x + shift] = BLACK
    if bar_left:
        for y in range(mid - 5, mid + 6):
            px[y][4 + shift] = px[y][5 + shift] = BLACK
    if bar_right:
        for y in range(mid - 5, mid + 6):
            px[y][12 + shift] = px[y][13 + shift] = BLACK
    return bmp_file(width, height, 4, VGA16, px)


# The annotation list's navigation buttons: first, previous, next, last.
NAVIGATION = {1002: "bar-left", 1003: "left", 1004: "right", 1005: "right-bar"}


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)
    print(path)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    for folder, spec in PLUGINS.items():
        d = os.path.join(root, folder)
        if spec.get("button"):
            write(os.path.join(d, "button101.bmp"), tile_bitmap(20, spec["initial"], spec["tile"]))
        for ident, size in spec.get("mono", []):
            write(os.path.join(d, f"menu{ident}.bmp"), mono_bitmap(size, spec["initial"]))
        for ident, size in spec.get("colour", []):
            write(os.path.join(d, f"item{ident}.bmp"), tile_bitmap(size, spec["initial"], spec["tile"]))
        write(os.path.join(d, "mybmpu.bmp"), logo_bitmap(spec["tile"]))
        if spec.get("cursor"):
            write(os.path.join(d, "tool103.cur"), cursor_file(spec["initial"]))
        if spec.get("arrows"):
            for name, up in (("top", True), ("bottom", False)):
                write(os.path.join(d, f"{name}u.bmp"), arrow_bitmap(up, False))
                write(os.path.join(d, f"{name}d.bmp"), arrow_bitmap(up, True))
    for ident, shape in NAVIGATION.items():
        d = os.path.join(root, "annotation_list")
        write(os.path.join(d, f"nav{ident}.bmp"), navigation_bitmap(shape, False))
        write(os.path.join(d, f"nav{ident + 1000}.bmp"), navigation_bitmap(shape, True))


if __name__ == "__main__":
    main()
