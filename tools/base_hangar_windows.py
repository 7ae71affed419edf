"""The hangar's windows of the base scene (tools/make_base_scene.py fills its slots from here).

- `planes_window`: the grid of the nation's planes, a tag per plane (`PlanesListBase`, `PlaneTagBase`);
  a tap on an owned plane shows it in the hangar, on a shop plane offers it there.
- `hangar_window`: the plane on the stand (`PlayerPlanes`): name, state, default plane, values,
  upgrade percentage, the upgrade icons, the seat row, the loadout column at the left of the screen,
  and, for a shop plane, its price and the buy buttons. `PlayerPlanes` itself sits on `HangarScreen`,
  an object that is always active, so the shop list is set before any window is opened.
- `upgrades_window`: the upgrades shop's rows (`UpgradesListWindow`, `UpgradeBuyWindow`).
- `pilots_window`: the pilot cards (`MenuPilots`, `PilotInfoTag`) in a scrolling list.
- `skills_window`: the base skills (`MenuSkills`, `SkillButton`).

The hangar window has two parts: `Owned` (what only an owned plane has) and `Shop` (price and buy).
The grid's tags and the Hangar tab switch between them. Pictures are plain coloured panels; the
materials are written by `write_materials`.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_aircraft import NATION_OF, PLAYER, SECOND_PLANES  # noqa: E402
import base_paint_window  # noqa: E402
import base_tutorial  # noqa: E402
from make_ui_scene import button, call, collider, label, quad, show_hide, text, write  # noqa: E402

HANGAR = "HangarScreen"
# ePilotSkill colours of the seat symbols; an empty seat shows the darker one.
SEAT_COLOURS = ["#4F8FD8", "#D89A4F", "#8FD84F", "#D84F6A"]
MATERIALS = {
    # name: (shader, colour)
    "StatusReserve": ("MUI_Panel", "#7A8592FF"),
    "StatusFly": ("MUI_Panel", "#3FAE5AFF"),
    "StatusDamaged": ("MUI_Panel", "#D8453AFF"),
    "StatusNoPilots": ("MUI_Panel", "#E08A2EFF"),
    "DefaultPlane": ("MUI_Panel", "#F2D24BFF"),
    "Gold": ("MUI_Panel", "#E8B23AFF"),
    "Silver": ("MUI_Panel", "#C8D2DCFF"),
    "PilotReady": ("MUI_Panel", "#3FAE5AFF"),
    "PilotMissing": ("MUI_Panel", "#D8453AFF"),
    "PilotShop": ("MUI_Panel", "#5A6470FF"),
    "IconFighter": ("MUI_Panel", "#4F8FD8FF"),
    "IconStrike": ("MUI_Panel", "#D89A4FFF"),
    "PlanePortrait": ("MUI_Panel", "#FFFFFFFF"),
    "Progress": ("Transparent", "#E8B23A00"),
    "LoadoutBkg": ("MUI_Panel", "#141C26FF"),
}
for _i, _c in enumerate(SEAT_COLOURS):
    MATERIALS["Seat%d" % _i] = ("MUI_Panel", _c + "FF")
    MATERIALS["SeatEmpty%d" % _i] = ("MUI_Panel", "#%02X%02X%02XFF" % tuple(int(_c[k:k + 2], 16) // 3 for k in (1, 3, 5)))
# Upgrade pictures by eUpgrade, and base-skill icons by eSkills.
UPGRADE_COLOURS = ["#D86A4F", "#4FB8D8", "#8FD84F", "#9AA3AD", "#D8C84F", "#D84F9A", "#B08FD8"]
SKILL_COLOURS = ["#6E8FB0", "#B06E6E", "#8FB06E", "#B0A06E", "#E8B23A", "#C8D2DC", "#9A6EB0", "#6EB0A8",
                 "#A8A8A8", "#6EA0B0", "#D8A03A"]
for _i, _c in enumerate(UPGRADE_COLOURS):
    MATERIALS["Upgrade_%d" % _i] = ("MUI_Panel", _c + "FF")
for _i, _c in enumerate(SKILL_COLOURS):
    MATERIALS["Skill_%d" % _i] = ("MUI_Panel", _c + "FF")
# The upgrade icons of the hangar, in the shop's order (no row for the 20 mm ammunition).
HANGAR_UPGRADES = [0, 2, 3, 5, 1]
SKILLS = list(range(11))


def hmat(name):
    return "BASE/Materials/Hangar_" + name


def write_materials():
    for name, (shader, colour) in MATERIALS.items():
        write("BASE/Materials/Hangar_%s.mat" % name, {"shader": shader, "properties": {"_Color": colour}})


def shop_lists():
    """Each nation's shop list: its start fighter, then its second plane (rockets for the tutorial's
    third and fourth missions), then the rest cheapest first."""
    lists = {}
    for row in PLAYER:
        lists.setdefault(NATION_OF[row[0][0]], []).append((row[4], row[0]))
    out = {}
    for n, rows in lists.items():
        ids = [i for _, i in sorted(rows, key=lambda r: r[0])]
        ids.remove(SECOND_PLANES[n])
        out[n] = ids[:1] + [SECOND_PLANES[n]] + ids[1:]
    return out


def base():
    # Imported when called: make_base_scene imports this module while it is being defined.
    import make_base_scene
    return make_base_scene


def panel(name, material, position, scale, extra=()):
    q = quad(name, "Window", position=position, scale=scale, extra=extra)
    q["components"][1]["materials"] = [hmat(material)]
    return q


STATUS_MATERIALS = ["StatusReserve", "StatusFly", "StatusDamaged", "StatusNoPilots"]


def badge(name, state, position, size, text_size):
    """A plane state's badge: its colour panel and its name (beside the panel, so the panel's scale
    does not squeeze the text)."""
    return {"name": name, "position": list(position),
            "children": [panel("Bkg", STATUS_MATERIALS[state], (0, 0, 0), (size[0], size[1], 1)),
                         label("Text", "tPlaneStatus_%d" % state, (0, 0, -0.01), size=text_size)]}


def small_button(name, key, position, actions, width):
    b = button(name, key, position, actions, width=width)
    b["children"][1]["components"][0]["characterSize"] = 0.035
    return b


# ---- the planes grid ----

TAG_W, TAG_H = 2.7, 1.7
TAG_STEP_X, TAG_STEP_Y = 2.85, -1.85
# The first row's middle, below the top of the grid's clip area.
TAG_TOP = -0.9


def plane_tag(grid):
    """One tag; `grid` is the path of the grid's container."""
    own = grid + "/PlaneTag"
    statuses = [badge("Badge%d" % i, i, (-0.85, 0.62, -0.03), (0.9, 0.26), 0.022) for i in range(4)]
    portrait = panel("Portrait", "PlanePortrait", (0, 0.1, -0.02), (2.4, 1.2, 1))
    seats = [panel("Seat%d" % i, "PilotShop", (-1.15 + 0.28 * i, -0.38, -0.03), (0.22, 0.22, 1)) for i in range(5)]
    windows = base().path("HangarWindow")
    on_mine = {"name": "OnMine", "components": [show_hide(show=[windows, windows + "/Owned"],
                                                          hide=[base().path("PlanesWindow"), windows + "/Shop"])]}
    on_shop = {"name": "OnShop", "components": [show_hide(show=[windows, windows + "/Shop"],
                                                          hide=[base().path("PlanesWindow"), windows + "/Owned"])]}
    return {"name": "PlaneTag", "position": [-TAG_STEP_X / 2, TAG_TOP, 0],
            "components": [collider(TAG_W, TAG_H),
                           {"type": "MUI_click_Effect", "SoundNumDown": 0, "scaleMul": [0.97, 0.97, 0.97]},
                           {"type": "ControllerSelectable"},
                           {"type": "PlaneTagBase", "planeIcon": own + "/Kind#MeshRenderer",
                            "planeIconMaterialFighter": hmat("IconFighter"), "planeIconMaterialStrikePlane": hmat("IconStrike"),
                            "tn": own + "/TagName#TextMesh", "tp": own + "/TagPrice#TextMesh", "ip": own + "/PriceIcon",
                            "statuses": [own + "/Badge%d" % i for i in range(4)], "stateDefaultPlane": own + "/Default",
                            "portrait": own + "/Portrait#MeshRenderer",
                            "pilotIcons": [own + "/Seat%d#MeshRenderer" % i for i in range(5)],
                            "pilotIconMaterialReady": hmat("PilotReady"), "pilotIconMaterialMissing": hmat("PilotMissing"),
                            "pilotIconMaterialShop": hmat("PilotShop"),
                            "clickMyPlane": own + "/OnMine#MUI_click_ShowHideObjects",
                            "clickShopPlane": own + "/OnShop#MUI_click_ShowHideObjects"}],
            "children": [quad("Bkg", "Row", position=(0, 0, 0.02), scale=(TAG_W, TAG_H, 1)), portrait] + statuses + seats + [
                panel("Default", "DefaultPlane", (1.15, 0.62, -0.03), (0.25, 0.25, 1)),
                panel("Kind", "IconFighter", (1.15, -0.38, -0.03), (0.25, 0.25, 1)),
                text("TagName", "", position=(-1.25, -0.65, -0.03), size=0.03, anchor=3, alignment=0),
                text("TagPrice", "", position=(0.95, -0.65, -0.03), size=0.03, anchor=5, alignment=2, color="#E8B23AFF"),
                panel("PriceIcon", "Gold", (1.15, -0.65, -0.03), (0.2, 0.2, 1)),
                on_mine, on_shop]}


