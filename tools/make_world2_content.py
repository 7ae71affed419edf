#!/usr/bin/env python3
"""Seeded content of the roads, bridges and towns: box models, the house atlas, bridge templates, town
blocks, targets and ready-made sites, the town generator templates and the first location.

Run from the repository root: python3 tools/make_world2_content.py"""
import base64
import json
import math
import os
import random
import struct
import zlib

RES = "resources"
rng = random.Random(20261229)


def write(path, data):
    full = os.path.join(RES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def png(path, w, h, pixel):
    rows = b"".join(b"\0" + bytes(c for x in range(w) for c in pixel(x, h - 1 - y)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    raw += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    full = os.path.join(RES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(raw)


def box_gltf(path, size, offset=(0, 0, 0), uv_rect=(0, 0, 1, 1)):
    """A box of the given size around offset, front faces outwards, each face mapped to uv_rect."""
    sx, sy, sz = (s / 2 for s in size)
    ox, oy, oz = offset
    u0, v0, u1, v1 = uv_rect
    faces = [  # normal, right, up
        ((0, 0, 1), (-1, 0, 0), (0, 1, 0)), ((0, 0, -1), (1, 0, 0), (0, 1, 0)),
        ((1, 0, 0), (0, 0, 1), (0, 1, 0)), ((-1, 0, 0), (0, 0, -1), (0, 1, 0)),
        ((0, 1, 0), (1, 0, 0), (0, 0, 1)), ((0, -1, 0), (1, 0, 0), (0, 0, -1)),
    ]
    pos, nor, uv, idx = [], [], [], []
    for n, r, u in faces:
        base = len(pos)
        for a, b in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            p = [n[i] + a * r[i] + b * u[i] for i in range(3)]
            pos.append((ox + p[0] * sx, oy + p[1] * sy, oz + p[2] * sz))
            nor.append(n)
            uv.append((u0 if a < 0 else u1, v0 if b < 0 else v1))
        idx += [base, base + 2, base + 1, base + 1, base + 2, base + 3]
    blob = b"".join(struct.pack("<3f", *p) for p in pos) + b"".join(struct.pack("<3f", *p) for p in nor)
    blob += b"".join(struct.pack("<2f", *p) for p in uv) + b"".join(struct.pack("<H", i) for i in idx)
    n = len(pos)
    views = [(0, 12 * n), (12 * n, 12 * n), (24 * n, 8 * n), (32 * n, 2 * len(idx))]
    lo = [min(p[i] for p in pos) for i in range(3)]
    hi = [max(p[i] for p in pos) for i in range(3)]
    data = {
        "asset": {"version": "2.0", "generator": "Zelvanith world content"},
        "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": os.path.basename(path), "mesh": 0}],
        "meshes": [{"name": os.path.basename(path),
                    "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 3}]}],
        "buffers": [{"byteLength": len(blob),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(blob).decode()}],
        "bufferViews": [{"buffer": 0, "byteOffset": o, "byteLength": l} for o, l in views],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": n, "type": "VEC3", "min": lo, "max": hi},
            {"bufferView": 1, "componentType": 5126, "count": n, "type": "VEC3"},
            {"bufferView": 2, "componentType": 5126, "count": n, "type": "VEC2"},
            {"bufferView": 3, "componentType": 5123, "count": len(idx), "type": "SCALAR"},
        ],
    }
    full = os.path.join(RES, path + ".gltf")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def mat(path, shader, props, keywords=None):
    m = {"shader": shader, "properties": props}
    if keywords:
        m["keywords"] = keywords
    write(path + ".mat", m)


def drawn(name, mesh, material, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), extra=(), children=()):
    node = {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
            "components": [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "materials": [material]}]
            + list(extra)}
    if children:
        node["children"] = list(children)
    return node


# --- pictures -------------------------------------------------------------------------------------------

def atlas(x, y):
    """256 x 256 house atlas: wall tiles (v 0 .. 0.59375), back wall, gables, roofs (v 0.6875 ..)."""
    u, v = x / 256.0, y / 256.0
    if v >= 0.6875:  # roofs: tiles, darker in the row the build uses
        shade = 0.55 + 0.1 * ((x // 8 + y // 4) % 2)
        return (int(150 * shade), int(70 * shade), int(55 * shade), 255)
    if 0.59375 <= v < 0.6875:  # gables: plain plaster in four tones
        tone = [(205, 190, 160), (190, 180, 170), (215, 205, 185), (175, 160, 140)][min(int(u * 4), 3)]
        return tone + (255,)
    if 0.125 <= v < 0.21875:  # back wall: plaster with small windows
        win = (x % 32) in range(10, 20) and (y % 24) in range(8, 16)
        return (70, 80, 95, 255) if win else (200, 190, 170, 255)
    # front wall tiles: brick or plaster by tile, windows on a 5 m grid (32 px per 5 m)
    tile = int(u * 2) + 2 * int(v / 0.0625)
    base = [(165, 85, 60), (200, 185, 150), (180, 170, 160), (150, 95, 70)][tile % 4]
    win = (x % 32) in range(9, 23) and (y % 32) in range(10, 24)
    door = (x % 64) in range(26, 38) and (y % 32) < 14 and v < 0.125
    if door:
        return (80, 55, 40, 255)
    return (60, 75, 95, 255) if win else base + (255,)


def concrete(x, y):
    n = rng.randint(-10, 10)
    return (150 + n, 148 + n, 140 + n, 255)


def road_tex(x, y):
    v = y / 64.0  # across the strip: verges at both ends, asphalt in the middle
    n = rng.randint(-6, 6)
    if v < 0.2 or v > 0.8:
        return (105 + n, 110 + n, 80 + n, 255)
    return (78 + n, 78 + n, 80 + n, 255)


def rail_tex(x, y):
    v = y / 64.0
    n = rng.randint(-8, 8)
    if v < 0.25 or v > 0.75:
        return (110 + n, 105 + n, 85 + n, 255)
    return (95 + n, 85 + n, 75 + n, 255)


# --- bridges --------------------------------------------------------------------------------------------

def bridges():
    box_gltf("BRIDGES/Models/deck_stone", (14, 2, 24), (0, -1, 0), (0, 0, 1, 2))
    box_gltf("BRIDGES/Models/pier_stone", (4, 20, 5), (0, -12, 0), (0, 0, 1, 4))
    box_gltf("BRIDGES/Models/ramp_stone", (14, 1.5, 8), (0, -0.75, -16), (0, 0, 1, 1))
    box_gltf("BRIDGES/Models/deck_steel", (10, 1.2, 24), (0, -0.6, 0), (0, 0, 1, 2))
    box_gltf("BRIDGES/Models/truss_steel", (0.6, 5, 24), (0, 2.5, 0), (0, 0, 4, 1))
    box_gltf("BRIDGES/Models/pier_steel", (2, 20, 2), (0, -11, 0), (0, 0, 1, 4))
    box_gltf("BRIDGES/Models/ramp_steel", (10, 1.2, 8), (0, -0.6, -16), (0, 0, 1, 1))
    png("BRIDGES/TEXTURES/stone.png", 64, 64, lambda x, y: (
        (150, 140, 125, 255) if (x % 16 and y % 8) else (110, 100, 90, 255)))
    png("BRIDGES/TEXTURES/steel.png", 64, 64, lambda x, y: (
        (85, 95, 105, 255) if (x + y) % 16 else (60, 65, 72, 255)))
    mat("BRIDGES/Materials/stone", "Building", {"_MainTex": "BRIDGES/TEXTURES/stone", "_HueColor": [1, 1, 1, 1]})
    mat("BRIDGES/Materials/steel", "Building", {"_MainTex": "BRIDGES/TEXTURES/steel", "_HueColor": [1, 1, 1, 1]})

    def bridge(name, kind):
        m = "BRIDGES/Materials/" + kind
        hull = {"type": "Hull", "party": 0}
        deck_children = [drawn("Pier", "BRIDGES/Models/pier_" + kind, m)]
        if kind == "steel":
            deck_children += [drawn("TrussL", "BRIDGES/Models/truss_steel", m, (-4.7, 0, 0)),
                              drawn("TrussR", "BRIDGES/Models/truss_steel", m, (4.7, 0, 0))]
        deck = drawn("Deck", "BRIDGES/Models/deck_" + kind, m,
                     extra=[hull, {"type": "BoxCollider", "size": [14 if kind == "stone" else 10, 2, 24],
                                   "center": [0, -1, 0]}],
                     children=deck_children)
        deck["layer"] = 8
        end = drawn("End", "BRIDGES/Models/ramp_" + kind, m)
        write("BRIDGES/" + name + ".json", {
            "name": name,
            "components": [{"type": "Bridge", "prefab": "Deck", "prefabEnd": "End"}],
            "children": [deck, end],
        })

    bridge("Bridge_stone_road", "stone")
    bridge("Bridge_steel_train", "steel")
    bridge("Bridge_0", "stone")
    bridge("Bridge_1", "steel")


# --- towns ----------------------------------------------------------------------------------------------

HOUSES = "TOWN/Materials/houses"
CONCRETE = "TOWN/Materials/concrete"


def row_house(name, points, position=(0, 0, 0), rotation=(0, 0, 0)):
    """A HouseGen row along local marker points."""
    return {
        "name": name, "position": list(position), "rotation": list(rotation),
        "components": [
            {"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": [HOUSES]},
            {"type": "HouseGen", "randomizeOnStart": True,
             "points": [name + "/p%d" % i for i in range(len(points))]},
        ],
        "children": [{"name": "p%d" % i, "position": list(p)} for i, p in enumerate(points)],
    }


def rows_around(prefix, half, y=0):
    """Four rows of houses along the inner edges of a block, leaving the corners as lanes."""
    h = half
    return [
        row_house(prefix + "S", [(-h + 20, y, -h), (h - 20, y, -h)], rotation=(0, 0, 0)),
        row_house(prefix + "E", [(h, y, -h + 20), (h, y, h - 20)]),
        row_house(prefix + "N", [(h - 20, y, h), (-h + 20, y, h)]),
        row_house(prefix + "W", [(-h, y, h - 20), (-h, y, -h + 20)]),
    ]


def tower(name, w, h, d, position):
    return drawn(name, "TOWN/Models/unit_box", HOUSES, (position[0], h / 2, position[2]), scale=(w, h, d),
                 extra=[{"type": "BoxCollider", "size": [1, 1, 1]}])


def target_hull(kind):
    return [{"type": "Hull", "party": 2}, {"type": "Factory"}]


def town():
    box_gltf("TOWN/Models/unit_box", (1, 1, 1), (0, 0, 0), (0, 0.125, 0.5, 0.21875))
    box_gltf("TOWN/Models/unit_slab", (1, 1, 1), (0, 0, 0), (0, 0, 4, 4))
    png("TOWN/TEXTURES/house_atlas.png", 256, 256, atlas)
    png("TOWN/TEXTURES/concrete.png", 64, 64, concrete)
    png("MISSIONS/LOCATION_0/road.png", 64, 64, road_tex)
    png("MISSIONS/LOCATION_0/rail.png", 64, 64, rail_tex)
    mat(HOUSES, "Building", {"_MainTex": "TOWN/TEXTURES/house_atlas", "_HueColor": [1, 0.97, 0.93, 1]})
    mat(CONCRETE, "Building", {"_MainTex": "TOWN/TEXTURES/concrete", "_HueColor": [1, 1, 1, 1]})
    mat("MISSIONS/LOCATION_0/road", "Road", {"_MainTex": "MISSIONS/LOCATION_0/road", "_HueColor": [1, 1, 1, 1]})
    mat("MISSIONS/LOCATION_0/rail", "Road", {"_MainTex": "MISSIONS/LOCATION_0/rail", "_HueColor": [1, 1, 1, 1]},
        ["RAIL"])

    blocks = {}
    # Border blocks: two rows of houses facing the street and a few sheds.
    for i in range(2):
        kids = rows_around("Row", 110)[:2 + i]
        kids += [tower("Shed%d" % k, rng.randint(8, 14), rng.randint(5, 8), rng.randint(8, 14),
                       (rng.randint(-60, 60), 0, rng.randint(-60, 60))) for k in range(3)]
        blocks["Block_side_%d" % i] = kids
    # Inner blocks next to the border: four rows; the tall inner blocks add towers.
    blocks["Block_lo_0"] = rows_around("Row", 120)
    blocks["Block_hi_0"] = rows_around("Row", 120) + [
        tower("Tower%d" % k, 18, rng.randint(25, 40), 18, (x, 0, z))
        for k, (x, z) in enumerate([(-40, -40), (40, -40), (-40, 40), (40, 40)])]
    for name, kids in blocks.items():
        write("TOWN/Blocks/" + name + ".json", {"name": name, "children": kids})

    # Target blocks: the building that the task counts carries a hull and a Factory; vehicles wait at
    # placeholders that the forces fill.
    def target_block(name, buildings, vehicles):
        kids = [drawn(n, "TOWN/Models/unit_box", CONCRETE, (x, h / 2, z), scale=(w, h, d),
                      extra=target_hull(name) + [{"type": "BoxCollider", "size": [1, 1, 1]}])
                for n, (w, h, d, x, z) in buildings]
        kids += [{"name": "Vehicle%d" % i, "position": [x, 0, z],
                  "components": [{"type": "TownVehicle", "eqType": 31, "addFactory": True}]}
                 for i, (x, z) in enumerate(vehicles)]
        for k in kids:
            k["layer"] = 11
        write("TOWN/Blocks/" + name + ".json", {"name": name, "children": kids + rows_around("Row", 130)[:1]})

    target_block("Block_factory_0", [("Hall", (60, 14, 35, -30, 0)), ("Chimney", (5, 40, 5, 20, 30))],
                 [(50, -50), (-50, -60)])
    target_block("Block_storage_0", [("Store%d" % i, (30, 9, 20, -60 + i * 45, 10)) for i in range(3)], [(0, -60)])
    target_block("Block_fueltank_0", [("Tank%d" % i, (18, 12, 18, -50 + i * 35, 20)) for i in range(4)], [])
    target_block("Block_townaa_0", [("Bunker", (20, 6, 20, 0, 0))], [(40, 40), (-40, 40), (0, -50)])

    # Ready-made sites.
    def site(name, buildings):
        kids = []
        for n, (w, h, d, x, z, target) in buildings:
            extra = [{"type": "BoxCollider", "size": [1, 1, 1]}] + (target_hull(name) if target else [])
            node = drawn(n, "TOWN/Models/unit_box", CONCRETE, (x, h / 2, z), scale=(w, h, d), extra=extra)
            node["layer"] = 11
            kids.append(node)
        write("TOWN/Sites/" + name + ".json", {"name": name, "children": kids})

    site("Airfield_0", [("Runway", (40, 0.3, 900, 0, 0, False)), ("Taxiway", (15, 0.3, 400, 60, 0, False))]
         + [("Hangar%d" % i, (35, 10, 30, 120, -150 + i * 100, True)) for i in range(4)]
         + [("Tower", (8, 16, 8, 110, 200, True))])
    site("Refinery_0", [("Tank%d" % i, (16, 14, 16, -60 + 40 * (i % 4), -30 + 60 * (i // 4), True)) for i in range(8)]
         + [("Column%d" % i, (6, 35, 6, -20 + 40 * i, 80, True)) for i in range(2)])
    site("HQ_0", [("Headquarters", (50, 18, 30, 0, 0, True)), ("WingL", (15, 12, 40, -35, 25, False)),
                  ("WingR", (15, 12, 40, 35, 25, False))])
    site("CoalMine_0", [("HeadFrame", (10, 35, 10, 0, 0, True)), ("Washery", (40, 15, 20, 40, 30, True))]
         + [("Heap%d" % i, (30, 10, 30, -50, -40 + 60 * i, False)) for i in range(2)])
    site("WindFarm_0", [("Mast%d" % i, (3, 60, 3, -150 + 100 * (i % 4), -60 + 120 * (i // 4), True)) for i in range(8)])
    site("SeaWindFarm_0", [("Mast%d" % i, (3, 70, 3, -200 + 130 * (i % 4), -80 + 160 * (i // 4), True))
                           for i in range(8)])
    # Five pumps: ten took a strike plane longer than a sortie lasts.
    site("OilField_0", [("Pump%d" % i, (6, 8, 12, -120 + 60 * i, 0, True)) for i in range(5)])

    lists = {
        "prefabHi": ["TOWN/Blocks/Block_hi_0"], "prefabLo": ["TOWN/Blocks/Block_lo_0"],
        "prefabSide": ["TOWN/Blocks/Block_side_0", "TOWN/Blocks/Block_side_1"],
        "prefabFactory": ["TOWN/Blocks/Block_factory_0"], "prefabStorage": ["TOWN/Blocks/Block_storage_0"],
        "prefabFuelTank": ["TOWN/Blocks/Block_fueltank_0"], "prefabTownAA": ["TOWN/Blocks/Block_townaa_0"],
        "prefabAirfield": ["TOWN/Sites/Airfield_0"], "prefabRefinery": ["TOWN/Sites/Refinery_0"],
        "prefabHQ": ["TOWN/Sites/HQ_0"], "prefabCoalMine": ["TOWN/Sites/CoalMine_0"],
        "prefabWindFarm": ["TOWN/Sites/WindFarm_0"], "prefabSeaWindFarm": ["TOWN/Sites/SeaWindFarm_0"],
        "prefabOilField": ["TOWN/Sites/OilField_0"],
    }
    for name in ("TownGenerator", "TownGenrator_SeaWindFarm"):
        write("TOWN/" + name + ".json", {
            "name": name, "layer": 11,
            "components": [dict({"type": "TownGenerator", "blockSize": 300}, **lists),
                           {"type": "MergeMesh", "vertexColors": True},
                           {"type": "MeshCollider"}],
        })


# --- the first location ---------------------------------------------------------------------------------

RIVER_X = 0.56  # across the heightmap, north to south


def location_height(x, y):
    """256 x 256 RGBA heightmap: red height (0.2 is the 20 m plain), green hills, blue 0, alpha forest."""
    u, v = (x + 0.5) / 256.0, (y + 0.5) / 256.0
    river = abs(u - (RIVER_X + 0.02 * math.sin(v * 9))) < 0.012
    coast = v < 0.12
    hills = max(0.0, math.sin(u * 17 + 1) * math.cos(v * 13) * 0.8 + 0.2) * min(1.0, abs(u - 0.5) * 4)
    dist_c = math.hypot(u - 0.5, v - 0.5)
    if river or coast:
        return (0, 0, 0, 0)
    r = 0.2 + 0.02 * hills
    g = hills * 0.5 if dist_c > 0.06 else 0
    forest = 0.8 if hills > 0.35 and dist_c > 0.05 else 0
    return (int(r * 255), int(g * 255), 0, int(forest * 255))


def location_spawn_areas():
    """Where the mission's units appear: fields either side of the road, on both roads, and on the river
    (friends downstream of the crossing, enemies upstream)."""
    def area(name, kind, x, z, size):
        return {"name": name, "position": [x, 0, z], "scale": [size, 1, size],
                "components": [{"type": "SpawnArea", "areaType": kind}]}
    return [area("SpawnArea_ground_0", 0, 500, 900, 300), area("SpawnArea_ground_1", 0, -900, 1300, 300),
            area("SpawnArea_ground_2", 0, -1500, 600, 300), area("SpawnArea_road_0", 1, 2200, 300, 120),
            area("SpawnArea_road_1", 1, 100, 600, 120), area("SpawnArea_water_0", 2, river_x(-1500), -1500, 120),
            area("SpawnArea_waterEnemy_0", 3, river_x(1800), 1800, 120)]


def river_x(z):
    """The river's middle at z, as location_height draws it."""
    v = 0.5 + z / 16000.0
    return round(16000 * (RIVER_X + 0.02 * math.sin(v * 9) - 0.5))


def road(name, points):
    """A road object along (x, z) points; the road builder lays it on the terrain."""
    return {
        "name": name, "tag": "Road", "layer": 10,
        "components": [
            {"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": ["MISSIONS/LOCATION_0/road"]},
            {"type": "MeshCollider"}, {"type": "SplineCurve"},
            {"type": "Road", "createPhysics": True},
            {"type": "RoadPlaner", "point": [name + "/p%d" % i for i in range(len(points))]},
        ],
        "children": [{"name": "p%d" % i, "position": [x, 0, z]} for i, (x, z) in enumerate(points)],
    }


def location():
    png("MISSIONS/LOCATION_0/heightmap.png", 256, 256, location_height)

    # Terrain x of the river at the road: 16000 * (RIVER_X - 0.5) = 960 m; the crossing segment is
    # centred on it so its middle and quarter probes lie over the water.
    rx = 16000 * (RIVER_X - 0.5)
    main_road = [(-3500, -900), (-2200, -500), (-1000, -250), (0, -150), (rx - 160, -100), (rx + 160, -100),
                 (2200, 300), (3600, 900)]
    side_road = [(-200, -2600), (-100, -1500), (0, -700), (0, -150), (100, 600), (400, 1800), (900, 3000)]
    write("MISSIONS/LOCATION_0.json", {
        "name": "LOCATION_0",
        "components": [{"type": "Location", "terrainType": 1, "road": True, "bridge": True, "boats": True,
                        "ships": False, "tanks": True, "town": True, "seaFarm": False}],
        "children": [
            {"name": "Terrain", "layer": 10,
             "components": [
                 {"type": "MeshFilter"},
                 {"type": "MeshRenderer", "materials": ["MISSIONS/MATERIALS/ground_england",
                                                        "MISSIONS/MATERIALS/shore_england",
                                                        "MISSIONS/MATERIALS/water"]},
                 {"type": "MeshCollider"},
                 {"type": "TerrainGen4", "hmap": "MISSIONS/LOCATION_0/heightmap", "scaleHM": 1},
             ]},
            road("Road0", main_road),
            road("Road1", side_road),
            {"name": "TownLoader", "position": [-450, 0, 450],
             "components": [{"type": "TownLoader", "size": [3, 3], "prefab": "TOWN/TownGenerator"}]},
        ] + location_spawn_areas(),
    })


if __name__ == "__main__":
    bridges()
    town()
    location()
