#!/usr/bin/env python3
"""The base's paint shop window (imported by tools/make_base_scene.py, which writes the scene).

A strip over the hangar view, so that the aircraft on its stand stays in sight while it is painted:

- the title row with the ready-made schemes of the player's nation, one button per biome;
- the slot pickers: six colours (each with a swatch of the slot's colour), camouflage textures A and B,
  and six decal slots, each shown only when the hangar aircraft carries that decal;
- the choice list under them, which lays out pooled copies of its hidden button in two rows: the
  palette for a colour slot, the pictures of the slot's id list for a texture or decal slot.

The hangar window gets the button that opens it; closing returns to the hangar window.
"""
import colorsys

from make_ui_scene import button, call, collider, label, quad, show_hide


def _base():
    # make_base_scene imports this module; its frame helpers are taken when the window is built.
    import make_base_scene
    return make_base_scene


def path(*parts):
    return _base().path(*parts)


def bmat(name):
    return _base().bmat(name)

PAINT = "PaintWindow"
SIZE = (12.6, 4.4)
WINDOW_Y = 1.75
PICK_STEP, PICK_Y = 0.86, 0.2
LIST_Y, DIST = -1.45, 0.8
# eBiome of each scheme button, with its label key.
SCHEMES = [(0, "tPaintScheme_england"), (1, "tPaintScheme_europe"), (2, "tPaintScheme_tropical"),
           (3, "tPaintScheme_winter"), (4, "tPaintScheme_desert")]
# The id lists of the choice list: texture B (masks), texture A (patterns), then decal slots 0-5
# (insignia 1-5 fit every slot; numbers and stripes the fuselage and tail slots).
MASKS = ",".join(str(i) for i in range(1, 9))
PATTERNS = ",".join(str(i) for i in range(1, 5))
INSIGNIA = "0,1,2,3,4,5"
ALL_DECALS = ",".join(str(i) for i in range(20))
ID_LISTS = [MASKS, PATTERNS, INSIGNIA, INSIGNIA, ALL_DECALS, ALL_DECALS, ALL_DECALS, ALL_DECALS]
MATERIALS = {
    "PaintSwatch": ("MUI_Panel", {"_Color": "#FFFFFFFF"}),
    "PaintPicture": ("MUI_Panel", {"_Color": "#FFFFFFFF"}),
    "PaintDecal": ("Transparent", {"_Color": "#FFFFFFFF"}),
    "PaintPictureBkg": ("MUI_Panel", {"_Color": "#3A4656FF"}),
    "PaintPadlock": ("MUI_Panel", {"_Color": "#202020C0"}),
}


def palette():
    """Two rows of twelve: greens, browns, greys and blues an air force wears, then bright markings."""
    def hexc(r, g, b):
        return "#%02X%02X%02XFF" % (round(r * 255), round(g * 255), round(b * 255))
    drab = [(0.33, 0.40, 0.26), (0.24, 0.31, 0.20), (0.42, 0.46, 0.30), (0.50, 0.44, 0.30), (0.62, 0.52, 0.36),
            (0.74, 0.64, 0.46), (0.30, 0.34, 0.40), (0.42, 0.48, 0.56), (0.62, 0.70, 0.78), (0.78, 0.80, 0.82),
            (0.90, 0.90, 0.88), (0.14, 0.15, 0.16)]
    bright = [colorsys.hsv_to_rgb(i / 12.0, 0.75, 0.85) for i in range(12)]
    return [hexc(*c) for c in drab], [hexc(*c) for c in bright]


def choice_button(own):
    """The hidden button the list copies: swatch, texture picture on its plate, decal picture, padlock."""
    b = {"name": "Button", "layer": 12, "position": [0.4, LIST_Y, -0.05],
         "components": [collider(0.7, 0.7), {"type": "MUI_click_Effect", "SoundNumDown": 0, "scaleMul": [0.95, 0.95, 0.95]},
                        {"type": "ControllerSelectable"},
                        {"type": "ColorButton", "colorR": own + "/Swatch#MeshRenderer", "decalR": own + "/Decal#MeshRenderer",
                         "planeR": own + "/Plane#MeshRenderer", "planeBkg": own + "/PlaneBkg", "padlock": own + "/Padlock"}],
         "children": [quad("Frame", "Row", position=(0, 0, 0.02), scale=(0.74, 0.74, 1)),
                      quad("Swatch", "Window", position=(0, 0, 0), scale=(0.6, 0.6, 1)),
                      quad("PlaneBkg", "Window", position=(0, 0, 0), scale=(0.66, 0.66, 1)),
                      quad("Plane", "Window", position=(0, 0, -0.01), scale=(0.6, 0.6, 1)),
                      quad("Decal", "Window", position=(0, 0, -0.01), scale=(0.6, 0.6, 1)),
                      dict(quad("Padlock", "Window", position=(0, 0, -0.02), scale=(0.7, 0.7, 1)), active=False)]}
    for child, m in zip(b["children"][1:], ("PaintSwatch", "PaintPictureBkg", "PaintPicture", "PaintDecal", "PaintPadlock")):
        child["components"][1]["materials"] = [bmat(m)]
        if m != "PaintPadlock":
            child["components"][1]["enabled"] = False
    return b


