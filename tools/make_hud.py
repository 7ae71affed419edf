#!/usr/bin/env python3
"""Regenerates the in-flight HUD's world-space pieces: the sight "Crosshair" with its three graphics
(bomb, gun, gliding bomb), the unit marker "RadarSymbol" with its 4 x 4 icon atlas, and the textures
and materials they and the lock, aim and arrow markers use.

Drawn here with the standard library only; the results are committed and the build does not run this.

    python3 tools/make_hud.py

Writes resources/Crosshair.json, resources/RadarSymbol.json and resources/HUD (FlightHud.json, the HUD
pieces a flight scene includes, FlightCamera.json, a camera rig for it, Textures/*.png, Materials/*.mat).
The wingman order panel (`planes_panel`) is a window that tools/make_mission_scene.py puts into the
mission's interface.
The counters, weapon icons and hit-point gauge of the steering's two layouts are node trees that
tools/make_flight_scene.py puts into its layout groups (`layout_buttons`, `layout_fields`).
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_fx import png  # noqa: E402
from make_ui_scene import button, call, collider, label, quad as ui_quad, show_hide, text as ui_text, write_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
HUD = os.path.join(RES, "HUD")


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def ring(r, w):
    return lambda x, y: abs(math.hypot(x, y) - r) < w


def line(x0, y0, x1, y1, w):
    def at(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) < w
    return at


def shape(*parts):
    def pixel(x, y):
        return (1, 1, 1, 1) if any(p(x, y) for p in parts) else (1, 1, 1, 0)
    return pixel


def sights():
    w = 0.035
    gun = shape(ring(0.45, w), line(-0.95, 0, -0.6, 0, w), line(0.6, 0, 0.95, 0, w),
                line(0, -0.95, 0, -0.6, w), line(0, 0.6, 0, 0.95, w), ring(0.0, 0.05))
    bomb = shape(ring(0.8, w), ring(0.25, w), line(-0.8, 0, 0.8, 0, w * 0.7), line(0, -0.8, 0, 0.8, w * 0.7))
    glide = shape(line(-0.8, 0.8, 0, 0, w), line(0.8, 0.8, 0, 0, w), ring(0.6, w))
    for name, pixel in (("sight_gun", gun), ("sight_bomb", bomb), ("sight_glide", glide)):
        png(os.path.join(HUD, "Textures", name + ".png"), 128, pixel)


def in_triangle(x, y):
    # Pointing down at the unit.
    return y > -0.7 and y < 0.7 and abs(x) < (y + 0.7) / 1.4 * 0.8


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def atlas_icon(cell, x, y):
    """Cell 0 triangle, 1 diamond, 2 round, 3 II, 4 warning, 8 tick (objective done), 9 cross
    (objective failed); x, y in -1..1 of the cell."""
    edge = 0.16
    if cell == 0:
        inside = in_triangle(x, y)
        inner = in_triangle(x * 1.35, y * 1.35 + 0.05)
    elif cell == 1:
        inside = abs(x) + abs(y) < 0.8
        inner = abs(x) + abs(y) < 0.8 - edge * 1.4
    elif cell == 2:
        inside = math.hypot(x, y) < 0.7
        inner = math.hypot(x, y) < 0.7 - edge
    elif cell == 3:
        inside = 0.15 < abs(x) < 0.45 and abs(y) < 0.75
        inner = False
    elif cell == 4:
        inside = abs(x) + abs(y) < 0.9 or math.hypot(x, y) < 0.55
        inner = math.hypot(x, y) < 0.35
    elif cell == 8:
        # Two strokes: down from (-0.6, 0.05) to (-0.15, -0.45), then up to (0.65, 0.55).
        inside = (segment_distance(x, y, -0.6, 0.05, -0.15, -0.45) < 0.14 or
                  segment_distance(x, y, -0.15, -0.45, 0.65, 0.55) < 0.14)
        inner = False
    elif cell == 9:
        inside = max(abs(x), abs(y)) < 0.65 and min(abs(x - y), abs(x + y)) < 0.2
        inner = False
    else:
        return (0, 0, 0, 0)
    if not inside:
        return (1, 1, 1, 0)
    return (1, 1, 1, 0.35) if inner else (1, 1, 1, 1)


def radar_atlas():
    size = 256

    def pixel(x, y):
        # png() rows run top to bottom; texture v runs bottom to top.
        u, v = (x + 1) / 2, 1 - (y + 1) / 2
        col, row = min(int(u * 4), 3), min(int(v * 4), 3)
        cx = (u * 4 - col) * 2 - 1
        cy = (v * 4 - row) * 2 - 1
        return atlas_icon(row * 4 + col, cx, cy)

    png(os.path.join(HUD, "Textures", "radar_atlas.png"), size, pixel)


def markers():
    w = 0.05
    corners = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            corners += [line(sx * 0.9, sy * 0.9, sx * 0.5, sy * 0.9, w), line(sx * 0.9, sy * 0.9, sx * 0.9, sy * 0.5, w)]
    png(os.path.join(HUD, "Textures", "lock_air.png"), 128, shape(*corners))
    png(os.path.join(HUD, "Textures", "lock_air_close.png"), 128, shape(ring(0.5, w), ring(0.3, w)))
    png(os.path.join(HUD, "Textures", "lock_ground.png"), 128,
        shape(line(-0.9, -0.9, 0.9, -0.9, w), line(0.9, -0.9, 0.9, 0.9, w), line(0.9, 0.9, -0.9, 0.9, w),
              line(-0.9, 0.9, -0.9, -0.9, w)))
    png(os.path.join(HUD, "Textures", "lock_ship.png"), 128,
        shape(line(-0.9, 0, 0, -0.9, w), line(0, -0.9, 0.9, 0, w), line(0.9, 0, 0, 0.9, w), line(0, 0.9, -0.9, 0, w)))
    png(os.path.join(HUD, "Textures", "aim.png"), 128, shape(ring(0.85, w), line(-0.5, 0, 0.5, 0, w), line(0, -0.5, 0, 0.5, w)))
    png(os.path.join(HUD, "Textures", "arrow.png"), 128, shape(line(-0.6, -0.5, 0, 0.6, 0.08), line(0.6, -0.5, 0, 0.6, 0.08)))


def material(name, texture, color, shader="Transparent", extra=None):
    props = {"_MainTex": "HUD/Textures/" + texture, "_Color": color}
    props.update(extra or {})
    write_json(os.path.join(HUD, "Materials", name + ".mat"), {"shader": shader, "properties": props})


def quad(name, mat, scale, active=True):
    return {"name": name, "active": active, "scale": [scale, scale, 1],
            "components": [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                           {"type": "MeshRenderer", "materials": ["HUD/Materials/" + mat]}]}


MUI_LAYER = 12


# A 5 x 7 pixel face for the compass labels: rows from the top, "#" lit.
GLYPHS = {
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
}
TAPE_W, TAPE_H = 2048, 64
# Texels of one glyph pixel, and the labels' top row.
GLYPH_PX = 3
LABEL_TOP = 30
# The heading the gauge shows at its centre sits where the texture offset (the scrolled value) is 0.
TAPE_CENTRE = 0.875


def tape_label(heading):
    return {0: "N", 90: "E", 180: "S", 270: "W"}.get(heading, str(heading))


def tape():
    """The compass tape: a tick every 10 degrees, longer ones every 30 with the heading below them,
    N, E, S and W at the cardinal points. The gauge scrolls it one texture width a turn against the
    heading and reads it mirrored (its material's tiling is negative), so the tape is drawn mirrored:
    headings grow to the left, and the picture reads right on screen with east right of north."""
    deg_per_texel = 360.0 / TAPE_W

    def heading_at(x):
        u = (x + 0.5) / TAPE_W
        return ((TAPE_CENTRE - u) % 1.0) * 360.0

    def lit(x, y):
        h = heading_at(x)
        k = round(h / 10) % 36
        d = abs((h - k * 10 + 180) % 360 - 180) / deg_per_texel
        major = k % 3 == 0
        if y < (22 if major else 12) and d < (2.0 if major else 1.2):
            return True
        if not major or y < LABEL_TOP or y >= LABEL_TOP + 7 * GLYPH_PX:
            return False
        label = tape_label(k * 10)
        width = (len(label) * 6 - 1) * GLYPH_PX
        # Offset from the label's left edge, growing with the heading on screen.
        col = ((h - k * 10 + 180) % 360 - 180) / deg_per_texel + width / 2
        if col < 0 or col >= width:
            return False
        ch, gx = divmod(int(col // GLYPH_PX), 6)
        return gx < 5 and GLYPHS[label[ch]][(y - LABEL_TOP) // GLYPH_PX][gx] == "#"

    write_png("HUD/Textures/compass_tape.png", TAPE_W, TAPE_H,
              lambda x, y: (255, 255, 255, 255 if lit(x, y) else 0))


def stick():
    png(os.path.join(HUD, "Textures", "stick_ring.png"), 128, shape(ring(0.9, 0.06)))
    png(os.path.join(HUD, "Textures", "stick_knob.png"), 128, lambda x, y: (1, 1, 1, 0.8 if math.hypot(x, y) < 0.9 else 0))
    png(os.path.join(HUD, "Textures", "white.png"), 16, lambda x, y: (1, 1, 1, 1))


def node(name, position=(0, 0, 0), components=(), children=(), active=True, scale=None, rotation=None, layer=MUI_LAYER):
    n = {"name": name, "layer": layer, "active": active, "position": list(position),
         "components": list(components), "children": list(children)}
    if scale is not None:
        n["scale"] = list(scale)
    if rotation is not None:
        n["rotation"] = list(rotation)
    return n


def panel(name, mat, position, scale, active=True, layer=MUI_LAYER):
    return node(name, position, [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                 {"type": "MeshRenderer", "materials": ["HUD/Materials/" + mat]}],
                active=active, scale=scale, layer=layer)


def text(name, value, position, size, anchor=4, color="#FFFFFFFF", shadow=False, translate=False):
    components = [{"type": "TextMesh", "text": value, "characterSize": size, "fontSize": 48,
                   "anchor": anchor, "alignment": 1, "color": color}]
    if translate:
        components.append({"type": "Translate"})
    if shadow:
        # A dark copy behind the text keeps it readable over a bright sky.
        components.append({"type": "MUI_CreateTextShadow", "shadowColor": "#000000C0",
                           "shadowOffset": [size * 0.6, -size * 0.6, 0.01]})
    return node(name, position, components)


def anchored(n):
    """Keeps a node's horizontal place in proportion to the screen's width (laid out for 4:3)."""
    n["components"].append({"type": "MUI_setup_Anchor", "hideOnStart": False})
    return n


def icons():
    def plane(x, y):
        body = abs(x) < 0.12 and -0.85 < y < 0.8
        wing = abs(y - 0.1) < 0.14 * (1 - abs(x) * 0.4) and abs(x) < 0.9
        tail = abs(y + 0.7) < 0.1 and abs(x) < 0.35
        return (1, 1, 1, 1) if body or wing or tail else (1, 1, 1, 0)
    png(os.path.join(HUD, "Textures", "plane_icon.png"), 64, plane)
    # The counters' background: a rounded plate.
    png(os.path.join(HUD, "Textures", "plate.png"), 64,
        lambda x, y: (1, 1, 1, 1 if max(abs(x), abs(y)) < 0.8 or math.hypot(abs(x) - 0.8, abs(y) - 0.8) < 0.18 else 0))


# The layouts' design places (HUD camera units at 4:3, stretched with the screen's width).
WEAPONS_AT = (5.2, -4.45, 0)
STATUS_AT = (-6.1, -4.45, 0)
ROW = 0.5
COUNTER_SIZE = 0.06
GREEN = "#7CFF8CFF"


def counter(name, icon_mat, y, with_bkg=True, with_target=False):
    """A weapon row: the icon, a plate behind the count and the count itself."""
    # The projectile icons are twice as wide as high.
    children = [node("Icon", (-0.75, 0, 0), [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                              {"type": "MeshRenderer", "materials": [icon_mat]}], scale=(0.9, 0.45, 1))]
    if with_bkg:
        children.append(panel("Bkg", "CounterBkg", (0.25, 0, 0.02), (0.95, 0.4, 1)))
    if with_target:
        children.append(node("Target", (0.95, 0, 0), [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                                      {"type": "MeshRenderer", "materials": ["MISSILES/Icons/iconTargetMission_rocket"]}],
                             scale=(0.34, 0.34, 1)))
    children.append(text("Count", "", (0.25, 0, -0.01), COUNTER_SIZE, color=GREEN, shadow=not with_bkg))
    return node(name, (0, y, 0), children=children)


def layout_buttons():
    """The steering's buttons of one layout with the counters and icons they hold, by name."""
    bomb_mode = panel("bombModeButton", "BombModeOff", (0, 3 * ROW, 0), (0.5, 0.5, 1))
    bomb_mode["children"] = [node("Icon", (0, 0, -0.01), [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                                          {"type": "MeshRenderer", "materials": ["MISSILES/Icons/iconB_bomb"]}],
                                  scale=(0.7, 0.7, 1))]
    weapons = {
        "gunButton": counter("gunButton", "MISSILES/Icons/icon_bullet", 0, with_bkg=False),
        "rocketButton": counter("rocketButton", "MISSILES/Icons/icon_rocket", ROW, with_target=True),
        "bombButton": counter("bombButton", "MISSILES/Icons/icon_bomb", 2 * ROW),
        "bombModeButton": bomb_mode,
    }
    # The second bomb counter sits on the gun/bomb switch.
    second = text("Count", "", (0.45, 0, -0.01), COUNTER_SIZE * 0.8, color=GREEN, shadow=True)
    weapons["bombButton2"] = node("bombButton2", (0, 3 * ROW, 0),
                                  children=[panel("Bkg", "CounterBkg", (0.45, 0, 0.02), (0.5, 0.3, 1)), second])
    gauge = panel("HP", "HpFighter", (1.25, 0, 0), (1.9, 0.2, 1))
    status = node("Status", STATUS_AT, children=[
        panel("PlaneIcon", "PlaneAccFighter", (0, 0, 0), (0.42, 0.42, 1)), gauge,
        node("Planes", (0, ROW, 0), children=[panel("Icon", "PlanesIcon", (0, 0, 0), (0.36, 0.36, 1)),
                                              text("Count", "", (0.3, 0, -0.01), COUNTER_SIZE, anchor=3,
                                                   color=GREEN, shadow=True)])])
    return {"weapons": anchored(node("Weapons", WEAPONS_AT, children=list(weapons.values()))),
            "status": anchored(status), "names": list(weapons)}


def layout_fields(group_paths):
    """The steering's fields for the elements `layout_buttons` made, one entry per layout group path."""
    w = [g + "/Weapons/" for g in group_paths]
    st = [g + "/Status/" for g in group_paths]
    f = {
        "cannon20mmTexts": [p + "gunButton/Count#TextMesh" for p in w],
        "rocketTexts": [p + "rocketButton/Count#TextMesh" for p in w],
        "rocketCountersBkg": [p + "rocketButton/Bkg#MeshRenderer" for p in w],
        "rocketTypeRenderers": [p + "rocketButton/Icon#MeshRenderer" for p in w],
        "rocketTargetRenderers": [p + "rocketButton/Target#MeshRenderer" for p in w],
        "bombTexts": [p + "bombButton/Count#TextMesh" for p in w],
        "bombCountersBkg": [p + "bombButton/Bkg#MeshRenderer" for p in w],
        "bombTexts2": [p + "bombButton2/Count#TextMesh" for p in w],
        "bombCounters2Bkg": [p + "bombButton2/Bkg#MeshRenderer" for p in w],
        "bombTypeRenderers": [p + "bombButton/Icon#MeshRenderer" for p in w],
        "bombSwitchRenderers": [p + "bombModeButton/Icon#MeshRenderer" for p in w],
        "planesTexts": [p + "Planes/Count#TextMesh" for p in st],
        "planeHPs": [p + "HP#MeshRenderer" for p in st],
        "planeAccIcons": [p + "PlaneIcon#MeshRenderer" for p in st],
        "bombModeMaterial_ON": "HUD/Materials/BombModeOn",
        "backCannonsMaterial": "HUD/Materials/BombModeOff",
        "mirrorMaterial": "HUD/Materials/BombModeOff",
        "matPlaneHPFighter": "HUD/Materials/HpFighter",
        "matPlaneHPAttackAircraft": "HUD/Materials/HpAttack",
        "matPlaneAccFighter": "HUD/Materials/PlaneAccFighter",
        "matPlaneAccAttackAircraft": "HUD/Materials/PlaneAccAttack",
        "matCounterBkgZero": "HUD/Materials/CounterBkgZero",
        "matTargetIconColorsAiming": "HUD/Materials/TargetAiming",
        "matTargetIconColorsZero": "HUD/Materials/TargetZero",
        "colorTextCounterZero": "#FF6050FF",
    }
    return f


def layout_materials():
    material("CounterBkg", "plate", "#0A141CA0")
    material("CounterBkgZero", "plate", "#5A1410B0")
    material("BombModeOff", "plate", "#0A141CA0")
    material("BombModeOn", "plate", "#C08020D0")
    material("PlaneAccFighter", "plane_icon", "#7CFF8CE0")
    material("PlaneAccAttack", "plane_icon", "#FFD070E0")
    material("PlanesIcon", "plane_icon", "#7CFF8CE0")
    write_json(os.path.join(HUD, "Materials", "TargetAiming.mat"), {"shader": "Transparent", "properties": {
        "_MainTex": "HUD/Textures/white", "_Color": "#FF4030FF", "_ColorLayerR": "#FF4030FF", "_ColorLayerG": "#FF4030FF",
        "_ColorLayerB": "#FF4030FF"}})
    write_json(os.path.join(HUD, "Materials", "TargetZero.mat"), {"shader": "Transparent", "properties": {
        "_MainTex": "HUD/Textures/white", "_Color": "#80808080", "_ColorLayerR": "#80808080", "_ColorLayerG": "#80808080",
        "_ColorLayerB": "#80808080"}})
    for name, colour in (("HpFighter", "#7CFF8CE0"), ("HpAttack", "#FFD070E0")):
        write_json(os.path.join(HUD, "Materials", name + ".mat"), {"shader": "HudGauge", "properties": {
            "_Color": colour, "_EmptyColor": "#0A141CA0", "_progress": 0}})


def order_icons():
    """The wingman panel's order pictures: ground vehicle, structure, rocket, reload, home, and the
    frame that marks the flown aircraft."""
    def vehicle(x, y):
        hull = abs(x) < 0.8 and -0.45 < y < 0.05
        turret = abs(x + 0.1) < 0.35 and 0.05 <= y < 0.35
        gun = 0.2 < x < 0.9 and abs(y - 0.22) < 0.06
        wheels = any(math.hypot(x - cx, y + 0.5) < 0.17 for cx in (-0.55, -0.18, 0.18, 0.55))
        return (1, 1, 1, 1) if hull or turret or gun or wheels else (1, 1, 1, 0)

    def structure(x, y):
        # A hall with a saw-tooth roof of three teeth.
        hall = -0.8 < x < 0.5 and -0.7 < y < 0.05 + 0.35 * (((x + 0.8) / 0.433) % 1)
        chimney = 0.55 < x < 0.8 and -0.7 < y < 0.75
        door = abs(x + 0.15) < 0.14 and -0.7 < y < -0.35
        return (1, 1, 1, 1) if (hall or chimney) and not door else (1, 1, 1, 0)

    def rocket(x, y):
        body = abs(y) < 0.13 and -0.6 < x < 0.55
        nose = 0.55 <= x < 0.9 and abs(y) < 0.13 * (0.9 - x) / 0.35
        fins = -0.85 < x < -0.45 and abs(y) < 0.13 + (-0.45 - x) * 0.9
        return (1, 1, 1, 1) if body or nose or fins else (1, 1, 1, 0)

    def reload(x, y):
        r = math.hypot(x, y)
        a = math.atan2(y, x)
        arc = abs(r - 0.6) < 0.12 and not (0 < a < 0.9)
        head = segment_distance(x, y, 0.6, 0.0, 0.3, 0.35) < 0.1 or segment_distance(x, y, 0.6, 0.0, 0.9, 0.35) < 0.1
        return (1, 1, 1, 1) if arc or head else (1, 1, 1, 0)

    def home(x, y):
        walls = abs(x) < 0.55 and -0.75 < y < 0.1
        roof = y >= 0.1 and y < 0.8 - abs(x) * 1.0 and abs(x) < 0.85
        door = abs(x) < 0.15 and -0.75 < y < -0.3
        return (1, 1, 1, 1) if (walls or roof) and not door else (1, 1, 1, 0)

    # png() rows run top to bottom: flip y so that the pictures stand upright.
    for name, f in (("order_vehicle", vehicle), ("order_structure", structure), ("order_rocket", rocket),
                    ("order_reload", reload), ("order_home", home)):
        png(os.path.join(HUD, "Textures", name + ".png"), 64, lambda x, y, f=f: f(x, -y))
    png(os.path.join(HUD, "Textures", "tag_frame.png"), 64,
        lambda x, y: (1, 1, 1, 1 if 0.82 < max(abs(x), abs(y)) < 0.97 else 0))
    for name, texture in (("OrderAir", "plane_icon"), ("OrderVehicles", "order_vehicle"),
                          ("OrderStructures", "order_structure"), ("OrderRockets", "order_rocket"),
                          ("OrderReload", "order_reload"), ("OrderHome", "order_home"), ("TagPicture", "plane_icon"),
                          ("TagSelector", "tag_frame")):
        material(name, texture, "#FFFFFFFF")


# The panel's rows apart, and where the first one stands in the window.
TAG_STEP = 1.25
TAG_FIRST_Y = 1.9


def planes_panel(prefix, close_show):
    """The wingman order panel: a window over the paused flight with one tag per aircraft of the
    flight group, built from the template "Tag" at the place of "TagNext" apart. `prefix` is the
    window's parent path from the scene tree's root; closing shows `close_show`."""
    path = prefix + "PlanesList"
    tag_path = path + "/Tag"
    close = show_hide(show=list(close_show), hide=[path])

    def slot(index, order_number, x, width, children):
        """A button of the tag: its click gives the tag's aircraft the order."""
        return {"name": "Slot%d" % index, "position": [x, 0, -0.02],
                "components": [collider(width, 1.0),
                               {"type": "MUI_click_Effect", "SoundNumDown": 0, "scaleMul": [0.92, 0.92, 0.92]},
                               {"type": "ControllerSelectable"},
                               {"type": "MUI_click_CallFunction_Int", "objectToCall": tag_path,
                                "functionToCall": "PressButton", "param": order_number}],
                "children": children}

    def order(index, order_number, material_name, key, x):
        icon = ui_quad("Icon", "Window", position=(0, 0.12, 0), scale=(0.55, 0.55, 1))
        icon["components"][1]["materials"] = ["HUD/Materials/" + material_name]
        return slot(index, order_number, x, 0.8, [icon, label("Label", key, (0, -0.36, -0.01), size=0.026)])

    slots = {0: order(0, 0, "OrderAir", "tOrderAttackPlanes", 0.9),
             1: order(1, 1, "OrderVehicles", "tOrderAttackVehicles", 1.75),
             2: order(2, 2, "OrderStructures", "tOrderAttackStructures", 2.6),
             8: order(8, 6, "OrderRockets", "tOrderUseRockets", 3.45),
             3: order(3, 3, "OrderReload", "tOrderReload", 4.3),
             6: order(6, 5, "OrderHome", "tOrderFlyHome", 5.15)}
    picture = slot(4, 4, -4.3, 1.0, [dict(ui_quad("Icon", "Window", scale=(0.8, 0.8, 1)),
                                          components=[{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                                      {"type": "MeshRenderer", "materials": ["HUD/Materials/TagPicture"]}])])
    # The take-over clicks this: the panel closes and the HUD of the new aircraft shows.
    after_take_over = {"name": "Slot5", "components": [close]}
    selector = {"name": "Selector", "position": [-4.3, 0, -0.2], "scale": [1.05, 1.05, 1],
                "components": [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                               {"type": "MeshRenderer", "materials": ["HUD/Materials/TagSelector"]}]}
    gauge = {"name": "HP", "position": [-2.15, -0.02, -0.01], "scale": [2.9, 0.12, 1],
             "components": [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                            {"type": "MeshRenderer", "materials": ["HUD/Materials/HpFighter"]}]}
    slot_paths = []
    for i in range(11):
        if i in slots or i in (4, 5):
            slot_paths.append(tag_path + "/Slot%d" % i)
        else:
            slot_paths.append("")
    tag = {"name": "Tag", "position": [0, TAG_FIRST_Y, -0.02],
           "components": [{"type": "PlaneTag", "tn": tag_path + "/Name#TextMesh", "ts": tag_path + "/State#TextMesh",
                           "buttons": slot_paths, "hp": tag_path + "/HP#MeshRenderer",
                           "portrait": tag_path + "/Slot4/Icon#MeshRenderer", "selector": tag_path + "/Selector"}],
           "children": [quad_row(), ui_text("Name", "", position=(-3.6, 0.25, -0.01), size=0.036, anchor=3, alignment=0),
                        gauge, ui_text("State", "", position=(-3.6, -0.3, -0.01), size=0.026, anchor=0, alignment=0,
                                       color="#C8D2DCFF"),
                        picture, after_take_over, selector] + [slots[k] for k in sorted(slots)]}
    tag_next = {"name": "TagNext", "position": [0, TAG_FIRST_Y - TAG_STEP, -0.02]}
    close_button = button("Close", "tSettingsClose", (0, -3.0, -0.05),
                          [close, {"type": "MUI_backButton", "soundNum": 1}], width=3.0)
    return {"name": "PlanesList", "active": False, "position": [0, 0.3, -2],
            "components": [{"type": "PlanesList", "planeTag": tag_path, "planeTagNext": path + "/TagNext"},
                           {"type": "ControllerSelectionWindow", "defaultFirstSelected": path + "/Close"},
                           # The orders are given over a paused flight, with the cursor free.
                           {"type": "PauseWhenActive"}],
            "children": [ui_quad("Bkg", "Window", position=(0, 0, 0.05), scale=(11.6, 7.4, 1)),
                         label("Title", "tPlanesListTitle", (0, 3.15, -0.02), size=0.06), tag, tag_next,
                         close_button]}


def quad_row():
    return ui_quad("Row", "Row", position=(0, 0, 0.02), scale=(11.0, 1.15, 1))


def planes_list_button(prefix):
    """The click action of the HUD's planes-list button (Tab, the pad's back button): the panel opens
    over the hidden HUD."""
    return show_hide(show=[prefix + "PlanesList"], hide=["IngameUI"])


def flight_hud():
    """The HUD pieces of a flight scene: the overlay camera, banner, lock warning, compass, stick, lock and aim
    markers, the edge arrow, the marker switch, the speed streaks and the radar grid; and a flight
    camera rig whose lens leaves the HUD layer to the overlay camera."""
    write_json(os.path.join(HUD, "Materials", "Compass.mat"), {"shader": "Compass", "properties": {
        "_MaskTex": "HUD/Textures/compass_tape", "_MaskTex_ST": [-0.25, 1, 0, 0], "_Color": "#B8FFC0E0"}})
    material("StickRing", "stick_ring", "#FFFFFF90")
    material("StickKnob", "stick_knob", "#FFFFFFA0")
    material("BannerBkg", "white", "#0A141CB0")
    write_json(os.path.join(HUD, "Materials", "Streaks.mat"), {"shader": "SpeedStreaks", "properties": {
        "_Color": "#FFFFFF60"}})
    rig = node("FlightCamera", (0, 0, 0), [{"type": "PlaneCamera"}],
               [node("Lens", components=[{"type": "Camera", "fieldOfView": 65, "nearClipPlane": 0.5,
                                          "farClipPlane": 20000, "clearFlags": 1, "backgroundColor": "#8FB4D8FF",
                                          "cullingMask": ~(1 << MUI_LAYER), "depth": 0}],
                     layer=0)], layer=0)
    overlay = node("HudCamera", (0, 0, -10), [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                                               "nearClipPlane": 0.1, "farClipPlane": 50, "clearFlags": 2,
                                               "cullingMask": 1 << MUI_LAYER, "depth": 10}])
    lock_warning = node("LockWarning", (0, 3.1, 0),
                        [{"type": "MissileLockText", "missileLock": "LockWarning/MissileLock",
                          "radarLock": "LockWarning/RadarLock"}],
                        [text("MissileLock", "tHudMissileLock", (0, 0, 0), 0.06, color="#FF4030FF", shadow=True,
                              translate=True),
                         text("RadarLock", "tHudRadarLock", (0, 0, 0), 0.05, color="#FFA030FF", shadow=True,
                              translate=True)])
    banner = node("Banner", (0, 4.3, 0), [{"type": "Message", "text": "Banner/Text#TextMesh", "bkg": "Banner/Bkg"}],
                  [text("Text", "", (0, 0, -0.01), 0.05), panel("Bkg", "BannerBkg", (0, 0, 0), (1, 1, 1))])
    compass = node("Compass", (0, -4.5, 0), [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                              {"type": "MeshRenderer", "materials": ["HUD/Materials/Compass"]},
                                              {"type": "CompassGauge", "rend": "Compass#MeshRenderer"}],
                   scale=(4, 0.5, 1))
    stick_root = node("VirtualJoystick", (0, 0, 0),
                      [{"type": "VirtualJoystick", "pivot": "VirtualJoystick/Pivot",
                        "bkg": "VirtualJoystick/Pivot/Ring", "stick": "VirtualJoystick/Pivot/Knob"}],
                      [node("Pivot", (3, -1, 0), active=False,
                            children=[panel("Ring", "StickRing", (0, 0, 0), (2, 2, 1)),
                                      panel("Knob", "StickKnob", (0, 0, -0.01), (0.6, 0.6, 1))])])
    arrows = node("RadarArrows", (0, 0, 0), [{"type": "RadarArrows", "arrow": "RadarArrows/Arrow"}],
                  [panel("Arrow", "Arrow", (4.6, 0, 0), (0.6, 0.6, 1), active=False)])
    arrows["children"][0]["rotation"] = [0, 0, 90]  # the graphic points up; the arrow at angle 0 points right
    lock = node("RocketLock", (0, 0, 0), [{"type": "CrosshairAimRocket", "targetAA": "RocketLock/AA",
                                            "targetAA_closeRange": "RocketLock/AAClose",
                                            "targetGround": "RocketLock/Ground", "targetShip": "RocketLock/Ship"}],
                [panel("AA", "LockAir", (0, 0, 0), (4, 4, 1), False, 0),
                 panel("AAClose", "LockAirClose", (0, 0, 0), (2.5, 2.5, 1), False, 0),
                 panel("Ground", "LockGround", (0, 0, 0), (4, 4, 1), False, 0),
                 panel("Ship", "LockShip", (0, 0, 0), (4, 4, 1), False, 0)], layer=0)
    aim = node("AimMarker", (0, 0, 0), [{"type": "CrosshairAim"}], [panel("Marker", "Aim", (0, 0, 0), (3, 3, 1), True, 0)],
               layer=0)
    streaks = node("SpeedStreaks", (0, 0, 0), [{"type": "MeshFilter"},
                                               {"type": "MeshRenderer", "materials": ["HUD/Materials/Streaks"]},
                                               {"type": "Speed"}], layer=0)
    # The radar grid: lines every 2 km over 20 km, flat at the height the grid moves itself to.
    material("RadarGrid", "white", "#FF503040")
    lines = []
    for i in range(11):
        c = -10000 + i * 2000
        lines.append(node("X%d" % i, (0, 0, c), [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                               {"type": "MeshRenderer", "materials": ["HUD/Materials/RadarGrid"]}],
                          scale=(20000, 6, 1), rotation=(90, 0, 0), layer=0))
        lines.append(node("Z%d" % i, (c, 0, 0), [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                               {"type": "MeshRenderer", "materials": ["HUD/Materials/RadarGrid"]}],
                          scale=(20000, 6, 1), rotation=(90, 90, 0), layer=0))
    grid = node("RadarGrid", (0, 300, 0), [{"type": "RadarGrid"}], lines, layer=0)
    write_json(os.path.join(HUD, "FlightCamera.json"), rig)
    write_json(os.path.join(HUD, "FlightHud.json"), node("FlightHud", components=[{"type": "Radar", "on": True}],
                                                        children=[overlay, banner, lock_warning, compass,
                                                                  stick_root, arrows, lock, aim, streaks, grid],
                                                        layer=0))


def templates():
    green = "#7CFF8CE0"
    material("SightGun", "sight_gun", green)
    material("SightBomb", "sight_bomb", green)
    material("SightGlide", "sight_glide", green)
    material("RadarSymbol", "radar_atlas", "#FFFFFF00", shader="RadarSymbol", extra={"_MainTex_ST": [0.25, 0.25, 0, 0]})
    material("LockAir", "lock_air", "#FF4030FF")
    material("LockAirClose", "lock_air_close", "#FF4030FF")
    material("LockGround", "lock_ground", "#FF8020FF")
    material("LockShip", "lock_ship", "#FF8020FF")
    material("Aim", "aim", "#FFE060E0")
    material("Arrow", "arrow", "#FF6050E0")
    # Root scale 10: the gun sight is 20 m wide 200 m ahead; the bomb sights 2 m wide 30 m ahead
    # (the camera keeps the root at 10 in bomb view).
    write_json(os.path.join(RES, "Crosshair.json"), {
        "name": "Crosshair",
        "scale": [10, 10, 10],
        "components": [{"type": "Crosshair", "crosshairs": ["BombSight", "GunSight", "GlideSight"]}],
        "children": [quad("BombSight", "SightBomb", 0.2, False), quad("GunSight", "SightGun", 2.0),
                     quad("GlideSight", "SightGlide", 0.2, False)]})
    write_json(os.path.join(RES, "RadarSymbol.json"), {
        "name": "RadarSymbol",
        "layer": 9,
        "components": [{"type": "MeshFilter"},
                       {"type": "MeshRenderer", "materials": ["HUD/Materials/RadarSymbol"]},
                       {"type": "RadarSymbol"}]})


if __name__ == "__main__":
    sights()
    radar_atlas()
    markers()
    tape()
    stick()
    icons()
    order_icons()
    layout_materials()
    templates()
    flight_hud()
