#!/usr/bin/env python3
"""Regenerates the pooled effects: the templates "FX/FX_<n>" for every effect type, their particle
textures and materials, and the falling-helicopter sound with its template.

Everything is drawn and synthesised here from a fixed seed, with the standard library only; the results
are committed and the build does not run this.

    python3 tools/make_fx.py

Writes resources/FX (FX_<n>.json, Textures/*.png, Materials/*.mat), resources/SOUNDS/falling_helicopter.wav
and resources/_PARAMETERS/Sound_FallingHelicopterSound.json.
"""
import json
import math
import os
import random
import struct
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
FX = os.path.join(RES, "FX")

# eSoundFX numbers the effects play (the SoundManager's packs hold the clips).
AIRPLANE_EXPLOSION, AIRPLANE_EXPLOSION_GROUND, GUN_HIT = 1, 2, 3
WATER_BIG, WATER_SMALL, ARTILLERY_SHOOT, GRAD_LAUNCH, DRONE_EXPLOSION = 7, 8, 12, 11, 13

# ----------------------------------------------------------------------------------------------------
# textures


def png(path, size, pixel):
    """Writes an RGBA PNG; pixel(x, y) gives (r, g, b, a) in 0..1 for x, y in -1..1."""
    rows = []
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            x = (i + 0.5) / size * 2 - 1
            y = (j + 0.5) / size * 2 - 1
            r, g, b, a = pixel(x, y)
            row += bytes(max(0, min(255, int(round(c * 255)))) for c in (r, g, b, a))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def value_noise(seed, cells):
    rnd = random.Random(seed)
    grid = [[rnd.random() for _ in range(cells + 1)] for _ in range(cells + 1)]

    def at(x, y):
        fx, fy = (x + 1) / 2 * cells, (y + 1) / 2 * cells
        i, j = min(int(fx), cells - 1), min(int(fy), cells - 1)
        tx, ty = fx - i, fy - j
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = grid[j][i] * (1 - tx) + grid[j][i + 1] * tx
        b = grid[j + 1][i] * (1 - tx) + grid[j + 1][i + 1] * tx
        return a * (1 - ty) + b * ty

    return at


def make_textures():
    n1, n2 = value_noise(11, 6), value_noise(12, 12)

    def puff(x, y):
        d = math.hypot(x, y)
        n = 0.65 * n1(x, y) + 0.35 * n2(x, y)
        a = max(0.0, 1 - d * (1.15 - 0.4 * n)) ** 1.6
        return (1, 1, 1, a)

    def fire(x, y):
        d = math.hypot(x, y * 1.1)
        n = n2(x, y)
        a = max(0.0, 1 - d * (1.2 - 0.5 * n)) ** 1.3
        heat = max(0.0, 1 - d)
        return (1, 0.45 + 0.5 * heat, 0.1 + 0.6 * heat ** 3, a)

    def glow(x, y):
        d = math.hypot(x, y)
        core = max(0.0, 1 - d * 3) ** 0.7
        halo = max(0.0, 1 - d) ** 2.5
        return (1, 0.85 + 0.15 * core, 0.55 + 0.45 * core, min(1.0, core + 0.8 * halo))

    def flat(x, y):
        d = math.hypot(x * 0.6, y * 1.6)
        a = max(0.0, 1 - d) ** 1.5
        return (1, 0.8, 0.5, a)

    def spark(x, y):
        d = math.hypot(x, y)
        rays = abs(math.cos(math.atan2(y, x) * 4)) ** 8
        a = max(0.0, 1 - d * 2.5) + 0.6 * max(0.0, 1 - d) * rays
        return (1, 0.9, 0.6, min(1.0, a))

    def water(x, y):
        d = math.hypot(x, y)
        n = n1(x, y)
        a = max(0.0, 1 - d * (1.1 - 0.5 * n)) ** 1.2
        return (0.85, 0.92, 1, a)

    for name, fn in (("puff", puff), ("fire", fire), ("flare", glow), ("flare_flat", flat), ("spark", spark),
                     ("water", water)):
        png(os.path.join(FX, "Textures", name + ".png"), 64, fn)


MATERIALS = {
    "Smoke": ("Particle", "FX/Textures/puff", "#FFFFFFFF"),
    "Fire": ("Particle", "FX/Textures/fire", "#FFFFFFFF"),
    "Spark": ("Particle", "FX/Textures/spark", "#FFFFFFFF"),
    "Water": ("Particle", "FX/Textures/water", "#FFFFFFFF"),
    "Flare": ("Transparent", "FX/Textures/flare", "#FFFFFFFF"),
    "FlareFlat": ("Transparent", "FX/Textures/flare_flat", "#FFFFFFFF"),
}


