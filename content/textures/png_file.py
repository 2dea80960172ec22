"""The one PNG writer of the texture scripts: 8-bit RGBA, rows top to bottom."""
import struct
import zlib


def write_png(name, width, height, rgba_rows):
    raw = bytearray()
    for row in rgba_rows:
        raw.append(0)
        raw.extend(row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(name, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_png_of(name, width, height, pixel):
    """The same, from a function giving the (r, g, b, a) of each pixel."""
    write_png(name, width, height,
              (b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height)))
