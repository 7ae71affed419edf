#!/usr/bin/env python3
"""Regenerates the aircraft paint: colour schemes, camouflage masks, pattern textures, decals, the two
paint materials, and the pilot portrait parts with their eight-layer material.

    python3 tools/make_paint.py

Writes resources/COLOR_PLANE/PColor_<id>.json (one scheme per nation and biome, and the kamikaze
scheme 450), resources/PLANE_TEXTURES/PlaneMapB_<n>.png (masks), PlaneMapA_<n>.png (patterns),
PlanePaint.mat and PlaneMasks.mat, and
resources/PILOTS/Generator/K5/ (portrait parts and Pilot.mat). Everything is drawn from fixed seeds,
so a run writes the same files every time.

A mask is read by the mask shader as weights: red paints colour 1 over colour 0, green colour 2 and
blue colour 3. Its left half is the aircraft seen from above, its right half from below.
"""
import json
import os
import random
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")

MASK_SIZE = 128
MASKS = 8
# Scheme ids by nation row and biome (england, europe, tropical, winter, desert); the game's colour
# table holds the same ids.
NATION_ROWS = {
    "us": [0, 10, 20, 30, 40],
    "ger": [100, 110, 120, 130, 140],
    "rus": [200, 210, 220, 230, 240],
    "jap": [300, 310, 320, 330, 340],
}
BIOMES = ["england", "europe", "tropical", "winter", "desert"]
KAMIKAZE = 450

# Upper, under, camouflage patches, stripe; then two spare slots the paint shop can fill.
BIOME_PAINT = {
    "us": {"england": ((0.33, 0.40, 0.50), (0.78, 0.80, 0.82), (0.26, 0.31, 0.38), (0.90, 0.90, 0.92)),
           "europe": ((0.36, 0.40, 0.26), (0.70, 0.72, 0.66), (0.45, 0.36, 0.24), (0.92, 0.92, 0.90)),
           "tropical": ((0.22, 0.36, 0.22), (0.72, 0.76, 0.78), (0.42, 0.34, 0.20), (0.95, 0.85, 0.20)),
           "winter": ((0.88, 0.89, 0.90), (0.70, 0.74, 0.78), (0.50, 0.54, 0.58), (0.20, 0.30, 0.55)),
           "desert": ((0.74, 0.62, 0.42), (0.66, 0.74, 0.80), (0.52, 0.40, 0.26), (0.85, 0.20, 0.18))},
    "ger": {"england": ((0.34, 0.38, 0.30), (0.62, 0.70, 0.78), (0.24, 0.28, 0.22), (0.85, 0.78, 0.25)),
            "europe": ((0.42, 0.46, 0.40), (0.62, 0.70, 0.78), (0.30, 0.34, 0.30), (0.85, 0.78, 0.25)),
            "tropical": ((0.50, 0.48, 0.30), (0.62, 0.70, 0.78), (0.30, 0.36, 0.22), (0.92, 0.92, 0.92)),
            "winter": ((0.86, 0.86, 0.84), (0.62, 0.70, 0.78), (0.40, 0.44, 0.40), (0.85, 0.78, 0.25)),
            "desert": ((0.78, 0.66, 0.44), (0.58, 0.68, 0.78), (0.56, 0.48, 0.32), (0.92, 0.92, 0.92))},
    "rus": {"england": ((0.30, 0.40, 0.24), (0.62, 0.70, 0.78), (0.20, 0.26, 0.18), (0.75, 0.20, 0.18)),
            "europe": ((0.36, 0.42, 0.28), (0.62, 0.70, 0.78), (0.14, 0.16, 0.14), (0.75, 0.20, 0.18)),
            "tropical": ((0.28, 0.40, 0.22), (0.70, 0.76, 0.80), (0.46, 0.38, 0.22), (0.75, 0.20, 0.18)),
            "winter": ((0.90, 0.90, 0.88), (0.62, 0.70, 0.78), (0.36, 0.42, 0.28), (0.75, 0.20, 0.18)),
            "desert": ((0.70, 0.60, 0.40), (0.62, 0.70, 0.78), (0.40, 0.42, 0.26), (0.75, 0.20, 0.18))},
    "jap": {"england": ((0.52, 0.56, 0.46), (0.78, 0.78, 0.72), (0.34, 0.40, 0.30), (0.80, 0.20, 0.15)),
            "europe": ((0.30, 0.36, 0.26), (0.78, 0.78, 0.72), (0.20, 0.24, 0.18), (0.80, 0.20, 0.15)),
            "tropical": ((0.24, 0.34, 0.20), (0.74, 0.74, 0.66), (0.40, 0.32, 0.18), (0.80, 0.20, 0.15)),
            "winter": ((0.86, 0.86, 0.82), (0.74, 0.74, 0.70), (0.46, 0.50, 0.44), (0.80, 0.20, 0.15)),
            "desert": ((0.72, 0.62, 0.44), (0.74, 0.74, 0.66), (0.50, 0.42, 0.28), (0.80, 0.20, 0.15))},
}
# Mask per biome: patches in temperate and jungle paint, a plain split in winter and desert.
BIOME_MASK = {"england": 1, "europe": 2, "tropical": 3, "winter": 7, "desert": 4}
# Nation insignia decal per nation (the decal pictures are the menu tool's), on both wing slots.
INSIGNIA = {"us": 1, "en": 2, "rus": 3, "ger": 4, "jap": 5}
SPARE = ((0.15, 0.15, 0.16), (0.92, 0.92, 0.92))


