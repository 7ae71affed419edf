#!/usr/bin/env python3
"""Seeded content of the road vehicles, trains, ships, boats and naval drones: low-poly models, the unit
templates with their hulls and drives, the convoy and train set-ups, the ship formations, the ring sea
track, the ship fire and the ship-name lists.

Writes resources/MODELS/VEHICLES/*.glb, resources/MODELS/SHIPS/*.glb, resources/VEHICLES/*.json,
resources/SHIPS/*.json and resources/Localization/ShipNames.txt.

Run from the repository root: python3 tools/make_vehicles_naval.py"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_aircraft import GlbWriter, Node, box, taper  # noqa: E402  (the shared low-poly model writer)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
rng = random.Random(20261230)

HULL_LAYER = 8
# Hull kinds and effects by number.
VEHICLE, SHIP = 0, 2
FX_VEHICLE, FX_WATER_BIG, FX_WATER_SMALL = 11, 41, 40
EXPLODE_NAVAL_DRONE = 70


def write_json(rel, data):
    path = os.path.join(RES, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def write_model(rel, root):
    path = os.path.join(RES, rel + ".glb")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    GlbWriter().write(root, path)


def shade(c, k):
    return tuple(min(1.0, v * k) for v in c)


def hull(kind, hp, expl, wreck):
    return {"type": "Hull", "party": 2, "hullType": kind, "maxHP": hp, "HP": hp, "expl": expl,
            "destroyedTemplate": wreck}


def collider(size, centre):
    return {"type": "BoxCollider", "size": list(size), "center": list(centre)}


# --- road vehicles and wagons ---------------------------------------------------------------------------

OLIVE = (0.36, 0.38, 0.25)
DARK = (0.12, 0.12, 0.12)


def truck_model(cargo):
    """A 7.5 m truck: cab at the front (+z), a load bed or tank behind it, six wheels."""
    root = Node("truck")
    body = root.child(Node("Body"))
    body.add(box(0, 1.0, 0, 2.4, 0.5, 7.4), shade(OLIVE, 0.8))
    body.add(taper(2.2, 3.7, (0, 1.9, 2.3, 1.4), (0, 1.8, 2.3, 1.1)), OLIVE)
    if cargo == "fuel":
        body.add(taper(-3.6, 1.9, (0, 2.1, 2.2, 1.6), (0, 2.1, 2.2, 1.6)), (0.55, 0.55, 0.52))
    elif cargo == "ammo":
        body.add(box(0, 2.2, -0.9, 2.4, 1.9, 5.2), shade(OLIVE, 1.1))
    else:
        body.add(box(0, 1.35, -0.9, 2.4, 0.2, 5.2), shade(OLIVE, 0.9))
    for z in (2.6, -1.2, -2.6):
        for x in (-1.15, 1.15):
            body.add(box(x, 0.5, z, 0.4, 1.0, 1.0), DARK)
    return root


def tank_model():
    root = Node("tank")
    body = root.child(Node("Body"))
    body.add(taper(-3.2, 3.2, (0, 1.1, 3.2, 1.2), (0, 1.0, 3.2, 0.9)), OLIVE)
    for x in (-1.45, 1.45):
        body.add(box(x, 0.5, 0, 0.6, 1.0, 6.6), DARK)
    tower = root.child(Node("Tower", (0, 1.9, -0.3)))
    tower.add(taper(-1.3, 1.3, (0, 0, 2.1, 0.8), (0, 0, 1.7, 0.7)), shade(OLIVE, 1.1))
    tower.add(box(0, 0.1, 3.0, 0.25, 0.25, 3.6), DARK)
    return root


def wagon_model(kind, length):
    root = Node(kind)
    body = root.child(Node("Body"))
    half = length / 2 - 0.6
    for z in (half - 1.5, -half + 1.5):
        body.add(box(0, 0.5, z, 2.6, 1.0, 2.4), DARK)
    if kind == "locomotive":
        body.add(box(0, 2.0, -0.5, 2.9, 2.8, length - 3.2), (0.30, 0.12, 0.10))
        body.add(box(0, 2.4, half - 1.0, 2.9, 3.6, 2.0), (0.22, 0.10, 0.08))
        body.add(box(0, 3.9, -2.0, 0.8, 1.2, 0.8), DARK)
    elif kind == "tankcar":
        body.add(box(0, 1.2, 0, 2.8, 0.4, length - 1.2), DARK)
        body.add(taper(-half, half, (0, 2.4, 2.6, 2.2), (0, 2.4, 2.6, 2.2)), (0.20, 0.20, 0.22))
    elif kind == "flatcar":
        body.add(box(0, 1.2, 0, 2.8, 0.4, length - 1.2), (0.35, 0.27, 0.18))
    else:
        body.add(box(0, 2.2, 0, 2.9, 2.8, length - 1.2), (0.42, 0.24, 0.16))
    return root


def wreck(rel, model):
    write_json(rel, {"name": os.path.basename(rel), "children": [{"name": "Model", "model": model}]})


def dark(root):
    """The same shapes, burnt."""
    out = Node(root.name, root.pos, root.rot)
    out.parts = [(faces, shade(c, 0.3)) for faces, c in root.parts]
    out.children = [dark(c) for c in root.children]
    return out


def vehicles():
    cars = {}
    for name, model, hp, speed in (("Truck_ammo", truck_model("ammo"), 60, 11),
                                   ("Truck_fuel", truck_model("fuel"), 50, 11),
                                   ("Truck_flat", truck_model("flat"), 60, 12),
                                   ("Tank_convoy", tank_model(), 160, 9)):
        write_model("MODELS/VEHICLES/" + name, model)
        write_model("MODELS/VEHICLES/" + name + "_wreck", dark(model))
        wreck("VEHICLES/Wrecks/" + name, "MODELS/VEHICLES/" + name + "_wreck")
        write_json("VEHICLES/" + name, {
            "name": name, "layer": HULL_LAYER,
            "components": [hull(VEHICLE, hp, FX_VEHICLE, "VEHICLES/Wrecks/" + name),
                           {"type": "RoadVehicle", "speed": speed},
                           collider((2.6, 2.8, 7.4), (0, 1.4, 0))],
            "children": [{"name": "Model", "model": "MODELS/VEHICLES/" + name}]})
        cars[name] = "VEHICLES/" + name

    # Convoys: equipment types convoyAmmo 35, convoyFuel 36, convoyTanks 37.
    convoys = {
        "Convoy_ammo": ["Truck_flat", "Truck_ammo", "Truck_ammo", "Truck_ammo", "Truck_ammo", "Truck_flat"],
        "Convoy_fuel": ["Truck_flat", "Truck_fuel", "Truck_fuel", "Truck_fuel", "Truck_fuel"],
        "Convoy_tanks": ["Tank_convoy", "Truck_ammo", "Tank_convoy", "Tank_convoy", "Truck_fuel", "Tank_convoy"],
    }
    for name, kinds in convoys.items():
        write_json("VEHICLES/" + name, {"name": name, "components": [
            {"type": "ConvoySetup", "cars": [cars[k] for k in kinds]}]})

    wagons = {}
    for name, kind, length, loco, radar, hp in (("Locomotive", "locomotive", 16, True, True, 220),
                                                ("Wagon_box", "boxcar", 14, False, False, 90),
                                                ("Wagon_tank", "tankcar", 13, False, False, 70),
                                                ("Wagon_flat", "flatcar", 14, False, False, 90)):
        model = wagon_model(kind, length)
        if kind == "flatcar":
            t = tank_model()
            t.pos = (0, 1.4, 0)
            model.children.append(t)
        write_model("MODELS/VEHICLES/" + name, model)
        write_model("MODELS/VEHICLES/" + name + "_wreck", dark(model))
        wreck("VEHICLES/Wrecks/" + name, "MODELS/VEHICLES/" + name + "_wreck")
        write_json("VEHICLES/" + name, {
            "name": name, "layer": HULL_LAYER,
            "components": [hull(VEHICLE, hp, FX_VEHICLE, "VEHICLES/Wrecks/" + name),
                           {"type": "Train", "locomotive": loco, "showOnRadar": radar, "length": length,
                            "speed": 12},
                           collider((3.0, 3.8, length - 0.4), (0, 1.9, 0))],
            "children": [{"name": "Model", "model": "MODELS/VEHICLES/" + name}]})
        wagons[name] = "VEHICLES/" + name

    # Trains: train 51, trainFuel 52, trainAmmo 53, trainTanks 54; the locomotive first.
    trains = {
        "Train_mixed": ["Locomotive", "Wagon_box", "Wagon_tank", "Wagon_box", "Wagon_flat"],
        "Train_fuel": ["Locomotive", "Wagon_tank", "Wagon_tank", "Wagon_tank", "Wagon_tank"],
        "Train_ammo": ["Locomotive", "Wagon_box", "Wagon_box", "Wagon_box", "Wagon_box", "Wagon_box"],
        "Train_tanks": ["Locomotive", "Wagon_flat", "Wagon_flat", "Wagon_flat", "Wagon_box"],
    }
    for name, kinds in trains.items():
        write_json("VEHICLES/" + name, {"name": name, "components": [
            {"type": "TrainSetup", "wagons": [wagons[k] for k in kinds]}]})


# --- ships ----------------------------------------------------------------------------------------------

GREY = (0.45, 0.48, 0.52)


def ship_model(length, beam, decks, funnels, guns, colour=GREY, flat_top=False, cargo=None):
    """A hull with a pointed bow (+z), decks and funnels amidships, gun houses fore and aft."""
    root = Node("ship")
    body = root.child(Node("Body"))
    half = length / 2
    draught = 0.09 * length ** 0.8
    body.add(taper(-half, half * 0.55, (0, -draught / 2 + 1, beam, draught + 2), (0, -draught / 2 + 1.5, beam * 0.95, draught + 3)),
             shade(colour, 0.8))
    body.add(taper(half * 0.55, half, (0, 1.2, beam * 0.95, draught + 3.2), (0, 2.0, 0.4, draught + 4.5)), shade(colour, 0.8))
    if flat_top:
        body.add(box(0, 5.0, -half * 0.05, beam * 1.35, 1.2, length * 1.02), shade(colour, 0.7))
        body.add(box(beam * 0.55, 9.0, 0, beam * 0.18, 7.0, length * 0.14), colour)
    y = 3.0
    for k in range(decks):
        w = beam * (0.7 - 0.12 * k)
        l = length * (0.32 - 0.06 * k)
        if not flat_top:
            body.add(box(0, y + 1.4, -length * 0.04, w, 2.8, l), shade(colour, 1.05 + 0.05 * k))
        y += 2.8
    for i in range(funnels):
        body.add(box(0, y + 2.0, -length * 0.1 - i * length * 0.08, beam * 0.18, 4.0, beam * 0.25), DARK)
    if cargo == "containers":
        for i in range(6):
            c = [(0.7, 0.2, 0.15), (0.15, 0.3, 0.6), (0.7, 0.55, 0.15)][i % 3]
            body.add(box(0, 4.5, half * 0.45 - i * length * 0.1, beam * 0.85, 3.5, length * 0.085), c)
    elif cargo in ("oil", "gas"):
        for i in range(4):
            if cargo == "gas":
                body.add(taper(half * 0.4 - i * length * 0.13 - length * 0.05, half * 0.4 - i * length * 0.13 + length * 0.05,
                               (0, 5, beam * 0.6, beam * 0.5), (0, 5, beam * 0.6, beam * 0.5)), (0.85, 0.85, 0.82))
            else:
                body.add(box(0, 3.6, half * 0.4 - i * length * 0.13, beam * 0.3, 1.0, length * 0.1), (0.55, 0.2, 0.15))
    gun_nodes = []
    for i, z in enumerate(guns):
        g = Node("Gun_%d" % i, (0, 3.4, z * half))
        g.add(box(0, 0.8, 0, beam * 0.3, 1.6, beam * 0.35), shade(colour, 1.1))
        g.add(box(0, 0.9, beam * 0.35, 0.3, 0.3, beam * 0.5), DARK)
        gun_nodes.append(g)
    root.children.extend(gun_nodes)
    return root


def mast_model(height):
    root = Node("mast")
    root.add(box(0, height / 2, 0, 0.5, height, 0.5), DARK)
    root.add(box(0, height * 0.8, 0, 4.0, 0.3, 0.3), DARK)
    return root


def emitter(name, pos, rate, size, speed, life, rot=(0, 0, 0)):
    return {"name": name, "position": list(pos), "rotation": list(rot), "components": [{
        "type": "ParticleSystem", "materials": ["FX/Materials/Water"], "loop": True, "playOnAwake": True,
        "startLifetime": {"min": life * 0.8, "max": life}, "startSpeed": {"min": speed * 0.7, "max": speed},
        "startSize": {"min": size * 0.7, "max": size}, "startColor": [1, 1, 1, 0.8],
        "simulationSpace": 1, "rateOverTime": rate, "maxParticles": 400, "shapeAngle": 12,
        "colorOverLifetimeEnabled": True, "colorOverLifetimeStart": [1, 1, 1, 0.8],
        "colorOverLifetimeEnd": [1, 1, 1, 0]}]}


def wake(length, beam, sides=True):
    half = length / 2
    kids = [emitter("BowRight", (beam * 0.3, 0.3, half * 0.9), 0, beam * 0.6, 3, 2.5, (0, 60, 0)),
            emitter("BowLeft", (-beam * 0.3, 0.3, half * 0.9), 0, beam * 0.6, 3, 2.5, (0, -60, 0)),
            emitter("Center", (0, 0.2, -half), 0, beam * 1.2, 1, 12, (0, 180, 0))]
    comp = {"type": "Killwater", "bowRight": "Wake/BowRight", "bowLeft": "Wake/BowLeft", "center": "Wake/Center",
            "rate": 0.1}
    if sides:
        kids.append(emitter("Right", (beam * 0.5, 0.2, 0), 0, beam * 0.5, 1.5, 8, (0, 110, 0)))
        kids.append(emitter("RightEnd", (beam * 0.45, 0.2, -half * 0.8), 0, beam * 0.6, 1.5, 10, (0, 150, 0)))
        comp["right"] = "Wake/Right"
        comp["rightEnd"] = "Wake/RightEnd"
    return {"name": "Wake", "components": [comp], "children": kids}


# eqType, template name, length, beam, hit points, decks, funnels, guns (fore/aft positions), extras
SHIPS = [
    (72, "Cutter", 45, 8, 400, 1, 1, [0.6], {}),
    (73, "Destroyer", 110, 12, 1200, 2, 2, [0.65, 0.45, -0.6], {}),
    (74, "Cruiser", 170, 18, 1200, 3, 2, [0.7, 0.5, -0.55, -0.72], {}),
    (75, "Carrier", 250, 30, 4000, 0, 0, [], {"flat_top": True}),
    (76, "ContainerShip", 190, 28, 2000, 2, 1, [], {"cargo": "containers", "colour": (0.25, 0.28, 0.33)}),
    (78, "OilTanker", 200, 30, 2200, 2, 1, [], {"cargo": "oil", "colour": (0.3, 0.12, 0.1)}),
    (79, "GasTanker", 200, 30, 2200, 2, 1, [], {"cargo": "gas", "colour": (0.25, 0.3, 0.35)}),
]


def ships():
    write_model("MODELS/SHIPS/mast", mast_model(12))
    for eq, name, length, beam, hp, decks, funnels, guns, extra in SHIPS:
        model = ship_model(length, beam, decks, funnels, guns, **extra)
        write_model("MODELS/SHIPS/" + name, model)
        write_model("MODELS/SHIPS/" + name + "_wreck", dark(model))
        write_json("SHIPS/Wrecks/" + name, {
            "name": name + "_wreck",
            "components": [{"type": "SinkingShip"}],
            "children": [{"name": "Model", "model": "MODELS/SHIPS/" + name + "_wreck"}]})
        half = length / 2
        fires = [{"name": "Fire_%d" % i, "position": [rng.uniform(-beam * 0.25, beam * 0.25), 4.0,
                                                       half * (0.5 - 0.5 * i)],
                  "components": [{"type": "ShipFireSpawner", "hpPercent": pct}]}
                 for i, pct in enumerate((60, 40, 20))]
        mast = {"name": "Mast", "position": [0, 6.0 + 2.8 * decks, -length * 0.02],
                "components": [{"type": "ShipAttachToSinkingShip"}],
                "children": [{"name": "Model", "model": "MODELS/SHIPS/mast"}]}
        write_json("SHIPS/" + name, {
            "name": name, "layer": HULL_LAYER,
            "components": [hull(SHIP, hp, FX_WATER_BIG, "SHIPS/Wrecks/" + name),
                           {"type": "Ship"},
                           collider((beam, 12, length), (0, 3, 0))],
            "children": [{"name": "Model", "model": "MODELS/SHIPS/" + name}, wake(length, beam), mast] + fires})

    # Boat 71: a patrol boat circling a common track on its own.
    boat = ship_model(22, 5, 1, 0, [0.5], colour=(0.4, 0.42, 0.45))
    write_model("MODELS/SHIPS/Boat", boat)
    write_model("MODELS/SHIPS/Boat_wreck", dark(boat))
    write_json("SHIPS/Wrecks/Boat", {"name": "Boat_wreck", "components": [{"type": "SinkingShip"}],
                                     "children": [{"name": "Model", "model": "MODELS/SHIPS/Boat_wreck"}]})
    write_json("SHIPS/Boat", {
        "name": "Boat", "layer": HULL_LAYER,
        "components": [hull(SHIP, 150, FX_WATER_SMALL, "SHIPS/Wrecks/Boat"),
                       {"type": "Ship", "boat": True},
                       {"type": "TrackVehicleBoat", "moveSpeed": 14, "turnSpeed": 40},
                       collider((5, 4, 22), (0, 1, 0))],
        "children": [{"name": "Model", "model": "MODELS/SHIPS/Boat"}, wake(22, 5, sides=False)]})

    # Naval drone 77: an explosive boat; its trigger sphere touches the hull it rams.
    drone = Node("drone")
    drone.child(Node("Body")).add(taper(-3, 3, (0, 0.4, 1.6, 0.8), (0, 0.6, 0.3, 0.5)), (0.15, 0.17, 0.2))
    write_model("MODELS/SHIPS/NavalDrone", drone)
    write_json("SHIPS/NavalDrone", {
        "name": "NavalDrone", "layer": HULL_LAYER,
        "components": [{"type": "Hull", "party": 2, "hullType": SHIP, "maxHP": 40, "HP": 40,
                        "expl": FX_WATER_SMALL},
                       {"type": "ShipNavalDrone", "misExplode": EXPLODE_NAVAL_DRONE},
                       {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                       {"type": "SphereCollider", "isTrigger": True, "radius": 4, "center": [0, 0.5, 0]},
                       collider((1.6, 1.2, 6), (0, 0.5, 0))],
        "children": [{"name": "Model", "model": "MODELS/SHIPS/NavalDrone"}, wake(6, 1.6, sides=False)]})


def formations():
    def formation(name, speed, turn, turn_dist, slots):
        write_json("SHIPS/" + name, {
            "name": name,
            "components": [{"type": "ShipFormation", "moveSpeed": speed, "turnSpeed": turn,
                            "nextTurnDist": turn_dist, "pos": ["Slot_%d" % i for i in range(len(slots))]}],
            "children": [{"name": "Slot_%d" % i, "position": list(p)} for i, p in enumerate(slots)]})

    # Slots behind and beside the leader, in the formation's own axes (z its course).
    formation("Formation", 20, 3, 300, [(0, 0, 0), (-220, 0, -180), (220, 0, -180), (0, 0, -400)])
    formation("FormationBoat", 15, 8, 150, [(0, 0, 0), (-60, 0, -60), (60, 0, -60), (0, 0, -130)])

    # The ring sea track of locations that have none: common to both sides, 2600 m across.
    n = 16
    pts = [{"name": "P%d" % i, "position": [round(1300 * math.cos(2 * math.pi * i / n), 1), 0,
                                            round(1300 * math.sin(2 * math.pi * i / n), 1)]} for i in range(n)]
    write_json("SHIPS/TrackBoat_Ring", {
        "name": "TrackBoat_Ring",
        "components": [{"type": "TrackBoat", "point": ["P%d" % i for i in range(n)],
                        "commonSpawnpointEnemy": "SpawnEnemy", "commonSpawnpointFriend": "SpawnFriend"}],
        "children": pts + [{"name": "SpawnEnemy", "position": [0, 0, 1300]},
                           {"name": "SpawnFriend", "position": [0, 0, -1300]}]})

    # A ship fire: flames and black smoke that rise from the deck.
    write_json("SHIPS/ShipFire", {"name": "ShipFire", "children": [
        {"name": "Fire", "rotation": [-90, 0, 0], "components": [{
            "type": "ParticleSystem", "materials": ["FX/Materials/Fire"], "loop": True, "playOnAwake": True,
            "startLifetime": {"min": 0.6, "max": 1.0}, "startSpeed": {"min": 2, "max": 4},
            "startSize": {"min": 3, "max": 6}, "rateOverTime": 25, "shapeAngle": 15, "shapeRadius": 2,
            "simulationSpace": 1, "colorOverLifetimeEnabled": True, "colorOverLifetimeStart": [1, 0.8, 0.5, 1],
            "colorOverLifetimeEnd": [1, 0.3, 0.1, 0]}]},
        {"name": "Smoke", "rotation": [-90, 0, 0], "components": [{
            "type": "ParticleSystem", "materials": ["FX/Materials/Smoke"], "loop": True, "playOnAwake": True,
            "startLifetime": {"min": 6, "max": 9}, "startSpeed": {"min": 5, "max": 8},
            "startSize": {"min": 6, "max": 10}, "startColor": [0.1, 0.1, 0.1, 0.7], "rateOverTime": 6,
            "shapeAngle": 10, "simulationSpace": 1, "colorOverLifetimeEnabled": True,
            "colorOverLifetimeStart": [0.12, 0.12, 0.12, 0.7], "colorOverLifetimeEnd": [0.3, 0.3, 0.3, 0]}]}]})


# --- location content: sea tracks and base placeholders -------------------------------------------------

def _loop_on_water(is_water, to_uv, centre, radius, squash, n=10, margin=40):
    """Points of an oval loop round `centre` when it and a margin around it lie on water, else None."""
    cx, cz = centre
    pts = [(cx + radius * math.cos(2 * math.pi * i / n), cz + radius * squash * math.sin(2 * math.pi * i / n))
           for i in range(n)]
    if any(math.hypot(x, z) > 4400 for x, z in pts):
        return None  # ships out there would sail beyond the mission area
    for i in range(n):
        (x0, z0), (x1, z1) = pts[i], pts[(i + 1) % n]
        for t in (0, 0.25, 0.5, 0.75):
            x, z = x0 + (x1 - x0) * t, z0 + (z1 - z0) * t
            if not all(is_water(*to_uv(x + dx, z + dz)) for dx in (-margin, 0, margin) for dz in (-margin, 0, margin)):
                return None
    return pts


# Boats aim at points up to 50 m round the nodes and turn to the next node 80 m before their aim point, so
# at the tip of a thin loop they swing out about 45 m past its middle line (14 m/s, 40 degrees/s).
BOAT_SCATTER, BOAT_SWING = 50, 45
THIN_HALF_WIDTH = 25  # a thin loop's two sides lie this far either side of its middle line
THIN_LEG = 250  # the least leg along a thin loop's sides, well over the 80 m at which a boat moves on


def _chord(is_water, to_uv, c, d, cap):
    """How far the water reaches from `c` along the unit direction `d` and back: (behind, ahead), each at
    most `cap`, in 20 m steps."""
    def run(sign):
        k = 0
        while k * 20 < cap and is_water(*to_uv(c[0] + sign * d[0] * (k + 1) * 20, c[1] + sign * d[1] * (k + 1) * 20)):
            k += 1
        return k * 20
    return run(-1), run(1)


def _thin_loop_on_water(is_water, to_uv, c, reach_side):
    """A long thin loop along narrow water through `c`: its middle line runs the way the water runs
    (the longest chord through `c`), midway across it; the widest loop whose middle line has water
    `reach_side` metres to either side (and beyond its tips) is taken. Points in sailing order, or None."""
    if not is_water(*to_uv(*c)):
        return None
    dirs = [(math.sin(math.radians(a)), math.cos(math.radians(a))) for a in range(0, 180, 5)]
    d = max(dirs, key=lambda d: sum(_chord(is_water, to_uv, c, d, 1500)))
    n = (d[1], -d[0])
    left, right = _chord(is_water, to_uv, c, n, 600)
    c = (c[0] + n[0] * (right - left) / 2, c[1] + n[1] * (right - left) / 2)
    for half in (700, 550, 400, 300, 200):
        sides = max(1, int(2 * half / THIN_LEG) - 1)
        along = [-half + 2 * half * (i + 1) / (sides + 1) for i in range(sides)]
        loop = [(-half, 0)] + [(a, -THIN_HALF_WIDTH) for a in along] + [(half, 0)] + \
               [(a, THIN_HALF_WIDTH) for a in reversed(along)]
        pts = [(c[0] + a * d[0] + l * n[0], c[1] + a * d[1] + l * n[1]) for a, l in loop]
        if any(math.hypot(x, z) > 4400 for x, z in pts):
            continue
        ends = half + BOAT_SCATTER
        if all(is_water(*to_uv(c[0] + a * d[0] + l * n[0], c[1] + a * d[1] + l * n[1]))
               for a in range(-ends, ends + 1, 20) for l in (-reach_side, -reach_side / 2, 0, reach_side / 2, reach_side)):
            return pts
    return None


def _sea_track(name, is_water, to_uv, rng, near, reach, flags):
    """A loop of points on water near `near` (its object at the loop's centre, which lies within
    `reach` of `near`), the widest that fits."""
    def track(pts, centre):
        cx, cz = round(centre[0]), round(centre[1])
        kids = [{"name": "P%d" % i, "position": [round(x - cx, 1) + 0.0, 0, round(z - cz, 1) + 0.0]}
                for i, (x, z) in enumerate(pts)]
        comp = dict({"type": "TrackBoat", "point": ["%s/P%d" % (name, i) for i in range(len(pts))]}, **flags)
        return {"name": name, "position": [cx, 0, cz], "components": [comp], "children": kids}

    def centres():
        for _ in range(300):
            c = (near[0] + rng.uniform(-reach, reach), near[1] + rng.uniform(-reach, reach))
            if math.hypot(c[0] - near[0], c[1] - near[1]) <= reach:
                yield c

    for radius in (900, 700, 500, 350, 250):
        for c in centres():
            for squash in (1.0, 0.6, 2.5, 5.0, 15.0):
                pts = _loop_on_water(is_water, to_uv, c, radius, squash)
                if pts:
                    return track(pts, c)
    # Narrow water (rivers, canals): a long thin loop along it. The boats' loop keeps their scatter and
    # their swing at the tips on water; a ship's keeps 40 m round its sides.
    common = not flags.get("ourShip") and not flags.get("enemyShip")
    side = BOAT_SCATTER + BOAT_SWING if common else THIN_HALF_WIDTH + 40
    for c in centres():
        pts = _thin_loop_on_water(is_water, to_uv, c, side)
        if pts:
            mid = (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))
            if math.hypot(mid[0] - near[0], mid[1] - near[1]) <= reach:
                return track(pts, mid)
    return None


def sea_tracks(is_water, to_uv, seed, anchors=None):
    """The sea tracks of a water location: the enemy's near its ship spawn areas, the player's side's near
    theirs, and a common one whose centre lies within 1400 m of the origin, where boats sail; a track
    that finds no water big enough is left out (the formations then use the ring track). `anchors`
    moves a track's search ({name: (near, reach)}) where the location's water lies elsewhere."""
    rng = random.Random(seed)
    out = []
    for name, near, reach, flags in (("SeaTrack_enemy", (300, 1800), 1500, {"enemyShip": True}),
                                     ("SeaTrack_our", (0, -1600), 1500, {"ourShip": True}),
                                     ("SeaTrack_common", (0, 0), 1400, {})):
        near, reach = (anchors or {}).get(name, (near, reach))
        t = _sea_track(name, is_water, to_uv, rng, near, reach, flags)
        if t:
            out.append(t)
    return out


# Base vehicles by eqType, with the size of their placeholder box.
TANK, VEHICLE_AA, TRUCK, VEHICLE_AA_SMALL = 31, 33, 34, 40
PLACEHOLDER_SIZE = {TANK: (3.4, 2.4, 7.0), VEHICLE_AA: (2.8, 3.0, 6.5), TRUCK: (2.4, 2.8, 6.5),
                    VEHICLE_AA_SMALL: (2.2, 2.5, 5.0)}
BASE_GROUND = 20  # the height of a base's flat ground


def _loop(centre, radii, angle, n):
    cx, cz = centre
    ca, sa = math.cos(angle), math.sin(angle)
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, z = radii[0] * math.cos(t), radii[1] * math.sin(t)
        out.append((cx + x * ca - z * sa, cz + x * sa + z * ca))
    return out


def _samples(pts, step=20):
    """Points every `step` metres or less along the closed loop `pts`."""
    for (x0, z0), (x1, z1) in zip(pts, pts[1:] + pts[:1]):
        k = max(1, int(math.hypot(x1 - x0, z1 - z0) / step))
        for i in range(k):
            yield x0 + (x1 - x0) * i / k, z0 + (z1 - z0) * i / k


def _yaw(a, b):
    return round(math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])), 1)


def base_placeholder(name, eq, pos, yaw, track=None, add_factory=False):
    """A base vehicle's placeholder box on the flat ground; with `add_factory` the vehicle it brings is
    one of the base's targets."""
    comp = {"type": "BaseVehicle", "eqType": eq}
    if track:
        comp["track"] = track
    if add_factory:
        comp["addFactory"] = True
    return {"name": name, "position": [round(pos[0], 1), BASE_GROUND, round(pos[1], 1)], "rotation": [0, yaw, 0],
            "scale": list(PLACEHOLDER_SIZE[eq]),
            "components": [{"type": "MeshFilter", "mesh": "TOWN/Models/unit_box"},
                           {"type": "MeshRenderer", "materials": ["TOWN/Materials/concrete"]}, comp]}


