#!/usr/bin/env python3
"""Regenerates the game's aircraft: low-poly models, the templates that fly them and their names.

Every aircraft is a row of the tables below: its role, era values (speed, turn, climb, roll, hit points,
guns, loadout, fuel, price) and the shape of its model (span, length, engines, twin booms or tails,
floats, a tail gunner, jets, rotors). Models are built from boxes and tapered boxes, seeded per id, so
a run writes the same files every time. The results are committed; the build does not run this.

    python3 tools/make_aircraft.py

Writes resources/MODELS/AIRCRAFT/<id>.glb, resources/PLAYER_PLANES/<id>.json (the player's planes),
resources/PLANES/<id>.json (AI aircraft, helicopters and drones), _PARAMETERS/FlyCurves.json, and the
[Aircraft] block of resources/Localization/locEN.txt (between its two marker lines; nothing else).
"""
import functools
import json
import math
import os
import random
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
MODELS = "MODELS/AIRCRAFT"

# ----------------------------------------------------------------------------------------------------
# Tables

# Paint by nation: upper surface, under surface, trim.
PAINT = {
    "us": ((0.33, 0.40, 0.50), (0.78, 0.80, 0.82), (0.85, 0.85, 0.88)),
    "en": ((0.36, 0.40, 0.26), (0.70, 0.72, 0.66), (0.80, 0.78, 0.60)),
    "rus": ((0.30, 0.40, 0.24), (0.62, 0.70, 0.78), (0.75, 0.20, 0.18)),
    "ger": ((0.42, 0.46, 0.40), (0.62, 0.70, 0.78), (0.85, 0.78, 0.25)),
    "jap": ((0.52, 0.56, 0.46), (0.78, 0.78, 0.72), (0.80, 0.20, 0.15)),
}
NATION_OF = {"A": "us", "E": "en", "R": "rus", "G": "ger", "J": "jap"}
# eNation numbers, for the paint component that picks the nation's scheme.
NATION_NUMBER = {"us": 0, "en": 1, "rus": 2, "ger": 3, "jap": 4}
# Rounded colours of the paint (upper, under, trim and their shades): the models name those materials
# "paint_", which the paint component replaces; glass, metal and dark parts keep their own colour.
PAINTED = set()

# Turning is rated 1 to 5 in the tables; a template's turnSpeed is degrees per second at full bank
# (the hangar shows it in °/s, and an upgrade adds 2), so each point is worth this many.
TURN_DEGREES_PER_POINT = 8

# Roles and their defaults. seats: ePilotSkill values (0 fighter pilot, 1 bomber pilot, 2 gunner,
# 3 bombardier). model: the eMissileModel of the main gun.
ROLES = {
    "fighter": dict(turn=3, roll=1.6, maxRoll=60, climb=32, hp=100, seats=[0], gun=2, barrels=2, fuel=40,
                    zoom=12, engines=1, span=11, length=9),
    "jet": dict(turn=2, roll=1.4, maxRoll=55, climb=38, hp=140, seats=[0], gun=4, barrels=4, fuel=90,
                zoom=13, engines=0, jets=2, span=12, length=10),
    "strike": dict(turn=2, roll=1.2, maxRoll=50, climb=28, hp=180, seats=[0], gun=3, barrels=4, fuel=60,
                   zoom=14, engines=1, span=13, length=10, bombs=2, bombModel=50),
    "dive": dict(turn=2, roll=1.0, maxRoll=45, climb=26, hp=160, seats=[1, 2], gun=2, barrels=2, fuel=60,
                 zoom=14, engines=1, span=14, length=11, bombs=1, bombModel=50, tailGunner=True),
    "bomber": dict(turn=1, roll=0.7, maxRoll=35, climb=22, hp=320, seats=[1, 3, 2], gun=2, barrels=2,
                   fuel=120, zoom=20, engines=2, span=20, length=15, bombs=6, bombModel=50, tailGunner=True),
    "heavy": dict(turn=1, roll=0.5, maxRoll=30, climb=18, hp=560, seats=[1, 1, 3, 2, 2], gun=2, barrels=2,
                  fuel=200, zoom=26, engines=4, span=30, length=22, bombs=12, bombModel=51, tailGunner=True),
}

# Each nation's start fighter carries two light bombs: a new career's second mission is its first bomb
# run (the bomb bay stays empty in the first).
START_BOMBS = dict(bombs=2, bombModel=50)

# Each nation's second plane, the one its shop offers right after the start fighter (a new career gets
# it free at the second base visit): its first loadout carries bombs and rockets, so it flies the first
# rocket run and bomb runs alike, and its second guided anti-tank rockets for the anti-aircraft vehicles.
SECOND_PLANES = {"en": "Es__Typhoon", "ger": "Gb__Hs129", "rus": "Rs__IL2", "us": "As__P38_Lightning",
                 "jap": "Jf__Ki45"}
SECOND_PLANE_LOADOUT = dict(rockets=8, rocketModel=21, guidedRockets=4, guidedRocketModel=11, rocketsWithBombs=True)

