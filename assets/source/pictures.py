"""Renders the drawings in this folder to the bitmaps and icons that the executable carries."""

import io
import struct
import subprocess
from pathlib import Path

from PIL import Image

SOURCE = Path(__file__).resolve().parent
ASSETS = SOURCE.parent

TEAL = (0, 127, 127)  # cut away from the window
SILVER = (192, 192, 192)  # the image list's mask colour
OVERSAMPLING = 4

# file: (variant of the skin, left, top, width, height)
SKIN_PICTURES = {
    "skin-off": ("plain", 0, 0, 279, 189),
    "skin-on": ("on", 0, 0, 279, 189),
    "about-hover": ("hover", 24, 24, 22, 23),
    "about-pressed": ("pressed", 24, 24, 20, 20),
    "alarm-hover": ("hover", 232, 104, 33, 32),
    "alarm-pressed": ("pressed", 232, 104, 34, 30),
}


def at_every_size(*depths):
    return [(size, depth) for depth in depths for size in (48, 32, 16)]


# file: (drawing, its variant, the images as (pixels, bits per pixel))
MENU_ICONS = {
    "set-alarm": ("bell", "plain", at_every_size(8, 32)),
    "stop-ring": ("stop-ring", "plain", at_every_size(8, 32)),
    "exit": ("exit", "plain", at_every_size(4, 8, 32)),
    "cancel-alarm": ("bell", "cancel", [(32, 4), (32, 1), (16, 4)] + at_every_size(8, 32)),
}


def render(name, width, variant="plain"):
    svg = (SOURCE / f"{name}.svg").read_text().replace('class="plain"', f'class="{variant}"')
    png = subprocess.check_output(["rsvg-convert", f"--width={width * OVERSAMPLING}"], input=svg.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA").reduce(OVERSAMPLING)


def outline(image):
    return image.getchannel("A").point(lambda alpha: 255 if alpha >= 128 else 0, "1")


def on_ground(image, colour):
    """Each pixel is wholly drawing or wholly ground: a blend of the two would show as a fringe."""
    return Image.composite(image.convert("RGB"), Image.new("RGB", image.size, colour), outline(image))


def indexed(image, depth, ground):
    """Reduces an image to a palette whose first colour is the ground, and only the ground."""
    colours = 2**depth - 1
    reduced = image.convert("RGB").quantize(colours, Image.Quantize.MAXCOVERAGE, kmeans=1)
    palette = [*ground, *reduced.getpalette()[: 3 * colours]]
    shifted = bytes(index + 1 for index in reduced.getdata())
    result = Image.new("P", image.size, 0)
    result.paste(Image.frombytes("P", image.size, shifted), mask=outline(image))
    result.putpalette(palette + [0] * (3 * 2**depth - len(palette)))
    return result


def rows(image, packing, depth):
    """Pixels as Windows stores them: bottom row first, each padded to four bytes."""
    return image.tobytes("raw", packing, (image.width * depth + 31) // 32 * 4, -1)


def dib(image, depth, ground, height):
    header = struct.pack("<IiiHH24x", 40, image.width, height, 1, depth)
    if depth == 32:
        return header + rows(image, "BGRA", depth)
    image = indexed(image, depth, ground)
    rgb = image.getpalette()
    palette = b"".join(bytes([*reversed(rgb[3 * i : 3 * i + 3]), 0]) for i in range(2**depth))
    return header + palette + rows(image, "P" if depth == 8 else f"P;{depth}", depth)


def write_icon(name, images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    body = b""
    for image, depth in images:
        opaque = outline(image) if depth < 32 else image.getchannel("A").point(lambda a: a and 255, "1")
        # Windows XORs the masked-out pixels onto the screen, so they must be black.
        data = dib(image, depth, (0, 0, 0), 2 * image.height) + rows(opaque, "1;I", 1)
        offset = 6 + 16 * len(images) + len(body)
        directory += struct.pack("<BBBxHHII", *image.size, 2**depth % 256, 1, depth, len(data), offset)
        body += data
    (ASSETS / f"{name}.ico").write_bytes(directory + body)


def write_16_colour_bitmap(name, image):
    data = dib(image, 4, SILVER, image.height)
    header = struct.pack("<2sI4xI", b"BM", 14 + len(data), 14 + 40 + 4 * 16)
    (ASSETS / f"{name}.bmp").write_bytes(header + data)


def main():
    for name, (variant, left, top, width, height) in SKIN_PICTURES.items():
        skin = on_ground(render("skin", 279, variant), TEAL)
        skin.crop((left, top, left + width, top + height)).save(ASSETS / f"{name}.bmp")
    for name, (drawing, variant, formats) in MENU_ICONS.items():
        write_icon(name, [(render(drawing, size, variant), depth) for size, depth in formats])
    write_icon("program", [(render(f"program-{size}", size), 4) for size in (32, 16)])
    write_16_colour_bitmap("about", render("about", 16))


if __name__ == "__main__":
    main()
