#!/usr/bin/env python3
"""Writes the flight range scene (resources/scenes/flight_range.json).

The first location ("MISSIONS/LOCATION_0": terrain, forest, town, roads and bridge) under the weather
the command line picks ("-weather N", "-desert", "-night"; `FlightRange` builds both), the player's
flight group of three aircraft from the player templates, the flight camera rig and the whole HUD,
and box hulls as targets: one hanging on the flight line, a row in the town, one on the river and a
long one across the road by the bridge. It grows the test flight scene's pieces
(tools/make_flight_scene.py). The results are committed.

    python3 tools/make_flight_range.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_flight_scene import box_hull, hud, hud_fields, write  # noqa: E402

SEED = 2700
GROUP = ["PLAYER_PLANES/As__F6F_Hellcat", "PLAYER_PLANES/Ef__Spitfire", "PLAYER_PLANES/Ef__Hurricane"]
# South of the town, flying north towards it; the town ground is levelled to 19.5 m.
START = [-450, 300, -1300]
TOWN = [-450, 19.5, 450]


def group():
    """The flight group in a loose echelon; the first is flown, the others are its wingmen."""
    return [{"name": "Plane_%d" % i, "template": t,
             "position": [START[0] + 40 * i, START[1] + 10 * i, START[2] - 60 * i]}
            for i, t in enumerate(GROUP)]


def targets(rng):
    out = [box_hull("Target_Air", [START[0], START[1] + 30, START[2] + 650], [40, 140, 40], "target_air", 4)]
    for i in range(5):
        x = TOWN[0] + round(rng.uniform(-80, 80), 1)
        z = TOWN[2] - 120 + i * 60
        out.append(box_hull("Target_Town_%d" % i, [x, TOWN[1] + 6, z], [12, 12, 12], "target", 60))
    out.append(box_hull("Target_River", [802, 3, -1500], [20, 8, 40], "target", 60))
    # Across the road west of the bridge: the bombing run's mark.
    out.append(box_hull("Target_Bridge", [560, 25, -120], [60, 30, 60], "target", 80))
    return out


def scene():
    rng = random.Random(SEED)
    children = [{"name": "FlightCameraRig", "template": "HUD/FlightCamera"},
                {"name": "FlightHud", "template": "HUD/FlightHud"},
                {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "intensity": 1.0}]},
                hud()] + group() + targets(rng)
    steering = {"type": "PlaneSteering"}
    steering.update(hud_fields())
    root = {"name": "FlightRange",
            "components": [{"type": "FlightRange", "location": "MISSIONS/LOCATION_0"},
                           {"type": "TestFlight", "planes": ["Plane_%d#PlaneBody" % i for i in range(len(GROUP))]},
                           {"type": "Mission"},
                           {"type": "InitiateLayerMasks"},
                           steering],
            "children": children}
    return {"objects": [root]}


def main():
    write("scenes/flight_range.json", scene())


if __name__ == "__main__":
    main()
