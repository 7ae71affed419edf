#!/usr/bin/env python3
"""Writes the ground units, their low-poly models and the unit catalogue "_PARAMETERS/ArmyManager".

    python3 tools/make_units.py

Every unit is seeded by its id, so a run writes the same files again. Units: tanks, trucks, anti-aircraft
guns and vehicles, flak, artillery, radar stations, bunkers and barrage balloons, for each nation, in
resources/UNITS/<nation>_<kind>_<n>.json with models in resources/MODELS/UNITS/.

The catalogue is built from the functions in CATALOGUE, one per kind of list; each returns
(nation, eqType, [template paths]) rows in the order the catalogue keeps them. To add lists, add a
function and put it in CATALOGUE.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_aircraft import GlbWriter, Node, box, taper, write_json  # noqa: E402
from make_vehicles_naval import CATALOGUE_EQ, catalogue_lists  # noqa: E402  (convoys, trains, ships)

MODELS = "MODELS/UNITS"
RES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "resources")

NATIONS = {"us": 0, "en": 1, "rus": 2, "ger": 3, "jap": 4}
PAINT = {"us": (0.33, 0.36, 0.22), "en": (0.42, 0.39, 0.27), "rus": (0.27, 0.34, 0.2),
         "ger": (0.36, 0.37, 0.37), "jap": (0.45, 0.41, 0.3)}
DARK = (0.12, 0.12, 0.12)
CONCRETE = (0.55, 0.54, 0.5)
TRACK = (0.18, 0.17, 0.16)

# eqType numbers.
EQ = {"jetFighter": 1, "lightFighter": 2, "attackPlane": 3, "bomber": 4, "attackHeli": 11, "transportHeli": 12,
      "defenseHeli": 13, "attackDrone": 16, "observerDrone": 17, "tank": 31, "static_aa": 32, "vehicle_aa": 33,
      "truck": 34, "artillery": 39, "vehicle_aa_small": 40}
EQ.update(CATALOGUE_EQ)
# Hull kinds, effects and projectiles by number.
VEHICLE, BUILDING = 0, 5
FX_VEHICLE, FX_AA, FX_BUILDING = 11, 12, 31
FX_ARTILLERY, FX_GRAD = 13, 14
SHELL, BULLET_20, BULLET_25, BULLET_30, BULLET_MG, ROCKET = 7, 3, 5, 4, 2, 21


def shade(c, k):
    return tuple(min(1.0, v * k) for v in c)


def write_model(name, root):
    path = os.path.join(RES, MODELS, name + ".glb")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    GlbWriter().write(root, path)


def gun_parts(rng, paint, turret_pos, turret_size, barrel_len, barrel_w, barrels=1, elevate=0.0):
    """A turret node with a barrel node and its muzzle; the barrel pivots at the turret's front."""
    tw, th, tl = turret_size
    turret = Node("Turret", turret_pos)
    turret.add(box(0, th / 2, 0, tw, th, tl), shade(paint, 0.9))
    barrel = turret.child(Node("Barrel", (0, th * 0.6, tl * 0.3)))
    gap = barrel_w * 2.5
    for b in range(barrels):
        x = (b - (barrels - 1) / 2) * gap
        barrel.add(taper(0, barrel_len, (x, elevate, barrel_w * 1.3, barrel_w * 1.3), (x, elevate, barrel_w, barrel_w)), DARK)
    barrel.child(Node("Muzzle", (0, elevate, barrel_len)))
    return turret


def hull(hp, armor, kind=VEHICLE, expl=FX_VEHICLE, flak_add=0):
    return {"type": "Hull", "party": 2, "hullType": kind, "maxHP": hp, "HP": hp, "armor": armor, "expl": expl,
            "flakAdd": flak_add, "offsetTargetShot": [0, 1, 0]}


def turret_ai(**fields):
    ai = {"type": "CannonAI", "turret": "Model/Body/Turret", "barrel": "Model/Body/Turret/Barrel"}
    ai.update(fields)
    return ai


def cannon(model, delay=0.2, series=3):
    return {"type": "Cannon", "missileModel": model, "shootDelay": delay, "shotsInSeries": series,
            "barrel": ["Model/Body/Turret/Barrel/Muzzle"], "audioDist": 600}


def template(uid, size, comps):
    return {"name": uid, "layer": 8,
            "components": comps + [{"type": "BoxCollider", "center": [0, size[1] / 2, 0], "size": list(size)},
                                   {"type": "StickToGround"}],
            "children": [{"name": "Model", "model": MODELS + "/" + uid}]}