# The player's planes, in the editor's table order per nation.
# id, name, short name, role, price, km/h, extra settings
PLAYER = [
    # en
    ("Ef__Hurricane", "Hurricane Mk I", "Hurricane", "fighter", 250, 529, START_BOMBS),
    ("Eb__Blenheim", "Blenheim Mk IV", "Blenheim", "bomber", 400, 428, dict(span=17, length=13)),
    ("Ef__Hurricane_II", "Hurricane Mk II", "Hurricane II", "fighter", 450, 547, dict(gun=3)),
    ("Ef__Spitfire", "Spitfire Mk I", "Spitfire", "fighter", 600, 582, dict(turn=4, span=11.2)),
    ("Ef__Spitfire_V", "Spitfire Mk V", "Spitfire V", "fighter", 900, 597, dict(turn=4, gun=3)),
    ("Ef__Spitfire_IX", "Spitfire Mk IX", "Spitfire IX", "fighter", 1600, 657, dict(turn=4, gun=3, climb=36)),
    ("Ef__Meteor", "Meteor F.3", "Meteor", "jet", 4200, 793, dict(span=13, jets=2)),
    ("Es__Typhoon", "Typhoon Mk IB", "Typhoon", "strike", 1300, 652, dict(rockets=8, rocketModel=21)),
    ("Es__Tempest", "Tempest Mk V", "Tempest", "strike", 2000, 686, dict(rockets=8, rocketModel=21)),
    ("Eb__BeaufighterT", "Beaufighter TF.X", "Beaufighter TF", "bomber", 1100, 515,
     dict(seats=[1, 2], bombs=1, bombModel=50, gun=3, barrels=4)),
    ("Eb__Beaufighter", "Beaufighter Mk IF", "Beaufighter", "bomber", 900, 520, dict(seats=[1, 2], gun=3, barrels=4,
                                                                                   bombs=2, rockets=8, rocketModel=21)),
    ("Eb__Mosquito", "Mosquito FB.VI", "Mosquito", "bomber", 1800, 668, dict(seats=[1, 3], turn=2, span=16.5,
                                                                            tailGunner=False, gun=3, barrels=4)),
    ("Eb__Wellington", "Wellington Mk IC", "Wellington", "bomber", 700, 378, dict(span=26, length=19, bombs=8,
                                                                                 hp=380)),
    ("Eb__Lancaster", "Lancaster B.I", "Lancaster", "heavy", 2600, 462, dict(twinTail=True)),
    ("Eb__Halifax", "Halifax B.III", "Halifax", "heavy", 2300, 454, dict(twinTail=True)),
    # ger
    ("Gf__BF109_E4", "Bf 109 E-4", "Bf 109 E", "fighter", 250, 560, START_BOMBS),
    ("Gb__Hs129", "Hs 129 B-2", "Hs 129", "strike", 600, 407, dict(engines=2, hp=240, gun=4, seats=[0])),
    ("Gs__FW_190", "Fw 190 A-8", "Fw 190", "fighter", 1200, 652, dict(gun=3, barrels=4, hp=130)),
    ("Gs__BF110", "Bf 110 C-4", "Bf 110", "strike", 900, 560, dict(engines=2, seats=[0, 2], twinTail=True,
                                                                   tailGunner=True, span=16, length=12)),
    ("Gb__Stuka", "Ju 87 B-2", "Ju 87 B", "dive", 450, 390, {}),
    ("Gb__Stuka_G", "Ju 87 G-2", "Ju 87 G", "dive", 800, 370, dict(gun=4, bombs=0)),
    ("Gf__BF109_G6", "Bf 109 G-6", "Bf 109 G", "fighter", 1400, 640, dict(gun=3)),
    ("Gs__Do335", "Do 335 A-1", "Do 335", "strike", 2800, 763, dict(pushPull=True, hp=200)),
    ("Gs__Me262", "Me 262 A-1a", "Me 262", "jet", 4500, 870, dict(jets=2, gun=4)),
    ("Gs__MC202", "MC.202 Folgore", "MC.202", "fighter", 700, 600, dict(turn=4)),
    ("Gb__Dornier17z", "Do 17 Z-2", "Do 17", "bomber", 600, 410, dict(twinTail=True)),
    ("Gb__He111", "He 111 H-6", "He 111", "bomber", 900, 440, dict(span=22, length=16, bombs=8, hp=380)),
    ("Gb__Fw_200", "Fw 200 C-3", "Fw 200", "heavy", 2000, 360, dict(span=33)),
    # rus
    ("Rs__Polikarpow", "Polikarpov I-16", "I-16", "fighter", 250, 462, dict(START_BOMBS, length=6, span=9, turn=4)),
    ("Rb__JER2", "Yer-2", "Yer-2", "bomber", 500, 445, dict(span=23)),
    ("Rs__Yak_9", "Yak-9D", "Yak-9", "fighter", 900, 591, dict(turn=4, gun=3)),
    ("Rs__Lagg3", "LaGG-3", "LaGG-3", "fighter", 600, 575, dict(gun=3)),
    ("Rs__MIG3", "MiG-3", "MiG-3", "fighter", 800, 640, dict(climb=34)),
    ("Rs__La_5FN", "La-5FN", "La-5FN", "fighter", 1500, 648, dict(gun=3, turn=4)),
    ("Rs__IL2", "Il-2", "Il-2", "strike", 700, 414, dict(hp=260, rockets=8, rocketModel=21)),
    ("Rs__IL2M", "Il-2M", "Il-2M", "strike", 1000, 404, dict(hp=280, seats=[0, 2], tailGunner=True, rockets=8,
                                                              rocketModel=21)),
    ("Rb__IL10", "Il-10", "Il-10", "strike", 1500, 551, dict(hp=280, seats=[0, 2], tailGunner=True, rockets=8,
                                                              rocketModel=21)),
    ("Rb__PE2", "Pe-2", "Pe-2", "bomber", 800, 540, dict(twinTail=True, turn=2)),
    ("Rb__SB2", "SB-2", "SB-2", "bomber", 450, 450, {}),
    ("Rb__IL4", "Il-4", "Il-4", "bomber", 1000, 430, dict(span=21, bombs=8)),
    ("Rb__Pe_8", "Pe-8", "Pe-8", "heavy", 2400, 443, {}),
    # us
    ("Af__F4F_Wildcat", "F4F-4 Wildcat", "Wildcat", "fighter", 250, 512, dict(START_BOMBS, hp=120, gun=2, barrels=6)),
    ("Ab__SBD_Dauntless", "SBD-3 Dauntless", "Dauntless", "dive", 500, 410, {}),
    ("As__F4U_Corsair", "F4U-1 Corsair", "Corsair", "fighter", 1500, 671, dict(barrels=6, hp=140)),
    ("As__F6F_Hellcat", "F6F-5 Hellcat", "Hellcat", "fighter", 1300, 620, dict(barrels=6, hp=150)),
    ("Ab__SB2C_Helldiver", "SB2C Helldiver", "Helldiver", "dive", 900, 475, dict(bombs=2)),
    ("As__P51_Mustang", "P-51D Mustang", "Mustang", "fighter", 2200, 703, dict(barrels=6, climb=36)),
    ("As__P38_Lightning", "P-38 Lightning", "Lightning", "strike", 1800, 667, dict(engines=2, twinBoom=True,
                                                                                  twinTail=True, span=16)),
    ("Ab__A20_Havoc", "A-20 Havoc", "Havoc", "bomber", 900, 510, {}),
    ("Ab__B25_Mitchell", "B-25 Mitchell", "Mitchell", "bomber", 1300, 438, dict(twinTail=True, span=21)),
    ("Ab__PBY_Catalina", "PBY Catalina", "Catalina", "bomber", 800, 314, dict(span=32, length=19, floats=True,
                                                                             hp=420, highWing=True)),
    ("Ab__B17_FlyingFortress", "B-17G Flying Fortress", "B-17", "heavy", 2800, 462, dict(hp=640)),
    ("Ab__B29_Superfortress", "B-29 Superfortress", "B-29", "heavy", 4000, 574, dict(hp=700, span=35, length=25)),
    # jap
    ("Jf__Ki27", "Ki-27 Nate", "Ki-27", "fighter", 250, 470, dict(START_BOMBS, turn=5, length=7.5)),
    ("Jb__B5N", "B5N Kate", "B5N", "dive", 450, 378, dict(bombModel=50, span=15.5)),
    ("Jf__Ki43", "Ki-43 Oscar", "Ki-43", "fighter", 500, 530, dict(turn=5)),
    ("Jf__J2M", "J2M Raiden", "Raiden", "fighter", 1400, 655, dict(gun=3, barrels=4)),
    ("Jf__A6M", "A6M Zero", "Zero", "fighter", 800, 565, dict(turn=5, gun=3)),
    ("Jf__Ki45", "Ki-45 Toryu", "Ki-45", "strike", 1000, 547, dict(engines=2, seats=[0, 2], tailGunner=True)),
    ("Js__Ki61", "Ki-61 Hien", "Ki-61", "fighter", 1200, 590, dict(gun=3)),
    ("Jb__D3A", "D3A Val", "D3A", "dive", 500, 430, {}),
    ("Jb__G4M", "G4M Betty", "G4M", "bomber", 1100, 428, dict(span=25)),
    ("Jb__G8N", "G8N Renzan", "G8N", "heavy", 3200, 593, {}),
]

# Jets that only AI squadrons fly, and the helicopters and drones.
AI_EXTRA = [
    ("Aj__Shooting_Star", "P-80 Shooting Star", "P-80", "jet", 5000, 898, dict(jets=1)),
    ("Aj__Sabre", "F-86 Sabre", "Sabre", "jet", 7000, 1100, dict(jets=1, swept=True, gun=4)),
    ("Ej__Vampire", "Vampire F.1", "Vampire", "jet", 5000, 882, dict(jets=1, twinBoom=True, twinTail=True)),
    ("Gj__He162", "He 162 Volksjager", "He 162", "jet", 5000, 840, dict(jets=1, twinTail=True)),
    ("Rj__MiG9", "MiG-9", "MiG-9", "jet", 5000, 910, dict(jets=2)),
    ("Rj__MiG15", "MiG-15", "MiG-15", "jet", 7000, 1050, dict(jets=1, swept=True, gun=4)),
    ("Jj__Kikka", "Kikka", "Kikka", "jet", 5000, 696, dict(jets=2)),
    ("Jj__Shinden", "J7W Shinden", "Shinden", "jet", 6000, 750, dict(jets=1, swept=True)),
]

HELIS = {
    # kind: name, short, price, forward, side, yaw, hp, seats, body length, rotor radius, tandem, gun
    "attackHeli": ("Gunship", "Gunship", 3000, 60, 30, 40, 260, [0, 2], 12, 6.5, False, 3),
    "transportHeli": ("Tandem transport", "Transport", 2500, 45, 22, 25, 380, [1, 1], 15, 7.5, True, 2),
    "defenseHeli": ("Scout helicopter", "Scout", 1500, 55, 30, 45, 160, [0], 8, 4.5, False, 2),
}