# ----------------------------------------------------------------------------------------------------
# Files

def png(width, height, pixels):
    """RGBA bytes, rows from the top."""
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    return out + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def write(rel, data):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_json(rel, obj):
    write(rel, (json.dumps(obj, indent=2) + "\n").encode())


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(fill) * (w * h))

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(c)

    def get(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def shape(self, inside, c):
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    self.set(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        self.shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, c)

    def rect(self, x0, y0, x1, y1, c):
        self.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, c)

    def bytes(self):
        return png(self.w, self.h, self.px)


def c8(rgb, a=1.0):
    return tuple(int(round(v * 255)) for v in rgb) + (int(round(a * 255)),)


# ----------------------------------------------------------------------------------------------------
# Paint

def mask(n):
    """Hard-edged weights (0 or 255 only), so a texel that is pure shows one scheme colour exactly."""
    s = MASK_SIZE
    half = s // 2
    cv = Canvas(s, s, (0, 0, 0, 255))
    rnd = random.Random(1000 + n)
    cv.rect(half, 0, s, s, (255, 0, 0, 255))
    if n <= 6:
        # Patches that wrap inside the upper half, so the pattern tiles along the aircraft.
        blobs = [(rnd.uniform(0, half), rnd.uniform(0, s), rnd.uniform(5, 9 + n), rnd.uniform(4, 8 + n))
                 for _ in range(5 + n)]
        for y in range(s):
            for x in range(half):
                for bx, by, rx, ry in blobs:
                    dx = min(abs(x + 0.5 - bx), half - abs(x + 0.5 - bx))
                    dy = min(abs(y + 0.5 - by), s - abs(y + 0.5 - by))
                    if (dx / rx) ** 2 + (dy / ry) ** 2 <= 1:
                        cv.set(x, y, (0, 255, 0, 255))
                        break
    if n in (3, 6, 8):
        # A stripe across both halves (the theatre band).
        y0 = s // 2 - 6
        for y in range(y0, y0 + 8):
            for x in range(s):
                cv.set(x, y, (0, 0, 255, 255))
    return cv.bytes()


def pattern(n):
    """Panel lines in grey on near white: a texture-A choice of the paint shop."""
    s = 64
    cv = Canvas(s, s, (235, 235, 235, 255))
    step = 8 + 4 * n
    for y in range(s):
        for x in range(s):
            if x % step == 0 or y % (step + n * 2) == 0:
                cv.set(x, y, (190, 190, 190, 255))
    return cv.bytes()


def scheme_json(sid, colours, tex_b, decals):
    cols = [list(colours[i]) + [1.0] if i < len(colours) else list(SPARE[i - len(colours)]) + [1.0]
            for i in range(6)]
    return {"name": "PColor_%d" % sid, "components": [{"type": "PlaneColorSetupGO", "cSetup": {
        "texAid": 1, "texBid": tex_b, "decals": [{"id": d} for d in decals], "colors": cols}}]}


def write_paint():
    for nation, ids in NATION_ROWS.items():
        for biome, sid in zip(BIOMES, ids):
            # The us row serves the English too (one table row each, the same ids).
            decals = [INSIGNIA[nation]] * 2 + [0] * 4
            write_json("COLOR_PLANE/PColor_%d.json" % sid,
                       scheme_json(sid, BIOME_PAINT[nation][biome], BIOME_MASK[biome], decals))
    write_json("COLOR_PLANE/PColor_%d.json" % KAMIKAZE,
               scheme_json(KAMIKAZE, ((0.86, 0.86, 0.84), (0.86, 0.86, 0.84), (0.80, 0.20, 0.15),
                                      (0.80, 0.20, 0.15)), 8, [5, 5, 0, 0, 0, 0]))
    for n in range(1, MASKS + 1):
        write("PLANE_TEXTURES/PlaneMapB_%d.png" % n, mask(n))
    for n in range(1, 5):
        write("PLANE_TEXTURES/PlaneMapA_%d.png" % n, pattern(n))
    write_json("PLANE_TEXTURES/PlanePaint.mat", {"shader": "PlanePaint", "properties": {"_Color": [1, 1, 1, 1]}})
    write_json("PLANE_TEXTURES/PlaneMasks.mat", {"shader": "PlaneMask", "properties": {}})