def planes_window():
    """The grid of the nation's planes: owned ones with state and crew, shop ones with their price."""
    b = base()
    own = b.path("PlanesWindow")
    grid = own + "/Grid"
    tag = plane_tag(grid + "/Container")
    nxt = {"name": "PlaneTagNext", "position": [TAG_STEP_X / 2, TAG_TOP + TAG_STEP_Y, 0]}
    # A scroll area's clip rectangle hangs below the scroll object.
    scroll = {"name": "Grid", "position": [0, 2.9, -0.02],
              "components": [{"type": "MUI_ClippedScroll", "scrollSize": [5.8, 6.5], "useBoundary": True,
                              "container": grid + "/Container"}],
              "children": [{"name": "Container", "children": [tag, nxt]}]}
    grid_y = scroll["position"][1] + TAG_TOP
    hands = base_tutorial.planes_pointers((-TAG_STEP_X / 2, TAG_STEP_X / 2), grid_y, TAG_H)
    return b.window("PlanesWindow", "tBaseTabPlanes", [scroll] + hands, size=(6.0, 7.6), x=-3.0,
                    close_actions=[call(b.BASE, "Overview")],
                    extra=[{"type": "PlanesListBase", "planeTag": grid + "/Container/PlaneTag#PlaneTagBase",
                            "planeTagNext": grid + "/Container/PlaneTagNext"}])