DRONES = {
    "attackDrone": ("Attack drone", "Attack drone", 800, 360, dict(span=4.5, length=3.5, hp=40, turn=3)),
    "observerDrone": ("Observer drone", "Observer", 600, 250, dict(span=9, length=5, hp=60, turn=2,
                                                                   twinBoom=True)),
}

# What each enemy nation's squadrons fly, by equipment type (the catalogue's lists, in order).
AI_ROSTER = {
    "us": dict(lightFighter=["Af__F4F_Wildcat", "As__F6F_Hellcat"], jetFighter=["Aj__Shooting_Star", "Aj__Sabre"],
               bomber=["Ab__B25_Mitchell", "Ab__B17_FlyingFortress"],
               attackPlane=["Ab__SBD_Dauntless", "As__P38_Lightning"]),
    "en": dict(lightFighter=["Ef__Hurricane", "Ef__Spitfire_V"], jetFighter=["Ef__Meteor", "Ej__Vampire"],
               bomber=["Eb__Wellington", "Eb__Lancaster"], attackPlane=["Es__Typhoon", "Eb__Mosquito"]),
    "rus": dict(lightFighter=["Rs__Yak_9", "Rs__La_5FN"], jetFighter=["Rj__MiG9", "Rj__MiG15"],
                bomber=["Rb__PE2", "Rb__Pe_8"], attackPlane=["Rs__IL2", "Rb__IL10"]),
    "ger": dict(lightFighter=["Gf__BF109_E4", "Gs__FW_190"], jetFighter=["Gs__Me262", "Gj__He162"],
                bomber=["Gb__He111", "Gb__Fw_200"], attackPlane=["Gb__Stuka", "Gb__Hs129"]),
    "jap": dict(lightFighter=["Jf__A6M", "Jf__Ki43"], jetFighter=["Jj__Kikka", "Jj__Shinden"],
                bomber=["Jb__G4M", "Jb__G8N"], attackPlane=["Jb__D3A", "Jf__Ki45"]),
}

# The "fighters" line (jetFighter) unlocks one template after another as the career goes on, so it
# starts with the nation's propeller fighters and ends with its jets: a new pilot meets its equals.
# Its first is the nation's oldest fighter, the match of a new career's first plane.
FIRST_FIGHTER = {"rus": "Rs__Polikarpow", "jap": "Jf__Ki27"}
for _nation, _roster in AI_ROSTER.items():
    _light = _roster["lightFighter"]
    _roster["jetFighter"] = [FIRST_FIGHTER.get(_nation, _light[0]), _light[1]] + _roster["jetFighter"]

# Fights a new pilot can win: the player's guns hit three times as hard as the same guns in AI hands
# (a fighter goes down after about 17 hits of the first plane's guns, not 50), the AI's bombers and
# attack planes carry about half the hit points of the player's own, their helicopters half of theirs
# (a gunship went down after some 40 hits), and the first fighters a new career meets turn no faster
# than its first plane.
PLAYER_GUN_DAMAGE_MUL = 3
AI_HP_SCALE = {"strike": 0.6, "dive": 0.6, "bomber": 0.5, "heavy": 0.45, "heli": 0.5}
FIRST_FIGHTER_MAX_TURN = 3

SOUND_ENGINE = "SOUNDS/engine_loop"

# ----------------------------------------------------------------------------------------------------
# Geometry: boxes and tapered boxes in game axes (x right, y up, z forward), written as glTF.


def hexa(c):
    """Faces of a hexahedron from 8 corners indexed by bits (x 1, y 2, z 4)."""
    return [(c[0], c[2], c[6], c[4]), (c[1], c[5], c[7], c[3]), (c[0], c[4], c[5], c[1]),
            (c[2], c[3], c[7], c[6]), (c[0], c[1], c[3], c[2]), (c[4], c[6], c[7], c[5])]


def box(cx, cy, cz, sx, sy, sz):
    return taper(cz - sz / 2, cz + sz / 2, (cx, cy, sx, sy), (cx, cy, sx, sy))


def taper(z0, z1, back, front):
    """A box from a back rectangle at z0 to a front one at z1; each rectangle is (cx, cy, width, height)."""
    c = []
    for i in range(8):
        cx, cy, w, h = front if i & 4 else back
        x = cx + (w / 2 if i & 1 else -w / 2)
        y = cy + (h / 2 if i & 2 else -h / 2)
        c.append((x, y, z1 if i & 4 else z0))
    return hexa(c)


def slab(x0, x1, y, zl0, zl1, zr0, zr1, t):
    """A flat panel from x0 (chord zl0..zl1) to x1 (chord zr0..zr1), thickness t: wings and tails."""
    c = []
    for i in range(8):
        x = x1 if i & 1 else x0
        z0, z1 = (zr0, zr1) if i & 1 else (zl0, zl1)
        c.append((x, y + (t / 2 if i & 2 else -t / 2), z1 if i & 4 else z0))
    return hexa(c)


def fin(x, y0, y1, zb0, zb1, zt0, zt1, t):
    """A vertical panel at x from y0 (chord zb0..zb1) to y1 (chord zt0..zt1)."""
    c = []
    for i in range(8):
        y = y1 if i & 2 else y0
        z0, z1 = (zt0, zt1) if i & 2 else (zb0, zb1)
        c.append((x + (t / 2 if i & 1 else -t / 2), y, z1 if i & 4 else z0))
    return hexa(c)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def norm(a):
    n = math.sqrt(dot(a, a)) or 1
    return (a[0] / n, a[1] / n, a[2] / n)


class Node:
    def __init__(self, name, pos=(0, 0, 0), rot=None):
        self.name, self.pos, self.rot = name, pos, rot
        self.parts = []  # (faces, colour)
        self.children = []

    def add(self, faces, colour):
        self.parts.append((faces, colour))
        return self

    def child(self, node):
        self.children.append(node)
        return node