def base_patrols(is_flat, seed, axis):
    """The friendly vehicles of a base: two trucks on a loop round the base's middle, lying along its
    main road (`axis`, radians from +x toward +z), an anti-aircraft vehicle and a tank on a smaller loop
    out to one side, and a small anti-aircraft vehicle parked by the inner loop. The loops keep to the
    base's flat ground (`is_flat`(x, z)), since a patrolling vehicle keeps the height it starts at."""
    rng = random.Random(seed)
    rx, rz = rng.uniform(300, 360), rng.uniform(190, 240)
    inner = None
    for k in range(8):
        pts = _loop((0, 0), (rx, rz), axis, 8)
        if all(is_flat(x, z) for x, z in _samples(pts)):
            inner = pts
            break
        rx, rz = rx * 0.9, rz * 0.9
    assert inner, "no flat ground for the inner base patrol"

    def clear_of_inner(x, z):
        # 40 m outside the inner loop's ellipse, in its own axes.
        ca, sa = math.cos(axis), math.sin(axis)
        u, v = x * ca + z * sa, -x * sa + z * ca
        return (u / (rx + 40)) ** 2 + (v / (rz + 40)) ** 2 > 1

    outer = None
    a0 = rng.uniform(0, 2 * math.pi)
    radii = (rng.uniform(170, 210), rng.uniform(110, 140))
    for k in range(36):
        a = a0 + 2 * math.pi * k / 12
        d = (620, 560, 500)[k // 12]
        pts = _loop((d * math.cos(a), d * math.sin(a)), radii, a + math.pi / 2, 6)
        if all(is_flat(x, z) and clear_of_inner(x, z) for x, z in _samples(pts)):
            outer = pts
            break
    assert outer, "no flat ground for the outer base patrol"
    out = []
    for name, pts in (("Patrol_inner", inner), ("Patrol_outer", outer)):
        cx, cz = round(sum(p[0] for p in pts) / len(pts)), round(sum(p[1] for p in pts) / len(pts))
        out.append({"name": name, "position": [cx, BASE_GROUND, cz],
                    "components": [{"type": "Track", "point": ["%s/P%d" % (name, i) for i in range(len(pts))]}],
                    "children": [{"name": "P%d" % i, "position": [round(x - cx, 1), 0, round(z - cz, 1)]}
                                 for i, (x, z) in enumerate(pts)]})
    # Each vehicle starts on a point of its loop, facing the next one.
    drivers = [("Patrol_inner", inner, 0, TRUCK), ("Patrol_inner", inner, 4, TRUCK),
               ("Patrol_outer", outer, 0, VEHICLE_AA), ("Patrol_outer", outer, 3, TANK)]
    for i, (track, pts, at, eq) in enumerate(drivers):
        out.append(base_placeholder("BaseVehicle_%d" % i, eq, pts[at], _yaw(pts[at], pts[(at + 1) % len(pts)]), track))
    # The parked one stands 30 m inside the inner loop, facing out.
    x, z = inner[2]
    d = math.hypot(x, z)
    spot = (x * (d - 30) / d, z * (d - 30) / d)
    assert is_flat(*spot), "no flat ground for the parked base vehicle"
    out.append(base_placeholder("BaseVehicle_%d" % len(drivers), VEHICLE_AA_SMALL, spot, _yaw((0, 0), spot)))
    return out


# --- the unit catalogue's lists (written by tools/make_units.py) --------------------------------------

# eqType numbers of the convoys, trains and ships.
CATALOGUE_EQ = {"convoyAmmo": 35, "convoyFuel": 36, "convoyTanks": 37, "train": 51, "trainFuel": 52,
                "trainAmmo": 53, "trainTanks": 54, "boat": 71, "cutter": 72, "destroyer": 73, "cruiser": 74,
                "carrier": 75, "containerShip": 76, "navalDrone": 77, "oilTankerShip": 78, "gasTankerShip": 79}
CATALOGUE_UNITS = {"convoyAmmo": "VEHICLES/Convoy_ammo", "convoyFuel": "VEHICLES/Convoy_fuel",
                   "convoyTanks": "VEHICLES/Convoy_tanks", "train": "VEHICLES/Train_mixed",
                   "trainFuel": "VEHICLES/Train_fuel", "trainAmmo": "VEHICLES/Train_ammo",
                   "trainTanks": "VEHICLES/Train_tanks", "boat": "SHIPS/Boat", "cutter": "SHIPS/Cutter",
                   "destroyer": "SHIPS/Destroyer", "cruiser": "SHIPS/Cruiser", "carrier": "SHIPS/Carrier",
                   "containerShip": "SHIPS/ContainerShip", "navalDrone": "SHIPS/NavalDrone",
                   "oilTankerShip": "SHIPS/OilTanker", "gasTankerShip": "SHIPS/GasTanker"}


def catalogue_lists(nations):
    """(nation, kind, templates) of the convoys, trains, ships, boats and naval drones, the same for
    every nation."""
    for nation in nations:
        for kind, path in CATALOGUE_UNITS.items():
            yield nation, kind, [path]


# --- the AI sandbox: a convoy, a train and a ship formation ----------------------------------------------

FRIEND, ENEMY = 1, 2


def _first_location_water(u, v):
    """The river of the first location (tools/make_world2_content.py), in heightmap coordinates."""
    return abs(u - (0.56 + 0.02 * math.sin(v * 9))) < 0.012


def _uv(x, z):
    return 0.5 + x / 16000.0, 0.5 + z / 16000.0


def sandbox_sea_tracks():
    """Sea tracks along the first location's river: the enemy formation's and a common one for boats."""
    return [t for t in sea_tracks(_first_location_water, _uv, 4114) if t["name"] != "SeaTrack_our"]


def sandbox_units():
    """Units for the sandbox's lists, as (name, template, party, count, start (x, y, z), yaw, spacing):
    a convoy of trucks and a train on the roads, enemy warships that form their formation on the river track, and
    friendly patrol boats on the common one."""
    tracks = {t["name"]: t["position"] for t in sandbox_sea_tracks()}
    enemy = tracks.get("SeaTrack_enemy", [960, 0, 1500])
    common = tracks.get("SeaTrack_common", [960, 0, -800])
    return [
        # The trucks themselves: a convoy set-up looks for its road at once, before the roads are built.
        ("Enemy convoy", "VEHICLES/Truck_ammo", ENEMY, 5, (400, 0, 1800), 90, 25),
        ("Enemy train", "VEHICLES/Train_mixed", ENEMY, 1, (-2200, 0, -500), 0, 0),
        ("Enemy warships", "SHIPS/Destroyer", ENEMY, 2, (enemy[0], 0, enemy[2]), 0, 60),
        ("Enemy cruiser", "SHIPS/Cruiser", ENEMY, 1, (enemy[0], 0, enemy[2]), 0, 0),
        ("Friendly patrol boats", "SHIPS/Boat", FRIEND, 2, (common[0], 0, common[2]), 0, 40),
    ]


# --- ship names -----------------------------------------------------------------------------------------

# Word lists, numbered in file order; the header of each list but the last holds the name patterns.
NAME_LISTS = [
    ("Adjectives", ["Bold", "Swift", "Iron", "Silent", "Northern", "Valiant", "Grey", "Steadfast", "Restless",
                    "Distant", "Gallant", "Stormy", "Crimson", "Lonely", "Dauntless", "Tireless"]),
    ("Nouns", ["Albatross", "Petrel", "Harrier", "Trident", "Anchor", "Lantern", "Breaker", "Sentinel", "Warden",
               "Current", "Beacon", "Cormorant", "Tern", "Gale", "Osprey", "Comet", "Rampart", "Vanguard"]),
    ("Places", ["Kestrel Point", "Marrow Bay", "Halden", "Corvath", "Lindmoor", "Saltcliff", "Orrin Sound",
                "Vessa", "Dunmere", "Tarn Reach", "Ashford", "Brevik", "Caldera", "Fenwick"]),
    ("Titles", ["Admiral", "Captain", "Commodore", "Lady", "Saint", "Queen", "Duke"]),
    ("Surnames", ["Harrow", "Vellis", "Crane", "Marsh", "Holloway", "Brandt", "Oakes", "Renner", "Stroud",
                  "Talbot", "Weller", "Quill", "Ashdown", "Morrow"]),
]
NAME_PATTERNS = ["0+1", "1", "2", "3+4", "0+2", "1+2", "4"]


def ship_names():
    lines = ["Ship name lists. Each list starts at an at sign; the first list's line after it holds",
             "the name patterns (list numbers joined by +). Each list ends with an empty line.", ""]
    for i, (label, words) in enumerate(NAME_LISTS):
        header = label + (" " + " ".join(NAME_PATTERNS) if i == 0 else "")
        lines.append("@" + header)
        lines.extend(words)
        lines.append("")
    path = os.path.join(RES, "Localization", "ShipNames.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    vehicles()
    ships()
    formations()
    ship_names()
    print("vehicles and naval content written")


if __name__ == "__main__":
    sys.exit(main())