# ---- the hangar screen ----

# The loadout column's first row, in the hangar window's space, and the step to the next row.
LOADOUT_AT, LOADOUT_ROW_STEP = (-8.0, 1.3), -0.65


def loadout_column(own):
    """Left of the screen, beside the plane: up to five loadout buttons on a sliced background."""
    col = own + "/Loadout"

    def item(name, y):
        me = col + "/" + name
        return {"name": name, "layer": 12, "position": [0, y, -0.05],
                "components": [collider(2.8, 0.6), {"type": "MUI_click_Effect", "SoundNumDown": 0},
                               {"type": "ControllerSelectable"},
                               {"type": "PlaneBaseLoadoutItem", "icon1": me + "/Icon1", "icon2": me + "/Icon2",
                                "name1": me + "/Name1#TextMesh", "name2": me + "/Name2#TextMesh",
                                "details1": me + "/Details1#TextMesh"}],
                "children": [quad("Bkg", "Button", position=(0, 0, 0.01), scale=(2.8, 0.6, 1)),
                             panel("Icon1", "Upgrade_5", (-1.2, 0.1, -0.01), (0.25, 0.25, 1)),
                             text("Name1", "", position=(-1.0, 0.1, -0.01), size=0.028, anchor=3, alignment=0),
                             panel("Icon2", "Upgrade_4", (0.2, 0.1, -0.01), (0.25, 0.25, 1)),
                             text("Name2", "", position=(0.4, 0.1, -0.01), size=0.028, anchor=3, alignment=0),
                             text("Details1", "", position=(-1.3, -0.15, -0.01), size=0.022, anchor=3, alignment=0,
                                  color="#C8D2DCFF")]}
    bkg = panel("Bkg", "LoadoutBkg", (0, -1.3, 0.02), (3.0, 3.4, 1),
                extra=[{"type": "MUI_setup_SliceCorners", "marginU": 0.25, "marginV": 0.25, "borderScale": 0.3}])
    frame = dict(quad("Selection", "Window", position=(0, 0, -0.1), scale=(2.95, 0.72, 1)), active=False)
    frame["components"][1]["materials"] = ["MUI/Materials/SelectionFrame"]
    frame["components"].append({"type": "MUI_setup_SliceCorners", "marginU": 0.25, "marginV": 0.25, "borderScale": 0.3})
    return {"name": "Loadout", "position": list(LOADOUT_AT) + [0],
            "children": [bkg, item("Item", 0), item("ItemNext", LOADOUT_ROW_STEP), frame]}


