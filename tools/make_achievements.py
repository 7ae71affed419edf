#!/usr/bin/env python3
"""Regenerates the achievements' content: the 42 icons (a medal in the colour of its level with the
family's sign and one pip per level, drawn with a fixed seed), their materials
"ACHIEVEMENTS/Icon_Achievement_01" ... "_42", and the names and descriptions in locEN.txt and
locDE.txt between their marker lines.

    python3 tools/make_achievements.py
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_fx import png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
OUT = os.path.join(RES, "ACHIEVEMENTS")
SEED = 4108
SIZE = 64

# Families in the order of the career's table: (sign, goals, English name and description, German).
FAMILIES = [
    ("star", [8, 20, 50, 100], ("Veteran {r}", "Fly {n} missions."), ("Veteran {r}", "Fliege {n} Missionen.")),
    ("dot", [5, 10, 30, 60], ("Lone wolf {r}", "Fly {n} missions with a single plane."),
     ("Einzelgänger {r}", "Fliege {n} Missionen mit einem einzigen Flugzeug.")),
    ("cross", [25, 90, 250, 500], ("Air superiority {r}", "Shoot down {n} enemy aircraft."),
     ("Luftüberlegenheit {r}", "Schieße {n} feindliche Flugzeuge ab.")),
    ("triangle", [50, 100, 200, 500], ("Fighter hunter {r}", "Shoot down {n} enemy fighters."),
     ("Jägerjäger {r}", "Schieße {n} feindliche Jäger ab.")),
    ("diamond", [20, 75, 150, 300], ("Bomber breaker {r}", "Shoot down {n} enemy bombers."),
     ("Bomberbrecher {r}", "Schieße {n} feindliche Bomber ab.")),
    ("box", [15, 60, 110, 200], ("Tank buster {r}", "Destroy {n} enemy vehicles."),
     ("Panzerknacker {r}", "Zerstöre {n} feindliche Fahrzeuge.")),
    ("hull", [15, 40, 80, 150], ("Sea raider {r}", "Sink {n} enemy ships."),
     ("Seeräuber {r}", "Versenke {n} feindliche Schiffe.")),
    ("house", [10, 25, 65, 100], ("Demolition {r}", "Destroy {n} enemy buildings."),
     ("Abrissmeister {r}", "Zerstöre {n} feindliche Gebäude.")),
    ("arch", [4, 7, 10], ("Squadron {r}", "Own {n} planes."), ("Staffel {r}", "Besitze {n} Flugzeuge.")),
    ("chevron", [1, 15, 40], ("Commander {r}", "Learn {n} base skill levels."),
     ("Kommandant {r}", "Erlerne {n} Stufen von Basisfähigkeiten.")),
    ("blocks", [3, 6], ("Builder {r}", "Build {n} buildings in your base."),
     ("Baumeister {r}", "Baue {n} Gebäude in deiner Basis.")),
    ("gun", [3, 6], ("Flak wall {r}", "Build {n} anti-aircraft sites in your base."),
     ("Flakwall {r}", "Baue {n} Flugabwehrstellungen in deiner Basis.")),
]
ROMAN = ["I", "II", "III", "IV"]
# Medal colours by reward level: bronze, silver, gold, platinum.
LEVEL_COLOURS = [(0.80, 0.50, 0.25), (0.75, 0.78, 0.82), (0.95, 0.76, 0.20), (0.70, 0.90, 0.95)]


def sign(kind):
    """The family's sign as a test of a point in -1..1 (y up)."""
    if kind == "star":
        def f(x, y):
            a = math.atan2(y, x)
            r = math.hypot(x, y)
            return r < 0.22 + 0.2 * (0.5 + 0.5 * math.cos(5 * (a - math.pi / 2)))
        return f
    if kind == "dot":
        return lambda x, y: math.hypot(x, y) < 0.22
    if kind == "cross":
        return lambda x, y: (abs(y) < 0.07 and abs(x) < 0.42) or (abs(x) < 0.07 and -0.3 < y < 0.35) or \
            (abs(y + 0.26) < 0.05 and abs(x) < 0.18)
    if kind == "triangle":
        return lambda x, y: -0.28 < y < 0.36 and abs(x) < (0.36 - y) * 0.6
    if kind == "diamond":
        return lambda x, y: abs(x) + abs(y) < 0.36
    if kind == "box":
        return lambda x, y: (abs(x) < 0.34 and -0.2 < y < 0.06) or (abs(x) < 0.16 and 0.06 <= y < 0.2) or \
            (0.1 < x < 0.44 and abs(y - 0.13) < 0.03)
    if kind == "hull":
        return lambda x, y: (-0.16 < y < 0.0 and abs(x) < 0.42 + y) or (abs(x) < 0.1 and 0.0 <= y < 0.2)
    if kind == "house":
        return lambda x, y: (abs(x) < 0.26 and -0.28 < y < 0.04) or (0.04 <= y < 0.34 and abs(x) < 0.34 - y)
    if kind == "arch":
        return lambda x, y: -0.28 < y and abs(x) < 0.38 and math.hypot(x, y + 0.28) < 0.4 and \
            not (abs(x) < 0.14 and y < -0.04)
    if kind == "chevron":
        return lambda x, y: any(abs(y - (c - abs(x) * 0.8)) < 0.07 and abs(x) < 0.34 for c in (0.3, 0.08))
    if kind == "blocks":
        return lambda x, y: (abs(x + 0.17) < 0.14 and -0.3 < y < -0.02) or (abs(x - 0.17) < 0.14 and -0.3 < y < -0.02) \
            or (abs(x) < 0.14 and 0.02 < y < 0.3)
    if kind == "gun":
        return lambda x, y: (abs(x) < 0.3 and -0.3 < y < -0.16) or (abs(x) < 0.12 and -0.16 <= y < -0.02) or \
            (abs((x + y) / 1.414) < 0.05 and -0.02 <= y < 0.36 and x > -0.06)
    raise ValueError(kind)