class GlbWriter:
    def __init__(self):
        self.bin = bytearray()
        self.views, self.accessors, self.meshes, self.nodes, self.materials = [], [], [], [], []
        self.mat_index = {}

    def material(self, colour):
        # A fourth component below 1 makes a see-through material (the spinning propeller discs).
        key = tuple(round(v, 4) for v in colour) + (() if len(colour) == 4 else (1.0,))
        if key not in self.mat_index:
            self.mat_index[key] = len(self.materials)
            m = {"name": ("paint_%d" if key[:3] in PAINTED else "part_%d") % len(self.materials),
                 "pbrMetallicRoughness": {"baseColorFactor": list(key), "metallicFactor": 0.0,
                                          "roughnessFactor": 0.8}}
            if key[3] < 1:
                m["alphaMode"] = "BLEND"
            self.materials.append(m)
        return self.mat_index[key]

    def blob(self, data, target):
        while len(self.bin) % 4:
            self.bin.append(0)
        off = len(self.bin)
        self.bin += data
        self.views.append({"buffer": 0, "byteOffset": off, "byteLength": len(data), "target": target})
        return len(self.views) - 1

    def mesh(self, name, parts):
        by_mat = {}
        for faces, colour in parts:
            by_mat.setdefault(self.material(colour), []).append(faces)
        prims = []
        for mat, shapes in by_mat.items():
            pos, nrm, idx = [], [], []
            for faces in shapes:
                # glTF is right-handed and the importer mirrors x back: write -x.
                flat = [(-p[0], p[1], p[2]) for quad in faces for p in quad]
                centre = [sum(p[i] for p in flat) / len(flat) for i in range(3)]
                for quad in faces:
                    q = [(-p[0], p[1], p[2]) for p in quad]
                    n = cross(sub(q[1], q[0]), sub(q[2], q[0]))
                    if dot(n, n) < 1e-12:
                        n = cross(sub(q[2], q[0]), sub(q[3], q[0]))
                    if dot(n, n) < 1e-12:
                        continue  # a face squeezed to a line
                    fc = [sum(p[i] for p in q) / 4 for i in range(3)]
                    # Front faces wind counter-clockwise seen from outside.
                    if dot(n, sub(fc, centre)) < 0:
                        q.reverse()
                        n = (-n[0], -n[1], -n[2])
                    n = norm(n)
                    base = len(pos)
                    pos.extend(q)
                    nrm.extend([n] * 4)
                    idx.extend([base, base + 1, base + 2, base, base + 2, base + 3])
            pb = b"".join(struct.pack("<3f", *p) for p in pos)
            nb = b"".join(struct.pack("<3f", *v) for v in nrm)
            ib = b"".join(struct.pack("<H", i) for i in idx)
            mn = [min(p[i] for p in pos) for i in range(3)]
            mx = [max(p[i] for p in pos) for i in range(3)]
            a_pos = self.accessor(self.blob(pb, 34962), 5126, len(pos), "VEC3", mn, mx)
            a_nrm = self.accessor(self.blob(nb, 34962), 5126, len(nrm), "VEC3")
            a_idx = self.accessor(self.blob(ib, 34963), 5123, len(idx), "SCALAR")
            prims.append({"attributes": {"POSITION": a_pos, "NORMAL": a_nrm}, "indices": a_idx, "material": mat})
        self.meshes.append({"name": name, "primitives": prims})
        return len(self.meshes) - 1

    def accessor(self, view, ctype, count, typ, mn=None, mx=None):
        a = {"bufferView": view, "componentType": ctype, "count": count, "type": typ}
        if mn is not None:
            a["min"], a["max"] = mn, mx
        self.accessors.append(a)
        return len(self.accessors) - 1

    def node(self, n):
        idx = len(self.nodes)
        entry = {"name": n.name}
        self.nodes.append(entry)
        if any(n.pos):
            entry["translation"] = [-n.pos[0], n.pos[1], n.pos[2]]
        if n.rot:
            entry["rotation"] = n.rot
        if n.parts:
            entry["mesh"] = self.mesh(n.name, n.parts)
        kids = [self.node(c) for c in n.children]
        if kids:
            entry["children"] = kids
        return idx

    def write(self, root, path):
        r = self.node(root)
        while len(self.bin) % 4:
            self.bin.append(0)
        doc = {"asset": {"version": "2.0", "generator": "tools/make_aircraft.py"}, "scene": 0,
               "scenes": [{"nodes": [r]}], "nodes": self.nodes, "meshes": self.meshes,
               "materials": self.materials, "accessors": self.accessors, "bufferViews": self.views,
               "buffers": [{"byteLength": len(self.bin)}]}
        js = json.dumps(doc, separators=(",", ":")).encode()
        while len(js) % 4:
            js += b" "
        out = struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(js) + 8 + len(self.bin))
        out += struct.pack("<II", len(js), 0x4E4F534A) + js
        out += struct.pack("<II", len(self.bin), 0x004E4942) + bytes(self.bin)
        with open(path, "wb") as f:
            f.write(out)


# A node turned so that its local z runs along the span (x): elevators and ailerons hinge about it.
SPANWISE = [0.0, -math.sqrt(0.5), 0.0, math.sqrt(0.5)]  # glTF form of a 90° turn about y


def spanwise(faces):
    """Maps panel corners given in game axes around the hinge into the spanwise node's own axes."""
    return [tuple((-p[2], p[1], p[0]) for p in quad) for quad in faces]


def shade(c, k):
    return tuple(min(1.0, max(0.0, v * k)) for v in c)


def propeller(name, pos, radius, blades, dark):
    n = Node(name, pos)
    n.add(box(0, 0, 0.1, 0.25, 0.25, 0.4), dark)
    for b in range(blades):
        a = 2 * math.pi * b / blades
        dx, dy = math.cos(a), math.sin(a)
        mid = radius / 2
        # A blade as a thin tapered panel from the hub outward.
        c = []
        for i in range(8):
            r = radius if i & 1 else 0.12
            w = 0.08 if i & 1 else 0.16
            side = w if i & 2 else -w
            c.append((dx * r - dy * side, dy * r + dx * side, 0.05 if i & 4 else -0.05))
        n.add(hexa(c), dark)
        _ = mid
    return n


def disc(name, pos, radius, colour):
    n = Node(name, pos)
    k = 12
    for i in range(k):
        a0, a1 = 2 * math.pi * i / k, 2 * math.pi * (i + 1) / k
        c = []
        for j in range(8):
            a = a1 if j & 1 else a0
            r = radius if j & 2 else 0.2
            c.append((math.cos(a) * r, math.sin(a) * r, 0.02 if j & 4 else -0.02))
        n.add(hexa(c), colour)
    return n


def paint_keys(up, under, trim):
    PAINTED.update(tuple(round(v, 4) for v in c) for c in (up, under, trim, shade(up, 0.9)))