def upgrade_icon(own, i, u):
    upgrades = base().path("UpgradesWindow")
    # The icon sets its upgrade on the window's chosen row first; the row fills when it is shown.
    icon = {"name": "Upgrade%d" % u, "layer": 12, "position": [-1.6 + 0.8 * i, -2.2, -0.05],
            "components": [collider(0.65, 0.65), {"type": "MUI_click_Effect", "SoundNumDown": 0},
                           {"type": "ControllerSelectable"},
                           {"type": "UpgradeButton", "upgrade": u, "icon": own + "/Owned/Upgrades/Upgrade%d/Level#MeshRenderer" % u,
                            "buyWindow": upgrades + "/Chosen#UpgradeBuyWindow"},
                           show_hide(show=[upgrades, upgrades + "/Chosen", upgrades + "/AllUpgrades"],
                                     hide=[base().path("HangarWindow"), upgrades + "/List"])],
            "children": [panel("Icon", "Upgrade_%d" % u, (0, 0, 0.01), (0.6, 0.6, 1)),
                         panel("Level", "Progress", (0, -0.34, -0.01), (0.6, 0.08, 1))]}
    return icon


def seat_row(own):
    row = own + "/Owned/Seats"
    pilots = base().path("PilotsWindow")

    def seat(name, x):
        me = row + "/" + name
        # The seat's own panel shows the seated pilot's portrait; the symbol at its corner the seat's skill.
        return {"name": name, "layer": 12, "position": [x, 0, -0.05], "scale": [0.55, 0.55, 1],
                "components": [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                               {"type": "MeshRenderer", "materials": [hmat("PilotShop")]},
                               collider(1, 1), {"type": "MUI_click_Effect", "SoundNumDown": 0},
                               {"type": "ControllerSelectable"},
                               {"type": "PilotButton", "icon": me + "/Symbol#MeshRenderer", "hand": me + "/Empty",
                                "typeMaterial": [hmat("Seat%d" % k) for k in range(4)],
                                "typeMaterialNoPilot": [hmat("SeatEmpty%d" % k) for k in range(4)]},
                               show_hide(show=[pilots]), call(pilots, "Assign"),
                               show_hide(hide=[base().path("HangarWindow")])],
                "children": [quad("Symbol", "Window", position=(0.35, -0.35, -0.01), scale=(0.35, 0.35, 1)),
                             text("Empty", "+", position=(0, 0, -0.01), size=0.09)]}
    return {"name": "Seats", "position": [0, -2.8, 0],
            "components": [{"type": "PilotsInPlane", "icon": row + "/Seat#PilotButton", "iconNext": row + "/SeatNext#PilotButton"}],
            "children": [seat("Seat", -1.7), seat("SeatNext", -1.05)]}


def hangar_screen():
    """`PlayerPlanes` on an always-active object, bound to the hangar window's parts."""
    b = base()
    own = b.path("HangarWindow")
    lists = shop_lists()
    return {"name": HANGAR,
            "components": [{"type": "PlayerPlanes", "hangarPos": "Inside/PlaneStand",
                            "planeEN": lists["en"], "planeGER": lists["ger"], "planeRUS": lists["rus"],
                            "planeUS": lists["us"], "planeJAP": lists["jap"],
                            "tm": own + "/PlaneName#TextMesh", "tmState": own + "/Owned/State/Label#TextMesh",
                            "tmStateLeft": own + "/Owned/State/Repair#TextMesh",
                            "tmPriceRepair": own + "/Owned/State/RepairPrice#TextMesh",
                            "statuses": [own + "/Owned/Status%d" % i for i in range(4)],
                            "checkboxDefaultPlane": own + "/Owned/Default/Box#CloudSave_Checkbox",
                            "paramsListTM": own + "/ParamLabels#TextMesh", "paramsTM": own + "/Params#TextMesh",
                            "upgradeProgressTM": own + "/Owned/Progress#TextMesh", "buttonInfo": own + "/Info",
                            "tmP": own + "/Shop/Price#TextMesh", "buttonPurchase": own + "/Shop/Buy",
                            "buttonFreePurchase": own + "/Shop/BuyFree",
                            "loadoutButton": own + "/Loadout/Item#PlaneBaseLoadoutItem",
                            "loadoutButtonNext": own + "/Loadout/ItemNext#PlaneBaseLoadoutItem",
                            "loadoutButtonSelection": own + "/Loadout/Selection", "loadoutBkg": own + "/Loadout/Bkg",
                            "loadoutBkgOneSize": 0.65}],
            # The shown plane's ground shadow on the hangar floor, placed once the plane stands.
            "children": [{"name": "PlaneShadow", "rotation": [90, 0, 0], "scale": [12, 12, 1],
                          "components": [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                         {"type": "MeshRenderer", "enabled": False, "materials": ["UI/planeShadowPictures"]},
                                         {"type": "PlaneShadowHangar"}]}]}