def make_materials():
    os.makedirs(os.path.join(FX, "Materials"), exist_ok=True)
    for name, (shader, tex, color) in MATERIALS.items():
        mat = {"shader": shader, "properties": {"_MainTex": tex, "_Color": color}}
        write_json(os.path.join(FX, "Materials", name + ".mat"), mat)


# ----------------------------------------------------------------------------------------------------
# effect templates


def ps(name, mat, color, lifetime, speed, size, burst=0, rate=0.0, duration=1.0, loop=False, gravity=0.0,
       angle=25.0, radius=0.0, fade=True, grow=None, world=False, rotation=(0, 0, 0)):
    """One particle-system child."""
    comp = {
        "type": "ParticleSystem",
        "materials": ["FX/Materials/" + mat],
        "duration": duration,
        "loop": loop,
        "playOnAwake": False,
        "startLifetime": {"min": lifetime[0], "max": lifetime[1]},
        "startSpeed": {"min": speed[0], "max": speed[1]},
        "startSize": {"min": size[0], "max": size[1]},
        "startRotation": {"min": 0, "max": 360},
        "startColor": color,
        "gravityModifier": gravity,
        "maxParticles": 400,
        "simulationSpace": 1 if world else 0,
        "emissionEnabled": True,
        "rateOverTime": rate,
        "bursts": [{"time": 0, "count": burst}] if burst else [],
        "shapeAngle": angle,
        "shapeRadius": radius,
        "colorOverLifetimeEnabled": fade,
        "colorOverLifetimeStart": color,
        "colorOverLifetimeEnd": color[:3] + [0],
    }
    if grow:
        comp["sizeOverLifetime"] = [[0, grow[0], 0, 0], [1, grow[1], 0, 0]]
    return {"name": name, "rotation": list(rotation), "components": [comp]}


def effect(n, name, kind, children, life=2.0, sound=0, sound_delay=0.0, extra=None):
    comp = {"type": kind, "lifeTime": life, "sound": sound, "soundDelay": sound_delay,
            "particle": [c["name"] + "#ParticleSystem" for c in children if c.get("_ps", True)]}
    if extra:
        comp.update(extra)
    for c in children:
        c.pop("_ps", None)
    return n, {"name": "FX_%d_%s" % (n, name), "components": [comp], "children": children}


UP = (-90, 0, 0)  # particle cones point along local +z; this turns them upward


def explosion(scale, smoke_dark=0.25, debris=True, fire_color=(1, 0.7, 0.3)):
    c = [
        ps("Fire", "Fire", list(fire_color) + [1], (0.3, 0.6), (4 * scale, 9 * scale), (2 * scale, 4 * scale),
           burst=int(14 + 6 * scale), angle=90, grow=(0.6, 1.4), rotation=UP),
        ps("Smoke", "Smoke", [smoke_dark, smoke_dark, smoke_dark, 0.8], (1.2, 2.2), (1.5 * scale, 4 * scale),
           (3 * scale, 6 * scale), burst=int(8 + 4 * scale), angle=70, gravity=-0.05, grow=(0.7, 1.8), rotation=UP),
    ]
    if debris:
        c.append(ps("Sparks", "Spark", [1, 0.85, 0.5, 1], (0.4, 0.9), (10 * scale, 22 * scale),
                    (0.3 * scale, 0.6 * scale), burst=int(10 + 4 * scale), angle=80, gravity=1.0, rotation=UP))
    return c


def splash(scale):
    return [
        ps("Column", "Water", [0.9, 0.95, 1, 0.9], (0.8, 1.4), (8 * scale, 16 * scale), (2 * scale, 4 * scale),
           burst=int(14 + 8 * scale), angle=12, gravity=1.0, grow=(0.8, 1.6), rotation=UP),
        ps("Spray", "Water", [1, 1, 1, 0.7], (0.6, 1.2), (3 * scale, 7 * scale), (1.5 * scale, 3 * scale),
           burst=int(10 + 4 * scale), angle=80, gravity=0.6, grow=(0.6, 2.0), rotation=UP),
    ]


def smoke_trail(dark, fire, size, life):
    c = [ps("Smoke", "Smoke", [dark, dark, dark, 0.75], (life * 0.8, life), (0.5, 1.5), (size * 0.7, size),
            rate=14.0, duration=5.0, loop=True, angle=10, gravity=-0.02, grow=(0.5, 2.5), world=True)]
    if fire:
        c.insert(0, ps("Fire", "Fire", [1, 0.6, 0.25, 1], (0.3, 0.5), (0.5, 1.0), (size * 0.4, size * 0.6),
                       rate=20.0, duration=5.0, loop=True, angle=8, grow=(1.0, 0.3), world=True))
    return c