def build_plane(r):
    """The model of a fixed-wing aircraft; returns (root node, facts for the template)."""
    rnd = random.Random(r["id"])
    up, under, trim = PAINT[r["nation"]]
    up = shade(up, rnd.uniform(0.92, 1.08))
    paint_keys(up, under, trim)
    dark, glass, metal = (0.12, 0.12, 0.13), (0.35, 0.55, 0.65), (0.45, 0.46, 0.48)
    L, S = float(r["length"]), float(r["span"])
    heavy = r["role"] in ("bomber", "heavy")
    w = L * (0.12 if heavy else 0.11)
    h = w * 1.1
    body = Node("Body")
    # The distant model: the outline in one node, without moving surfaces, propellers, guns and gear.
    low = Node("Body")
    zt, zn = -0.55 * L, 0.45 * L
    body.add(taper(zt, -0.05 * L, (0, 0.1 * h, w * 0.3, h * 0.4), (0, 0, w, h)), up)
    body.add(taper(-0.05 * L, zn, (0, 0, w, h), (0, -0.05 * h, w * 0.75, h * 0.75)), up)
    body.add(box(0, -0.42 * h, 0.05 * L, w * 0.8, 0.18 * h, 0.7 * L), under)
    cz = 0.3 * L if heavy else 0.02 * L
    body.add(box(0, 0.55 * h, cz, w * 0.55, 0.45 * h, 0.16 * L), glass)
    if r.get("jets", 0) and r["jets"] == 1:
        body.add(box(0, 0, zn, w * 0.5, h * 0.5, 0.08), dark)  # nose intake
    facts = {"guns": [], "rotors": [], "discs": [], "smoke": (0.3 * S / 2, 0, -0.05 * L), "turret": None}

    # Wing: root chord c at the fuselage, tips at 0.55 c; swept wings move the tips back.
    c = min(0.2 * S, 0.3 * L)
    ct = 0.55 * c
    le = 0.12 * L
    sweep = 0.3 * S / 2 if r.get("swept") else 0.05 * S / 2
    wy = 0.45 * h if r.get("highWing") else -0.3 * h
    if r.get("floats"):
        wy = 1.4 * h
    half = S / 2
    mid = 0.5 * half

    def chord_at(x):
        t = x / half
        lead = le - sweep * t
        return lead, lead - (c + (ct - c) * t)

    wings = body.child(Node("wings"))

    def both(node, faces, colour):
        node.add(faces, colour)
        low.add(faces, colour)
    for sgn in (-1, 1):
        for x0, x1 in ((0, mid), (mid, half)):
            l0, t0 = chord_at(x0)
            l1, t1 = chord_at(x1)
            hinge0, hinge1 = t0 + 0.25 * (l0 - t0), t1 + 0.25 * (l1 - t1)
            a, b = (x0, x1) if sgn > 0 else (-x1, -x0)
            za = (hinge0, l0) if sgn > 0 else (hinge1, l1)
            zb = (hinge1, l1) if sgn > 0 else (hinge0, l0)
            wings.add(slab(a, b, wy, za[0], za[1], zb[0], zb[1], 0.06 * c + 0.05), up)
        # Far away one panel per side over the whole chord stands in for the wing and its flaps.
        (l0, t0), (l1, t1) = chord_at(0), chord_at(half)
        if sgn > 0:
            low.add(slab(0, half, wy, t0, l0, t1, l1, 0.06 * c + 0.05), up)
        else:
            low.add(slab(-half, 0, wy, t1, l1, t0, l0, 0.06 * c + 0.05), up)
        # Control surfaces: flaps inboard, ailerons outboard, hinged at the quarter chord line.
        for name, x0, x1 in (("flap", w / 2, mid), ("aileron", mid, half * 0.95)):
            l0, t0 = chord_at(x0)
            l1, t1 = chord_at(x1)
            h0, h1 = t0 + 0.25 * (l0 - t0), t1 + 0.25 * (l1 - t1)
            xm = sgn * (x0 + x1) / 2
            zm = (h0 + h1) / 2
            node = Node(("l_" if sgn < 0 else "r_") + name, (xm, wy, zm), SPANWISE)
            half_len = (x1 - x0) / 2
            panel = slab(-half_len, half_len, 0, h0 - zm, t0 - zm, h1 - zm, t1 - zm, 0.04 * c + 0.03)
            if sgn < 0:
                panel = slab(-half_len, half_len, 0, h1 - zm, t1 - zm, h0 - zm, t0 - zm, 0.04 * c + 0.03)
            node.add(spanwise(panel), shade(up, 0.9))
            body.child(node)
        if r.get("floats"):
            both(wings, box(sgn * half * 0.85, wy - 1.4 * h, chord_at(half * 0.85)[0] - c * 0.4, 0.4, 0.5, 1.8), under)
            both(wings, box(sgn * half * 0.85, wy - 0.7 * h, chord_at(half * 0.85)[0] - c * 0.4, 0.1, 1.4 * h, 0.2), metal)
    if r.get("floats"):
        both(wings, box(0, wy * 0.5, le - c / 2, 0.3, wy, 0.6), metal)  # pylon of the parasol wing

    # Engines: nacelles on the wing (or the nose), each with a propeller node "rotor_n".
    engines = int(r.get("engines", 0))
    positions = []
    if engines == 1:
        positions = [(0, 0, zn)]
    elif engines >= 2:
        xs = [0.3 * half, 0.62 * half] if engines == 4 else [0.33 * half]
        positions = [(sgn * x, wy, chord_at(x)[0] + 0.25 * L * 0.5) for x in xs for sgn in (-1, 1)]
    if r.get("pushPull"):
        positions = [(0, 0, zn), (0, 0.1 * h, zt)]
    radius = min(1.6 + 0.02 * S, 0.22 * L)
    if engines >= 2:
        radius = min(radius, 0.13 * S)
    for i, p in enumerate(positions[:4]):
        if engines >= 2 and not r.get("pushPull"):
            nz = p[2] - 0.5
            both(wings, taper(nz - 0.35 * L * 0.6, nz, (p[0], p[1], w * 0.35, w * 0.35), (p[0], p[1], w * 0.6, w * 0.6)),
                 up)
            if r.get("twinBoom"):
                both(wings, taper(-0.62 * L, nz - 0.35 * L * 0.6, (p[0], p[1], w * 0.2, w * 0.3),
                           (p[0], p[1], w * 0.35, w * 0.35)), up)
        front = 1 if p[2] > zt + 0.1 else -1
        rp = (p[0], p[1], p[2] + 0.35 * front)
        body.child(propeller("rotor_%d" % (i + 1), rp, radius, 3 if engines else 4, dark))
        body.child(disc("prop_disc_%d" % (i + 1), rp, radius, shade(metal, 1.2) + (0.35,)))
        facts["rotors"].append("rotor_%d" % (i + 1))
        facts["discs"].append("prop_disc_%d" % (i + 1))
        facts["smoke"] = (p[0] if p[0] else 0.25 * half, p[1], p[2] - 1.5)
    for j in range(int(r.get("jets", 0))):
        if r.get("jets") == 1:
            body.add(box(0, 0, zt + 0.05 * L, w * 0.4, w * 0.4, 0.3), dark)  # tail pipe
            facts["smoke"] = (0, 0, zt)
        else:
            x = (0.25 * half) * (1 if j else -1)
            l0, t0 = chord_at(abs(x))
            both(wings, taper(t0 - 0.4, l0 + 0.6, (x, wy - 0.2 * h, w * 0.4, w * 0.4), (x, wy - 0.2 * h, w * 0.5, w * 0.5)),
                 metal)
            facts["smoke"] = (x, wy, t0)

    # Tail: stabiliser with elevators, one fin with "rudder_1" or twin fins with both rudders.
    tail_z = zt + 0.02 * L if not r.get("twinBoom") else -0.62 * L
    tspan = 0.18 * S + 0.8
    tc = 0.12 * L
    tail = body.child(Node("tail"))
    ty = 0.1 * h
    if r.get("twinBoom"):
        bx = 0.33 * half
        both(tail, slab(-bx, bx, ty, tail_z, tail_z + tc * 0.6, tail_z, tail_z + tc * 0.6, 0.08), up)
        tspan = 2 * bx
    else:
        tail.add(slab(-tspan / 2, tspan / 2, ty, tail_z + tc * 0.35, tail_z + tc, tail_z + tc * 0.35, tail_z + tc, 0.08),
                 up)
        low.add(slab(-tspan / 2, tspan / 2, ty, tail_z, tail_z + tc, tail_z, tail_z + tc, 0.08), up)
    for sgn in (-1, 1):
        node = Node(("l_" if sgn < 0 else "r_") + "elevator", (sgn * tspan / 4, ty, tail_z + tc * 0.35), SPANWISE)
        node.add(spanwise(slab(-tspan / 4, tspan / 4, 0, -tc * 0.35, 0, -tc * 0.35, 0, 0.06)), shade(up, 0.9))
        body.child(node)
    fin_h = 0.16 * L + 0.6
    fins = [0.0]
    if r.get("twinTail"):
        fins = [-tspan / 2, tspan / 2] if not r.get("twinBoom") else [-0.33 * half, 0.33 * half]
    for i, fx in enumerate(fins):
        both(tail, fin(fx, ty, ty + fin_h, tail_z + tc * 0.3, tail_z + tc * 1.2, tail_z + tc * 0.3, tail_z + tc * 0.7,
                       0.1), up)
        node = Node("rudder_%d" % (i + 1), (fx, ty, tail_z + tc * 0.3))
        node.add(fin(0, 0, fin_h, -tc * 0.3, 0, -tc * 0.3, 0, 0.08), trim if i == 0 else shade(up, 0.9))
        low.add(fin(fx, ty, ty + fin_h, tail_z, tail_z + tc * 0.3, tail_z, tail_z + tc * 0.3, 0.08),
                trim if i == 0 else shade(up, 0.9))
        body.child(node)

    # Landing gear (hidden in flight), gun muzzles and the tail gunner's turret.
    gear = body.child(Node("gear"))
    gx = 0.3 * half if engines >= 2 else w * 1.2
    for sgn in (-1, 1):
        gear.add(box(sgn * gx, wy - 0.9, le - c * 0.3, 0.12, 1.2, 0.12), metal)
        gear.add(box(sgn * gx, wy - 1.5, le - c * 0.3, 0.25, 0.7, 0.7), dark)
    gear.add(box(0, -0.45 * h, zt + 0.3, 0.15, 0.4, 0.3), dark)
    barrels = int(r.get("barrels", 2))
    for i in range(barrels):
        sgn = -1 if i % 2 == 0 else 1
        k = i // 2
        if engines == 1 or r.get("jets") == 1:
            gp = (sgn * (0.25 * half + 0.4 * k), wy, chord_at(0.25 * half)[0] + 0.2)
        else:
            gp = (sgn * (0.15 * w + 0.15 * k), -0.2 * h, zn + 0.1)
        g = body.child(Node("gun_%d" % (i + 1), gp))
        g.add(box(0, 0, -0.3, 0.08, 0.08, 0.6), dark)
        facts["guns"].append("gun_%d" % (i + 1))
    if r.get("tailGunner"):
        tz = zt + 0.15 * L if heavy else cz - 0.1 * L
        node = body.child(Node("turret", (0, 0.35 * h, tz)))
        node.add(box(0, 0.1, 0, w * 0.45, 0.35 * h, 0.14 * L), glass)
        node.add(box(0, 0.15, -0.6, 0.08, 0.08, 0.8), dark)
        facts["turret"] = "turret"
    facts["size"] = (S, h * 1.6 + (wy if r.get("floats") else 0), L)
    low.parts[:0] = body.parts
    facts["low"], facts["lodSize"], facts["discRadius"] = low, S, radius if positions else 0
    return body, facts