def paint_opener():
    """The paint shop's button (its own module's), beside the pilots button: only an owned plane is painted."""
    b = base_paint_window.paint_opener()
    b["position"] = [1.0, -3.4, -0.05]
    b["components"][0]["size"][0] = 1.9
    bkg = b["children"][0]
    bkg["scale"][0] = 1.9
    b["children"][1]["components"][0]["characterSize"] = 0.035
    return b


def hangar_tab_actions():
    """The Hangar tab leaves the shop and shows the owned plane's part of the window."""
    own = base().path("HangarWindow")
    return [call(HANGAR, "EndPlaneShop"), show_hide(show=[own + "/Owned"], hide=[own + "/Shop"])]


def hangar_window():
    """The hangar plane screen: the aircraft on the stand, its state, values, loadout and crew."""
    b = base()
    own = b.path("HangarWindow")
    screen = HANGAR
    statuses = [dict(badge("Status%d" % i, i, (0, 1.65, -0.02), (2.4, 0.32), 0.03), active=False) for i in range(4)]
    state = button("State", "tChangeStatusCTA", (0, 1.0, -0.05), [call(screen, "ChangePlaneState")], width=3.6)
    state["children"][1]["components"] = state["children"][1]["components"][:1]  # the screen writes it
    state["children"] += [dict(text("Repair", "", position=(-0.5, 0, -0.05)), active=False),
                          dict(text("RepairPrice", "", position=(1.2, 0, -0.05), color="#C8D2DCFF"), active=False)]
    default = {"name": "Default", "position": [-1.5, 0.35, 0], "children": [
        {"name": "Box", "layer": 12, "position": [0, 0, -0.05],
         "components": [collider(0.5, 0.5), {"type": "MUI_click_Effect", "SoundNumDown": 3}, {"type": "ControllerSelectable"},
                        {"type": "CloudSave_Checkbox", "checkMark": own + "/Owned/Default/Box/Mark", "target": screen,
                         "message": "OnSwitchIsDefaultPlane"}],
         "children": [quad("Bkg", "CheckOff", scale=(0.45, 0.45, 1)),
                      quad("Mark", "CheckOn", position=(0, 0, -0.01), scale=(0.3, 0.3, 1))]},
        label("Label", "tDefaultPlane", (0.4, 0, -0.02), size=0.032, anchor=3, alignment=0)]}
    upgrades = {"name": "Upgrades", "children": [upgrade_icon(own, i, u) for i, u in enumerate(HANGAR_UPGRADES)]}
    pilots = b.path("PilotsWindow")
    # Pulses beside the state button while the plane is damaged.
    sign = panel("DamageSign", "StatusDamaged", (1.95, 1.35, -0.1), (0.35, 0.35, 1),
                 extra=[{"type": "ShowWhenCurrentPlaneDamaged"}])
    sign["children"] = [text("Mark", "!", position=(0, 0, -0.01), size=0.12)]
    owned = {"name": "Owned", "children": statuses + [
        state, default, sign,
        label("ProgressLabel", "tUpgradeProgress", (-1.9, -1.75, -0.02), size=0.032, anchor=3, alignment=0),
        text("Progress", "", position=(1.9, -1.75, -0.02), size=0.032, anchor=5, alignment=2, color="#E8B23AFF"),
        upgrades, seat_row(own),
        small_button("Crew", "tBaseCrewButton", (-1.0, -3.4, -0.05),
                     [show_hide(show=[pilots]), call(pilots, "Train"), show_hide(hide=[own])], 1.9),
        paint_opener()] + base_tutorial.hangar_owned_pointers(state=(0, 1.0), crew=(-1.0, -3.4), seat=(-1.7, -2.8),
                                                              upgrade=(-1.6, -2.2))}
    shop = {"name": "Shop", "active": False, "components": [base_tutorial.shop_hides_tab_pointer()], "children": [
        label("PriceLabel", "tPlanePrice", (-1.9, 1.6, -0.02), size=0.035, anchor=3, alignment=0),
        text("Price", "", position=(1.5, 1.6, -0.02), size=0.045, anchor=5, alignment=2, color="#E8B23AFF"),
        panel("PriceIcon", "Gold", (1.75, 1.6, -0.02), (0.25, 0.25, 1)),
        button("Buy", "tBuyPlane", (0, 1.0, -0.05), [call(screen, "TryPurchasePlane")], width=3.6),
        dict(button("BuyFree", "tBuyPlaneFree", (0, 1.0, -0.05), [call(screen, "TryPurchasePlane")], width=3.6),
             active=False)] + base_tutorial.hangar_shop_pointers((0, 1.0))}
    body = [text("PlaneName", "", position=(0, 2.8, -0.02), size=0.045),
            small_button("Info", "tPlaneInfo", (0, 2.3, -0.05), [call(b.path("HelpWindow"), "ShowFromPage")], 0.5),
            small_button("Prev", "tBasePrevTab", (-1.65, 2.3, -0.05), [call(screen, "ShowPrewShopPlane")], 0.6),
            small_button("Next", "tBaseNextTab", (1.65, 2.3, -0.05), [call(screen, "ShowNextShopPlane")], 0.6),
            text("ParamLabels", "", position=(-1.9, -0.05, -0.02), size=0.03, anchor=0, alignment=0, color="#C8D2DCFF"),
            text("Params", "", position=(1.9, -0.05, -0.02), size=0.03, anchor=2, alignment=2),
            owned, shop, loadout_column(own),
            base_tutorial.hangar_loadout_pointer(LOADOUT_AT, LOADOUT_ROW_STEP)] + base_tutorial.hangar_other_plane_pointers((1.65, 2.3))
    return b.window("HangarWindow", "tBaseTabHangar", body, size=(4.2, 7.6), x=4.0, close_actions=[call(b.BASE, "Overview")])