def slot_picker(slot, x):
    """A slot's picker: colours show their swatch, the others a short label."""
    own = path(PAINT, "Picks", "Pick%d" % slot)
    b = button("Pick%d" % slot, "tPaintSlot_%d" % slot, (x, PICK_Y, -0.05), [], width=0.78)
    b["components"][0] = collider(0.78, 0.6)
    b["children"][0]["scale"] = [0.78, 0.6, 1]
    # "type" names the component in scene data, so the slot's field is read as "slot".
    pick = {"type": "ColorTypePick", "slot": slot}
    if slot < 6:
        pick["color"] = own + "/Swatch#MeshRenderer"
    b["components"].append(pick)
    if slot < 6:
        sw = quad("Swatch", "Window", position=(0, -0.08, -0.03), scale=(0.5, 0.3, 1))
        sw["components"][1]["materials"] = [bmat("PaintSwatch")]
        b["children"].append(sw)
        b["children"][1]["position"] = [0, 0.18, -0.05]
        b["children"][1]["components"][0]["characterSize"] = 0.028
    else:
        b["children"][1]["components"][0]["characterSize"] = 0.032
    if slot >= 8:
        b["components"].append({"type": "ShowIfDecal", "decalType": slot - 8})
    return b


def scheme_buttons():
    own = path(PAINT, "Schemes")
    buttons = []
    for i, (biome, key) in enumerate(SCHEMES):
        b = button("Scheme%d" % biome, key, (round(-2.6 + 1.55 * i, 3), 0, -0.05), [], width=1.45)
        b["components"].append({"type": "ColorSchemeButton", "biome": biome})
        buttons.append(b)
    return {"name": "Schemes", "position": [0, 1.05, -0.02], "children": buttons}, own + "/Scheme0"


def paint_window():
    """The paint shop: schemes, slot pickers and the choice list; closing returns to the hangar window."""
    own = path(PAINT)
    colours, colours_b = palette()
    first = -PICK_STEP * 13 / 2
    picks = {"name": "Picks", "position": [0, 0, -0.02], "components": [{"type": "ControllerSelectionWindow"}],
             "children": [slot_picker(s, round(first + PICK_STEP * s, 3)) for s in range(14)]}
    lst = {"name": "List", "position": [0, 0, -0.03],
           "components": [{"type": "ControllerSelectionWindow", "enabled": False},
                          {"type": "PaintDecalList", "helpText": own + "/List/Help", "button": own + "/List/Button",
                           "distY": DIST, "decals": ID_LISTS}],
           "children": [label("Help", "tPaintHelp", (0, round(LIST_Y + DIST / 2, 3), -0.02), size=0.04, color="#C8D2DCFF"),
                        choice_button(own + "/List/Button")]}
    schemes, first_scheme = scheme_buttons()
    selector = quad("Selector", "Window", position=(0, PICK_Y, -0.06), scale=(0.9, 0.72, 1))
    selector["components"][1]["materials"] = ["MUI/Materials/SelectionFrame"]
    selector["active"] = False
    w = _base().window(PAINT, "tPaintTitle", [schemes, picks, lst, selector], first=own + "/Picks/Pick0", size=SIZE,
               close_actions=[call(own, "OnCloseColorsList"), show_hide(show=[path("HangarWindow")])],
               extra=[{"type": "ColorsList", "colors": colours, "colorsB": colours_b,
                       "buttonsSelector1": own + "/Selector", "buttonsSelector2": own + "/Selector",
                       "controllerWindowTypePicks": own + "/Picks#ControllerSelectionWindow",
                       "controllerWindowColorsList": own + "/List#ControllerSelectionWindow",
                       "openSelectSchemesButton": first_scheme},
                      {"type": "EditorWindowSimple"}])
    w["position"][1] = WINDOW_Y
    # The title stands at the left, beside the scheme buttons.
    w["children"][1]["position"] = [-4.9, round(SIZE[1] / 2 - 0.55, 3), -0.02]
    return w


def paint_opener():
    """The hangar window's button to the paint shop."""
    return button("PaintButton", "tPaintOpen", (0, -2.2, -0.05),
                  [show_hide(show=[path(PAINT)], hide=[path("HangarWindow")])], width=2.6)


def write_materials(write):
    for name, (shader, props) in MATERIALS.items():
        write("BASE/Materials/%s.mat" % name, {"shader": shader, "properties": props})