def build_heli(r):
    rnd = random.Random(r["id"])
    up, under, trim = PAINT[r["nation"]]
    up = shade(up, rnd.uniform(0.92, 1.08))
    paint_keys(up, under, trim)
    dark, glass, metal = (0.12, 0.12, 0.13), (0.35, 0.55, 0.65), (0.45, 0.46, 0.48)
    L = r["length"]
    w = 0.16 * L + 0.6
    h = w * 1.2
    gear_h = 1.5
    body = Node("Body")
    # The origin sits 1.5 m above the bottom of the skids ("groundLevel").
    body.add(taper(-0.1 * L, 0.4 * L, (0, 0, w, h), (0, -0.1 * h, w * 0.6, h * 0.6)), up)
    body.add(box(0, 0.2 * h, 0.3 * L, w * 0.7, h * 0.5, 0.15 * L), glass)
    if r["tandem"]:
        body.add(taper(-0.55 * L, -0.1 * L, (0, 0.3 * h, w * 0.8, h * 0.9), (0, 0, w, h)), up)
        body.add(box(0, 0.55 * h + 0.3, -0.5 * L, 0.6 * w, 1.2, 1.6), up)  # rear pylon
    else:
        body.add(taper(-0.6 * L, -0.1 * L, (0, 0.25 * h, w * 0.15, h * 0.2), (0, 0.1 * h, w * 0.5, h * 0.6)), up)
        body.add(fin(0, 0.2 * h, 0.2 * h + 1.6, -0.62 * L, -0.5 * L, -0.62 * L, -0.55 * L, 0.12), trim)
    body.add(box(0, 0.55 * h, 0.05 * L, 0.5 * w, 0.4, 1.2), metal)  # rotor mast base
    skids = body.child(Node("skids"))
    for sgn in (-1, 1):
        skids.add(box(sgn * w * 0.55, -gear_h + 0.05, 0.05 * L, 0.12, 0.1, 0.6 * L), metal)
        for z in (-0.1 * L, 0.2 * L):
            skids.add(box(sgn * w * 0.5, -gear_h / 2 - 0.2 * h / 2, z, 0.08, gear_h - 0.5 * h, 0.08), metal)
    body.child(Node("groundLevel", (0, -gear_h, 0)))
    guns = []
    for i, sgn in enumerate((-1, 1)):
        g = body.child(Node("gun_%d" % (i + 1), (sgn * (w * 0.6), -0.3 * h, 0.25 * L)))
        g.add(box(0, 0, -0.3, 0.1, 0.1, 0.9), dark)
        guns.append("gun_%d" % (i + 1))
    top = (0, 0.55 * h + 0.7, 0.05 * L if not r["tandem"] else 0.35 * L)
    facts = {"guns": guns, "top": top, "top2": (0, 0.55 * h + 1.5, -0.5 * L) if r["tandem"] else None,
             "back": None if r["tandem"] else (0.25, 0.25 * h + 1.0, -0.6 * L),
             "radius": r["radius"], "smoke": (0, 0.3 * h, -0.2 * L), "size": (w * 1.3, h + gear_h, L)}
    # The distant model: the body without skids and guns (the rotors are children of their own).
    low = Node("Body")
    low.parts = list(body.parts)
    facts["low"], facts["lodSize"], facts["discRadius"] = low, L, 0
    return body, facts


def build_rotor(name, radius, blades, colour, tail=False):
    n = Node(name)
    n.add(box(0, 0, 0, 0.35, 0.3, 0.35), colour)
    for b in range(blades):
        a = 2 * math.pi * b / blades
        dx, dz = math.cos(a), math.sin(a)
        c = []
        for i in range(8):
            rr = radius if i & 1 else 0.15
            side = 0.18 if i & 4 else -0.18
            y = 0.03 if i & 2 else -0.03
            # Main blades lie flat (turning about y); tail blades stand up (turning about x).
            p = (dx * rr - dz * side, y, dz * rr + dx * side)
            if tail:
                p = (y, dx * rr - dz * side, dz * rr + dx * side)
            c.append(p)
        n.add(hexa(c), colour)
    return n


# ----------------------------------------------------------------------------------------------------
# Templates