# ---- the upgrades shop ----

def upgrades_window():
    """One row per upgrade of the plane on the stand; back to the hangar window. An upgrade icon of the
    hangar opens it at that upgrade's own row (`Chosen`); its button shows the whole list."""
    b = base()
    own = b.path("UpgradesWindow")
    lst = own + "/List"

    def row(name, y, parent=lst):
        me = parent + "/" + name
        return {"name": name, "position": [0, y, 0],
                "components": [{"type": "UpgradeBuyWindow", "icon": me + "/Icon#MeshRenderer",
                                "progress": me + "/Level#MeshRenderer", "tm": me + "/Title#TextMesh",
                                "tmD": me + "/Text#TextMesh", "tmP": me + "/Price#TextMesh",
                                "iconPriceGold": me + "/Gold", "iconPriceSilver": me + "/Silver",
                                "hangarWindow": b.path("HangarWindow"), "buyButton": me + "/Buy",
                                "buyButtonText": me + "/Buy/Label#TextMesh", "labelUpgradeComplete": me + "/Complete",
                                "materials": [hmat("Upgrade_%d" % u) for u in range(7)]}],
                "children": [quad("Bkg", "Row", position=(0, 0, 0.02), scale=(6.0, 1.05, 1)),
                             quad("Icon", "Window", position=(-2.55, 0.05, -0.01), scale=(0.7, 0.7, 1)),
                             panel("Level", "Progress", (-2.55, -0.38, -0.01), (0.7, 0.1, 1)),
                             text("Title", "", position=(-2.05, 0.32, -0.01), size=0.034, anchor=3, alignment=0),
                             text("Text", "", position=(-2.05, 0.14, -0.01), size=0.024, anchor=0, alignment=0,
                                  color="#C8D2DCFF"),
                             text("Price", "", position=(1.75, 0.3, -0.01), size=0.034, anchor=5, alignment=2),
                             panel("Gold", "Gold", (1.95, 0.3, -0.01), (0.2, 0.2, 1)),
                             panel("Silver", "Silver", (1.95, 0.3, -0.01), (0.2, 0.2, 1)),
                             small_button("Buy", "tBuyPlaneUpgrade", (1.9, -0.2, -0.05), [call(me, "Click")], 1.6),
                             dict(label("Complete", "tUpgradeComplete", (1.9, -0.2, -0.01), size=0.03,
                                        color="#3FAE5AFF"), active=False)]}
    rows = {"name": "List", "position": [0, 2.3, -0.02],
            "components": [{"type": "UpgradesListWindow", "row": lst + "/Row#UpgradeBuyWindow",
                            "rowNext": lst + "/RowNext#UpgradeBuyWindow"}],
            "children": [row("Row", 0), row("RowNext", -1.12)]}
    chosen = dict(row("Chosen", 2.3, parent=own), active=False)
    chosen["position"] = [0, 2.3, -0.02]
    every = dict(button("AllUpgrades", "tAllUpgrades", (0, 1.2, -0.05),
                        [show_hide(show=[lst], hide=[own + "/Chosen", own + "/AllUpgrades"])], width=3.0), active=False)
    return b.window("UpgradesWindow", "tBaseUpgradesTitle", [rows, chosen, every], size=(6.4, 7.6), x=2.9,
                    close_actions=[show_hide(show=[b.path("HangarWindow")]), call(HANGAR, "PrintStats")])


# ---- the pilots screen ----