# ----------------------------------------------------------------------------------------------------
# Pilot portraits: eight layers of 64 x 64, drawn over each other by the portrait shader.

# Part counts per race (white, black, japan) and the race suffixes.
RACES = [("", 0), ("_BL", 1), ("_JP", 2)]
COUNTS = {"Eyes": (6, 4, 3), "Nose": (4, 4, 3), "Mouth": (4, 4, 3), "Beard": (4, 2, 2), "Hair": (9, 5, 7),
          "Bandage": (4, 4, 4), "Hat": (7, 6, 6)}
SKIN = [(0.93, 0.78, 0.66), (0.45, 0.30, 0.20), (0.92, 0.80, 0.62)]
HAIR = [(0.35, 0.25, 0.15), (0.10, 0.08, 0.06), (0.80, 0.65, 0.35), (0.55, 0.30, 0.15), (0.45, 0.45, 0.45)]


def portrait_part(kind, race, k):
    return portrait_layer(kind, race, k).bytes()


def portrait_layer(kind, race, k):
    cv = Canvas(64, 64)
    rnd = random.Random("%s%d%d" % (kind, race, k))
    skin = SKIN[race]
    dark = (40, 30, 25, 255)
    if kind == "Head":
        cv.ellipse(32, 30, 15, 19, c8(skin))
        cv.rect(27, 44, 37, 54, c8(tuple(v * 0.92 for v in skin)))
    elif kind == "Eyes":
        ry = 1.5 + (k % 3) * 0.6
        gap = 6 + k % 2
        for sx in (-1, 1):
            cv.ellipse(32 + sx * gap, 27, 2.6, ry + 0.6, (250, 250, 250, 255))
            cv.ellipse(32 + sx * gap, 27, 1.4, ry, dark)
    elif kind == "Nose":
        w = 2 + k % 3
        cv.rect(32 - w // 2, 29, 32 + (w + 1) // 2, 35 + k % 2, c8(tuple(v * 0.85 for v in skin)))
    elif kind == "Mouth":
        w = 4 + k
        cv.rect(32 - w, 39, 32 + w, 41, (150, 60, 60, 255))
    elif kind == "Beard":
        if k > 0:
            col = c8(HAIR[(k + race) % len(HAIR)])
            cv.shape(lambda x, y: 36 <= y <= 48 and ((x - 32) / 15) ** 2 + ((y - 36) / 13) ** 2 <= 1
                     and not (38 <= y <= 42 and abs(x - 32) < 5), col)
    elif kind == "Hair":
        col = c8(HAIR[(k + race * 2) % len(HAIR)])
        top = 10 + rnd.randint(0, 3)
        cv.shape(lambda x, y: ((x - 32) / 16) ** 2 + ((y - 24) / 15) ** 2 <= 1 and y < 20 + k % 3, col)
        cv.rect(16, top + 8, 19, 30, col)
        cv.rect(45, top + 8, 48, 30, col)
    elif kind == "Hat":
        col = c8([(0.30, 0.25, 0.18), (0.25, 0.30, 0.20), (0.20, 0.22, 0.30)][k % 3])
        cv.shape(lambda x, y: ((x - 32) / 17) ** 2 + ((y - 20) / 11) ** 2 <= 1 and y < 21, col)
        if k % 2:
            cv.rect(24, 14, 40, 18, (120, 140, 150, 255))  # goggles on the cap
    elif kind == "Bandage":
        y = 14 + 3 * k
        cv.rect(16, y, 48, y + 5, (245, 245, 240, 255))
    elif kind in ("Jacket", "Suit"):
        col = c8([(0.35, 0.25, 0.15), (0.30, 0.32, 0.22), (0.22, 0.26, 0.32), (0.40, 0.36, 0.28)][k % 4])
        if kind == "Suit":
            col = c8([(0.30, 0.34, 0.24), (0.24, 0.28, 0.36), (0.34, 0.30, 0.22), (0.28, 0.28, 0.30)][k % 4])
        cv.shape(lambda x, y: y >= 50 and abs(x - 32) < 10 + (y - 50) * 2.2, col)
        if k >= 4:
            cv.rect(29, 50, 35, 64, (200, 190, 170, 255))  # collar of a scarf
    elif kind == "Hospital_pyjamas":
        for y in range(50, 64):
            for x in range(64):
                if abs(x - 32) < 10 + (y - 50) * 2.2:
                    cv.set(x, y, (220, 225, 235, 255) if (x // 4) % 2 else (140, 160, 200, 255))
    return cv


def write_portraits():
    base = "PILOTS/Generator/K5/"
    for name, col in (("Background_recruit", (0.30, 0.42, 0.60)), ("Background_wounded", (0.62, 0.28, 0.26)),
                      ("Background_assigned", (0.30, 0.52, 0.32)), ("Background_free", (0.46, 0.46, 0.44))):
        cv = Canvas(64, 64, c8(col))
        write(base + name + ".png", cv.bytes())
    for suffix, race in RACES:
        write(base + "Head" + suffix + ".png", portrait_part("Head", race, 0))
        for kind, counts in COUNTS.items():
            for k in range(counts[race]):
                write(base + "%s%s_%02d.png" % (kind, suffix, k), portrait_part(kind, race, k))
    for kind in ("Jacket", "Suit"):
        for k in range(8):
            write(base + "%s_%02d.png" % (kind, k), portrait_part(kind, 0, k))
    write(base + "Hospital_pyjamas_00.png", portrait_part("Hospital_pyjamas", 0, 0))
    write_json(base + "Pilot.mat", {"shader": "PilotPortrait", "properties": {}})


def over(dst, src):
    """Draws src over dst where src is not transparent (the parts are hard-edged)."""
    for y in range(dst.h):
        for x in range(dst.w):
            c = src.get(x, y)
            if c[3]:
                dst.set(x, y, c)


# The message box's three speakers, put together from the pilot parts: (background, parts, extra).
SPEAKERS = {
    "Default": ((0.37, 0.50, 0.62), [("Jacket", 0, 4), ("Head", 0, 0), ("Eyes", 0, 1), ("Nose", 0, 1),
                                     ("Mouth", 0, 0), ("Hair", 0, 3), ("Hat", 0, 2)], "peak"),
    "Mechanic": ((0.54, 0.44, 0.27), [("Suit", 0, 1), ("Head", 0, 0), ("Eyes", 0, 2), ("Nose", 0, 2),
                                      ("Mouth", 0, 1), ("Beard", 0, 2), ("Hair", 0, 0), ("Hat", 0, 1)], None),
    "Nurse": ((0.85, 0.63, 0.66), [("Head", 0, 0), ("Eyes", 0, 0), ("Nose", 0, 0), ("Mouth", 0, 0),
                                   ("Hair", 0, 2)], "nurse"),
}


def speaker_portrait(name):
    bkg, parts, extra = SPEAKERS[name]
    cv = Canvas(64, 64, c8(bkg))
    if extra == "nurse":
        # Long hair behind the head, a white dress and a white cap with a red cross.
        hair = c8(HAIR[2])
        cv.shape(lambda x, y: ((x - 32) / 18) ** 2 + ((y - 30) / 22) ** 2 <= 1 and y < 50, hair)
        cv.shape(lambda x, y: y >= 50 and abs(x - 32) < 10 + (y - 50) * 2.2, (240, 240, 236, 255))
    for kind, race, k in parts:
        over(cv, portrait_layer(kind, race, k))
    if extra == "peak":
        cv.rect(18, 19, 46, 22, (25, 22, 18, 255))  # the cap's peak
        cv.ellipse(32, 14, 2.5, 2.5, (230, 190, 60, 255))  # its badge
    if extra == "nurse":
        cv.shape(lambda x, y: ((x - 32) / 14) ** 2 + ((y - 14) / 6) ** 2 <= 1 and y < 16, (250, 250, 250, 255))
        cv.rect(30, 9, 34, 16, (200, 30, 40, 255))
        cv.rect(28, 11, 36, 14, (200, 30, 40, 255))
    return cv.bytes()


def write_speaker_portraits():
    for name in SPEAKERS:
        write("MUI/Textures/Portrait_%s.png" % name, speaker_portrait(name))


def main():
    write_paint()
    write_portraits()
    write_speaker_portraits()
    print("paint: %d schemes, %d masks; pilot portrait parts" % (len(NATION_ROWS) * 5 + 1, MASKS))


if __name__ == "__main__":
    sys.exit(main())
