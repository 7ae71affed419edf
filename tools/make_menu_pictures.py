#!/usr/bin/env python3
"""Content of the menu pictures and decals: the picture camera's background plate and lighting rig, the
shadow material, the decal pictures by id (insignia, numbers, stripes) and the tutorial's hand arrow.
Everything is drawn here from numbers, so the files are the same on every run."""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def write_text(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_json(rel, data):
    write_text(rel, json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def write_png(rel, w, h, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255, y from the top."""
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(bytes(max(0, min(255, int(round(c)))) for c in pixel(x, y)))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------- picture camera

def background(x, y):
    # A soft vertical fade from a light haze at the top to the olive of the camera's clear colour.
    t = y / 127.0
    top, bottom = (150, 160, 150), (76, 80, 68)
    vignette = 1.0 - 0.25 * ((x / 255.0 - 0.5) ** 2) * 4
    return tuple((a + (b - a) * t) * vignette for a, b in zip(top, bottom)) + (255,)


def shadow(x, y):
    return (0, 0, 0, 255)


def picture_camera():
    write_png("UI/PlanePictureBkg.png", 256, 128, background)
    write_json("UI/PlanePictureBkg.mat", {"shader": "Unlit", "properties": {"_MainTex": "UI/PlanePictureBkg"}})
    # The plate's quad is the primitive the picture service gives it.
    write_json("UI/PlanePictureBkg.json", {
        "name": "PlanePictureBkg",
        "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": ["UI/PlanePictureBkg"]}]})
    # The aircraft's own shadow picture goes into _MainTex at each render.
    write_json("UI/planeShadowPictures.mat",
               {"shader": "Transparent", "properties": {"_Color": [0, 0, 0, 0.45]}})
    # A key light from the front left above, a fill from the right and a rim from behind, turned with
    # the pictured aircraft.
    lights = [("Key", [40, -30, 0], 1.1), ("Fill", [20, 120, 0], 0.45), ("Rim", [10, 200, 0], 0.35)]
    write_json("UI/PlanePictureSetup.json", {
        "name": "PlanePictureSetup",
        "children": [{"name": n, "rotation": r, "components": [{"type": "Light", "intensity": i}]}
                     for n, r, i in lights]})


# ---------------------------------------------------------------- decals

SIZE = 64


def disc(cx, cy, r, x, y):
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def star(cx, cy, r_out, r_in, x, y):
    """Inside a five-pointed star with a point up."""
    px, py = x + 0.5 - cx, cy - (y + 0.5)
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        pts.append((r * math.cos(a), r * math.sin(a)))
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        (xi, yi), (xj, yj) = pts[i], pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


WHITE, CLEAR = (245, 245, 240, 255), (0, 0, 0, 0)


def insignia(nation):
    c = SIZE / 2

    def us(x, y):
        if star(c, c, 22, 9, x, y):
            return WHITE
        return (30, 50, 120, 255) if disc(c, c, 28, x, y) else CLEAR

    def en(x, y):
        for r, col in ((10, (200, 30, 30, 255)), (18, WHITE), (28, (30, 50, 120, 255))):
            if disc(c, c, r, x, y):
                return col
        return CLEAR

    def rus(x, y):
        if star(c, c, 28, 11, x, y):
            return (200, 25, 25, 255)
        return WHITE if star(c, c, 31, 13, x, y) else CLEAR

    def ger(x, y):
        dx, dy = abs(x + 0.5 - c), abs(y + 0.5 - c)
        if (dx <= 5 and dy <= 26) or (dy <= 5 and dx <= 26):
            return (20, 20, 20, 255)
        if (dx <= 10 and dy <= 30) or (dy <= 10 and dx <= 30):
            return WHITE
        return CLEAR

    def jap(x, y):
        if disc(c, c, 22, x, y):
            return (190, 20, 30, 255)
        return WHITE if disc(c, c, 27, x, y) else CLEAR

    return {"us": us, "en": en, "rus": rus, "ger": ger, "jap": jap}[nation]


# Seven-segment digits: segments a..g lit for 0-9.
SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def digit(d):
    lit = SEGMENTS[d]
    x0, x1, y0, y1, y2, t = 18, 46, 8, 32, 56, 6

    def seg(x, y):
        on = (("a" in lit and y0 <= y < y0 + t and x0 <= x < x1) or
              ("g" in lit and y1 - t // 2 <= y < y1 + t // 2 and x0 <= x < x1) or
              ("d" in lit and y2 - t <= y < y2 and x0 <= x < x1) or
              ("f" in lit and x0 <= x < x0 + t and y0 <= y < y1) or
              ("b" in lit and x1 - t <= x < x1 and y0 <= y < y1) or
              ("e" in lit and x0 <= x < x0 + t and y1 <= y < y2) or
              ("c" in lit and x1 - t <= x < x1 and y1 <= y < y2))
        return WHITE if on else CLEAR
    return seg


def stripes(colours):
    def f(x, y):
        return colours[(x * len(colours)) // SIZE]
    return f


def decals():
    """Id 0 is the empty decal; 1-5 the nations' insignia; 6-15 the digits; 16-19 stripes."""
    pictures = [lambda x, y: CLEAR]
    pictures += [insignia(n) for n in ("us", "en", "rus", "ger", "jap")]
    pictures += [digit(d) for d in range(10)]
    pictures += [stripes([WHITE, (20, 20, 20, 255)] * 2), stripes([(230, 200, 40, 255), (20, 20, 20, 255)] * 3),
                 stripes([(200, 30, 30, 255), WHITE, (30, 50, 120, 255)]), stripes([(40, 120, 60, 255), WHITE] * 2)]
    for i, p in enumerate(pictures):
        write_png("PLANE_TEXTURES/PlaneDecal_%d.png" % i, SIZE, SIZE, p)
    # The paint shop's picture for "no decal": a crossed frame.
    write_png("PLANE_TEXTURES/PlaneDecalNone.png", SIZE, SIZE, no_decal)


def no_decal(x, y):
    edge = min(x, y, SIZE - 1 - x, SIZE - 1 - y) < SIZE // 12
    cross = abs(x - y) < SIZE // 16 or abs(x + y - (SIZE - 1)) < SIZE // 16
    return (200, 60, 50, 255) if edge or cross else CLEAR


# ---------------------------------------------------------------- tutorial hand

def hand_arrow(x, y):
    # An arrow pointing down: a shaft and a head, white with a dark outline.
    cx = 32
    shaft = abs(x + 0.5 - cx) <= 7 and 4 <= y < 38
    head = 34 <= y < 60 and abs(x + 0.5 - cx) <= (60 - y) * 0.95
    shaft_o = abs(x + 0.5 - cx) <= 10 and 1 <= y < 38
    head_o = 31 <= y < 63 and abs(x + 0.5 - cx) <= (63 - y) * 0.95 + 1
    if shaft or head:
        return WHITE
    return (30, 30, 30, 255) if shaft_o or head_o else CLEAR


def hand():
    write_png("UI/UI_hand_arrow.png", 64, 64, hand_arrow)
    write_json("UI/UI_hand_arrow.mat", {"shader": "Transparent", "properties": {"_MainTex": "UI/UI_hand_arrow"}})


def main():
    picture_camera()
    decals()
    hand()


if __name__ == "__main__":
    main()
