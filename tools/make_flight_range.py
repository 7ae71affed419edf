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
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_flight_scene import box_hull, hud, hud_fields, write  # noqa: E402

SEED = 2700
GROUP = ["PLAYER_PLANES/Es__Typhoon", "PLAYER_PLANES/Ef__Spitfire", "PLAYER_PLANES/Ef__Hurricane"]
# The town's bridge runs from about (12, -149) to (788, -101), 20 m over the water. The group stands
# on the ground west of it on the bridge's line, facing along it: it takes off over the fields, meets
# the hanging target on the way, and a bomb dropped on that line falls on the deck.
BRIDGE_WEST = [12, -149]
BRIDGE_EAST = [788, -101]
HEADING = math.degrees(math.atan2(BRIDGE_EAST[0] - BRIDGE_WEST[0], BRIDGE_EAST[1] - BRIDGE_WEST[1]))
# The ground there lies at about 72 m and falls toward the river. The flight model has no wheels on
# the ground: the flown aircraft is held at least 10 m above it, so the group stands a little over that.
GROUND = 72
START_X = -1700
TOWN = [-450, 19.5, 450]


def on_line(x):
    """The point of the bridge's line at this x."""
    return BRIDGE_WEST[1] + (x - BRIDGE_WEST[0]) * (BRIDGE_EAST[1] - BRIDGE_WEST[1]) / (BRIDGE_EAST[0] - BRIDGE_WEST[0])


def group():
    """The flight group in a loose echelon behind and to the right; the first is flown, the others
    are its wingmen."""
    h = math.radians(HEADING)
    fwd, right = (math.sin(h), math.cos(h)), (math.cos(h), -math.sin(h))
    out = []
    for i, t in enumerate(GROUP):
        x = START_X - 60 * i * fwd[0] + 40 * i * right[0]
        z = on_line(START_X) - 60 * i * fwd[1] + 40 * i * right[1]
        out.append({"name": "Plane_%d" % i, "template": t, "position": [round(x, 1), GROUND + 14, round(z, 1)],
                    "rotation": [0, round(HEADING, 2), 0]})
    return out


def targets(rng):
    # On the flight line where the climb-out levels off: the gun's target.
    out = [box_hull("Target_Air", [-700, 250, round(on_line(-700), 1)], [40, 140, 40], "target_air", 4)]
    for i in range(5):
        x = TOWN[0] + round(rng.uniform(-80, 80), 1)
        z = TOWN[2] - 120 + i * 60
        out.append(box_hull("Target_Town_%d" % i, [x, TOWN[1] + 6, z], [12, 12, 12], "target", 60))
    out.append(box_hull("Target_River", [802, 3, -1500], [20, 8, 40], "target", 60))
    # Across the line far beyond the bridge, too strong to shoot down: the flight ends in it.
    out.append(box_hull("Target_Wall", [1500, 275, round(on_line(1500), 1)], [60, 350, 400], "target_air", 100000))
    # On the road beyond the bridge's east end: the rocket's mark.
    out.append(box_hull("Target_Bridge", [1000, 25, round(on_line(1000), 1)], [30, 30, 30], "target", 80))
    return out


def scene():
    rng = random.Random(SEED)
    # The HUD's missile-view switches call the camera rig by this name.
    children = [{"name": "FlightCamera", "template": "HUD/FlightCamera"},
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
