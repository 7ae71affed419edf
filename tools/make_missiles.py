#!/usr/bin/env python3
"""Regenerates the projectile content: the templates "MISSILES/Missile_<n>" for every projectile model,
their low-poly glTF bodies, HUD icons and materials, and the gun-fire loop that aircraft guns play.

Everything is built here from tables, with the standard library only (the sound with sox, as
make_audio.py does); the results are committed and the build does not run this.

    python3 tools/make_missiles.py            # everything
    python3 tools/make_missiles.py sounds     # or: models, icons, templates

Writes resources/MISSILES (Missile_<n>.json, Icons/*.png, Icons/*.mat), resources/MODELS/MISSILES/*.gltf
and resources/SOUNDS/gun_fire_loop.ogg.
"""
import base64
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
MIS = os.path.join(RES, "MISSILES")
MODELS = os.path.join(RES, "MODELS", "MISSILES")

# eFX numbers of the effect pool.
PLANE_EXPL, PLANE_GROUND_EXPL, BULLET_EXPL, FLAK_EXPL, ROCKET_EXPL, BOMBER_EXPL = 1, 2, 3, 4, 5, 6
GUN_GROUND, BULLET_DOUBLE, ROCKET_GROUND, WATER_SMALL, WATER_BIG, WATER_SMALL_DOUBLE = 7, 8, 9, 40, 41, 42
SMALL_DRONE_EXPL = 15

# eMissileType numbers.
BULLET, ROCKET, AA, GROUND, SHIP, BOMB, GLIDE, EXPLODE = 1, 2, 3, 4, 5, 6, 7, 8
CLASS = {BULLET: "Missile", ROCKET: "Missile", AA: "MissileGuidedAA", GROUND: "MissileGuidedGround",
         SHIP: "MissileGuidedShip", BOMB: "MissileGravityBomb", GLIDE: "MissileGlideBomb", EXPLODE: "Missile"}
ICON = {BULLET: "bullet", ROCKET: "rocket", AA: "missile_air", GROUND: "missile_ground", SHIP: "missile_ship",
        BOMB: "bomb", GLIDE: "bomb_gliding"}