def pilot_card(me):
    """A pilot's card; `me` is its path, its last part the card's name."""
    bars = [panel("Skill%d" % k, "Seat%d" % k, (-1.6 + 0.55 * k, -0.38, -0.01), (0.5, 0.1, 1)) for k in range(4)]
    for k, bar in enumerate(bars):
        bar["components"][1]["materials"] = [hmat("Seat%d" % k)]
    card_button = {"name": "Button", "layer": 12, "position": [2.6, -0.1, -0.05],
                   "components": [collider(1.7, 0.6), {"type": "MUI_click_Effect", "SoundNumDown": 0,
                                                       "scaleMul": [0.95, 0.95, 0.95]},
                                  {"type": "ControllerSelectable"}, call(me, "Click")],
                   "children": [quad("Bkg", "Button", scale=(1.7, 0.6, 1)),
                                text("Caption", "", position=(0, 0.08, -0.05), size=0.032),
                                dict(text("CaptionAssign", "", position=(0, 0, -0.05), size=0.035), active=False),
                                text("PriceRecruit", "", position=(0.1, -0.17, -0.05), size=0.026, color="#E8B23AFF"),
                                panel("GoldIcon", "Gold", (-0.35, -0.17, -0.06), (0.14, 0.14, 1)),
                                text("PriceTrain", "", position=(0.1, -0.17, -0.05), size=0.026, color="#C8D2DCFF"),
                                panel("SilverIcon", "Silver", (-0.35, -0.17, -0.06), (0.14, 0.14, 1))]}
    b = me + "/Button"
    return {"name": me.rsplit("/", 1)[1], "position": [0, -0.6, 0],
            "components": [{"type": "PilotInfoTag", "pilotIcon": me + "/Portrait#MeshRenderer",
                            "tmN": me + "/Name#TextMesh", "tmS": me + "/Skill#TextMesh", "tmA": me + "/State#TextMesh",
                            "tmB": b + "/Caption#TextMesh", "tmBC": b + "/CaptionAssign#TextMesh",
                            "tmL": me + "/Value#TextMesh", "tmPriceRecruit": b + "/PriceRecruit#TextMesh",
                            "tmPriceTrain": b + "/PriceTrain#TextMesh",
                            "progress": [me + "/Skill%d#MeshRenderer" % k for k in range(4)],
                            "button": b, "labelTrainingCompleted": me + "/Completed",
                            "iconPriceRecruit": b + "/GoldIcon", "iconPriceTrain": b + "/SilverIcon"}],
            "children": [quad("Bkg", "Row", position=(0, 0, 0.02), scale=(7.0, 1.1, 1)),
                         quad("Portrait", "Pilot", position=(-3.0, 0, -0.01), scale=(0.9, 0.9, 1)),
                         text("Name", "", position=(-2.4, 0.32, -0.01), size=0.034, anchor=3, alignment=0),
                         text("Skill", "", position=(-2.4, 0.08, -0.01), size=0.028, anchor=3, alignment=0,
                              color="#C8D2DCFF"),
                         text("Value", "", position=(0.9, 0.08, -0.01), size=0.028, anchor=3, alignment=0,
                              color="#C8D2DCFF"),
                         text("State", "", position=(0.9, 0.32, -0.01), size=0.028, anchor=3, alignment=0)] + bars + [
                card_button, dict(label("Completed", "tTrainingCompleted", (2.6, -0.1, -0.01), size=0.03, color="#3FAE5AFF"),
                     active=False)]}


def pilots_window():
    """The pilot cards in a scrolling list; Back returns to the window the screen was opened from."""
    b = base()
    own = b.path("PilotsWindow")
    card = pilot_card(own + "/List/Container/PilotTag")
    nxt = {"name": "PilotTagNext", "position": [0, -0.6 - 1.2, 0], "components": [{"type": "PilotInfoTag"}]}
    button_at = [c["position"] for c in card["children"] if c["name"] == "Button"][0]
    hand = base_tutorial.pilots_hand((card["position"][0] + button_at[0], card["position"][1] + button_at[1]))
    lst = {"name": "List", "position": [0, 2.85, -0.02],
           "components": [{"type": "MUI_ClippedScroll", "scrollSize": [7.2, 5.6], "useBoundary": True,
                           "container": own + "/List/Container"}],
           "children": [{"name": "Container", "children": [card, nxt, hand]}]}
    back = button("Back", "tBaseBack", (-2.4, -3.3, -0.05), [call(own, "GoBack"), {"type": "MUI_backButton", "soundNum": 1}],
                  width=2.2)
    recruits = button("ShowRecruits", "tShowRecruits", (2.4, -3.3, -0.05), [call(own, "OnShowRecruits")], width=2.6)
    return b.window("PilotsWindow", "tBasePilotsTitle", [lst, back, recruits], size=(7.6, 7.6), x=2.3, close=False,
                    first=own + "/Back",
                    extra=[{"type": "MenuPilots", "pilotTag": own + "/List/Container/PilotTag#PilotInfoTag",
                            "pilotTagNext": own + "/List/Container/PilotTagNext#PilotInfoTag",
                            "trainWindow": b.path("TrainingWindow"),
                            "hangarWindow": b.path("HangarWindow"), "baseWindow": b.path("HangarWindow"),
                            "buttonShowRecruit": own + "/ShowRecruits", "hideInAssignMode": [own + "/ShowRecruits"],
                            "recruitTutorialHand": own + "/List/Container/PointerPilot"}])


