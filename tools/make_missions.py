#!/usr/bin/env python3
"""Seeded mission content: the locations LOCATION_1..12 (terrain heightmaps, roads, towns, spawn areas
and their features), the base locations of the five nations with the BaseLocation table, and the
campaigns (the first missions, base defence, the world-map campaigns and the test campaign).

LOCATION_0 comes from tools/make_world2_content.py. Run from the repository root:
    python3 tools/make_missions.py"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_vehicles_naval import (  # noqa: E402  (the loops on a location's water and base ground)
    BASE_GROUND, PLACEHOLDER_SIZE, TRUCK, base_patrols, base_placeholder, sea_tracks)
from make_world2_content import mat, png, road, write  # noqa: E402  (the writers and the road object)

RES = "resources"
SEED = 20261230

GROUND, ROAD, WATER, WATER_ENEMY, SEA_WIND_FARM = 0, 1, 2, 3, 4
LAND, RIVER, DELTA, SEASHORE, STRAIT, ISLAND, ISLANDS, SEA, CANAL = range(9)


def to_uv(x, z):
    return 0.5 + x / 16000.0, 0.5 + z / 16000.0


def water_fn(kind, rng):
    """Whether a heightmap point (u, v) is water, for each terrain type."""
    a = rng.uniform(0, 6.28)
    if kind == LAND:
        return lambda u, v: False
    if kind == RIVER:
        return lambda u, v: abs(u - (0.56 + 0.02 * math.sin(v * 9 + a))) < 0.012
    if kind == CANAL:
        # Four pixels (250 m) across: boats turning at the ends of their loop need about 95 m either side.
        return lambda u, v: abs(u - 0.56) < 0.0075
    if kind == DELTA:
        return lambda u, v: (v < 0.36 or abs(u - (0.56 + 0.02 * math.sin(v * 9 + a))) < 0.012 or
                             (v < 0.46 and abs(u - (0.56 - (0.46 - v) * 1.2)) < 0.008))
    if kind == SEASHORE:
        return lambda u, v: v > 0.62 + 0.02 * math.sin(u * 11 + a)
    if kind == STRAIT:
        return lambda u, v: abs(v - (0.56 + 0.015 * math.sin(u * 7 + a))) < 0.05
    if kind == ISLAND:
        return lambda u, v: math.hypot(u - 0.5, (v - 0.47) * 1.2) > 0.17 + 0.015 * math.sin(math.atan2(v - 0.5, u - 0.5) * 5 + a)
    if kind == ISLANDS:
        centres = [(0.44, 0.42, 0.07), (0.58, 0.46, 0.05), (0.47, 0.6, 0.045), (0.62, 0.63, 0.04)]
        return lambda u, v: all(math.hypot(u - cu, v - cv) > r for cu, cv, r in centres)
    if kind == SEA:
        return lambda u, v: math.hypot(u - 0.36, v - 0.4) > 0.03
    raise ValueError(kind)


def with_bay(is_water, bay):
    """The water plus an elliptic bay (x, z, half-width, half-length in metres) that joins it."""
    if not bay:
        return is_water
    bx, bz, ax, az = bay

    def water(u, v):
        x, z = (u - 0.5) * 16000, (v - 0.5) * 16000
        return is_water(u, v) or ((x - bx) / ax) ** 2 + ((z - bz) / az) ** 2 < 1
    return water


def heightmap(path, kind, hilly, rng, bay=None):
    """Writes the heightmap; answers whether a point (u, v) is water, whether the terrain the game
    builds from the pixels lies under the sea at (u, v) (as the game reads it: red blended between the
    four nearest pixels, under 0.1), and whether a point (x, z) in metres lies on the flat ground of
    height 20 (pixels of red 51, no green, none of them water)."""
    is_water = with_bay(water_fn(kind, rng), bay)
    p1, p2 = rng.uniform(0, 6.28), rng.uniform(0, 6.28)
    f1, f2 = rng.uniform(12, 19), rng.uniform(10, 15)

    def pixel(x, y):
        u, v = (x + 0.5) / 256.0, (y + 0.5) / 256.0
        if is_water(u, v):
            return (0, 0, 0, 0)
        hills = max(0.0, math.sin(u * f1 + p1) * math.cos(v * f2 + p2) * 0.8 + 0.2) * min(1.0, abs(u - 0.5) * 4) * hilly
        dist_c = math.hypot(u - 0.5, v - 0.5)
        r = 0.2 + 0.02 * hills
        g = hills * 0.5 if dist_c > 0.06 else 0
        forest = 0.8 if hills > 0.35 and dist_c > 0.05 else 0
        return (int(r * 255), int(g * 255), 0, int(forest * 255))
    png(path + ".png", 256, 256, pixel)
    red = [[pixel(x, y)[0] / 255.0 for x in range(256)] for y in range(256)]

    def sails(u, v):
        fx, fy = u * 256 - 0.5, v * 256 - 0.5
        x0, y0 = math.floor(fx), math.floor(fy)
        tx, ty = fx - x0, fy - y0
        at = [[red[min(max(y, 0), 255)][min(max(x, 0), 255)] for x in (x0, x0 + 1)] for y in (y0, y0 + 1)]
        return ((at[0][0] * (1 - tx) + at[0][1] * tx) * (1 - ty) + (at[1][0] * (1 - tx) + at[1][1] * tx) * ty) < 0.1

    def is_flat(x, z):
        # The four pixels a bilinear read at (x, z) blends.
        u, v = to_uv(x, z)
        fx, fy = u * 256 - 0.5, v * 256 - 0.5
        x0, y0 = math.floor(fx), math.floor(fy)
        return all(pixel(px, py)[:2] == (51, 0) for px in (x0, x0 + 1) for py in (y0, y0 + 1))
    return is_water, sails, is_flat


def area(name, kind, pos, size):
    return {"name": name, "position": [pos[0], 0, pos[1]], "scale": [size[0], 1, size[1]],
            "components": [{"type": "SpawnArea", "areaType": kind}]}


def find_spot(is_water, want_water, near, rng, spread=1500, margin=250):
    """A point near `near` whose heightmap cell is water (or land) for a few hundred metres around."""
    for i in range(6000):
        # Widen the search slowly so the spot stays as near as the terrain allows, inside the area.
        r = spread * (1 + i / 1000.0)
        x = max(-4000, min(4000, near[0] + rng.uniform(-r, r)))
        z = max(-4000, min(4000, near[1] + rng.uniform(-r, r)))
        ok = all(is_water(*to_uv(x + dx, z + dz)) == want_water
                 for dx in (-margin, 0, margin) for dz in (-margin, 0, margin))
        if ok:
            return (round(x), round(z))
    raise RuntimeError("no spot near %r" % (near,))


# Features per location: terrain type, hills, and what it offers the generator. A `bay` (x, z, half-width,
# half-length) brings the sea in toward the middle where the shore lies too far out for the boats' loop;
# `ourAtSpawn` looks for the player's side's loop by its ship spawn area where the usual place is land, `ourNear`
# (x, z, reach) where that area lies beyond the mission area's edge.
LOCATIONS = {
    1: dict(kind=LAND, hilly=1.0, road=True, bridge=False, boats=False, ships=False, tanks=True, town=True, seaFarm=False),
    2: dict(kind=SEASHORE, hilly=0.6, road=True, bridge=False, boats=True, ships=True, tanks=True, town=True, seaFarm=True,
            bay=(400, 1650, 650, 950), ourAtSpawn=True),
    3: dict(kind=DELTA, hilly=0.4, road=True, bridge=True, boats=True, ships=False, tanks=True, town=True, seaFarm=False),
    4: dict(kind=STRAIT, hilly=0.8, road=False, bridge=False, boats=True, ships=True, tanks=True, town=False, seaFarm=True,
            ourAtSpawn=True),
    5: dict(kind=ISLAND, hilly=0.7, road=False, bridge=False, boats=True, ships=True, tanks=True, town=True, seaFarm=True,
            bay=(600, 1500, 550, 850), ourNear=(0, -3500, 700)),
    6: dict(kind=ISLANDS, hilly=0.5, road=False, bridge=False, boats=True, ships=True, tanks=False, town=False, seaFarm=True),
    7: dict(kind=CANAL, hilly=0.5, road=True, bridge=True, boats=True, ships=False, tanks=True, town=True, seaFarm=False),
    8: dict(kind=SEA, hilly=0.2, road=False, bridge=False, boats=True, ships=True, tanks=False, town=False, seaFarm=True),
    9: dict(kind=LAND, hilly=1.4, road=True, bridge=False, boats=False, ships=False, tanks=True, town=False, seaFarm=False),
    10: dict(kind=RIVER, hilly=0.9, road=True, bridge=True, boats=True, ships=False, tanks=True, town=True, seaFarm=False),
    11: dict(kind=SEASHORE, hilly=1.1, road=True, bridge=False, boats=True, ships=True, tanks=True, town=True, seaFarm=False,
             bay=(300, 1600, 600, 900), ourAtSpawn=True),
    12: dict(kind=LAND, hilly=0.3, road=True, bridge=False, boats=False, ships=False, tanks=True, town=True, seaFarm=False),
}

# The base of each nation (us, en, rus, ger, jap): its terrain, as the hangar's surroundings.
BASES = {0: (ISLAND, 0.6), 1: (SEASHORE, 0.5), 2: (LAND, 0.8), 3: (LAND, 1.2), 4: (ISLAND, 0.9)}


def roads_for(spec, is_water, rng):
    """Roads across the area; a location with a bridge crosses its river with a straight segment."""
    if not spec["road"]:
        return []
    if spec["bridge"]:
        rx = 16000 * (0.56 - 0.5) + (0 if spec["kind"] == CANAL else 16000 * 0.02 * math.sin(0.5 * 9))
        # Take the river's x at the crossing from the heightmap itself.
        xs = [x for x in range(0, 2000, 10) if is_water(*to_uv(x, -100))]
        rx = (min(xs) + max(xs)) / 2 if xs else rx
        main = [(-3500, -900), (-2200, -500), (-1000, -250), (0, -150), (rx - 160, -100), (rx + 160, -100),
                (rx + 1300, 300), (3600, 900)]
    else:
        bend = rng.uniform(-300, 300)
        main = [(-3600, -800), (-2200, -400 + bend), (-900, -200), (0, 0), (900, 200 - bend), (2200, 500), (3600, 900)]
    main = [p for p in main if not is_water(*to_uv(*p)) or spec["bridge"]]
    out = [("Road0", main)]
    side = [(-200, -2600), (-100, -1500), (0, -700), (0, 0), (-600, 700), (-1200, 1700)]
    side = [p for p in side if not is_water(*to_uv(*p))]
    if len(side) >= 4:
        out.append(("Road1", side))
    return out


def location_tree(name, path, spec, rng, material_dir="MISSIONS/LOCATION_0"):
    is_water, sails, is_flat = heightmap("MISSIONS/%s/heightmap" % path, spec["kind"], spec["hilly"], rng, spec.get("bay"))
    terrain = {"type": "TerrainGen4", "hmap": "MISSIONS/%s/heightmap" % path, "scaleHM": 1}
    if spec.get("base"):
        # A base keeps its own gentle heights and takes its nation's forest.
        terrain.update(isBase=True, scale=[120, 120, 120])
    children = [{
        "name": "Terrain", "layer": 10,
        "components": [
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "materials": ["MISSIONS/MATERIALS/ground_england", "MISSIONS/MATERIALS/shore_england",
                                                   "MISSIONS/MATERIALS/water"]},
            {"type": "MeshCollider"},
            terrain,
        ]}]
    roads = roads_for(spec, is_water, rng)
    children += [road(n, pts) for n, pts in roads]
    if spec["town"]:
        spot = find_spot(is_water, False, (-450, 450), rng, 900)
        children.append({"name": "TownLoader", "position": [spot[0], 0, spot[1]],
                         "components": [{"type": "TownLoader", "size": [3, 3], "prefab": "TOWN/TownGenerator"}]})
    areas = []
    if spec["tanks"]:
        for i, near in enumerate([(600, 900), (-700, 1200), (200, 1800)]):
            areas.append(area("SpawnArea_ground_%d" % i, GROUND, find_spot(is_water, False, near, rng), (300, 300)))
    for i, (_, pts) in enumerate(roads):
        x, z = pts[len(pts) // 2 + 1]
        areas.append(area("SpawnArea_road_%d" % i, ROAD, (x, z), (120, 120)))
    if spec["boats"] or spec["ships"]:
        # Rivers and canals are narrow: their areas only need the water under them.
        m = 40 if spec["kind"] in (RIVER, CANAL, DELTA) else 250
        for i, near in enumerate([(0, -1600), (-900, -1200)]):
            areas.append(area("SpawnArea_water_%d" % i, WATER, find_spot(is_water, True, near, rng, 3500, m), (250, 250)))
        for i, near in enumerate([(300, 1800), (-800, 2400)]):
            areas.append(area("SpawnArea_waterEnemy_%d" % i, WATER_ENEMY, find_spot(is_water, True, near, rng, 3500, m),
                              (250, 250)))
    if spec["boats"] or spec["ships"]:
        # Ships of each side and the boats sail loops on the location's own water; where the usual places
        # are land, the boats' loop lies in the bay and the player's side's by its own ship spawn areas.
        anchors = {}
        if spec.get("bay"):
            bx, bz, ax, az = spec["bay"]
            near = (bx, bz - az * 0.55)
            anchors["SeaTrack_common"] = (near, 1400 - math.hypot(*near))
        if spec.get("ourAtSpawn"):
            anchors["SeaTrack_our"] = (next(tuple(a["position"][::2]) for a in areas
                                            if a["name"] == "SpawnArea_water_0"), 700)
        if spec.get("ourNear"):
            x, z, reach = spec["ourNear"]
            anchors["SeaTrack_our"] = ((x, z), reach)
        children += sea_tracks(sails, to_uv, SEED + sum(map(ord, name)), anchors)
    if spec.get("base"):
        # The base's own vehicles patrol along its main road, which runs through the middle.
        main = roads[0][1]
        i = main.index((0, 0))
        (x0, z0), (x1, z1) = main[max(i - 1, 0)], main[min(i + 1, len(main) - 1)]
        axis = math.atan2(z1 - z0, x1 - x0)
        patrols = base_patrols(is_flat, SEED + 200 + sum(map(ord, name)), axis)
        children += patrols
        targets = base_targets(is_flat, random.Random(SEED + 300 + sum(map(ord, name))), axis, roads, patrols, areas)
        children += targets + base_structures(targets, is_flat, roads, patrols, areas)
    if spec["seaFarm"]:
        spot = find_spot(is_water, True, (1500, 1500), rng, 3000)
        areas.append(area("SpawnArea_seaWindFarm", SEA_WIND_FARM, spot, (400, 400)))
        if not spec["town"]:
            # Only a town loader places the wind farm; it moves out to the spot itself.
            children.append({"name": "TownLoader", "position": [spot[0], 0, spot[1]],
                             "components": [{"type": "TownLoader", "size": [0, 0], "prefab": "TOWN/TownGenerator"}]})
    assert len(areas) <= 16, name
    children += areas
    fields = {k: spec[k] for k in ("road", "bridge", "boats", "ships", "tanks", "town", "seaFarm")}
    components = [dict({"type": "Location", "terrainType": spec["kind"]}, **fields)]
    if spec.get("base"):
        components.append({"type": "BaseStructures"})  # the registry of the buildings the career owns
    return {"name": name, "components": components, "children": children}


# --- the base's targets ------------------------------------------------------------------------------
# What a base-defence mission protects: the base's buildings, each a friendly building hull with a
# Factory, and fuel trucks parked by the fuel store, which become targets when they spawn.
BASE_MATERIALS = "MISSIONS/BASE_LOCATION_BUILDINGS/"
WALL, ROOF, DOOR, TANK_SHELL, OFFICE = (BASE_MATERIALS + m for m in ("wall", "roof", "door", "tank", "office"))
FRIEND, BUILDING, FX_BUILDING_MED, FX_BUILDING_BIG = 1, 5, 31, 32


def base_materials():
    for path, hue in ((WALL, (0.86, 0.87, 0.74)), (ROOF, (0.56, 0.59, 0.54)), (DOOR, (0.4, 0.42, 0.45)),
                      (TANK_SHELL, (1.0, 1.0, 0.97)), (OFFICE, (1.0, 0.93, 0.8))):
        mat(path, "Building", {"_MainTex": "TOWN/TEXTURES/concrete", "_HueColor": list(hue) + [1]})


def box(name, material, centre, size):
    return {"name": name, "layer": 11, "position": list(centre), "scale": list(size),
            "components": [{"type": "MeshFilter", "mesh": "TOWN/Models/unit_box"},
                           {"type": "MeshRenderer", "materials": [material]}]}


# Each kind: footprint (width along its local x, depth along z; doors on the +z side), height, hit
# points, explosion and its boxes (name, material, centre, size) in the building's own frame.
def _hangar(w, d, h):
    return [("Hall", WALL, (0, (h - 1.5) / 2, 0), (w, h - 1.5, d)),
            ("Roof", ROOF, (0, h - 0.75, 0), (w + 2, 1.5, d + 2)),
            ("Door", DOOR, (0, h * 0.35, d / 2 + 0.3), (w * 0.8, h * 0.7, 0.6))]


BASE_BUILDINGS = {
    "Hangar": ((44, 36), 14, 700, FX_BUILDING_BIG, _hangar(44, 36, 14)),
    "Workshop": ((30, 22), 10, 500, FX_BUILDING_MED, _hangar(30, 22, 10)),
    "Barracks": ((40, 14), 7, 400, FX_BUILDING_MED,
                 [("Block", OFFICE, (0, 3, 0), (40, 6, 14)), ("Roof", ROOF, (0, 6.5, 0), (41, 1, 15))]),
    "Headquarters": ((26, 20), 13, 600, FX_BUILDING_MED,
                     [("Block", OFFICE, (0, 6, 0), (26, 12, 20)), ("Roof", ROOF, (0, 12.5, 0), (27, 1, 21)),
                      ("Mast", DOOR, (8, 17, -5), (0.8, 8, 0.8))]),
    "FuelTank": ((14, 14), 11, 300, FX_BUILDING_BIG,
                 [("Shell", TANK_SHELL, (0, 5, 0), (14, 10, 14)), ("Top", ROOF, (0, 10.5, 0), (10, 1, 10))]),
}

# Groups of buildings laid out together: (kind, name, x, z) in the group's frame, whose +z faces the
# main road; the fuel store has its trucks parked in front.
BASE_GROUPS = [
    [("Hangar", "Hangar_0", -50, 0), ("Hangar", "Hangar_1", 0, 0), ("Workshop", "Workshop", 45, -7)],
    [("Headquarters", "Headquarters", -28, 0), ("Barracks", "Barracks", 20, -3)],
    [("FuelTank", "FuelTank_0", -12, 0), ("FuelTank", "FuelTank_1", 12, 0)],
]
FUEL_TRUCKS = [(-6, 16), (6, 16)]


def _to_world(origin, yaw, lx, lz):
    """A point of a frame turned by `yaw` (degrees; local +z goes to (sin, cos) of it) to the world."""
    a = math.radians(yaw)
    return origin[0] + lx * math.cos(a) + lz * math.sin(a), origin[1] - lx * math.sin(a) + lz * math.cos(a)


def _rect_samples(half_w, half_d, step=8):
    nx, nz = max(1, int(2 * half_w / step)), max(1, int(2 * half_d / step))
    for i in range(nx + 1):
        for k in range(nz + 1):
            yield -half_w + 2 * half_w * i / nx, -half_d + 2 * half_d * k / nz


def _polyline_samples(pts, closed, step=5):
    legs = list(zip(pts, pts[1:] + pts[:1])) if closed else list(zip(pts, pts[1:]))
    for (x0, z0), (x1, z1) in legs:
        k = max(1, int(math.hypot(x1 - x0, z1 - z0) / step))
        for i in range(k + 1):
            yield x0 + (x1 - x0) * i / k, z0 + (z1 - z0) * i / k


def base_targets(is_flat, rng, axis, roads, patrols, areas):
    """The base's buildings in groups on its flat ground, turned square to the main road (`axis`,
    radians from +x toward +z) with their doors toward it, clear of the roads, the patrol loops, the
    parked vehicles and the ground spawn areas; then the fuel trucks of the fuel store."""
    lines = [(pts, False, 50) for _, pts in roads]  # the road's curve swings a little off its points
    points = []
    for node in patrols:
        if "children" in node:
            cx, _, cz = node["position"]
            lines.append(([(cx + c["position"][0], cz + c["position"][2]) for c in node["children"]], True, 30))
        else:
            points.append((node["position"][0], node["position"][2]))
    boxes = [(a["position"][0], a["position"][2], a["scale"][0] / 2 + 25, a["scale"][2] / 2 + 25)
             for a in areas if a["components"][0]["areaType"] == GROUND]
    placed = []  # (centre, yaw, half width, half depth) of each building so far

    def fits(centre, yaw, hw, hd):
        if not all(is_flat(*_to_world(centre, yaw, x, z)) for x, z in _rect_samples(hw + 25, hd + 25)):
            return False
        a = math.radians(yaw)

        def gap(px, pz):  # flat distance from a point to the footprint
            dx, dz = px - centre[0], pz - centre[1]
            lx, lz = dx * math.cos(a) - dz * math.sin(a), dx * math.sin(a) + dz * math.cos(a)
            return math.hypot(max(abs(lx) - hw, 0), max(abs(lz) - hd, 0))
        for pts, closed, margin in lines:
            if any(gap(x, z) < margin for x, z in _polyline_samples(pts, closed)):
                return False
        if any(gap(x, z) < 25 for x, z in points):
            return False
        for bx, bz, ax, az in boxes:
            if any(abs(x - bx) < ax and abs(z - bz) < az for x, z in
                   (_to_world(centre, yaw, lx, lz) for lx, lz in _rect_samples(hw, hd))):
                return False
        # Other groups keep well away; a group's own members stand by their layout.
        return all(math.hypot(ox - centre[0], oz - centre[1]) > math.hypot(ow, od) + math.hypot(hw, hd) + 40
                   for (ox, oz), _, ow, od in placed)

    out = []
    road_dir = (math.cos(axis), math.sin(axis))
    for group in BASE_GROUPS:
        for attempt in range(4000):
            r, t = rng.uniform(120, 550), rng.uniform(0, 2 * math.pi)
            origin = (r * math.cos(t), r * math.sin(t))
            # Square to the road, with the group's +z toward the road's side of it.
            across = -origin[0] * road_dir[1] + origin[1] * road_dir[0]
            yaw = round(-math.degrees(axis) + (180 if across > 0 else 0), 1)
            members = []
            for kind, bname, lx, lz in group:
                (w, d) = BASE_BUILDINGS[kind][0]
                members.append((kind, bname, _to_world(origin, yaw, lx, lz), w / 2, d / 2))
            if all(fits(c, yaw, hw, hd) for _, _, c, hw, hd in members):
                placed += [(c, yaw, hw, hd) for _, _, c, hw, hd in members]
                break
        else:
            raise RuntimeError("no flat ground for the base's %s" % group[0][1])
        for kind, bname, (x, z), hw, hd in members:
            out.append(base_building(kind, bname, (x, z), yaw))
        if group[0][0] == "FuelTank":
            for i, (lx, lz) in enumerate(FUEL_TRUCKS):
                spot = _to_world(origin, yaw, lx, lz)
                assert is_flat(*spot), "no flat ground for the fuel trucks"
                out.append(base_placeholder("FuelTruck_%d" % i, TRUCK, spot, yaw, add_factory=True))
    return out


def base_building(kind, name, centre, yaw):
    (w, d), h, hp, expl, parts = BASE_BUILDINGS[kind]
    return {"name": name, "layer": 11, "position": [round(centre[0], 1), BASE_GROUND, round(centre[1], 1)],
            "rotation": [0, yaw, 0],
            "components": [{"type": "BoxCollider", "center": [0, h / 2, 0], "size": [w, h, d]},
                           {"type": "Hull", "party": FRIEND, "hullType": BUILDING, "maxHP": hp, "HP": hp, "armor": 2,
                            "expl": expl, "fallDownBuilding": True, "offsetTargetShot": [0, h / 2, 0]},
                           {"type": "Factory"}],
            "children": [box(n, m, c, sz) for n, m, c, sz in parts]}


# --- the base's buildings the career owns ----------------------------------------------------------
# The base shows as many buildings of each kind as the career has built (BaseStructure, by eBuilding);
# beside the buildings the defence protects stand further ones of each kind, and the anti-aircraft
# sites. Kind: (eBuilding, objects in all).
STRUCTURE_KINDS = {"Hangar": (0, 4), "Workshop": (1, 4), "Barracks": (2, 4), "FuelTank": (3, 4), "AASite": (5, 4)}
BASE_BUILDINGS["AASite"] = ((10, 10), 3, 250, FX_BUILDING_MED,
                            [("Wall", ROOF, (0, 0.6, 0), (10, 1.2, 10)), ("Mount", DOOR, (0, 1.6, 0), (2.4, 1.6, 2.4)),
                             ("Barrel", DOOR, (0, 3.0, 1.6), (0.5, 0.5, 3.6))])


def base_structures(targets, is_flat, roads, patrols, areas):
    """Tags the protected buildings with their kind and adds the further ones: each kind continues its
    row (the AA sites stand off the hangars' and fuel tanks' ends), on flat ground clear of the roads,
    the patrols, the ground spawn areas and every building placed so far."""
    keep_off = [(x, z, 40) for _, pts in roads for x, z in _polyline_samples(pts, False)]
    for node in patrols:
        cx, _, cz = node["position"]
        loop = [(cx + c["position"][0], cz + c["position"][2]) for c in node.get("children", [])]
        keep_off += [(x, z, 30) for x, z in _polyline_samples(loop, True)] if loop else [(cx, cz, 25)]
    boxes = [(a["position"][0], a["position"][2], a["scale"][0] / 2 + 20, a["scale"][2] / 2 + 20)
             for a in areas if a["components"][0]["areaType"] == GROUND]
    placed = []  # (x, z, radius)
    rows = {}  # kind: the last of its row (x, z, yaw)
    for t in targets:
        kind = t["name"].split("_")[0]
        if kind in STRUCTURE_KINDS:
            t["components"].append({"type": "BaseStructure", "buildingType": STRUCTURE_KINDS[kind][0]})
            rows[kind] = (t["position"][0], t["position"][2], t["rotation"][1])
        (w, _, d) = (*BASE_BUILDINGS[kind][0][:1], 0, BASE_BUILDINGS[kind][0][1]) if kind in BASE_BUILDINGS else \
            PLACEHOLDER_SIZE[TRUCK]
        placed.append((t["position"][0], t["position"][2], math.hypot(w, d) / 2))

    def fits(x, z, yaw, w, d):
        if not all(is_flat(*_to_world((x, z), yaw, lx, lz)) for lx, lz in _rect_samples(w / 2 + 15, d / 2 + 15)):
            return False
        r = math.hypot(w, d) / 2
        if any(math.hypot(px - x, pz - z) < r + m for px, pz, m in keep_off):
            return False
        if any(abs(x - bx) < ax + r and abs(z - bz) < az + r for bx, bz, ax, az in boxes):
            return False
        return all(math.hypot(px - x, pz - z) > pr + r + 8 for px, pz, pr in placed)

    out = []
    # The AA sites continue from the ends of the hangar and fuel tank rows.
    rows["AASite"] = rows["Hangar"]
    for kind, (_, total) in STRUCTURE_KINDS.items():
        have = sum(1 for t in targets if t["name"].split("_")[0] == kind)
        x0, z0, yaw = rows[kind]
        (w, d) = BASE_BUILDINGS[kind][0]
        # Along the row both ways and in rows behind it (away from the road the doors face), nearest first.
        candidates = sorted(((side * (w + 12) * i, -back * (d + 20)) for back in range(4) for i in range(9)
                             for side in (1, -1) if i or back), key=lambda c: (math.hypot(*c), c))
        for lx, lz in candidates:
            if have >= total:
                break
            x, z = _to_world((x0, z0), yaw, lx, lz)
            if not fits(x, z, yaw, w, d):
                continue
            name = "%s_%d" % (kind, have)
            node = base_building(kind, name, (x, z), yaw)
            node["components"].append({"type": "BaseStructure", "buildingType": STRUCTURE_KINDS[kind][0]})
            out.append(node)
            placed.append((x, z, math.hypot(w, d) / 2))
            have += 1
        if have < total:
            raise RuntimeError("no flat ground for the base's %s" % kind)
    return out


def locations():
    base_materials()
    for lid, spec in LOCATIONS.items():
        rng = random.Random(SEED + lid)
        write("MISSIONS/LOCATION_%d.json" % lid, location_tree("LOCATION_%d" % lid, "LOCATION_%d" % lid, spec, rng))
    forests, prefabs = [], []
    for nation, (kind, hilly) in BASES.items():
        rng = random.Random(SEED + 100 + nation)
        spec = dict(kind=kind, hilly=hilly, road=True, bridge=False, boats=kind != LAND, ships=False, tanks=True,
                    town=False, seaFarm=False, base=True)
        name = "BASE_LOCATION_%d" % nation
        write("MISSIONS/%s.json" % name, location_tree(name, name, spec, rng))
        prefabs.append("MISSIONS/" + name)
        forests.append("MISSIONS/FOREST_PALMS" if kind == ISLAND else "MISSIONS/FOREST_SUMMER")
    write("MISSIONS/BaseLocation.json", {"name": "BaseLocation", "components": [
        {"type": "BaseLocation", "forestPrefab": forests, "locationPrefab": prefabs}]})


# --- campaigns ----------------------------------------------------------------------------------------
IGNORE_ENEMY, DESTROY, PROTECT, IGNORE_FRIEND = 0, 1, 2, 3
EQ = dict(jetFighter=1, lightFighter=2, attackPlane=3, bomber=4, transportPlane=5, radarPlane=6, attackHeli=11,
          transportHeli=12, defenseHeli=13, attackDrone=16, observerDrone=17, tank=31, static_aa=32, vehicle_aa=33,
          truck=34, convoyAmmo=35, convoyFuel=36, convoyTanks=37, artillery=39, vehicle_aa_small=40, train=51,
          trainFuel=52, trainAmmo=53, trainTanks=54, boat=71, cutter=72, destroyer=73, cruiser=74,
          containerShip=76, navalDrone=77, oilTankerShip=78, gasTankerShip=79, bridge=101, refinery=102,
          storage=103, fuelTank=104, factory=105, airfield=106, townAA=107, headquaters=108, coalMine=109,
          ourBase=110, windFarm=111, seaWindFarm=112, oilField=113)
KIND = {"D": DESTROY, "P": PROTECT, "E": IGNORE_ENEMY, "F": IGNORE_FRIEND}
WORLD = dict(europe=0, africaN=1, africaS=2, americaS=3, mexico=4, siberia=5, australia=6, polinesia=7, ourBase=8,
             canada=9)


def mission(tasks, activate=-1, bombs=False, briefing=""):
    return dict(tasks=tasks, activate=activate, bombs=bombs, briefing=briefing)


# Each task: "D tank 3" (kind, type, units per wave) or "D jetFighter 2x3" (with waves).
CAMPAIGNS = {
    # The guided tutorial's four missions: drones to close on, aim at and shoot down (more than three,
    # over the player's base), a target for the first bomb run, tanks for the rockets, and a battery of
    # anti-aircraft vehicles led by rocket launchers for two planes to share.
    "0": dict(position="europe", missions=[
        mission(["D observerDrone 3"]),
        mission(["D fuelTank 1"], activate=2, bombs=True),
        mission(["D tank 3", "E static_aa 2"], activate=1),
        mission(["D vehicle_aa 2", "D truck 2"], activate=3),
    ]),
    "1": dict(position="ourBase", missions=[
        mission(["P ourBase 1", "D bomber 3", "D jetFighter 2"]),
        mission(["P ourBase 1", "D bomber 2x2", "E jetFighter 3"]),
        mission(["P ourBase 1", "D attackPlane 3", "D tank 3"]),
        mission(["P ourBase 1", "D bomber 3x2", "D jetFighter 2x2"]),
        mission(["P ourBase 1", "D attackHeli 3", "D tank 3"]),
    ]),
    "2": dict(position="africaN", missions=[
        mission(["D tank 4", "E vehicle_aa 2"]),
        mission(["D fuelTank 1", "E jetFighter 2"], bombs=True),
        mission(["P convoyFuel 1", "D attackPlane 3"]),
        mission(["D bridge 1", "E jetFighter 2"], bombs=True),
        mission(["D headquaters 1", "D jetFighter 2x2"], activate=4),
    ]),
    "3": dict(position="siberia", missions=[
        mission(["D train 1", "E jetFighter 2"]),
        mission(["P bomber 3", "D jetFighter 2x2"]),
        mission(["D artillery 4", "E static_aa 2"]),
        mission(["D factory 1", "E static_aa 2"], bombs=True),
        mission(["D attackHeli 3", "P tank 4"], activate=5),
    ]),
    "4": dict(position="polinesia", missions=[
        mission(["D boat 4", "E jetFighter 2"]),
        mission(["D destroyer 1", "E boat 2"], bombs=True),
        mission(["P containerShip 1", "D attackPlane 3x2"]),
        mission(["D cruiser 1", "E lightFighter 2"], bombs=True),
    ]),
    "5": dict(position="americaS", missions=[
        mission(["D oilField 1", "E lightFighter 2"], bombs=True),
        mission(["D convoyTanks 1", "E vehicle_aa_small 2"]),
        mission(["P seaWindFarm 1", "D bomber 3"]),
        # One fighter over the airfield: with three (or two) the strike plane was shot down on most
        # sorties before the hangars were bombed.
        mission(["D airfield 1", "D lightFighter 1"], bombs=True),
    ]),
}


def test_campaign():
    """One mission per kind of objective, for the developer mission list."""
    out = []
    for name, value in EQ.items():
        if value < 20:
            out.append(mission(["D %s 2x2" % name]))
        elif name == "ourBase":
            out.append(mission(["P ourBase 1", "D bomber 2"]))
        else:
            out.append(mission(["D %s 2" % name if value < 100 else "D %s 1" % name]))
    out.append(mission(["P tank 3", "D attackHeli 2"]))
    out.append(mission(["P refinery 1", "D bomber 3"]))
    return dict(position="europe", missions=out)


def task_node(spec):
    kind, eq, count = spec.split()
    num, waves = (count.split("x") + ["1"])[:2]
    value = EQ[eq]
    task = {"type": "TaskTemplate", "task": KIND[kind], "eType": value, "num": int(num), "waves": int(waves)}
    name = "%s %s %s" % (kind, eq, count)
    return {"name": name, "components": [task]}


def campaign(cid, data):
    missions = []
    for i, m in enumerate(data["missions"]):
        tasks = [task_node(t) for t in m["tasks"]]
        mname = "Mission_%d" % i
        missions.append({
            "name": mname,
            "components": [{"type": "MissionTemplate", "briefing": m["briefing"], "bombs": m["bombs"],
                            "activateCampaign": m["activate"],
                            "tasks": [mname + "/" + t["name"] for t in tasks]}],
            "children": tasks,
        })
    root = {"name": "Campaign_" + cid,
            "components": [{"type": "CampaignTemplate", "worldPosition": WORLD[data["position"]],
                            "missions": [m["name"] for m in missions]}],
            "children": missions}
    write("MISSIONS/CAMPAIGNS/Campaign_%s.json" % cid, root)


def campaigns():
    for cid, data in CAMPAIGNS.items():
        campaign(cid, data)
    campaign("test_missions", test_campaign())


# --- texts --------------------------------------------------------------------------------------------
# Each equipment type: translation key and its English and German plural, the briefing suffix, and
# the noun phrase the briefing paragraphs use.
VOCAB = [
    ("tFighters", "fighters", "Jäger", "Fighters", "enemy fighters"),
    ("tLightFighters", "light fighters", "leichte Jäger", "LightFighters", "light fighters"),
    ("tAttakPlanes", "attack planes", "Schlachtflugzeuge", "AttakPlanes", "attack planes"),
    ("tBombers", "bombers", "Bomber", "Bombers", "bombers"),
    ("tTransportPlanes", "transport planes", "Transportflugzeuge", "TransportPlanes", "transport planes"),
    ("tRadarPlanes", "radar planes", "Radarflugzeuge", "RadarPlanes", "radar planes"),
    ("tAttackHelicopters", "attack helicopters", "Kampfhubschrauber", "AttackHelicopters", "attack helicopters"),
    ("tTransportHelicopters", "transport helicopters", "Transporthubschrauber", "TransportHelicopters",
     "transport helicopters"),
    ("tHelicopters", "helicopters", "Hubschrauber", "Helicopters", "helicopters"),
    ("tAttackDrones", "attack drones", "Kampfdrohnen", "AttackDrones", "attack drones"),
    ("tObserverDrones", "observer drones", "Aufklärungsdrohnen", "ObserverDrones", "observer drones"),
    ("tTanks", "tanks", "Panzer", "Tanks", "tanks"),
    ("tAAguns", "AA guns", "Flakgeschütze", "AAguns", "anti-aircraft guns"),
    ("tAAvechicles", "AA vehicles", "Flakfahrzeuge", "AAvechicles", "anti-aircraft vehicles"),
    ("tTrucks", "trucks", "Lastwagen", "Trucks", "supply trucks"),
    ("tAmmoConvoy", "ammunition convoy", "Munitionskonvoi", "AmmoConvoy", "the ammunition convoy"),
    ("tFuelConvoy", "fuel convoy", "Treibstoffkonvoi", "FuelConvoy", "the fuel convoy"),
    ("tTanksConvoy", "tank convoy", "Panzerkonvoi", "TanksConvoy", "the tank convoy"),
    ("tArtillery", "artillery", "Artillerie", "Artillery", "the artillery batteries"),
    (None, None, None, "AAvechicles", None),
    ("tTrain", "train", "Zug", "Train", "the supply train"),
    ("tFuelTrain", "fuel train", "Treibstoffzug", "FuelTrain", "the fuel train"),
    ("tAmmoTrain", "ammunition train", "Munitionszug", "AmmoTrain", "the ammunition train"),
    ("tTanksTrain", "tank train", "Panzerzug", "TanksTrain", "the train carrying tanks"),
    ("tBoat", "boats", "Boote", "Boat", "the patrol boats"),
    ("tCutter", "cutters", "Kutter", "Cutter", "the cutters"),
    ("tDestroyer", "destroyer", "Zerstörer", "Destroyer", "the destroyer"),
    ("tCruiser", "cruiser", "Kreuzer", "Cruiser", "the cruiser"),
    ("tCarrier", "carrier", "Flugzeugträger", "Carrier", "the carrier"),
    ("tContainerShip", "cargo ship", "Frachtschiff", "ContainerShip", "the cargo ship"),
    ("tNavalDrone", "naval drones", "Marinedrohnen", "NavalDrone", "the naval drones"),
    ("tOilTanker", "oil tanker", "Öltanker", "OilTanker", "the oil tanker"),
    ("tGasTanker", "gas tanker", "Gastanker", "GasTanker", "the gas tanker"),
    ("tBridge", "bridge", "Brücke", "Bridge", "the bridge"),
    ("tRefinery", "refinery", "Raffinerie", "Refinery", "the refinery"),
    ("tStorage", "storage", "Lager", "Storage", "the storage depot"),
    ("tFuelTanks", "fuel tanks", "Treibstofftanks", "FuelTanks", "the fuel tanks"),
    ("tAmmoFactory", "ammunition factory", "Munitionsfabrik", "AmmoFactory", "the ammunition factory"),
    ("tAirfield", "airfield", "Flugplatz", "Airfield", "the airfield"),
    ("tTownAA", "town AA defences", "Flak der Stadt", "TownAA", "the anti-aircraft guns of the town"),
    ("tHeadquaters", "headquarters", "Hauptquartier", "Headquaters", "the headquarters"),
    ("tCoalMine", "coal mine", "Kohlebergwerk", "CoalMine", "the coal mine"),
    ("tOurBase", "our base", "unsere Basis", "OurBase", "our base"),
    ("tWindFarm", "wind farm", "Windpark", "WindFarm", "the wind farm"),
    (None, None, None, "SeaWindFarm", "the offshore wind farm"),
    ("tOilField", "oil field", "Ölfeld", "OilField", "the oil field"),
]

TERRAIN_NAMES = ["Land", "River", "Delta", "Seashore", "Strait", "Island", "Islands", "Sea", "Canal"]
TERRAIN_NAMES_DE = ["Land", "Fluss", "Delta", "Küste", "Meerenge", "Insel", "Inseln", "Meer", "Kanal"]

COMMANDERS = {"US": "Commander Hale", "EN": "Wing Commander Ashby", "RUS": "Colonel Volkov",
              "GER": "Oberst Brandt", "JP": "Captain Sato"}
OPENINGS = {
    "A": "Enemy aircraft have been reported in your sector.",
    "L": "Reconnaissance has found enemy forces on the ground.",
    "D": "Our forces on the ground need cover from the air.",
    "N": "Enemy ships have been sighted off the coast.",
}

BASE_ATTACKED = [
    "Alarm! Enemy aircraft are heading for our base. Get airborne and stop them before they reach the hangars.",
    "Radar shows a large raid coming straight at us. Every plane up, now! The base must not fall.",
    "The enemy wants our airfield. Intercept the attackers and keep the base standing.",
    "Scramble! Bombers with escort are closing in on the base. Break them up before they drop.",
    "They found us. Enemy units are attacking the base. Defend it at all costs.",
]
BOMBERS = [
    "Your plane carries bombs for this one. Come in low and drop them on target.",
    "Bombs are loaded. Line up on the target and release when the sight is on it.",
    "The ground crew has hung bombs under your wings. Make every one count.",
    "You fly with a bomb load today. Stay clear of the flak on your run in.",
]


# Targets that stand where they are: nothing of them gets away.
STANDING = {"AAguns", "Artillery", "Bridge", "Refinery", "Storage", "FuelTanks", "AmmoFactory", "Airfield", "TownAA",
            "Headquaters", "CoalMine", "WindFarm", "SeaWindFarm", "OilField"}


# Targets that are one thing, whatever their phrase ends in ("the headquarters", "the train carrying
# tanks"); the rest are many ("the anti-aircraft guns of the town").
SINGLE = {"AmmoConvoy", "FuelConvoy", "TanksConvoy", "Train", "FuelTrain", "AmmoTrain", "TanksTrain", "Destroyer",
          "Cruiser", "Carrier", "ContainerShip", "OilTanker", "GasTanker", "Bridge", "Refinery", "Storage",
          "AmmoFactory", "Airfield", "Headquaters", "CoalMine", "OurBase", "WindFarm", "SeaWindFarm", "OilField"}


def paragraph(destroy, phrase, standing=False, single=False):
    if phrase == "our base":
        return "Keep the enemy away from our base." if not destroy else "Strike the base."
    pronoun = "it" if single else "them"
    if destroy:
        if standing:
            return "Your target is %s. Destroy %s." % (phrase, pronoun)
        return "Your target is %s. Destroy %s before %s away." % (phrase, pronoun, "it gets" if single else "they get")
    return "Protect %s. Do not let the enemy destroy %s." % (phrase.replace("enemy ", "our "), pronoun)


def mission_texts():
    en = ["[Missions]", "tDestroy=Destroy", "tProtect=Protect", "tFailReason=The units you had to protect were destroyed.",
          "tMissionObjectives=Mission objectives:", "tCommunityBriefingCampaignLabel=Campaign",
          "tCommunityBriefingMissionLabel=Mission"]
    de = ["[Missions]", "tDestroy=Zerstöre", "tProtect=Beschütze",
          "tFailReason=Die Einheiten, die du schützen solltest, wurden zerstört.", "tMissionObjectives=Einsatzziele:",
          "tCommunityBriefingCampaignLabel=Kampagne", "tCommunityBriefingMissionLabel=Einsatz"]
    for i, n in enumerate(TERRAIN_NAMES):
        en.append("tTerrainTypeLocation_%d=%s" % (i, n))
        de.append("tTerrainTypeLocation_%d=%s" % (i, TERRAIN_NAMES_DE[i]))
    seen = set()
    for key, text, text_de, suffix, phrase in VOCAB:
        if key and key not in seen:
            seen.add(key)
            en.append("%s=%s" % (key, text))
            de.append("%s=%s" % (key, text_de))
    for key, text, text_de, suffix, phrase in VOCAB:
        if phrase and "t_BD_" + suffix not in seen:
            seen.add("t_BD_" + suffix)
            en.append("t_BD_%s=%s" % (suffix, paragraph(True, phrase, suffix in STANDING, suffix in SINGLE)))
            en.append("t_BP_%s=%s" % (suffix, paragraph(False, phrase, single=suffix in SINGLE)))
    for nation, name in COMMANDERS.items():
        for letter, opening in OPENINGS.items():
            en.append("t_BriefingCom_%s_%s=%s here. %s" % (nation, letter, name, opening))
    for i, t in enumerate(BASE_ATTACKED):
        en.append("t_Briefing_BaseAttacked_%d=%s" % (i, t))
    for i, t in enumerate(BOMBERS, start=1):
        en.append("t_BriefingBomber_%d=%s" % (i, t))
    return en, de


BEGIN = "// ---- mission texts, written by tools/make_missions.py; edit the texts there ----"
END = "// ---- end of mission texts ----"


def write_block(lang, lines):
    path = os.path.join(RES, "Localization", "loc%s.txt" % lang)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    block = "\n".join([BEGIN] + lines + [END]) + "\n"
    if BEGIN in text and END in text:
        head, rest = text.split(BEGIN, 1)
        tail = rest.split(END, 1)[1].lstrip("\n")
        # The next block stays one blank line below.
        text = head + block + ("\n" + tail if tail else "")
    else:
        text = text.rstrip("\n") + "\n\n" + block
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def texts():
    en, de = mission_texts()
    write_block("EN", en)
    write_block("DE", de)


if __name__ == "__main__":
    locations()
    campaigns()
    texts()
