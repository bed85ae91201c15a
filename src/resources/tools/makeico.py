#!/usr/bin/env python3
"""Writes a Windows icon file around PNG images (one entry per PNG).

Usage: makeico.py <out.ico> <in.png>...  Each PNG must be square, at most
256 pixels wide; entries are stored PNG-compressed, which every icon reader
since Windows Vista accepts.
"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    return width, height


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 1
    out, inputs = argv[1], argv[2:]
    images = []
    for path in inputs:
        with open(path, "rb") as f:
            data = f.read()
        w, h = png_size(data)
        if w != h or w > 256:
            raise ValueError(f"{path}: {w}x{h} is not a square of at most 256 pixels")
        images.append((w, data))
    images.sort(key=lambda item: item[0])

    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    payload = b""
    for w, data in images:
        dim = 0 if w == 256 else w  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset + len(payload))
        payload += data
    with open(out, "wb") as f:
        f.write(header + entries + payload)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