# model, name, type, body, speed m/s, range m, damage, splash radius, turn deg/s, extra.
# Gun damage stays a whole number of at least 1, so a gun's rounded damage is never 0.
M = [
    (1, "bullet_min_damage", BULLET, "tracer_small", 900, 900, 1, 0, 0, {}),
    (2, "bullet_light_7_64mm", BULLET, "tracer_small", 850, 800, 2, 0, 0, {}),
    (3, "bullet_med_20mm", BULLET, "tracer", 800, 900, 5, 0, 0, {}),
    (4, "bullet_heavy_30mm", BULLET, "tracer_big", 780, 1000, 9, 0, 0, {}),
    (5, "bullet_heavy_25mm", BULLET, "tracer", 800, 950, 7, 0, 0, {}),
    (6, "bullet_heavy_27mm", BULLET, "tracer", 800, 950, 8, 0, 0, {}),
    (7, "artillery_shell", BULLET, "shell", 450, 3500, 30, 12, 0, {"fx": (FLAK_EXPL, FLAK_EXPL, ROCKET_GROUND, WATER_SMALL)}),
    (8, "bullet_min_damage_2", BULLET, "tracer_small", 900, 900, 1, 0, 0, {}),
    (10, "rocket_guided_ground_AGM_65_Maverick", GROUND, "maverick", 320, 4500, 160, 8, 60, {}),
    (11, "rocket_guided_ground_AGM_114_Hellfire", GROUND, "hellfire", 380, 3500, 120, 6, 80, {}),
    (12, "rocket_guided_ground_HJ_10___unused", GROUND, "hellfire", 360, 3500, 110, 6, 75, {}),
    (20, "rocket_unguided_ground_Kh_29___unused", ROCKET, "maverick", 350, 2500, 140, 8, 0, {}),
    (21, "rocket_unguided_generic_container", ROCKET, "rocket", 420, 1500, 40, 5, 0, {}),
    (30, "rocket_guided_air_AIM_7_Sparrow", AA, "sparrow", 520, 5500, 100, 5, 180, {}),
    (31, "rocket_guided_air_AIM_9_Sidewinder", AA, "sidewinder", 480, 3500, 80, 4, 220, {}),
    (32, "rocket_guided_air_PL_11_v1_for_enemy", AA, "sparrow", 460, 4000, 60, 4, 180, {}),
    (33, "rocket_guided_air_PL_11_v2___unused", AA, "sparrow", 470, 4200, 65, 4, 185, {}),
    (34, "rocket_guided_air_R_27_v1___unused", AA, "sparrow", 500, 5000, 90, 5, 170, {}),
    (35, "rocket_guided_air_R_27_v2___unused", AA, "sparrow", 510, 5200, 95, 5, 175, {}),
    (36, "rocket_guided_air_R_77___unused", AA, "sidewinder", 560, 6000, 100, 5, 210, {}),
    (37, "rocket_guided_air_BUK", AA, "sam", 600, 8000, 120, 8, 150, {}),
    (38, "rocket_guided_air_Pantsir", AA, "sam_small", 700, 6000, 80, 6, 200, {}),
    (40, "rocket_guided_ship_RGM_84_Harpoon", SHIP, "harpoon", 260, 9000, 300, 12, 40,
     {"fx": (ROCKET_EXPL, ROCKET_EXPL, ROCKET_GROUND, WATER_BIG)}),
    (50, "bomb_gravity_GBU_12_Paveway", BOMB, "paveway", 0, 0, 250, 25, 0, {}),
    (51, "bomb_gravity_JDAM_v1", BOMB, "jdam", 0, 0, 300, 30, 0, {}),
    (52, "bomb_gravity_JDAM_v2___unused", BOMB, "jdam", 0, 0, 320, 30, 0, {}),
    (53, "bomb_gravity_KAB_500L___unused", BOMB, "paveway", 0, 0, 280, 28, 0, {}),
    (60, "bomb_gliding_AGM154_JSOW", GLIDE, "jsow", 0, 0, 300, 25, 0, {"glideBombAngle": -20}),
    (70, "explode_NavalDrone", EXPLODE, None, 0, 0, 150, 15, 0,
     {"fx": (WATER_BIG, WATER_BIG, WATER_BIG, WATER_BIG), "layer": 8}),
    (71, "explode_other", EXPLODE, None, 0, 0, 100, 20, 0,
     {"fx": (PLANE_EXPL, PLANE_EXPL, PLANE_GROUND_EXPL, WATER_BIG)}),
]

# expl (on a hull), explTimeOut, explGround, explWater by kind.
FX = {BULLET: (BULLET_EXPL, 0, GUN_GROUND, WATER_SMALL), ROCKET: (ROCKET_EXPL, ROCKET_EXPL, ROCKET_GROUND, WATER_SMALL_DOUBLE),
      AA: (ROCKET_EXPL, ROCKET_EXPL, ROCKET_GROUND, WATER_SMALL_DOUBLE),
      GROUND: (ROCKET_EXPL, ROCKET_EXPL, ROCKET_GROUND, WATER_SMALL_DOUBLE), SHIP: (ROCKET_EXPL, ROCKET_EXPL, ROCKET_GROUND, WATER_BIG),
      BOMB: (BOMBER_EXPL, BOMBER_EXPL, ROCKET_GROUND, WATER_BIG), GLIDE: (BOMBER_EXPL, BOMBER_EXPL, ROCKET_GROUND, WATER_BIG)}

# ----------------------------------------------------------------------------------------------------
# bodies: parts are (kind, size, position, colour); lengths along z, the nose at +z

GREY, WHITE, OLIVE, DARK, RED, YELLOW = (0.55, 0.57, 0.6), (0.9, 0.9, 0.88), (0.35, 0.4, 0.25), (0.2, 0.22, 0.2), (0.7, 0.12, 0.1), (1.0, 0.85, 0.3)
TRACER = (1.0, 0.75, 0.25)


