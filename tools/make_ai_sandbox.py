#!/usr/bin/env python3
"""Writes the AI sandbox scene (resources/scenes/ai_sandbox.json): AI aircraft of both sides over the
first location, with ground targets of both sides, so that dogfights, ground attacks, bombing,
helicopters and drones can be watched (`make play ARGS="--scene ai_sandbox"`) or run headless.

Each side is a list of units; a unit is a template placed `count` times from a start pose. Further
units (flak, radar stations) go into the lists below. The small position jitter comes from the seed,
so the scene is the same on every run of this tool; the results are committed.

    python3 tools/make_ai_sandbox.py
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_vehicles_naval import sandbox_sea_tracks, sandbox_units  # noqa: E402  (convoy, train, ships)
from make_units import sandbox_defence, sandbox_networks  # noqa: E402  (flak, radar)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "scenes", "ai_sandbox.json")
SEED = 4101
HULL_LAYER = 8
FRIEND, ENEMY = 1, 2
# eHull kinds of the ground targets.
VEHICLE, BUILDING = 0, 5

# name, template, party, count, start (x, y, z), yaw in degrees, spacing along the unit's right.
AIR_UNITS = [
    ("Enemy fighters", "PLANES/ger_lightFighter_1", ENEMY, 3, (-300, 700, 3000), 180, 150),
    ("Enemy attack planes", "PLANES/ger_attackPlane_1", ENEMY, 2, (600, 450, 2600), 180, 120),
    ("Enemy bomber", "PLANES/ger_bomber_1", ENEMY, 1, (-900, 600, 2800), 180, 0),
    ("Enemy helicopters", "PLANES/ger_attackHeli_1", ENEMY, 2, (300, 250, 1700), 180, 100),
    ("Enemy attack drone", "PLANES/ger_attackDrone_1", ENEMY, 1, (0, 500, 2000), 0, 0),
    ("Friendly fighters", "PLANES/en_lightFighter_1", FRIEND, 3, (300, 700, -3000), 0, 150),
    ("Friendly attack plane", "PLANES/en_attackPlane_1", FRIEND, 1, (-600, 450, -2600), 0, 0),
    ("Friendly helicopter", "PLANES/en_attackHeli_1", FRIEND, 1, (-300, 250, -1700), 0, 0),
    ("Friendly observer drone", "PLANES/en_observerDrone_1", FRIEND, 1, (1000, 500, 0), 0, 0),
]

# name, party, kind, count, centre (x, z), size (x, y, z), hit points.
GROUND_TARGETS = [
    ("Friendly depot", FRIEND, BUILDING, 2, (-400, -600), (24, 10, 16), 300),
    ("Friendly trucks", FRIEND, VEHICLE, 3, (200, -800), (3, 3, 7), 60),
    ("Enemy depot", ENEMY, BUILDING, 2, (400, 700), (24, 10, 16), 300),
    ("Enemy trucks", ENEMY, VEHICLE, 3, (-200, 900), (3, 3, 7), 60),
]


def air_unit(rnd, name, template, party, count, start, yaw, spacing):
    x, y, z = start
    return {"name": name,
            "position": [x + rnd.randint(-40, 40), y, z + rnd.randint(-40, 40)],
            "rotation": [0, yaw, 0],
            "components": [{"type": "AISandboxUnit", "template": template, "party": party, "count": count,
                            "spacing": [spacing, 0, 0]}]}


def ground_target(rnd, name, party, kind, i, centre, size, hp):
    cx, cz = centre
    material = "TOWN/Materials/concrete" if kind == BUILDING else "TOWN/Materials/houses"
    return {"name": "%s %d" % (name, i + 1),
            "layer": HULL_LAYER,
            "position": [cx + i * (size[0] + 20) + rnd.randint(-5, 5), 0, cz + rnd.randint(-5, 5)],
            "components": [{"type": "Hull", "myName": name, "party": party, "hullType": kind, "maxHP": hp, "HP": hp},
                           {"type": "BoxCollider", "size": list(size), "center": [0, size[1] / 2, 0]},
                           {"type": "StickToGround"}],
            "children": [{"name": "Model", "position": [0, size[1] / 2, 0], "scale": list(size),
                          "components": [{"type": "MeshFilter", "mesh": "TOWN/Models/unit_box"},
                                         {"type": "MeshRenderer", "materials": [material]}]}]}


def main():
    rnd = random.Random(SEED)
    targets = [ground_target(rnd, name, party, kind, i, centre, size, hp)
               for (name, party, kind, count, centre, size, hp) in GROUND_TARGETS for i in range(count)]
    units = [air_unit(rnd, *u) for u in AIR_UNITS]
    # A convoy and a train on the roads, an enemy formation and friendly boats on the river.
    forces = [air_unit(rnd, *u) for u in sandbox_units()]
    # Flak and radar-led guns against the aircraft.
    forces += [air_unit(rnd, *u) for u in sandbox_defence()]
    scene = {"objects": [
        {"name": "Masks", "components": [{"type": "InitiateLayerMasks"}]},
        {"name": "Location", "template": "MISSIONS/LOCATION_0"},
        {"name": "Ground targets", "children": targets},
        {"name": "Sea tracks", "children": sandbox_sea_tracks()},
    ] + sandbox_networks() + [
        {"name": "Sandbox", "components": [{"type": "AISandbox", "seed": SEED, "followSeconds": 20}],
         "children": units + forces},
    ]}
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("ai_sandbox: %d air units, %d ground targets" % (len(units), len(targets)))


if __name__ == "__main__":
    main()
