#!/usr/bin/env python3
"""Regenerates the sky and cloud content, from fixed seeds:

- textures in resources/WEATHER/TEXTURES: the sky's height profile, sun, moon, the close-cloud atlas
  (4 x 4 tiles), the distant-cloud atlas (2 x 4 tiles), cirrus and the lens flare (2 x 2 tiles);
- their materials in resources/WEATHER/MATERIALS;
- the templates "WEATHER/SKY" (sky dome, sun picture, distant clouds and cirrus, kept on the viewer),
  "WEATHER/CLOUDS" (the close clouds, fixed in the world) and "WEATHER/FLARE" (the lens flare);
- the colour styles "COLOR_STYLE/COLOR_STYLE_0".."9".

    python3 tools/make_sky.py

The results are committed and the build does not run this.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
os.chdir(ROOT)

from make_fx import value_noise  # noqa: E402
from make_world2_content import png, write  # noqa: E402

TEX = "WEATHER/TEXTURES"
MAT = "WEATHER/MATERIALS"


def byte(v):
    return max(0, min(255, int(round(v * 255))))


def rgba(r, g, b, a):
    return (byte(r), byte(g), byte(b), byte(a))


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def sky_profile():
    # Red: horizon-to-sky blend over the height; green: how strongly the sun side glows.
    def px(x, y):
        h = (y + 0.5) / 64
        return rgba(smooth(h ** 0.55 * 1.15), 1 - 0.6 * h, 0, 1)
    png(TEX + "/sky_profile.png", 4, 64, px)


def sun():
    def px(x, y):
        d = math.hypot((x + 0.5) / 32 - 1, (y + 0.5) / 32 - 1)
        core = 1 - smooth((d - 0.18) / 0.06)
        glow = max(0.0, 1 - d) ** 3 * 0.6
        a = min(1.0, core + glow)
        return rgba(1, 1, 0.92 + 0.08 * core, a)
    png(TEX + "/sun.png", 64, 64, px)


def moon():
    rnd = random.Random(23)
    craters = [(rnd.uniform(-0.5, 0.5), rnd.uniform(-0.5, 0.5), rnd.uniform(0.05, 0.16)) for _ in range(9)]
    def px(x, y):
        u, v = (x + 0.5) / 32 - 1, (y + 0.5) / 32 - 1
        d = math.hypot(u, v)
        disc = 1 - smooth((d - 0.5) / 0.04)
        shade = 0.92
        for cx, cy, r in craters:
            if math.hypot(u - cx, v - cy) < r:
                shade -= 0.12
        glow = max(0.0, 1 - d) ** 4 * 0.25
        return rgba(shade * 0.93, shade * 0.95, shade, min(1.0, disc + glow))
    png(TEX + "/moon.png", 64, 64, px)


def puff_tile(seed, flat_bottom):
    n1, n2 = value_noise(seed, 5), value_noise(seed + 100, 11)
    rnd = random.Random(seed)
    blobs = [(rnd.uniform(-0.35, 0.35), rnd.uniform(-0.2, 0.25), rnd.uniform(0.3, 0.52)) for _ in range(5)]

    def at(x, y):  # x, y in -1..1, y up
        dens = 0.0
        for bx, by, r in blobs:
            dens = max(dens, 1 - math.hypot(x - bx, (y - by) * 1.2) / r)
        n = 0.6 * n1(x, y) + 0.4 * n2(x, y)
        dens = max(dens, 0.0) * 1.5 * (0.6 + 0.8 * n) - 0.08
        if flat_bottom:
            dens *= smooth((y + 0.55) / 0.25)
        edge = max(0.0, 1 - max(abs(x), abs(y)) ** 6)
        a = smooth(dens * 1.6) * edge
        light = 0.72 + 0.28 * smooth((y + 0.6) / 1.2)
        return light, a
    return at


def atlas(path, cols, rows, w, h, seed, flat_bottom):
    tiles = [puff_tile(seed + i * 7, flat_bottom) for i in range(cols * rows)]
    tw, th = w // cols, h // rows

    def px(x, y):
        # Tile (c, r) holds uv origin (c / cols, r / rows); y grows upwards here.
        c, r = x // tw, y // th
        u = ((x % tw) + 0.5) / tw * 2 - 1
        v = ((y % th) + 0.5) / th * 2 - 1
        light, a = tiles[r * cols + c](u, v)
        return rgba(light, light, min(1.0, light * 1.03), a)
    png(path, w, h, px)


def cirrus():
    n1, n2 = value_noise(41, 6), value_noise(42, 24)
    def px(x, y):
        u, v = (x + 0.5) / 64 - 1, (y + 0.5) / 64 - 1
        streak = 0.5 + 0.5 * math.sin(v * 38 + 6 * n1(u, v))
        a = smooth((n1(u, v) - 0.35) * 2.2) * (0.35 + 0.65 * streak ** 3) * (0.7 + 0.3 * n2(u, v))
        return rgba(1, 1, 1, a)
    png(TEX + "/cirrus.png", 128, 128, px)


def flare():
    def tile(k, u, v):
        d = math.hypot(u, v)
        if k == 0:  # soft disc
            return max(0.0, 1 - d) ** 2
        if k == 1:  # ring
            return max(0.0, 1 - abs(d - 0.7) / 0.12) * 0.8
        if k == 2:  # hexagon
            a = math.atan2(v, u)
            hexr = math.cos(math.pi / 6) / math.cos((a % (math.pi / 3)) - math.pi / 6)
            return (1 - smooth((d - 0.8 * hexr) / 0.08)) * 0.55
        # star
        return max(0.0, 1 - d) ** 3 + max(0.0, 1 - abs(u) * 14) * max(0.0, 1 - abs(v)) * 0.4 + \
            max(0.0, 1 - abs(v) * 14) * max(0.0, 1 - abs(u)) * 0.4

    def px(x, y):
        c, r = x // 64, y // 64
        u = ((x % 64) + 0.5) / 32 - 1
        v = ((y % 64) + 0.5) / 32 - 1
        i = min(1.0, tile(r * 2 + c, u, v))
        return rgba(i, i, i, 1)
    png(TEX + "/flare.png", 128, 128, px)


def material(name, shader, props, **extra):
    data = {"shader": shader, "properties": props}
    data.update(extra)
    write(MAT + "/" + name + ".mat", data)


def materials():
    material("Sky", "Sky", {"_MainTex": TEX + "/sky_profile"})
    material("Sun", "SunMoon", {"_MainTex": TEX + "/sun", "_UseSunColor": 1})
    material("Moon", "SunMoon", {"_MainTex": TEX + "/moon", "_UseSunColor": 0, "_Color": [0.8, 0.85, 1, 1]})
    material("CloudsClose", "Clouds", {"_MainTex": TEX + "/clouds_close"}, disableFrustumCulling=True)
    material("CloudsDistant", "DistantClouds", {"_MainTex": TEX + "/clouds_distant"})
    material("Cirrus", "Cirrus", {"_MainTex": TEX + "/cirrus"})
    material("LensFlare", "LensFlare", {"_MainTex": TEX + "/flare"}, disableFrustumCulling=True)


def sky_templates():
    quad = "MUI/Quad"
    write("WEATHER/SKY.json", {
        "name": "SKY",
        "layer": 13,
        "components": [{"type": "MoveSky"}],
        "children": [
            {"name": "SkyDome", "layer": 13, "scale": [5500, 5500, 5500],
             "components": [{"type": "SkyDome"}, {"type": "MeshRenderer", "materials": [MAT + "/Sky"]}]},
            {"name": "SunPicture", "layer": 13, "scale": [520, 520, 520],
             "components": [{"type": "MeshFilter", "mesh": quad},
                            {"type": "MeshRenderer", "materials": [MAT + "/Sun"]},
                            {"type": "SunFlare"},
                            {"type": "SunMoonTexture", "moonMaterial": MAT + "/Moon", "sunMaterial": MAT + "/Sun"}]},
            {"name": "DistantClouds", "layer": 13, "position": [0, -180, 0],
             "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": [MAT + "/CloudsDistant"]},
                            {"type": "DistantClouds"}]},
            {"name": "Cirrus", "layer": 13, "position": [0, 2600, 0], "rotation": [90, 0, 0],
             "scale": [16000, 16000, 1],
             "components": [{"type": "MeshFilter", "mesh": quad},
                            {"type": "MeshRenderer", "materials": [MAT + "/Cirrus"]}, {"type": "Cirrus"}]},
        ],
    })
    # The flare is drawn over the flight camera's view; flight scenes place it under the sky root.
    write("WEATHER/FLARE.json", {
        "name": "FLARE",
        "layer": 13,
        "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": [MAT + "/LensFlare"]},
                       {"type": "LensFlare2"}],
    })
    write("WEATHER/CLOUDS.json", {
        "name": "CLOUDS",
        "layer": 13,
        "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": [MAT + "/CloudsClose"]},
                       {"type": "CloudArea", "spread": 3000}],
    })


# Styles by number: 0 hangar, 1..5 the biomes (england, europe, tropical, winter, desert), 6 and 7
# spare, 8 behind a message box, 9 night.
STYLES = [
    ("hangar", 1.05, 1.04, (1.02, 1.0, 0.96), (0.0, 0.0, 0.0)),
    ("england", 1.0, 1.03, (0.98, 1.0, 1.02), (0.0, 0.0, 0.01)),
    ("europe", 1.08, 1.04, (1.02, 1.0, 0.97), (0.0, 0.0, 0.0)),
    ("tropical", 1.18, 1.05, (1.0, 1.02, 0.98), (0.0, 0.01, 0.0)),
    ("winter", 0.85, 1.02, (0.96, 0.99, 1.05), (0.01, 0.01, 0.02)),
    ("desert", 1.02, 1.06, (1.05, 1.0, 0.92), (0.01, 0.0, 0.0)),
    ("spare warm", 1.1, 1.05, (1.06, 1.0, 0.92), (0.0, 0.0, 0.0)),
    ("spare cold", 0.9, 1.05, (0.94, 0.98, 1.06), (0.0, 0.0, 0.0)),
    ("message box", 0.35, 0.9, (0.55, 0.55, 0.6), (0.0, 0.0, 0.0)),
    ("night", 0.75, 1.08, (0.8, 0.9, 1.15), (0.0, 0.005, 0.02)),
]


def color_styles():
    for i, (name, sat, contrast, tint, lift) in enumerate(STYLES):
        write("COLOR_STYLE/COLOR_STYLE_%d.mat" % i, {
            "shader": "ColorStyle",
            "properties": {"_gain": 3, "_Saturation": sat, "_Contrast": contrast,
                           "_Tint": list(tint) + [1], "_Lift": list(lift) + [0]},
        })


if __name__ == "__main__":
    sky_profile()
    sun()
    moon()
    atlas(TEX + "/clouds_close.png", 4, 4, 256, 256, 301, False)
    atlas(TEX + "/clouds_distant.png", 2, 4, 256, 256, 401, True)
    cirrus()
    flare()
    materials()
    sky_templates()
    color_styles()