def tracked_body(rng, paint, length, width, height):
    body = Node("Body")
    body.add(box(-width * 0.38, 0.45, 0, width * 0.24, 0.9, length), TRACK)
    body.add(box(width * 0.38, 0.45, 0, width * 0.24, 0.9, length), TRACK)
    body.add(taper(-length / 2, length / 2, (0, 0.9 + height / 2, width * 0.8, height),
                   (0, 0.85 + height / 2, width * 0.7, height * 0.8)), paint)
    return body


def wheeled_body(rng, paint, length, width, cab, bed_height):
    body = Node("Body")
    for z in (-length * 0.32, length * 0.3):
        for x in (-width * 0.42, width * 0.42):
            body.add(box(x, 0.45, z, 0.3, 0.9, 0.9), TRACK)
    body.add(box(0, 1.0, 0, width * 0.9, 0.35, length), shade(paint, 0.8))
    body.add(box(0, 1.0 + cab / 2, length * 0.36, width * 0.85, cab, length * 0.25), paint)
    if bed_height:
        body.add(box(0, 1.2 + bed_height / 2, -length * 0.15, width * 0.9, bed_height, length * 0.6), shade(paint, 1.1))
    return body


# ---- units: each builder returns (template, model root) for one nation ------------------------------------

def tank(uid, rng, paint, heavy):
    length, width = (7.2, 3.6) if heavy else (5.8, 3.0)
    length *= rng.uniform(0.95, 1.05)
    body = tracked_body(rng, paint, length, width, 1.0 if heavy else 0.8)
    body.child(gun_parts(rng, paint, (0, 1.9, -0.2), (width * 0.6, 0.9, length * 0.4), length * 0.6, 0.16))
    # Armour a fighter's guns get through: about 40 hits of the first plane's guns, one bomb.
    comps = [hull(240 if heavy else 160, 3 if heavy else 2),
             cannon(SHELL, series=1),
             turret_ai(hitRange=1200, minRange=30, rSpeed=35, maxElevation=20, minElevation=5,
                       airTargets=False, groundTargets=True)]
    return template(uid, (width, 2.6, length), comps), body


def truck(uid, rng, paint):
    length = rng.uniform(6.0, 7.0)
    body = wheeled_body(rng, paint, length, 2.4, 1.4, 1.5)
    return template(uid, (2.4, 2.8, length), [hull(120, 1)]), body


def aa_vehicle(uid, rng, paint, light):
    if light:
        length = rng.uniform(4.2, 4.8)
        body = wheeled_body(rng, paint, length, 2.0, 1.0, 0)
        body.child(gun_parts(rng, paint, (0, 1.3, -0.8), (0.9, 0.5, 0.9), 2.2, 0.08))
        comps = [hull(110, 1, expl=FX_AA), cannon(BULLET_20, series=8),
                 turret_ai(hitRange=800, rSpeed=110, maxElevation=80, minElevation=5, airTargets=True,
                           groundTargets=False)]
        return template(uid, (2.0, 2.2, length), comps), body
    length = rng.uniform(6.0, 6.8)
    body = tracked_body(rng, paint, length, 3.0, 0.8)
    body.child(gun_parts(rng, paint, (0, 1.8, -0.3), (1.8, 0.8, 1.8), 3.0, 0.1, barrels=2))
    comps = [hull(220, 2, expl=FX_AA), cannon(BULLET_25, series=10),
             turret_ai(hitRange=1000, rSpeed=90, maxElevation=85, minElevation=5, airTargets=True,
                       groundTargets=False),
             {"type": "RadarReceiver", "range": 2500, "cannonAI": "#CannonAI", "hull": "#Hull"}]
    return template(uid, (3.0, 2.8, length), comps), body