def missile_parts(radius, length, color, fins, canards=0.0, band=None, wing=0.0):
    """A round body with nose and tail fins; returns the parts and the hook height."""
    parts = [("cyl", (radius, length * 0.82), (0, 0, -length * 0.09), color),
             ("cone", (radius, length * 0.18), (0, 0, length * 0.32), color if band is None else band)]
    for span, z, depth in ((fins, -length * 0.44, 0.12), (canards, length * 0.18, 0.07)):
        if span:
            across = span * 2 + radius * 2
            parts.append(("box", (across, 0.02, length * depth), (0, 0, z), DARK))
            parts.append(("box", (0.02, across, length * depth), (0, 0, z), DARK))
    if wing:
        parts.append(("box", (wing * 2, 0.03, length * 0.2), (0, 0, -length * 0.1), color))
    return parts


BODIES = {
    "tracer_small": [("box", (0.05, 0.05, 0.9), (0, 0, 0), TRACER)],
    "tracer": [("box", (0.07, 0.07, 1.2), (0, 0, 0), TRACER)],
    "tracer_big": [("box", (0.1, 0.1, 1.5), (0, 0, 0), TRACER)],
    "shell": [("cyl", (0.08, 0.5), (0, 0, 0), YELLOW), ("cone", (0.08, 0.2), (0, 0, 0.35), YELLOW)],
    "rocket": missile_parts(0.06, 1.4, OLIVE, 0.08),
    "maverick": missile_parts(0.15, 2.5, GREY, 0.22, band=YELLOW, wing=0.3),
    "hellfire": missile_parts(0.09, 1.6, OLIVE, 0.12, canards=0.08),
    "sparrow": missile_parts(0.1, 3.6, WHITE, 0.25, canards=0.2, band=RED),
    "sidewinder": missile_parts(0.065, 2.9, WHITE, 0.17, canards=0.1, band=GREY),
    "sam": missile_parts(0.2, 5.5, WHITE, 0.35, canards=0.12, band=GREY),
    "sam_small": missile_parts(0.09, 3.2, OLIVE, 0.16, canards=0.08),
    "harpoon": missile_parts(0.17, 3.8, WHITE, 0.3, canards=0.18, band=GREY),
    "paveway": [("cyl", (0.18, 1.9), (0, 0, -0.1), OLIVE), ("cone", (0.18, 0.5), (0, 0, 1.05), GREY),
                ("box", (0.7, 0.02, 0.35), (0, 0, -0.95), DARK), ("box", (0.02, 0.7, 0.35), (0, 0, -0.95), DARK),
                ("box", (0.45, 0.02, 0.18), (0, 0, 0.9), DARK), ("box", (0.02, 0.45, 0.18), (0, 0, 0.9), DARK)],
    "jdam": [("cyl", (0.2, 2.0), (0, 0, -0.05), DARK), ("cone", (0.2, 0.45), (0, 0, 1.17), GREY),
             ("box", (0.75, 0.02, 0.4), (0, 0, -0.95), GREY), ("box", (0.02, 0.75, 0.4), (0, 0, -0.95), GREY)],
    "jsow": [("box", (0.55, 0.3, 3.2), (0, 0, 0), GREY), ("cone", (0.2, 0.5), (0, 0, 1.85), GREY)],
}
HOOK = {"tracer_small": 0.03, "tracer": 0.04, "tracer_big": 0.05, "shell": 0.08, "rocket": 0.06, "maverick": 0.15,
        "hellfire": 0.09, "sparrow": 0.1, "sidewinder": 0.065, "sam": 0.2, "sam_small": 0.09, "harpoon": 0.17,
        "paveway": 0.18, "jdam": 0.2, "jsow": 0.15}
LENGTH = {"rocket": 1.4, "maverick": 2.5, "hellfire": 1.6, "sparrow": 3.6, "sidewinder": 2.9, "sam": 5.5,
          "sam_small": 3.2, "harpoon": 3.8}
# The glide bomb's folding wings and elevators: children of the body, hinged at their root.
JSOW_FINS = [("wingL", (-0.05, 0.16, 0.2), ("box", (0.06, 0.03, 1.8), (0, 0, -0.85), GREY)),
             ("wingR", (0.05, 0.16, 0.2), ("box", (0.06, 0.03, 1.8), (0, 0, -0.85), GREY)),
             ("elevL", (-0.28, 0, -1.45), ("box", (0.4, 0.02, 0.25), (-0.2, 0, 0), DARK)),
             ("elevR", (0.28, 0, -1.45), ("box", (0.4, 0.02, 0.25), (0.2, 0, 0), DARK))]