@functools.lru_cache(maxsize=None)
def registered_types():
    """Component types the game registers: weapon parts go into templates once their classes exist."""
    found = set()
    for folder in ("combat", "flight", "forces", "career", "engine"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
            for f in files:
                if f.endswith(".cpp"):
                    with open(os.path.join(dirpath, f), encoding="utf-8") as fh:
                        for line in fh:
                            if line.startswith("ZEL_REGISTER("):
                                found.add(line[len("ZEL_REGISTER("):].split(")")[0])
    return found


def name_key(row_id):
    return "t" + row_id.split("__", 1)[1]


def merged(row_id, name, short, role, price, kmh, extra, nation=None):
    r = dict(ROLES[role])
    r.update(extra)
    r.update(id=row_id, name=name, short=short, role=role, price=price, kmh=kmh,
             nation=nation or NATION_OF[row_id[0]])
    return r


def gun_child(name, path_list, model, delay=None, series=3, damage_mul=1):
    c = {"type": "Cannon", "missileModel": model, "barrel": ["Model/Body/" + p for p in path_list]}
    if delay:
        c["shootDelay"] = delay
    if damage_mul != 1:
        c["damageMul"] = damage_mul
    c["shotsInSeries"] = series
    return {"name": name, "components": [c]}


def plane_template(r, types, model_path, facts):
    heavy = r["role"] in ("bomber", "heavy")
    body = {"type": "Airplane", "myName": r.get("key") or name_key(r["id"]), "price": r["price"], "boost": bool(r.get("boost")),
            "zoom": r["zoom"], "pilotType": r["seats"], "fuelUsage": r["fuel"], "mainBone": "Model/Body",
            "wheels": ["Model/Body/gear"], "explHit": 6 if heavy else 1, "explGround": 2,
            "rotorFast": ["Model/Body/" + d for d in facts["discs"]], "radarRange": 1200 if heavy else 1000,
            "maxSpeedKMH": r["kmh"], "turnSpeed": TURN_DEGREES_PER_POINT * r["turn"], "maxRoll": r["maxRoll"], "rollSpeed": r["roll"],
            "climbAngle": r["climb"], "shadow": facts["shadow"]}
    if r.get("drone"):
        body["explHit"] = 15
        body["explGround"] = 15
    comps = [body, hull_component(r, 3 if r.get("drone") else (2 if heavy else 1),
                                  3 if r.get("drone") else 1)]
    children = [{"name": "Model", "model": model_path}]
    add_weapons(r, types, body, comps, children, facts)
    add_common(r, comps, children, facts, heavy)
    lod_model(comps, children, model_path, lod_distance(facts["lodSize"], facts["discRadius"]))
    if not r.get("player") and not r.get("drone"):
        # The falling wreck, hidden until the plane is shot down: the plane itself goes at once, so its
        # squadron stops counting it at the kill, not when it reaches the ground. A drone just bursts.
        children.append({"name": "Wreck", "active": False, "components": [{"type": "PlaneDestroyed"}],
                         "children": [{"name": "Model", "model": model_path}]})
    return {"name": r["id"], "layer": 8, "components": comps, "children": children}


def hull_component(r, radar, hull_type):
    # "type" names the component, so the hull's kind is stored as "hullType".
    return {"type": "Hull", "myName": r.get("key") or name_key(r["id"]), "maxHP": r["hp"], "HP": r["hp"],
            "hullType": hull_type, "radarType": radar}


def add_weapons(r, types, body, comps, children, facts):
    if "Cannon" in types and facts["guns"]:
        # The player's guns fire for as long as the trigger is held; AI gunners fire in bursts.
        children.append(gun_child("Gun", facts["guns"], r["gun"], series=1 if r.get("player") else 3,
                                  damage_mul=PLAYER_GUN_DAMAGE_MUL if r.get("player") else 1))
        body["cannon"] = "Gun#Cannon"
        if facts.get("turret"):
            children.append(gun_child("TailGun", [facts["turret"]], 2, 0.2))
            body["backCannons"] = ["TailGun#Cannon"]
    if "Cannon20mm" in types and r["role"] in ("strike", "jet") and facts["guns"]:
        comps.append({"type": "Cannon20mm", "missileModel": 3, "ammo": 300 if r["role"] == "jet" else 200,
                      "barrel": "Model/Body/" + facts["guns"][0]})
    loadout = []
    if r.get("bombs") and r.get("rocketsWithBombs"):
        loadout.append(dict(bombModel=r.get("bombModel", 50), bombs=r["bombs"], rocketModel=r["rocketModel"],
                            rockets=r["rockets"]))
    else:
        if r.get("bombs"):
            loadout.append(dict(bombModel=r.get("bombModel", 50), bombs=r["bombs"], rocketModel=0, rockets=0))
        if r.get("rockets"):
            loadout.append(dict(bombModel=0, bombs=0, rocketModel=r["rocketModel"], rockets=r["rockets"]))
    if r.get("guidedRockets"):
        loadout.append(dict(bombModel=0, bombs=0, rocketModel=r["guidedRocketModel"], rockets=r["guidedRockets"]))
    if loadout and "AmmoLoadout" in types:
        # Each entry shows its own hard points: bombs under the belly, rockets under the wings.
        span = facts["size"][0]
        for i, entry in enumerate(loadout):
            slots = []
            for j in range(min(entry["bombs"], 6)):
                x = (j // 2 + 0.5) * 0.5 * (1 if j % 2 else -1) if entry["bombs"] > 1 else 0
                slots.append({"name": "bomb_%d" % j, "position": [round(x, 3), -0.9, 0.4],
                              "components": [{"type": "LoadoutSlot", "slotType": 0}]})
            for j in range(min(entry["rockets"], 8)):
                x = (0.18 + 0.05 * (j // 2)) * span * (1 if j % 2 else -1)
                slots.append({"name": "rocket_%d" % j, "position": [round(x, 3), -0.7, 0.6],
                              "components": [{"type": "LoadoutSlot", "slotType": 1}]})
            children.append({"name": "Loadout_%d" % i, "components": [{"type": "LoadoutSlotsContainer"}],
                             "children": slots})
            entry["slotsSet"] = "Loadout_%d#LoadoutSlotsContainer" % i
        comps.append({"type": "AmmoLoadout", "loadout": loadout})
        if r.get("bombs") and "BombBay" in types:
            comps.append({"type": "BombBay"})
        if (r.get("rockets") or r.get("guidedRockets")) and "RocketBay" in types:
            comps.append({"type": "RocketBay"})
    if "FlareDefenseSystem" in types and r["role"] in ("jet", "heavy"):
        children.append({"name": "Flares", "position": [0, -0.5, -0.3 * facts["size"][2]]})
        comps.append({"type": "FlareDefenseSystem", "maxAmmo": 30, "container": "Flares"})


def pilot_type(r):
    """The AI pilot class that flies this kind of aircraft (the base when the class is not built)."""
    if r.get("role") == "heli":
        want = "AIPilotHelicopter"
    elif r.get("drone"):
        want = "AIPilotAirplaneAttackDrone" if "attackDrone" in r["id"] else "AIPilotAirplaneCircle"
    else:
        want = "AIPilotAirplane"
    return want if want in registered_types() else "AIPilot"


# Distance detail: the distant model takes over where the aircraft spans at most 14 pixels of a
# 720-pixel-high view at the flight camera's 65 degrees and a spinning propeller disc at most 2, so
# that the moving surfaces, propellers and guns are a pixel or two when they go. Nothing is hidden
# short of the camera's far plane.
PIXELS_AT_ONE_METRE = 720 / (2 * math.tan(math.radians(65 / 2)))
LOD_HIDE_ALL = 12000


def lod_distance(size, disc_radius):
    return int(math.ceil(PIXELS_AT_ONE_METRE * max(size / 14, disc_radius)))


def lod_model(comps, children, model_path, distance):
    children.insert(1, {"name": "ModelLow", "model": model_path + "_low", "active": False})
    comps.append({"type": "L_O_D", "distLOD": distance, "distHideAll": LOD_HIDE_ALL,
                  "hiRes": "Model", "lowRes": "ModelLow"})


def add_common(r, comps, children, facts, bomber):
    sx, sy, sz = facts["size"]
    comps.append({"type": "BoxCollider", "size": [round(sx * 0.9, 2), round(max(sy, 1.5), 2), round(sz * 0.9, 2)]})
    comps.append({"type": "AudioSource", "clip": SOUND_ENGINE, "loop": True, "spatialBlend": 1, "volume": 0.45,
                  "maxDistance": 800})
    # id -1: the nation's scheme for the mission's biome.
    comps.append({"type": "ChangeMaterial", "nation": NATION_NUMBER[r["nation"]], "id": -1})
    if r.get("player"):
        heavy = r.get("role") in ("bomber", "heavy")
        comps.append({"type": "PlaneStand", "y": 2.6 if heavy else 1.84, "angle": -8.0 if heavy else -15.68})
    pilot = {"type": pilot_type(r)}
    if r.get("groundAttacker") and pilot["type"] == "AIPilotAirplane":
        # The enemy's bombers and attack planes go for the ground and leave the air fight to fighters.
        pilot["attackAirTargets"] = False
    comps.append(pilot)
    sm = facts["smoke"]
    children.append({"name": "Smoke", "position": [round(v, 3) for v in sm],
                     "components": [{"type": "PlaneSmoke", "bomber": bomber, "ready": True}]})


def heli_template(r, types, model_path, facts):
    body = {"type": "Helicopter", "myName": r["key"], "price": r["price"], "zoom": 16,
            "pilotType": r["seats"], "fuelUsage": 80, "mainBone": "Model/Body", "explHit": 1, "explGround": 2,
            "groundLevel": "Model/Body/groundLevel", "forwardSpeed": r["forward"], "sideSpeed": r["side"],
            "yawSpeed": r["yaw"], "tiltSpeed": 75, "pitchSpeed": 30, "stabilizingMoment": 0.5,
            "radarRange": 1000, "shadow": facts["shadow"]}
    comps = [body, hull_component(r, 3, 6)]
    children = [{"name": "Model", "model": model_path}]
    children.append({"name": "TopRotor", "position": list(facts["top"]), "model": MODELS + "/" + r["rotorModel"],
                     "components": [{"type": "Rotor"}]})
    if facts["top2"]:
        children.append({"name": "TopRotor2", "position": list(facts["top2"]), "model": MODELS + "/" + r["rotorModel"],
                         "components": [{"type": "Rotor", "top2": True}]})
    if facts["back"]:
        children.append({"name": "TailRotor", "position": list(facts["back"]), "model": MODELS + "/heli_rotor_tail",
                         "components": [{"type": "Rotor", "backRotor": True}]})
    # The falling wreck, hidden until the helicopter is shot down: without it a dead helicopter would
    # hang in the air, still counted by its squadron.
    children.append({"name": "Wreck", "active": False, "components": [{"type": "HelicopterDestroyed"}],
                     "children": [{"name": "Model", "model": model_path}]})
    r = dict(r, role="heli")
    if r["kind"] == "attackHeli":
        r.update(rockets=8, rocketModel=21)
    add_weapons(r, types, body, comps, children, facts)
    add_common(r, comps, children, facts, False)
    lod_model(comps, children, model_path, lod_distance(facts["lodSize"], facts["discRadius"]))
    return {"name": r["id"], "layer": 8, "components": comps, "children": children}


# ----------------------------------------------------------------------------------------------------
# Output


def write_json(rel, data):
    path = os.path.join(RES, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def world_shapes(node, offset=(0.0, 0.0, 0.0)):
    """Every shape of a model in the aircraft's axes (spanwise nodes turned back)."""
    o = (offset[0] + node.pos[0], offset[1] + node.pos[1], offset[2] + node.pos[2])
    for faces, _ in node.parts:
        pts = [p for quad in faces for p in quad]
        if node.rot is SPANWISE:
            pts = [(p[2], p[1], -p[0]) for p in pts]
        yield [(o[0] + p[0], o[1] + p[1], o[2] + p[2]) for p in pts]
    for c in node.children:
        if not c.name.startswith("prop_disc") and c.name != "gear":
            yield from world_shapes(c, o)


def hull2d(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts
    def turn(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and turn(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and turn(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def write_shadow(name, root, size=64):
    """The ground shadow seen from above: nose up, the span filling the width, half-transparent black."""
    shapes = [hull2d([(p[0], p[2]) for p in sh]) for sh in world_shapes(root)]
    xs = [p[0] for h in shapes for p in h]
    zs = [p[1] for h in shapes for p in h]
    extent = max(max(abs(v) for v in xs), max(abs(v) for v in zs)) * 1.05 or 1
    alpha = bytearray(size * size)
    for h in shapes:
        if len(h) < 3:
            continue
        for py in range(size):
            z = (1 - (py + 0.5) / size * 2) * extent
            for px in range(size):
                x = ((px + 0.5) / size * 2 - 1) * extent
                inside = all((b[0] - a[0]) * (z - a[1]) - (b[1] - a[1]) * (x - a[0]) >= 0
                             for a, b in zip(h, h[1:] + h[:1]))
                if inside:
                    alpha[py * size + px] = 140
    rows = b"".join(b"\x00" + b"".join(bytes((0, 0, 0, alpha[y * size + x])) for x in range(size))
                    for y in range(size))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    path = os.path.join(RES, MODELS, "Shadows", name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def write_model(name, root):
    path = os.path.join(RES, MODELS, name + ".glb")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    GlbWriter().write(root, path)


def write_names(names):
    """The [Aircraft] block of locEN.txt, between its marker lines (added at the end the first time)."""
    path = os.path.join(RES, "Localization", "locEN.txt")
    begin = "// ---- aircraft names, written by tools/make_aircraft.py; edit the names there ----"
    end = "// ---- end of aircraft names ----"
    with open(path, encoding="utf-8") as f:
        text = f.read()
    block = [begin, "[Aircraft]"]
    for key, (full, short) in names.items():
        block.append("%s=%s" % (key, full))
        block.append("%s_S=%s" % (key, short))
    block.append(end)
    block = "\n".join(block) + "\n"
    if begin in text and end in text:
        a = text.index(begin)
        b = text.index(end) + len(end)
        if b < len(text) and text[b] == "\n":
            b += 1
        text = text[:a] + block + text[b:]
    else:
        if not text.endswith("\n"):
            text += "\n"
        text += "\n" + block
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    types = registered_types()
    names = {}
    rows = {}
    for row in PLAYER + AI_EXTRA:
        r = merged(*row)
        rows[r["id"]] = r
        body, facts = build_plane(r)
        write_model(r["id"], body)
        write_model(r["id"] + "_low", facts["low"])
        write_shadow(r["id"], body)
        facts["shadow"] = MODELS + "/Shadows/" + r["id"]
        r["facts"] = facts
        names[name_key(r["id"])] = (r["name"], r["short"])
    for row in PLAYER:
        r = rows[row[0]]
        own = dict(r, player=True, **(SECOND_PLANE_LOADOUT if r["id"] in SECOND_PLANES.values() else {}))
        write_json("PLAYER_PLANES/" + r["id"], plane_template(own, types, MODELS + "/" + r["id"], r["facts"]))

    # Rotor blades shared by every helicopter.
    dark = (0.15, 0.15, 0.16)
    write_model("heli_rotor_main", build_rotor("blades", 6.5, 4, dark))
    write_model("heli_rotor_tandem", build_rotor("blades", 7.5, 3, dark))
    write_model("heli_rotor_light", build_rotor("blades", 4.5, 2, dark))
    write_model("heli_rotor_tail", build_rotor("blades", 1.2, 2, dark, tail=True))
    rotor_model = {"attackHeli": "heli_rotor_main", "transportHeli": "heli_rotor_tandem",
                   "defenseHeli": "heli_rotor_light"}

    for nation, roster in AI_ROSTER.items():
        prefix = {"us": "A", "en": "E", "rus": "R", "ger": "G", "jap": "J"}[nation]
        for eq, ids in roster.items():
            for i, pid in enumerate(ids):
                r = dict(rows[pid])
                r["id"] = "%s_%s_%d" % (nation, eq, i + 1)
                r["key"] = name_key(pid)
                r["groundAttacker"] = eq in ("bomber", "attackPlane")
                r["hp"] = int(round(r["hp"] * AI_HP_SCALE.get(r["role"], 1)))
                if eq == "jetFighter" and i == 0:
                    r["turn"] = min(r["turn"], FIRST_FIGHTER_MAX_TURN)
                tpl = plane_template(r, types, MODELS + "/" + pid, r["facts"])
                write_json("PLANES/" + r["id"], tpl)
        for kind, (name, short, price, fwd, side, yaw, hp, seats, length, radius, tandem, gun) in HELIS.items():
            hid = "%sh__%s_%s" % (prefix, kind, nation)
            r = dict(id=hid, nation=nation, kind=kind, price=price, forward=fwd, side=side, yaw=yaw,
                     hp=int(round(hp * AI_HP_SCALE["heli"])),
                     seats=seats, length=length, radius=radius, tandem=tandem, gun=gun,
                     rotorModel=rotor_model[kind])
            body, facts = build_heli(r)
            write_model(hid, body)
            write_model(hid + "_low", facts["low"])
            write_shadow(hid, body)
            facts["shadow"] = MODELS + "/Shadows/" + hid
            r["key"] = name_key(hid)
            tpl = heli_template(r, types, MODELS + "/" + hid, facts)
            write_json("PLANES/%s_%s_1" % (nation, kind), tpl)
            names[name_key(hid)] = (name, short)
        for kind, (name, short, price, kmh, extra) in DRONES.items():
            did = "%sd__%s_%s" % (prefix, kind, nation)
            ex = dict(extra)
            ex.update(engines=1, seats=[0], gun=2, barrels=0, drone=True, fuel=20, zoom=8, climb=30)
            if kind == "observerDrone":
                ex.update(pushPull=False)
            r = merged(did, name, short, "fighter", price, kmh, ex, nation)
            body, facts = build_plane(r)
            write_model(did, body)
            write_model(did + "_low", facts["low"])
            write_shadow(did, body)
            facts["shadow"] = MODELS + "/Shadows/" + did
            r["key"] = name_key(did)
            tpl = plane_template(r, types, MODELS + "/" + did, facts)
            write_json("PLANES/%s_%s_1" % (nation, kind), tpl)
            names[name_key(did)] = (name, short)

    write_json("_PARAMETERS/FlyCurves", {"name": "FlyCurves", "components": [{
        "type": "FlyCurves",
        # Sideslip to the nose: a turn toward the side the air comes from, strongest near 0.7.
        "turnFromSinAoA": [[-1, -0.6, 0, 0], [-0.7, -1, 0, 0], [0, 0, 2, 2], [0.7, 1, 0, 0], [1, 0.6, 0, 0]]}]})
    write_names(names)
    print("aircraft: %d player planes, %d models" % (len(PLAYER), sum(f.endswith(".glb") for f in os.listdir(os.path.join(RES, MODELS)))))


if __name__ == "__main__":
    sys.exit(main())