def effects():
    out = [
        effect(1, "planeExplosion", "FX_Effect", explosion(2.0), 3.0, AIRPLANE_EXPLOSION),
        effect(2, "planeGroundExplosion", "FX_Effect", explosion(2.6, 0.15), 4.0, AIRPLANE_EXPLOSION_GROUND),
        effect(3, "bulletExplosion", "FX_Effect", explosion(0.25, 0.5, True), 1.0, GUN_HIT),
        effect(4, "flakExplosion", "FX_Effect", explosion(0.8, 0.1, False, (1, 0.8, 0.5)), 2.5),
        effect(5, "rocketExpl", "FX_Effect", explosion(1.0), 2.0, AIRPLANE_EXPLOSION_GROUND),
        effect(6, "bomberExplosion", "FX_Effect", explosion(3.2, 0.12), 4.0, AIRPLANE_EXPLOSION),
        effect(7, "gunGroundExplosion7", "FX_Effect",
               [ps("Dust", "Smoke", [0.55, 0.48, 0.38, 0.8], (0.6, 1.1), (2, 5), (0.8, 1.6), burst=8, angle=40,
                   gravity=0.3, grow=(0.6, 1.6), rotation=UP)], 1.2),
        effect(8, "bulletExplosion_double", "FX_Effect", explosion(0.35, 0.45, True), 1.0, GUN_HIT, 0.08),
        effect(9, "rocketGroundExplosion", "FX_Effect", explosion(1.4, 0.2), 2.5, AIRPLANE_EXPLOSION_GROUND),
        effect(10, "fireTruckExplosion", "FX_Effect", explosion(1.8, 0.1, True, (1, 0.55, 0.2)), 3.0,
               AIRPLANE_EXPLOSION_GROUND),
        effect(11, "vechicleExplosion", "FX_Effect", explosion(1.5, 0.12), 3.0, AIRPLANE_EXPLOSION_GROUND),
        effect(12, "AAExplosion", "FX_Effect", explosion(1.2, 0.15), 2.5, AIRPLANE_EXPLOSION_GROUND),
        effect(13, "artilleryShoot", "FX_Effect",
               [ps("Flash", "Fire", [1, 0.8, 0.4, 1], (0.08, 0.15), (2, 4), (1.5, 2.5), burst=6, angle=10),
                ps("Smoke", "Smoke", [0.8, 0.8, 0.78, 0.6], (1.0, 1.8), (2, 4), (1.5, 3), burst=6, angle=15,
                   grow=(0.6, 2.0))], 2.0, ARTILLERY_SHOOT),
        effect(14, "gradShoot", "FX_Effect",
               [ps("Flash", "Fire", [1, 0.75, 0.35, 1], (0.1, 0.2), (3, 6), (1.2, 2), burst=5, angle=8),
                ps("Smoke", "Smoke", [0.85, 0.85, 0.85, 0.6], (1.5, 2.5), (3, 6), (2, 3.5), burst=10, angle=20,
                   grow=(0.6, 2.2))], 2.5, GRAD_LAUNCH),
        effect(15, "smallDroneExplosion", "FX_Effect", explosion(0.7, 0.2), 2.0, DRONE_EXPLOSION),
        # Damage and destruction smoke: long-lived, looping columns.
        effect(20, "smoke_White", "FX_Effect", smoke_trail(0.85, False, 3.0, 4.0), 600.0),
        effect(21, "smoke_Black", "FX_Effect", smoke_trail(0.18, False, 3.5, 4.5), 600.0),
        effect(22, "smoke_BlackFire", "FX_Effect", smoke_trail(0.12, True, 4.0, 5.0), 600.0),
        effect(23, "smoke_BlackFireBomber1", "FX_Effect", smoke_trail(0.1, True, 5.5, 6.0), 600.0),
        effect(24, "smoke_BlackFireBomber2", "FX_Effect", smoke_trail(0.15, True, 6.5, 6.5), 600.0),
        effect(25, "fireSmokeDestroyedVehicle", "FireSmokeFX",
               [ps("Smoke", "Smoke", [0.12, 0.12, 0.12, 0.8], (4.0, 6.0), (1.5, 3.0), (3.0, 5.0), rate=6.0,
                   duration=60.0, loop=False, angle=12, gravity=-0.03, grow=(0.5, 2.5), world=True, rotation=UP),
                ps("Fire", "Fire", [1, 0.6, 0.25, 1], (0.5, 0.9), (0.8, 1.6), (1.5, 2.5), rate=10.0, duration=60.0,
                   angle=15, grow=(1.0, 0.3), rotation=UP)],
               60.0, extra={"smoke": "Smoke#ParticleSystem"}),
        effect(26, "smoke_Rocket", "SmokeParticle", smoke_trail(0.9, False, 1.2, 1.6), 2.0,
               extra={"keepParticleFixedRotation": True}),
        effect(30, "buildingExplosionSmall", "FX_Effect", explosion(1.6, 0.45), 3.0, AIRPLANE_EXPLOSION_GROUND),
        effect(31, "buildingExplosionMed", "FX_Effect", explosion(2.4, 0.45), 4.0, AIRPLANE_EXPLOSION_GROUND),
        effect(32, "buildingExplosionBig", "FX_Effect", explosion(3.4, 0.4), 5.0, AIRPLANE_EXPLOSION_GROUND),
        effect(40, "waterSmallExplosion", "FX_Effect", splash(0.6), 2.0, WATER_SMALL),
        effect(41, "waterBigExplosion", "FX_Effect", splash(1.8), 3.5, WATER_BIG),
        effect(42, "waterSmallExplosion_double", "FX_Effect", splash(0.8), 2.0, WATER_SMALL, 0.1),
        effect(47, "flareDefenseTrail", "SmokeParticle", smoke_trail(0.95, False, 1.6, 2.2), 2.0),
    ]
    # The flare: two glowing sprites and a light; a trail holder behind it; a flat look for the ground.
    flare_children = [
        {"name": "Glow", "scale": [2.4, 2.4, 2.4], "_ps": False,
         "components": [{"type": "SpriteRenderer", "materials": ["FX/Materials/Flare"], "texture": "FX/Textures/flare",
                         "pixelsPerUnit": 64}]},
        {"name": "Core", "scale": [0.9, 0.9, 0.9], "_ps": False,
         "components": [{"type": "SpriteRenderer", "materials": ["FX/Materials/Flare"], "texture": "FX/Textures/flare",
                         "pixelsPerUnit": 64}]},
        {"name": "Light", "_ps": False,
         "components": [{"type": "Light", "color": "#FFD08CFF", "intensity": 3.0, "range": 40.0}]},
        {"name": "TrailHolder", "position": [0, 0, -0.4], "_ps": False},
    ]
    out.append(effect(46, "flareDefense", "FlareDefenseFX", flare_children, 2.0, extra={
        "flatMaterial": "FX/Materials/FlareFlat",
        "fireSpeed": 100,
        "particleHolder": "TrailHolder",
        "flares": ["Glow", "Core"],
        "light": "Light#Light",
    }))
    return out