def box(size, pos):
    sx, sy, sz = (s / 2 for s in size)
    v, n, t = [], [], []
    faces = [((1, 0, 0), (0, 1, 0), (0, 0, 1)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)), ((0, 1, 0), (0, 0, 1), (1, 0, 0)),
             ((0, -1, 0), (1, 0, 0), (0, 0, 1)), ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (0, 1, 0), (1, 0, 0))]
    for normal, a, b in faces:
        base = len(v)
        c = [normal[i] * (sx, sy, sz)[i] for i in range(3)]
        for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            v.append(tuple(pos[i] + c[i] + (a[i] * du + b[i] * dv) * (sx, sy, sz)[i] for i in range(3)))
            n.append(normal)
        t += [base, base + 1, base + 2, base, base + 2, base + 3]
    return v, n, t


def lathe(profile, pos, sides=10):
    """A surface of revolution about z from (radius, z) pairs."""
    px, py, pz = pos
    v, n, t = [], [], []
    for k in range(len(profile) - 1):
        (r0, z0), (r1, z1) = profile[k], profile[k + 1]
        slope = math.atan2(r0 - r1, z1 - z0)
        for s in range(sides):
            base = len(v)
            for a_i, (r, z) in ((s, (r0, z0)), (s + 1, (r0, z0)), (s + 1, (r1, z1)), (s, (r1, z1))):
                a = 2 * math.pi * a_i / sides
                v.append((px + r * math.cos(a), py + r * math.sin(a), pz + z))
                n.append((math.cos(a) * math.cos(slope), math.sin(a) * math.cos(slope), math.sin(slope)))
            t += [base, base + 1, base + 2, base, base + 2, base + 3]
    return v, n, t


def part_mesh(kind, size, pos):
    if kind == "box":
        return box(size, pos)
    r, length = size
    if kind == "cyl":
        return lathe([(0.001, -length / 2), (r, -length / 2), (r, length / 2), (0.001, length / 2)], pos)
    return lathe([(r, -length / 2), (r * 0.7, 0), (0.001, length / 2)], pos)


