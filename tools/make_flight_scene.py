#!/usr/bin/env python3
"""Writes the test flight scene (resources/scenes/flight_test.json) and its materials.

A flat square of ground, the player's plane from its template in the air at the south edge flying
north, and static box hulls as targets: a row on the ground and one hanging in the air in the plane's
path. Each group of objects comes from one function, so later additions (HUD, flight range) add a
function and a line in scene(). Positions are drawn from a seeded generator, so the scene is the same on
every run. The results are committed.

    python3 tools/make_flight_scene.py
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_hud  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
SEED = 2120
BOX = "TOWN/Models/unit_box"
LAYER_GROUND = 10
LAYER_HULL = 8
GROUND_SIZE = 6000
PLANE_TEMPLATE = "PLAYER_PLANES/As__F6F_Hellcat"
PLANE_START = [0, 300, -1500]

MATERIALS = {
    # name: (shader, colour)
    "ground": ("Lit", [0.36, 0.55, 0.3, 1]),
    "target": ("Lit", [0.75, 0.2, 0.15, 1]),
    "target_air": ("Lit", [0.9, 0.6, 0.1, 1]),
}


def write(path, data):
    full = os.path.join(RES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def mat(name):
    return "FLIGHT_TEST/Materials/" + name


def box_mesh(material, size):
    """A child that draws the unit box scaled to `size` (colliders keep their own size)."""
    return {"name": "Mesh", "scale": list(size),
            "components": [{"type": "MeshFilter", "mesh": BOX},
                           {"type": "MeshRenderer", "materials": [mat(material)]}]}


def ground():
    return {"name": "Ground", "layer": LAYER_GROUND, "position": [0, -5, 0],
            "components": [{"type": "BoxCollider", "size": [GROUND_SIZE, 10, GROUND_SIZE]}],
            "children": [box_mesh("ground", [GROUND_SIZE, 10, GROUND_SIZE])]}


def box_hull(name, position, size, material, hp):
    return {"name": name, "layer": LAYER_HULL, "position": list(position),
            "components": [{"type": "BoxCollider", "size": list(size)},
                           {"type": "Hull", "myName": "tTarget", "maxHP": hp, "HP": hp, "party": 2,
                            "hullType": 0, "radarType": 2}],
            "children": [box_mesh(material, size)]}


def ground_targets(rng):
    """A row of box hulls north of the start, a little off the flight line."""
    out = []
    for i in range(6):
        x = round(rng.uniform(-120, 120), 1)
        z = -600 + i * 180 + round(rng.uniform(-30, 30), 1)
        out.append(box_hull("Target_%d" % i, [x, 6, z], [12, 12, 12], "target", 60))
    return out


def air_target():
    """A box hanging on the flight line at flight height: the gun's first target."""
    return [box_hull("Target_Air", [0, PLANE_START[1] + 20, -650], [40, 120, 40], "target_air", 4)]


def player_plane():
    return {"name": "PlayerPlane", "template": PLANE_TEMPLATE, "position": PLANE_START}


def camera():
    return {"name": "FlightCamera", "tag": "MainCamera", "position": [0, PLANE_START[1] + 10, PLANE_START[2] - 15],
            "components": [{"type": "Camera", "fieldOfView": 65, "nearClipPlane": 0.5, "farClipPlane": 8000,
                            "cullingMask": ~(1 << HUD_LAYER)},
                           {"type": "AudioListener"},
                           {"type": "PlaneCamera"}]}


def sun():
    return {"name": "Sun", "rotation": [50, -30, 0],
            "components": [{"type": "Light", "intensity": 1.0}]}


# The steering's buttons of each layout: the controls act only while their button is shown. They are
# empty objects here; the HUD's own pieces hang under them.
BUTTONS = ["gunButton", "aimButton", "accelerateButton1", "rocketButton", "bombButton", "bombButton2",
           "bombModeButton", "backCannonsButton", "kamikazeButton", "planesListButton", "menuButton"]
LAYOUTS = ["Mobile", "PC"]


def hud():
    groups = []
    for l in LAYOUTS:
        # The counters, weapon icons and gauge (tools/make_hud.py); the other buttons stay empty.
        shown = make_hud.layout_buttons()
        g = {"name": "UI_" + l, "children": [{"name": b} for b in BUTTONS if b not in shown["names"]]}
        g["children"] += [shown["weapons"], shown["status"], missile_view_switch("missileViewButton", False)]
        groups.append(g)
    # The sights, markers, banner, gauges and on-screen stick (tools/make_hud.py), and the button that
    # leaves the gliding-bomb view.
    return {"name": "IngameUI", "children": groups + [{"name": "FlightHud", "template": "HUD/FlightHud"},
                                                     missile_view_switch("MissileViewOff", True)]}


# The in-flight HUD's overlay camera draws this layer; the flight camera leaves it out.
HUD_LAYER = 12


def missile_view_switch(name, active):
    return {"name": name, "active": active,
            "components": [{"type": "MUI_click_CallFunction", "objectToCall": "FlightCamera",
                            "functionToCall": "MissileViewOnOff"}]}


def hud_fields():
    fields = {"ingameUI": "IngameUI", "uiModeGroups": ["IngameUI/UI_" + l for l in LAYOUTS]}
    shown = make_hud.layout_buttons()["names"]
    for b in BUTTONS:
        field = {"accelerateButton1": "accelerateButtons1", "bombButton2": "bombButtons2"}.get(b, b + "s")
        fields[field] = ["IngameUI/UI_%s/%s%s" % (l, "Weapons/" if b in shown else "", b) for l in LAYOUTS]
    fields.update(make_hud.layout_fields(["IngameUI/UI_" + l for l in LAYOUTS]))
    fields["missileViewButtons"] = ["IngameUI/UI_%s/missileViewButton" % l for l in LAYOUTS]
    fields["missileViewOffButton"] = "IngameUI/MissileViewOff"
    return fields


def scene():
    rng = random.Random(SEED)
    children = [ground(), player_plane(), camera(), sun(), hud()] + air_target() + ground_targets(rng)
    steering = {"type": "PlaneSteering"}
    steering.update(hud_fields())
    root = {"name": "FlightTest",
            "components": [{"type": "TestFlight", "planes": ["PlayerPlane#PlaneBody"]},
                           {"type": "Mission"},
                           {"type": "InitiateLayerMasks"},
                           steering],
            "children": children}
    return {"objects": [root]}


def main():
    for name, (shader, colour) in MATERIALS.items():
        write("FLIGHT_TEST/Materials/%s.mat" % name, {"shader": shader, "properties": {"_Color": colour}})
    write("scenes/flight_test.json", scene())


if __name__ == "__main__":
    main()