def write_json(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def make_effects():
    for n, data in effects():
        write_json(os.path.join(FX, "FX_%d.json" % n), data)


# ----------------------------------------------------------------------------------------------------
# falling helicopter sound


def make_helicopter_sound():
    rate, seconds = 22050, 4.0
    rnd = random.Random(46)
    frames = bytearray()
    phase = 0.0
    lp = 0.0
    for i in range(int(rate * seconds)):
        t = i / rate
        # The rotor's thump slows and the whine falls while the wreck drops.
        thump_hz = 9.0 - 4.0 * t / seconds
        phase += thump_hz / rate
        env = 0.5 + 0.5 * math.cos(2 * math.pi * phase)
        lp += (rnd.uniform(-1, 1) - lp) * 0.08
        whine = math.sin(2 * math.pi * (420 - 60 * t) * t) * 0.15
        fade = min(1.0, t * 4) * min(1.0, (seconds - t) * 2)
        v = (lp * 2.2 * env ** 3 + whine) * fade * 0.8
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32000))
    path = os.path.join(RES, "SOUNDS", "falling_helicopter.wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))
    write_json(os.path.join(RES, "_PARAMETERS", "Sound_FallingHelicopterSound.json"), {
        "name": "FallingHelicopterSound",
        "components": [{"type": "AudioSource", "clip": "SOUNDS/falling_helicopter", "playOnAwake": True, "loop": True,
                        "spatialBlend": 1, "minDistance": 30, "maxDistance": 900, "rolloffMode": 1, "volume": 0.9}],
    })


if __name__ == "__main__":
    make_textures()
    make_materials()
    make_effects()
    make_helicopter_sound()