class Gltf:
    def __init__(self):
        self.bin = bytearray()
        self.doc = {"asset": {"version": "2.0", "generator": "make_missiles.py"}, "scene": 0, "scenes": [{"nodes": []}],
                    "nodes": [], "meshes": [], "accessors": [], "bufferViews": [], "buffers": [],
                    "materials": [{"name": "Body", "doubleSided": True,
                                   "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.3,
                                                            "roughnessFactor": 0.6}}]}

    def view(self, data, target, comps, ctype, count, minmax=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        self.doc["bufferViews"].append({"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data), "target": target})
        self.bin += data
        acc = {"bufferView": len(self.doc["bufferViews"]) - 1, "componentType": ctype, "count": count, "type": comps}
        if minmax:
            acc["min"], acc["max"] = minmax
        self.doc["accessors"].append(acc)
        return len(self.doc["accessors"]) - 1

    def mesh(self, parts):
        v, n, c, t = [], [], [], []
        for kind, size, pos, color in parts:
            pv, pn, pt = part_mesh(kind, size, pos)
            t += [i + len(v) for i in pt]
            v += pv
            n += pn
            c += [color + (1.0,)] * len(pv)
        f = lambda rows: b"".join(struct.pack("<%df" % len(r), *r) for r in rows)
        mm = ([min(p[i] for p in v) for i in range(3)], [max(p[i] for p in v) for i in range(3)])
        attrs = {"POSITION": self.view(f(v), 34962, "VEC3", 5126, len(v), mm),
                 "NORMAL": self.view(f(n), 34962, "VEC3", 5126, len(n)),
                 "COLOR_0": self.view(f(c), 34962, "VEC4", 5126, len(c))}
        idx = self.view(struct.pack("<%dI" % len(t), *t), 34963, "SCALAR", 5125, len(t))
        self.doc["meshes"].append({"primitives": [{"attributes": attrs, "indices": idx, "material": 0}]})
        return len(self.doc["meshes"]) - 1

    def node(self, name, mesh=None, pos=(0, 0, 0), parent=None):
        nd = {"name": name}
        if mesh is not None:
            nd["mesh"] = mesh
        if any(pos):
            # glTF is right-handed; the importer mirrors x.
            nd["translation"] = [-pos[0], pos[1], pos[2]]
        self.doc["nodes"].append(nd)
        i = len(self.doc["nodes"]) - 1
        if parent is None:
            self.doc["scenes"][0]["nodes"].append(i)
        else:
            self.doc["nodes"][parent].setdefault("children", []).append(i)
        return i

    def write(self, path):
        self.doc["buffers"] = [{"byteLength": len(self.bin),
                                "uri": "data:application/octet-stream;base64," + base64.b64encode(bytes(self.bin)).decode()}]
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            json.dump(self.doc, fh, indent=1)
            fh.write("\n")


def mirror_x(parts):
    # Parts are authored in our left-handed frame; the importer mirrors x back.
    return [(k, s, (-p[0], p[1], p[2]), c) for k, s, p, c in parts]


def make_models():
    for name, parts in BODIES.items():
        g = Gltf()
        body = g.node("body", g.mesh(mirror_x(parts)))
        if name == "jsow":
            for fin, pos, part in JSOW_FINS:
                g.node(fin, g.mesh(mirror_x([part])), pos, parent=body)
        g.write(os.path.join(MODELS, name + ".gltf"))

# ----------------------------------------------------------------------------------------------------
# icons: a side view silhouette per kind on a transparent background


def png(path, w, h, pixel):
    raw = b"".join(b"\0" + bytes(max(0, min(255, int(round(c * 255)))) for i in range(w) for c in pixel(i / w, j / h))
                   for j in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as fh:
        fh.write(data)


def silhouette(kind):
    """Inside test of a weapon drawn nose right in a 2:1 box, x and y in 0..1."""
    def body(x, y, r, x0, x1, fin):
        d = abs(y - 0.5)
        nose = x1 - r * 2.2
        if x0 <= x <= nose and d <= r:
            return True
        if nose < x <= x1 and d <= r * (x1 - x) / (x1 - nose):
            return True
        return x0 <= x <= x0 + 0.1 and d <= r + fin * (x0 + 0.1 - x) / 0.1
    shapes = {
        "bullet": lambda x, y: body(x, y, 0.1, 0.3, 0.75, 0.0),
        "rocket": lambda x, y: body(x, y, 0.07, 0.1, 0.9, 0.12),
        "missile_air": lambda x, y: body(x, y, 0.06, 0.05, 0.95, 0.18) or (0.6 < x < 0.66 and abs(y - 0.5) < 0.14),
        "missile_ground": lambda x, y: body(x, y, 0.1, 0.08, 0.92, 0.16) or (0.4 < x < 0.55 and abs(y - 0.5) < 0.2),
        "missile_ship": lambda x, y: body(x, y, 0.09, 0.05, 0.95, 0.14) or (0.45 < x < 0.55 and abs(y - 0.5) < 0.22),
        "bomb": lambda x, y: body(x, y, 0.17, 0.12, 0.88, 0.2),
        "bomb_gliding": lambda x, y: body(x, y, 0.12, 0.1, 0.9, 0.1) or (0.3 < x < 0.7 and abs(y - 0.5) < 0.04),
    }
    return shapes[kind]


ICON_LOOKS = {"icon": (1, 1, 1, 1), "iconTarget": (1, 0.55, 0.1, 1), "iconTargetMission": (1, 0.8, 0.2, 1),
              "iconB": (0.75, 0.85, 1, 1)}


def make_icons():
    for kind in ICON.values():
        inside = silhouette(kind)

        def pixel(x, y):
            # 2x2 supersampling keeps the edges soft.
            a = sum(inside(x + dx / 256, y + dy / 128) for dx in (0.25, 0.75) for dy in (0.25, 0.75)) / 4
            return (1, 1, 1, a)
        png(os.path.join(MIS, "Icons", kind + ".png"), 128, 64, pixel)
        for look, color in ICON_LOOKS.items():
            mat = {"shader": "Transparent", "properties": {"_MainTex": "MISSILES/Icons/" + kind,
                                                            "_Color": "#%02X%02X%02X%02X" % tuple(int(c * 255) for c in color)}}
            with open(os.path.join(MIS, "Icons", "%s_%s.mat" % (look, kind)), "w") as fh:
                json.dump(mat, fh, indent=1)
                fh.write("\n")

# ----------------------------------------------------------------------------------------------------
# templates


def template(n, name, kind, body, speed, rng, damage, splash, turn, extra):
    expl, timeout, ground, water = extra.get("fx", FX.get(kind, (0, 0, 0, 0)))
    comp = {"type": CLASS[kind], "model": n, "missileType": kind, "expl": expl, "explTimeOut": timeout,
            "explGround": ground, "explWater": water, "speed": speed, "range": rng, "damage": damage,
            "hitRange": splash, "usedFuel": 2 if kind in (BULLET, EXPLODE) else 4}
    if turn:
        comp["turnSpeed"] = turn
    if "glideBombAngle" in extra:
        comp["glideBombAngle"] = extra["glideBombAngle"]
    if kind in ICON:
        for look in ICON_LOOKS:
            comp[look] = "MISSILES/Icons/%s_%s" % (look, ICON[kind])
    children = []
    if body:
        model = {"name": "Model", "model": "MODELS/MISSILES/" + body}
        if kind == BULLET:
            model["components"] = [{"type": "TrailRenderer", "time": 0.06, "startWidth": HOOK[body] * 1.6,
                                    "endWidth": 0, "startColor": [1, 0.8, 0.4, 0.9], "endColor": [1, 0.6, 0.2, 0],
                                    "materials": ["MISSILES/Icons/tracer"]}]
        children.append(model)
        comp["dummy"] = "Model"
        children.append({"name": "Hook", "position": [0, HOOK[body], 0]})
        comp["hook"] = "Hook"
        if kind in (ROCKET, AA, GROUND, SHIP):
            children.append({"name": "SmokeSlot", "position": [0, 0, -LENGTH[body] / 2]})
            comp["smokeSlot"] = "SmokeSlot"
        if kind == GLIDE:
            comp.update({"glideWingL": "Model/body/wingL", "glideWingR": "Model/body/wingR",
                         "glideElevatorL": "Model/body/elevL", "glideElevatorR": "Model/body/elevR"})
    node = {"name": "Missile_%d_%s" % (n, name), "components": [comp], "children": children}
    if "layer" in extra:
        node["layer"] = extra["layer"]
    return node


def make_templates():
    with open(os.path.join(MIS, "Icons", "tracer.mat"), "w") as fh:
        json.dump({"shader": "Trail", "properties": {"_Color": "#FFD080FF"}}, fh, indent=1)
        fh.write("\n")
    for row in M:
        with open(os.path.join(MIS, "Missile_%d.json" % row[0]), "w") as fh:
            json.dump(template(*row), fh, indent=1)
            fh.write("\n")

# ----------------------------------------------------------------------------------------------------
# sound: the aircraft guns' firing loop (0.3 s, seamless)


def make_sounds():
    if shutil.which("sox") is None:
        subprocess.check_call(["apt-get", "install", "-y", "--no-install-recommends", "sox", "libsox-fmt-base"])
    with tempfile.TemporaryDirectory() as tmp:
        shots = []
        for i in range(4):
            s = os.path.join(tmp, "s%d.wav" % i)
            # "-R": repeatable noise and Ogg stream serial, so a run rewrites the same bytes.
            subprocess.check_call(["sox", "-V1", "-R", "-n", "-r", "22050", "-c", "1", s, "synth", "0.075", "whitenoise",
                                   "lowpass", str(2200 - i * 150), "fade", "0", "0.075", "0.06", "gain", "-4",
                                   "overdrive", "12", "tremolo", str(40 + i * 3), "60"])
            shots.append(s)
        out = os.path.join(RES, "SOUNDS", "gun_fire_loop.ogg")
        subprocess.check_call(["sox", "-V1", "-R"] + shots + ["-C", "3", out, "norm", "-3"])


def main():
    what = sys.argv[1:] or ["models", "icons", "templates", "sounds"]
    os.makedirs(MIS, exist_ok=True)
    if "models" in what:
        make_models()
    if "icons" in what:
        make_icons()
    if "templates" in what:
        make_templates()
    if "sounds" in what:
        make_sounds()


if __name__ == "__main__":
    main()