def icon(path, kind, level, levels, rng):
    base = LEVEL_COLOURS[min(level, 4) - 1]
    tint = [min(1.0, c * rng.uniform(0.95, 1.05)) for c in base]
    inside = sign(kind)
    pips = [((i - (levels - 1) / 2) * 0.18, -0.62) for i in range(levels)]

    def pixel(x, y):
        y = -y  # rows run top to bottom
        r = math.hypot(x, y)
        if r > 0.94:
            return (0, 0, 0, 0)
        if r > 0.82:  # rim
            k = 0.7 + 0.3 * (y + 1) / 2
            return (tint[0] * k, tint[1] * k, tint[2] * k, 1)
        for i, (px, py) in enumerate(pips):
            if math.hypot(x - px, y - py) < 0.065:
                return (1, 1, 1, 1) if i < level else (0.25, 0.25, 0.3, 1)
        if inside(x, y - 0.06):
            return (0.98, 0.97, 0.92, 1)
        shade = 0.35 + 0.25 * (y + 1) / 2
        return (tint[0] * shade, tint[1] * shade, tint[2] * shade, 1)

    png(path, SIZE, pixel)


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def write_block(lang, lines):
    path = os.path.join(RES, "Localization", "loc%s.txt" % lang)
    begin = "// ---- achievements, written by tools/make_achievements.py; edit the texts there ----"
    end = "// ---- end of achievements ----"
    with open(path, encoding="utf-8") as f:
        text = f.read()
    block = "\n".join([begin, "[Achievements]"] + lines + [end]) + "\n"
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
    rng = random.Random(SEED)
    en, de = [], []
    a = 1
    for kind, goals, (en_name, en_desc), (de_name, de_desc) in FAMILIES:
        for i, n in enumerate(goals):
            level = i + 1
            reward_level = 3 if kind in ("blocks", "gun") and level == 2 else level
            key = "tAchievement_%02d" % a
            icon(os.path.join(OUT, "Textures", "Icon_Achievement_%02d.png" % a), kind, reward_level, len(goals), rng)
            write_json(os.path.join(OUT, "Icon_Achievement_%02d.mat" % a),
                       {"shader": "Transparent",
                        "properties": {"_Color": "#FFFFFFFF",
                                       "_MainTex": "ACHIEVEMENTS/Textures/Icon_Achievement_%02d" % a}})
            en += ["%s=%s" % (key, en_name.format(r=ROMAN[i])), "%s_D=%s" % (key, en_desc.format(n=n))]
            de += ["%s=%s" % (key, de_name.format(r=ROMAN[i])), "%s_D=%s" % (key, de_desc.format(n=n))]
            a += 1
    assert a == 43, a
    write_block("EN", en)
    write_block("DE", de)


if __name__ == "__main__":
    main()