def aa_rocket_vehicle(uid, rng, paint):
    """A tracked launcher that fires salvoes of unguided rockets at aircraft: a rocket-firing gun, so the
    anti-aircraft vehicles it leads count as such for the guided tutorial's fourth mission."""
    length = rng.uniform(5.8, 6.4)
    body = tracked_body(rng, paint, length, 2.9, 0.8)
    body.child(gun_parts(rng, paint, (0, 1.8, -0.2), (1.6, 0.7, 1.6), 2.4, 0.16, barrels=4, elevate=0.2))
    # Lightly armoured: the guided tutorial sends a new career's start fighter against it.
    comps = [hull(120, 1, expl=FX_AA),
             {"type": "AmmoLoadout", "loadout": [{"bombModel": 0, "bombs": 0, "rocketModel": ROCKET, "rockets": 16,
                                                  "slotsSet": "Loadout_0#LoadoutSlotsContainer"}]},
             {"type": "RocketBay"},
             {"type": "CannonRocketBay", "missileModel": ROCKET, "shootDelay": 3.0, "shotsInSeries": 1,
              "barrel": ["Model/Body/Turret/Barrel/Muzzle"], "audioDist": 600},
             turret_ai(hitRange=1100, rSpeed=70, maxElevation=80, minElevation=8, airTargets=True,
                       groundTargets=False)]
    tpl = template(uid, (2.9, 2.8, length), comps)
    # The rockets leave from the launcher's four tubes, above the turret.
    tpl["children"].append({"name": "Loadout_0", "position": [0, 2.2, 0.6], "components": [{"type": "LoadoutSlotsContainer"}],
                            "children": [{"name": "rocket_%d" % i, "position": [(i % 2 - 0.5) * 0.4, (i // 2) * 0.35, 0],
                                          "components": [{"type": "LoadoutSlot", "slotType": 1}]} for i in range(4)]})
    return tpl, body


def emplacement(rng, ring):
    body = Node("Body")
    for i in range(8):
        a = i * math.pi / 4
        body.add(box(math.cos(a) * ring, 0.4, math.sin(a) * ring, 1.6, 0.8, 1.6), CONCRETE)
    return body


def flak(uid, rng, paint):
    body = emplacement(rng, 2.6)
    body.child(gun_parts(rng, paint, (0, 0.6, 0), (1.6, 1.0, 2.0), 4.2, 0.14, elevate=0.0))
    comps = [hull(200, 2, kind=VEHICLE, expl=FX_AA), cannon(BULLET_30),
             turret_ai(hitRange=1250, rSpeed=60, maxElevation=85, minElevation=10, flak=True, airTargets=True,
                       groundTargets=False)]
    return template(uid, (5.5, 2.4, 5.5), comps), body


def aa_gun(uid, rng, paint):
    body = emplacement(rng, 2.0)
    body.child(gun_parts(rng, paint, (0, 0.5, 0), (1.2, 0.8, 1.4), 2.8, 0.09, barrels=4))
    comps = [hull(160, 2, kind=VEHICLE, expl=FX_AA), cannon(BULLET_25, delay=0.2, series=12),
             turret_ai(hitRange=900, rSpeed=120, maxElevation=85, minElevation=5, airTargets=True,
                       groundTargets=False),
             {"type": "RadarReceiver", "range": 2200, "cannonAI": "#CannonAI", "hull": "#Hull"}]
    return template(uid, (4.5, 2.0, 4.5), comps), body


def radar_station(uid, rng, paint):
    body = Node("Body")
    body.add(box(0, 1.2, 0, 3.0, 2.4, 4.0), shade(paint, 0.9))
    body.add(box(0, 3.6, 0, 0.3, 2.4, 0.3), DARK)
    # The antenna turns on its own object.
    dish = Node("Dish")
    dish.add(taper(-0.2, 0.2, (0, 0, 5.0, 1.6), (0, 0, 4.6, 1.2)), CONCRETE)
    write_model(uid + "_dish", dish)
    tpl = template(uid, (3.0, 5.0, 4.0), [hull(250, 2, kind=BUILDING, expl=FX_BUILDING),
                                          {"type": "RadarUnit", "range": 3000, "hull": "#Hull"}])
    tpl["children"].append({"name": "Antenna", "position": [0, 5.4, 0],
                            "components": [{"type": "RotateByAxis", "axis": 1, "speed": 60}],
                            "children": [{"name": "Model", "model": MODELS + "/" + uid + "_dish"}]})
    return tpl, body


def bunker(uid, rng, paint):
    body = Node("Body")
    body.add(taper(-2.5, 2.5, (0, 1.0, 5.0, 2.0), (0, 0.9, 4.4, 1.8)), CONCRETE)
    body.child(gun_parts(rng, paint, (0, 1.9, 1.2), (0.6, 0.4, 0.6), 1.6, 0.06))
    comps = [hull(600, 4, kind=BUILDING, expl=FX_BUILDING), cannon(BULLET_MG, delay=0.2, series=10),
             turret_ai(hitRange=500, rSpeed=80, maxElevation=60, minElevation=5, limitTurretAngle=[-70, 70],
                       airTargets=True, groundTargets=True)]
    return template(uid, (5.0, 2.4, 5.0), comps), body


def balloon(uid, rng, paint):
    # A barrage balloon on its cable: the hull sits up at the envelope, 300 m above its winch.
    height = rng.uniform(280, 340)
    body = Node("Body")
    body.add(box(0, 0.5, 0, 2.0, 1.0, 2.0), DARK)
    body.add(box(0, height / 2, 0, 0.05, height, 0.05), DARK)
    env = body.child(Node("Envelope", (0, height, 0)))
    env.add(taper(-7, 7, (0, 0, 3.0, 3.0), (0, 0, 5.0, 5.0)), (0.75, 0.75, 0.7))
    env.add(box(0, 0, -8, 0.3, 4.0, 2.0), (0.7, 0.7, 0.65))
    tpl = {"name": uid, "layer": 8,
           "components": [hull(60, 0, kind=BUILDING, expl=FX_AA),
                          {"type": "BoxCollider", "center": [0, height, 0], "size": [5, 5, 16]},
                          {"type": "StickToGround"}],
           "children": [{"name": "Model", "model": MODELS + "/" + uid}]}
    tpl["components"][0]["offsetTargetShot"] = [0, height, 0]
    return tpl, body


def howitzer(uid, rng, paint):
    body = emplacement(rng, 2.4)
    body.add(box(0, 0.6, -1.5, 0.5, 0.4, 3.0), shade(paint, 0.8))
    tube = body.child(Node("Tube", (0, 1.0, 0), [-0.3420201, 0.0, 0.0, 0.9396926]))  # raised 40 degrees
    tube.add(taper(0, 4.5, (0, 0, 0.4, 0.4), (0, 0, 0.26, 0.26)), DARK)
    tpl = template(uid, (5.0, 2.0, 5.0), [
        hull(180, 2),
        {"type": "Artillery", "shootFX": FX_ARTILLERY, "missileModel": SHELL, "shootPos": ["Muzzle"],
         "rotationVariance": 4, "initialShootDelay": 5, "shootDelayMin": 2, "shootDelayMax": 7,
         "delayBetweenShotsMin": 0, "delayBetweenShotsMax": 0}])
    tpl["children"].append({"name": "Muzzle", "position": [0, 3.9, 3.45], "rotation": [-40, 0, 0]})
    return tpl, body


def rocket_launcher(uid, rng, paint):
    length = rng.uniform(6.5, 7.2)
    body = wheeled_body(rng, paint, length, 2.5, 1.4, 0)
    rack = body.child(Node("Rack", (0, 1.6, -1.0), [-0.2588190, 0.0, 0.0, 0.9659258]))  # raised 30 degrees
    rack.add(box(0, 0.4, 1.5, 2.2, 0.8, 3.4), DARK)
    points = []
    children = []
    for i in range(6):
        name = "Rail_%d" % i
        x = (i % 3 - 1) * 0.6
        y = 1.9 + (i // 3) * 0.35
        children.append({"name": name, "position": [x, y, 1.8], "rotation": [-30, 0, 0]})
        points.append(name)
    tpl = template(uid, (2.5, 3.0, length), [
        hull(140, 1),
        {"type": "Artillery", "shootFX": FX_GRAD, "missileModel": ROCKET, "shootPos": points,
         "rotationVariance": 3, "initialShootDelay": 10, "shootDelayMin": 4, "shootDelayMax": 10,
         "delayBetweenShotsMin": 0.15, "delayBetweenShotsMax": 0.3}])
    tpl["children"].extend(children)
    return tpl, body


UNITS = [  # (kind, builder)
    ("tank_1", lambda u, r, p: tank(u, r, p, False)),
    ("tank_2", lambda u, r, p: tank(u, r, p, True)),
    ("truck_1", truck),
    ("aaVehicle_1", lambda u, r, p: aa_vehicle(u, r, p, False)),
    ("aaLight_1", lambda u, r, p: aa_vehicle(u, r, p, True)),
    ("aaRocket_1", aa_rocket_vehicle),
    ("flak_1", flak),
    ("aaGun_1", aa_gun),
    ("radar_1", radar_station),
    ("bunker_1", bunker),
    ("balloon_1", balloon),
    ("howitzer_1", howitzer),
    ("rocketLauncher_1", rocket_launcher),
]


def unit_path(nation, kind):
    return "UNITS/%s_%s" % (nation, kind)


def group(uid, members):
    return {"name": uid, "components": [{"type": "VehiclesGroup", "vehicles": members}]}


def write_units():
    for nation in NATIONS:
        for kind, build in UNITS:
            uid = "%s_%s" % (nation, kind)
            rng = random.Random(uid)
            tpl, model = build(uid, rng, PAINT[nation])
            write_model(uid, model)
            write_json(unit_path(nation, kind), tpl)
        # Mixed groups. An air-defence site leads with its radar-tied gun, so its squadron spreads over
        # every ground area of the location.
        u = lambda k: unit_path(nation, k)  # noqa: E731
        write_json(u("aaSite_1"), group(nation + "_aaSite_1", [u("aaGun_1"), u("flak_1"), u("radar_1"), u("flak_1"),
                                                                u("bunker_1"), u("balloon_1")]))
        # Anti-aircraft vehicles go out as a battery: a rocket launcher between gun vehicles.
        write_json(u("aaBattery_1"), group(nation + "_aaBattery_1", [u("aaRocket_1"), u("aaVehicle_1")]))
        write_json(u("artilleryGroup_1"), group(nation + "_artilleryGroup_1",
                                                [u("howitzer_1"), u("rocketLauncher_1"), u("howitzer_1")]))


# ---- the catalogue ---------------------------------------------------------------------------------------

def aircraft_lists():
    """Aircraft of every nation; jet fighters and attack planes in unlock order."""
    counts = {"jetFighter": 4, "lightFighter": 2, "attackPlane": 2, "bomber": 2, "attackHeli": 1,
              "transportHeli": 1, "defenseHeli": 1, "attackDrone": 1, "observerDrone": 1}
    for nation in NATIONS:
        for kind, n in counts.items():
            yield nation, kind, ["PLANES/%s_%s_%d" % (nation, kind, i + 1) for i in range(n)]


def ground_lists():
    """Ground units of every nation: the enemy's squadrons and the player's base and town vehicles."""
    for nation in NATIONS:
        u = lambda k: unit_path(nation, k)  # noqa: E731
        yield nation, "tank", [u("tank_1"), u("tank_2")]
        yield nation, "static_aa", [u("aaSite_1")]
        yield nation, "vehicle_aa", [u("aaBattery_1")]
        yield nation, "truck", [u("truck_1")]
        yield nation, "artillery", [u("artilleryGroup_1")]
        yield nation, "vehicle_aa_small", [u("aaLight_1")]


CATALOGUE = [aircraft_lists, ground_lists, lambda: catalogue_lists(NATIONS)]


def write_catalogue():
    children = []
    for lists in CATALOGUE:
        for nation, kind, prefabs in lists():
            children.append({"name": "%s__%s" % (nation, kind), "components": [
                {"type": "EquipmentList", "nation": NATIONS[nation], "eqType": EQ[kind], "prefab": prefabs}]})
    write_json("_PARAMETERS/ArmyManager", {"name": "ArmyManager", "components": [{"type": "ArmyManager"}],
                                           "children": children})
    return len(children)


def write_squadrons():
    # The secondary-objective fighters: their template, count and waves are set when they are sent.
    write_json("PLANES/UTILS/SecondaryObjectiveSquadron", {
        "name": "SecondaryObjectiveSquadron",
        "components": [{"type": "Squadron", "party": 2, "formation": 2, "spread": [120, 10, 120]}]})


def sandbox_defence():
    """Air defence for the AI sandbox's lists, as (name, template, party, count, start (x, y, z), yaw,
    spacing): an enemy site under the friendly aircraft's way in, its guns tied to its radar station."""
    return [
        ("Enemy radar station", "UNITS/ger_radar_1", 2, 1, (0, 0, 1100), 180, 0),
        ("Enemy radar AA guns", "UNITS/ger_aaGun_1", 2, 2, (-250, 0, 800), 180, 500),
        ("Enemy flak", "UNITS/ger_flak_1", 2, 3, (-400, 0, 400), 180, 400),
        ("Enemy AA vehicle", "UNITS/ger_aaVehicle_1", 2, 1, (600, 0, 1300), 180, 0),
        ("Friendly flak", "UNITS/en_flak_1", 1, 2, (-200, 0, -900), 0, 400),
    ]


def sandbox_networks():
    """The radar network of each side and the player's warning."""
    return [{"name": "Radar networks", "components": [{"type": "RadarWarning"}], "children": [
        {"name": "Friendly radar", "components": [{"type": "RadarSystem", "party": 1}]},
        {"name": "Enemy radar", "components": [{"type": "RadarSystem", "party": 2}]}]}]


def main():
    write_units()
    n = write_catalogue()
    write_squadrons()
    print("units: %d per nation, %d catalogue lists" % (len(UNITS), n))


if __name__ == "__main__":
    sys.exit(main())