def training_window():
    """One pilot's card, opened from a card of the pilots screen in Train mode: its button trains the
    pilot's first trained skill; Back returns to the screen, which refreshes the card it came from."""
    b = base()
    own = b.path("TrainingWindow")
    card = pilot_card(own + "/Card")
    card["position"] = [0, 0.6, -0.02]
    info = dict(label("Info", "tTrainingInfo", (-3.4, -0.15, -0.02), size=0.03, anchor=0, alignment=0, color="#C8D2DCFF"))
    info["components"].append({"type": "MUI_setup_LineBreak", "wantedWidth": 6.8})
    back = button("Back", "tBaseBack", (0, -1.5, -0.05),
                  [show_hide(show=[b.path("PilotsWindow")], hide=[own]), {"type": "MUI_backButton", "soundNum": 1}],
                  width=2.2)
    return b.window("TrainingWindow", "tBaseTrainingTitle", [card, info, back], size=(7.6, 4.4), x=2.3, close=False,
                    first=own + "/Card/Button")


# ---- the base skills ----

def skills_window():
    """The base skills, each learned level by level for reputation."""
    b = base()
    own = b.path("SkillsWindow")
    box = own + "/List/Container"

    def row(name, y):
        me = box + "/" + name
        return {"name": name, "position": [0, y, 0],
                "components": [{"type": "SkillButton", "icon": me + "/Icon#MeshRenderer", "progress": me + "/Level#MeshRenderer",
                                "tm": me + "/Title#TextMesh", "tmD": me + "/Text#TextMesh",
                                "tmP": me + "/Learn/Price#TextMesh", "buttonLearn": me + "/Learn",
                                "labelMaxLevel": me + "/Max"}],
                "children": [quad("Bkg", "Row", position=(0, 0, 0.02), scale=(10.6, 0.8, 1)),
                             quad("Icon", "Window", position=(-4.9, 0.04, -0.01), scale=(0.55, 0.55, 1)),
                             panel("Level", "Progress", (-4.9, -0.3, -0.01), (0.55, 0.08, 1)),
                             text("Title", "", position=(-4.4, 0.16, -0.01), size=0.034, anchor=3, alignment=0),
                             text("Text", "", position=(-4.4, -0.14, -0.01), size=0.026, anchor=3, alignment=0,
                                  color="#C8D2DCFF"),
                             {"name": "Learn", "layer": 12, "position": [4.3, 0, -0.05],
                              "components": [collider(1.8, 0.6), {"type": "MUI_click_Effect", "SoundNumDown": 0,
                                                                  "scaleMul": [0.95, 0.95, 0.95]},
                                             {"type": "ControllerSelectable"}, call(me, "Click")],
                              "children": [quad("Bkg", "Button", scale=(1.8, 0.6, 1)),
                                           label("Label", "tLearnSkill", (0, 0.1, -0.05), size=0.03),
                                           text("Price", "", position=(0, -0.15, -0.05), size=0.026, color="#E8B23AFF")]},
                             dict(label("Max", "tSkillMaxLevel", (4.3, 0, -0.01), size=0.03, color="#3FAE5AFF"),
                                  active=False)]}
    lst = {"name": "List", "position": [0, 2.8, -0.02],
           "components": [{"type": "MUI_ClippedScroll", "scrollSize": [10.8, 6.5], "useBoundary": True,
                           "container": box}],
           "children": [{"name": "Container", "children": [row("Skill", -0.45), row("SkillNext", -1.3)]}]}
    return b.window("SkillsWindow", "tBaseTabSkills", [lst],
                    extra=[{"type": "MenuSkills", "skillButton": box + "/Skill", "skillButtonNext": box + "/SkillNext",
                            "skillsOrder": SKILLS, "skillMaterials": [hmat("Skill_%d" % s) for s in SKILLS]}])
