#!/usr/bin/env python3
"""Writes the base scene (resources/scenes/base.json), its materials and pictures.

The base is the airfield and its hangar between missions. In it:

- the sky and cloud layers and the weather loader, as over a mission;
- one "Base" tree: `BaseMenu` with the two focus points (Overview, Hangar), the mission generator that
  prints the briefing, the career profile, the colour style; the orbit camera's pivot (`BaseCamera`)
  with the camera; `Outside`, under which the base menu places the nation's base location, and
  `Inside`, the hangar interior shown when the camera is near;
- the interface, seen by its own camera high above the world (tools/make_mission_scene.py): the tab
  bar with its two selectors and the gamepad's previous and next buttons, the bottom bar with its
  ticker, and one window per slot, each with `BaseWindow`.

Each window is made by its own slot function below (`planes_window`, `hangar_window`, ...). A module
that fills a slot defines a function of the same name and is imported after the slot functions with
one line, e.g. `from base_career_windows import buildings_window  # noqa: E402`; the scene then takes
that module's window. A window keeps its name (others refer to it by path), its `BaseWindow` and its
close button; `window()` builds that frame.

Nothing is random in it. The results are committed.

    python3 tools/make_base_scene.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# Run as a program, the modules that fill slots import this one by name: let them find it, not run it twice.
sys.modules.setdefault("make_base_scene", sys.modules[__name__])
from make_mission_scene import UI_Y, ui, ui_camera  # noqa: E402
import base_paint_window  # noqa: E402
import base_tutorial  # noqa: E402
import make_promo_scene  # noqa: E402
from make_menu_scenes import settings_window  # noqa: E402
from make_ui_scene import (button, call, collider, label, load_scene, message_box, quad, show_hide,  # noqa: E402
                           text, write, write_png)

BASE = "Base"
UI = "BaseUI"
UI_PATH = UI + "/"
HUD_LAYER = 12
# Actions of the gamepad's shoulder buttons and of its settings button (ControllerInput's actions).
ACTION_PREV, ACTION_NEXT, ACTION_SETTINGS = 29, 30, 28
# The nation's base location: its hangars stand west of the airfield's middle, 20 m up.
OVERVIEW_FOCUS = ([-160, 24, -230], [12, 210, 0])
HANGAR_AT = [-234.1, 20, -294.7]
# Seen from the hall's open front, a little above the stand.
HANGAR_FOCUS = ([HANGAR_AT[0], 22, HANGAR_AT[2] + 2], [14, 0, 0])
# The tabs, left to right: (name, key, window, view).
TABS = [("Planes", "tBaseTabPlanes", "PlanesWindow", "Hangar"),
        ("Hangar", "tBaseTabHangar", "HangarWindow", "Hangar"),
        ("Briefing", "tBaseTabBriefing", "BriefingChooseWindow", "Overview"),
        ("Buildings", "tBaseTabBuildings", "StructuresWindow", "Overview"),
        ("Skills", "tBaseTabSkills", "SkillsWindow", "Overview"),
        ("Help", "tBaseTabHelp", "HelpWindow", "Overview"),
        ("Settings", "tBaseTabSettings", "SettingsWindow", "Overview")]
# The bar fits a 5:4 screen (12.5 units wide).
TAB_W, TAB_STEP, TAB_Y = 1.55, 1.7, 4.4
HELP_TOPICS = 6
# eSkills in the order the skills list shows them.
SKILLS = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10]
# eWorldPosition: (name, map x, map y, eBiome). ourBase (8) has no slot: its campaign, the base defence, is
# forced on its turns and never chosen on the map.
MAP_W, MAP_H = 10.0, 5.0
SLOTS = [(0, "europe", 0.52, 0.74, 1), (1, "africaN", 0.53, 0.56, 4), (2, "africaS", 0.56, 0.33, 2),
         (3, "americaS", 0.31, 0.33, 2), (4, "mexico", 0.19, 0.58, 4), (5, "siberia", 0.73, 0.8, 3),
         (6, "australia", 0.86, 0.3, 4), (7, "polinesia", 0.95, 0.45, 2), (9, "canada", 0.2, 0.77, 3)]

MATERIALS = {
    # name: (shader, properties)
    "HangarFloor": ("Lit", {"_Color": "#6E6A62FF"}),
    "HangarWall": ("Lit", {"_Color": "#8C8573FF"}),
    "HangarBeam": ("Lit", {"_Color": "#4A4F57FF"}),
    "HangarStand": ("Lit", {"_Color": "#C9A13BFF"}),
    "WorldMap": ("MUI_Panel", {"_MainTex": "UI/Textures/WorldMap", "_Color": "#FFFFFFFF"}),
    "MapSlot": ("MUI_Panel", {"_Color": "#E04A3AFF"}),
    "Tab": ("MUI_Panel", {"_Color": "#2A5C8FFF"}),
    "Pointer": ("MUI_Panel", {"_Color": "#E8B23AFF"}),
    "BottomBar": ("MUI_Panel", {"_Color": "#141C26FF"}),
}
# Topic icons: a plain disc in each topic's colour.
HELP_COLOURS = [(64, 150, 220), (220, 90, 60), (90, 180, 90), (200, 170, 60), (150, 100, 200), (80, 170, 170)]


def bmat(name):
    return "BASE/Materials/" + name


def path(*parts):
    return UI_PATH + "/".join(parts)


# ---- the world: focus points, the camera, the open-air base and the hangar interior ----

def box(name, material, position, scale):
    return {"name": name, "position": list(position), "scale": list(scale),
            "components": [{"type": "MeshFilter", "mesh": "TOWN/Models/unit_box"},
                           {"type": "MeshRenderer", "materials": [bmat(material)]}]}


def hangar_interior():
    """A plain hangar hall around the stand where the hangar screen puts the aircraft: a floor, three
    walls and the roof's beams, open to the front where the camera stands."""
    w, d, h = 30, 24, 10
    parts = [box("Floor", "HangarFloor", (0, -0.25, 0), (w, 0.5, d)),
             box("BackWall", "HangarWall", (0, h / 2, d / 2), (w, h, 0.5)),
             box("LeftWall", "HangarWall", (-w / 2, h / 2, 0), (0.5, h, d)),
             box("RightWall", "HangarWall", (w / 2, h / 2, 0), (0.5, h, d))]
    parts += [box("Beam%d" % i, "HangarBeam", (0, h, -d / 2 + 3 + 6 * i), (w, 0.6, 0.6)) for i in range(4)]
    # Low enough for the plane's shadow, which lies 0.05 above the floor.
    parts.append(box("Stand", "HangarStand", (0, 0.02, 2), (9, 0.04, 9)))
    # Where the hangar screen puts the aircraft; the aircraft's own stand values lift it from here.
    parts.append({"name": "PlaneStand", "position": [0, 0.1, 2]})
    return {"name": "Inside", "active": False, "position": HANGAR_AT, "children": parts}


def camera_rig():
    """The pivot turns and eases to the focus; the camera sits on its local z axis, at the zoom."""
    cam = {"name": "Camera", "position": [0, 0, -100],
           "components": [{"type": "Camera", "nearClipPlane": 0.5, "farClipPlane": 12000, "fieldOfView": 50,
                           "cullingMask": ~(1 << HUD_LAYER) & 0x7FFFFFFF, "depth": 0},
                          {"type": "AudioListener"},
                          {"type": "TreeCameraUpdate"},
                          {"type": "ForestLightEvaluation",
                           "direct": {"keys": [[-1, 0.2], [1, 0.55]]},
                           "directS": {"keys": [[-1, 0], [1, 0.3]]},
                           "ambient": {"keys": [[-1, 0.9], [1, 0.8]]}}]}
    return {"name": "CameraPivot", "position": OVERVIEW_FOCUS[0], "rotation": OVERVIEW_FOCUS[1],
            "components": [{"type": "BaseCamera", "cam": "CameraPivot/Camera", "inside": "Inside",
                            "outside": "Outside"}],
            "children": [cam]}


def world():
    return [{"name": "BasePos0", "position": OVERVIEW_FOCUS[0], "rotation": OVERVIEW_FOCUS[1]},
            {"name": "BasePos1", "position": HANGAR_FOCUS[0], "rotation": HANGAR_FOCUS[1]},
            camera_rig(), {"name": "Outside"}, hangar_interior()]


# ---- the frame of a window ----

def window(name, title, children, first=None, size=(12, 7.6), extra=(), close=True, close_actions=(), x=0):
    """A hidden base window with `BaseWindow`, its panel, title and (with `close`) a close button at
    its top right; a gamepad starts on `first` (the close button when none). `x` moves it aside."""
    w, h = size
    own = path(name)
    # A narrow window's title stands left of its close button.
    title_x = -0.9 if close and w < 7 else 0
    kids = [quad("Bkg", "Window", position=(0, 0, 0.05), scale=(w, h, 1)),
            label("Title", title, (title_x, h / 2 - 0.5, -0.02), size=0.065)]
    if close:
        kids.append(button("Close", "tBaseClose", (w / 2 - 0.9, h / 2 - 0.5, -0.05),
                           list(close_actions) + [show_hide(hide=[own]), {"type": "MUI_backButton", "soundNum": 1}],
                           width=1.4))
    return {"name": name, "active": False, "position": [x, -0.35, -1],
            "components": [{"type": "BaseWindow"}] + list(extra) +
                          [{"type": "ControllerSelectionWindow", "defaultFirstSelected": first or own + "/Close"}],
            "children": kids + children}


# ---- window slots (others fill some of them from their own modules) ----

def planes_window():
    """The grid of the nation's planes: owned ones with state and crew, shop ones with their price."""
    return window("PlanesWindow", "tBaseTabPlanes", [], size=(6.0, 7.6), x=-3.0, close_actions=[call(BASE, "Overview")])


def hangar_window():
    """The hangar plane screen: the aircraft on the stand, its state and loadout."""
    return window("HangarWindow", "tBaseTabHangar", [label("Info", "tBaseHangarInfo", (0, -3.0, -0.02), size=0.035)],
                  size=(4.2, 7.6), x=4.0, close_actions=[call(BASE, "Overview")])


def paint_window():
    """The paint shop, opened from the hangar window."""
    return base_paint_window.paint_window()


def upgrades_window():
    return window("UpgradesWindow", "tBaseUpgradesTitle", [])


def pilots_window():
    return window("PilotsWindow", "tBasePilotsTitle", [])


def training_window():
    return window("TrainingWindow", "tBaseTrainingTitle", [])


def buildings_window():
    """The base buildings; `StructuresMenu` prints the base's daily running cost."""
    return window("StructuresWindow", "tBaseTabBuildings",
                  [text("DailyCost", "", position=(0, -3.0, -0.02), size=0.04)],
                  extra=[{"type": "StructuresMenu", "textDailyCost": path("StructuresWindow", "DailyCost") + "#TextMesh"}])


def resources_window():
    return window("ResourcesWindow", "tBaseResourcesTitle", [], extra=[{"type": "ResourcesMenu"}])


def achievements_window():
    return window("AchievementsWindow", "tBaseAchievementsTitle", [])


def daily_reward_window():
    return window("DailyRewardWindow", "tBaseDailyRewardTitle", [])


def map_slot(pos, name, x, y, biome):
    return {"name": "Slot_" + name, "layer": HUD_LAYER,
            "position": [round((x - 0.5) * MAP_W, 3), round((y - 0.5) * MAP_H, 3), -0.05],
            "components": [collider(0.9, 0.9),
                           {"type": "MUI_click_Effect", "SoundNumDown": 0, "scaleMul": [0.95, 0.95, 0.95]},
                           {"type": "ControllerSelectable"},
                           {"type": "WorldMapSlot", "worldPosition": pos, "biom": biome}],
            "children": [quad("Marker", "Window", scale=(0.5, 0.5, 1)),
                         label("Name", "tWorldPosition_" + name, (0, -0.5, -0.02), size=0.03)]}


def briefing_choose_window():
    """The world map: one slot per position where a campaign can be flown."""
    own = path("BriefingChooseWindow")
    slots = [map_slot(*s) for s in SLOTS]
    for s in slots:
        s["children"][0]["components"][1]["materials"] = [bmat("MapSlot")]
    worldmap = quad("Map", "Window", position=(0, -0.3, -0.02), scale=(1, 1, 1))
    worldmap["children"] = [quad("Picture", "Window", position=(0, 0, 0.01), scale=(MAP_W, MAP_H, 1)),
                            {"name": "Slots", "components": [{"type": "MapSlots"}], "children": slots}]
    worldmap["components"] = []
    worldmap["children"][0]["components"][1]["materials"] = [bmat("WorldMap")]
    return window("BriefingChooseWindow", "tWorldMapTitle", [worldmap],
                  first=own + "/Map/Slots/Slot_europe",
                  extra=[{"type": "BriefingChooseWindow", "nextWindow": path("BriefingWindow"),
                          "windowBriefing": path("BriefingWindow"), "briefingAnchor": path("BriefingAnchor")}])


REWARDS = ["tRewardGold", "tRewardSilver", "tRewardFuel", "tRewardExp", "tRewardGold"]


def briefing_window():
    """The briefing of the chosen mission with its reward; Fly starts it, Back returns to the map."""
    own = path("BriefingWindow")
    body = {"name": "Briefing", "position": [-4.6, 2.6, -0.02],
            "components": [{"type": "TextMesh", "text": "", "characterSize": 0.038, "fontSize": 48, "anchor": 0,
                            "alignment": 0, "color": "#FFFFFFFF"},
                           {"type": "MUI_setup_LineBreak", "wantedWidth": 8.5}]}
    rewards = []
    for i, key in enumerate(REWARDS[:4]):
        x = -3.6 + 2.4 * i
        rewards += [label("RewardLabel%d" % i, key, (x, -1.9, -0.02), size=0.035, color="#E8B23AFF"),
                    text("Reward%d" % i, "", position=(x, -2.35, -0.02), size=0.045)]
    rewards.append(dict(text("Reward4", "", position=(0, -2.35, -0.02), size=0.045), active=False))
    shown = {"name": "Show", "children": [body] + rewards + [
        button("FlyButton", "tFly", (3.6, -3.2, -0.05), [call(own, "OnStart"), load_scene("mission")], width=2.4),
        dict(button("DoubleReward", "tVideoRewardDoubleRewardLongButton", (-1.0, -3.2, -0.05),
                    [call(own, "OnDoubleRewardByVideoAd")], width=3.4), active=False),
        dict(text("CustomGold", "", position=(0, -1.4, -0.02), size=0.04), active=False),
        dict(button("ResetProgress", "tCustomCampaignResetProgress", (-1.0, -3.2, -0.05),
                    [call(own, "OnResetProgress")], width=3.4), active=False)]}
    back = button("BackButton", "tBaseBack", (-3.6, -3.2, -0.05), [call(own, "OnBack")], width=2.4)
    back["components"].append({"type": "MUI_backButton", "soundNum": 1})
    debug = dict(button("DebugWin", "tBriefingDebugWin", (0.6, -3.2, -0.05), [call(own, "OnDebugWin")], width=2.2),
                 active=False)
    double_text = own + "/Show/DoubleReward/Label#TextMesh"
    return window("BriefingWindow", "tBriefingTitle",
                  [shown, back, debug, dict(label("DoubleRewardMessage", "tVideoRewardDoubleDone", (0, -1.4, -0.02),
                                                  size=0.04), active=False)],
                  first=own + "/Show/FlyButton", close=False,
                  extra=[{"type": "MenuBriefing", "windowShow": own + "/Show", "textBriefing": own + "/Show/Briefing#TextMesh",
                          "textRewardCustomGold": own + "/Show/CustomGold#TextMesh", "baseMenu": "#BaseMenu",
                          "windowBriefiendChoose": path("BriefingChooseWindow") + "#BriefingChooseWindow",
                          "customCampaignResetProgressButton": own + "/Show/ResetProgress",
                          "doubleRewardByVideoButton": own + "/Show/DoubleReward",
                          "doubleRewardByVideoButtonText": double_text,
                          "briefingAnchor": path("BriefingAnchor"), "messageDoubleReward": own + "/DoubleRewardMessage",
                          "buttonDebugWin": own + "/DebugWin"}])


def help_item(name, position, active=True):
    """One topic of the help list: icon, title and short text; a tap opens the topic's page."""
    own = path("HelpWindow", "List", "Container", name)
    icon = quad("Icon", "Window", position=(-4.6, 0, -0.02), scale=(0.8, 0.8, 1))
    return {"name": name, "layer": HUD_LAYER, "active": active, "position": list(position),
            "components": [collider(10.6, 1.0), {"type": "MUI_click_Effect", "SoundNumDown": 0},
                           {"type": "ControllerSelectable"},
                           {"type": "MenuHelpItem", "rendIcon": own + "/Icon#MeshRenderer",
                            "textTopic": own + "/Topic#TextMesh", "textShort": own + "/Short#TextMesh"}],
            "children": [quad("Bkg", "Row", position=(0, 0, 0.02), scale=(10.6, 1.0, 1)), icon,
                         text("Topic", "", position=(-3.9, 0.22, -0.02), size=0.045, anchor=3, alignment=0),
                         text("Short", "", position=(-3.9, -0.12, -0.02), size=0.028, anchor=3, alignment=0,
                              color="#C8D2DCFF")]}


def help_window():
    """The topic list, one item per topic text of the language file, in a scrolling area."""
    own = path("HelpWindow")
    items = [help_item("Item", (0, 0, 0)), help_item("ItemNext", (0, -1.1, 0))]
    lst = {"name": "List", "position": [0, 2.5, -0.02],
           "components": [{"type": "MUI_ClippedScroll", "scrollSize": [10.8, 6.3], "useBoundary": True,
                           "container": own + "/List/Container"}],
           "children": [{"name": "Container", "children": items}]}
    return window("HelpWindow", "tBaseTabHelp", [lst],
                  extra=[{"type": "MenuHelp", "helpItem": own + "/List/Container/Item",
                          "helpItemNext": own + "/List/Container/ItemNext"}])


def help_page_window():
    """One topic's page; its back button returns to the window it was opened from."""
    own = path("HelpPageWindow")
    pages = [{"name": "Page%d" % i, "active": False, "children": [
        dict(text("Text", "tHelp_Page_%d" % i, position=(-5.4, 2.4, -0.02), size=0.04, anchor=0, alignment=0),
             components=[{"type": "TextMesh", "text": "tHelp_Page_%d" % i, "characterSize": 0.04, "fontSize": 48,
                          "anchor": 0, "alignment": 0, "color": "#FFFFFFFF"},
                         {"type": "Translate"}, {"type": "MUI_setup_LineBreak", "wantedWidth": 10.6}])]}
             for i in range(1, HELP_TOPICS + 1)]
    back = button("Back", "tBaseBack", (-4.4, -3.2, -0.05), [call(own, "OnBack"), {"type": "MUI_backButton", "soundNum": 1}],
                  width=2.4)
    topics = button("Topics", "tHelpTopicsButton", (4.4, -3.2, -0.05), [call(own, "OnShowHelpList")], width=2.4)
    comp = {"type": "MenuHelpPage", "textTitle": own + "/Title#TextMesh",
            "pages": [""] + [own + "/Page%d" % i for i in range(1, HELP_TOPICS + 1)]}
    w = window("HelpPageWindow", "tBaseTabHelp", pages + [back, topics], first=own + "/Back", close=False, extra=[comp])
    # The title shows the topic, set by the page; no key of its own.
    w["children"][1] = text("Title", "", position=(0, 3.3, -0.02), size=0.065)
    return w


def skills_window():
    return window("SkillsWindow", "tBaseTabSkills", [])


def test_missions_opener(settings):
    """Shown only with the developer tools unlocked."""
    b = button("TestMissions", "tBaseTestMissions", (0, -2.7, 0),
               [show_hide(show=[path("TestMissionsWindow")], hide=[settings])], width=3.6)
    b["components"].append({"type": "ShowWhenScriptCondition", "callbackObject": BASE,
                            "callbackFunction": "Condition_IsTesterAccountLoggedIn", "checkDelaySec": 0.5})
    return b


def base_settings_window():
    """The settings of the menu, with the way back to the main menu and the delete of this career."""
    w = settings_window(UI_PATH)
    w["components"].insert(0, {"type": "BaseWindow"})
    w["position"] = [0, -0.2, -1.5]
    own = path("SettingsWindow")
    w["children"] += [
        button("MainMenu", "tBaseToMainMenu", (-4.2, -3.5, 0), [call(BASE, "OnBackToMainMenu")], width=3.6),
        button("DeleteCareer", "tBaseDeleteCareer", (0, -3.5, 0), [call(BASE, "OnDeleteSave")], width=3.6),
        test_missions_opener(own)]
    return w


def test_missions_window():
    """The developer list of the test campaign's missions; a pick opens its briefing."""
    own = path("TestMissionsWindow")

    def entry(name, y):
        return {"name": name, "layer": HUD_LAYER, "position": [0, y, 0],
                "components": [collider(10.6, 0.5), {"type": "MUI_click_Effect", "SoundNumDown": 0},
                               {"type": "ControllerSelectable"},
                               {"type": "MUI_click_CallFunction_Int", "objectToCall": own, "functionToCall": "SelectMission"}],
                "children": [text("Text", "", position=(-5.0, 0, -0.02), size=0.035, anchor=3, alignment=0)]}
    lst = {"name": "List", "position": [0, 2.6, -0.02],
           "components": [{"type": "MUI_ClippedScroll", "scrollSize": [10.8, 6.2], "useBoundary": True,
                           "container": own + "/List/Container"}],
           "children": [{"name": "Container", "children": [entry("Entry", 0), entry("EntryNext", -0.55)]}]}
    return window("TestMissionsWindow", "tTestMissionsTitle", [lst],
                  extra=[{"type": "MenuTestMissions", "missionItem": own + "/List/Container/Entry",
                          "missionItemNext": own + "/List/Container/EntryNext"}])


from base_hangar_windows import (hangar_screen, hangar_tab_actions, hangar_window, pilots_window,  # noqa: E402
                                 planes_window, skills_window, training_window, upgrades_window, write_materials)


def slots():
    """Every window of the base, in the order they lie (a later one in front)."""
    return [buildings_window(), resources_window(), achievements_window(), daily_reward_window(),
            planes_window(), hangar_window(), paint_window(), upgrades_window(), pilots_window(),
            training_window(),
            briefing_choose_window(), briefing_window(), skills_window(), help_window(), help_page_window(),
            test_missions_window(), base_settings_window()]


# ---- the tab bar and the bottom bar ----

def tab(i, name, key, window_name, view, windows):
    x = round(-TAB_STEP * (len(TABS) - 1) / 2 + TAB_STEP * i, 3)
    b = button("Tab" + name, key, (x, TAB_Y, -0.5),
               [{"type": "MUI_click_Select", "target": path("Selector1")},
                {"type": "MUI_click_Select", "target": path("Selector2")},
                show_hide(show=[path(window_name)], hide=[path(w) for w in windows if w != window_name]),
                call(BASE, view)] + (hangar_tab_actions() if name == "Hangar" else []), width=TAB_W)
    b["children"][0]["components"][1]["materials"] = [bmat("Tab")]
    return b


def tab_bar(windows):
    edge = TAB_STEP * (len(TABS) - 1) / 2 + TAB_W / 2 + 0.4
    prev = button("PrevTab", "tBasePrevTab", (-edge, TAB_Y, -0.5), [call(BASE, "OnMenuButtonSelectionPrev")], width=0.5)
    nxt = button("NextTab", "tBaseNextTab", (edge, TAB_Y, -0.5), [call(BASE, "OnMenuButtonSelectionNext")], width=0.5)
    prev["components"][2]["action"] = ACTION_PREV
    nxt["components"][2]["action"] = ACTION_NEXT
    tabs = [tab(i, *t, windows) for i, t in enumerate(TABS)]
    tabs[-1]["components"][2]["action"] = ACTION_SETTINGS
    return {"name": "Tabs", "components": [{"type": "ControllerSelectionWindow"}],
            "children": tabs + [prev, nxt]}


def bottom_bar():
    """The utility buttons under the view, hidden while a window is open, and the ticker's hint."""
    def util(name, key, x, target):
        return button(name, key, (x, -4.45, -0.5), [show_hide(show=[path(target)])], width=2.2)
    bar = quad("Bar", "Window", position=(0, -4.45, 0), scale=(20, 1.1, 1))
    bar["components"][1]["materials"] = [bmat("BottomBar")]
    pointer = quad("InfoPointer", "Window", position=(0, -3.75, -0.5), scale=(0.3, 0.3, 1))
    pointer["components"][1]["materials"] = [bmat("Pointer")]
    pointer["rotation"] = [0, 0, 45]
    return {"name": "BottomBar",
            "components": [{"type": "ControllerSelectionWindow"},
                           {"type": "BottomMenuButtons", "buttonAchievements": path("BottomBar", "Achievements"),
                            "buttonDailyReward": path("BottomBar", "DailyReward"),
                            "infoPointer": path("BottomBar", "InfoPointer"),
                            "infoText": path("BottomBar", "InfoText") + "#TextMesh"}],
            "children": [bar,
                         util("Achievements", "tBaseAchievementsTitle", -4.8, "AchievementsWindow"),
                         util("DailyReward", "tBaseDailyRewardTitle", -2.4, "DailyRewardWindow"),
                         util("Resources", "tBaseResourcesTitle", 0, "ResourcesWindow"),
                         button("Overview", "tBaseOverview", (4.8, -4.45, -0.5), [call(BASE, "Overview")], width=2.2),
                         pointer,
                         text("InfoText", "", position=(0, -3.3, -0.5), size=0.04, color="#E8E8E8FF")]}


def interface():
    windows = slots()
    names = [w["name"] for w in windows]
    selector1 = dict(quad("Selector1", "Window", position=(0, TAB_Y, -1), scale=(TAB_W + 0.2, 1.0, 1)),
                     active=False)
    selector1["components"][1]["materials"] = ["MUI/Materials/SelectionFrame"]
    selector1["components"].append({"type": "MUI_setup_SliceCorners", "marginU": 0.25, "marginV": 0.25, "borderScale": 0.4})
    selector2 = dict(quad("Selector2", "Window", position=(0, TAB_Y, -1), scale=(TAB_W + 0.4, 1.15, 1)), active=False)
    selector2["components"][1]["materials"] = ["MUI/Materials/SelectionFrame"]
    selector2["components"].append({"type": "MUI_setup_SliceCorners", "marginU": 0.25, "marginV": 0.25, "borderScale": 0.3})
    return ui({"name": UI, "position": [0, UI_Y, 0], "children": [
        tab_bar(names), selector1, selector2, bottom_bar(),
        {"name": "BriefingAnchor"},
        # The rewarded offers; none of them on the desktop build.
        {"name": "Offers", "children": make_promo_scene.offer_objects(path("Offers") + "/", (4.8, -3.3, -0.5),
                                                                      (4.8, -2.4, -0.5))},
        {"name": "AllWindowsHide", "components": [show_hide(hide=[path(n) for n in names])]},
        base_tutorial.pointers()] + windows + [achievement_popup()]})


def base_menu():
    tabs = {t[0]: path("Tabs", "Tab" + t[0]) for t in TABS}
    return {"type": "BaseMenu", "basePos": ["BasePos0", "BasePos1"], "menuBase": path("Tabs"), "outside": "Outside",
            "missionGenerator": "#MissionGenerator",
            "hideUtilsButtons": [path("BottomBar", n) for n in ("Achievements", "DailyReward", "Resources", "Overview")],
            "hangarCloseButton": path("HangarWindow", "Close"), "planesCloseButton": path("PlanesWindow", "Close"),
            "menuButtonPlanes": tabs["Planes"], "menuButtonHangar": tabs["Hangar"],
            "menuButtonBriefing": tabs["Briefing"], "menuBriefing": path("BriefingWindow"),
            "menuHelp": path("HelpWindow"), "menuHelpPage": path("HelpPageWindow"),
            "menuButtonsSelector1": path("Selector1"), "menuButtonsSelector2": path("Selector2"),
            "allWIndowsHide": path("AllWindowsHide") + "#MUI_click_ShowHideObjects",
            "controllerWindowMenuButtons": path("Tabs"),
            "controllerButtonPrevWnd": path("Tabs", "PrevTab"), "controllerButtonNextWnd": path("Tabs", "NextTab"),
            "controllerButtonSettings": tabs["Settings"],
            "preferredButtonsInTutorialKeys": [31, 33, 50, 52, 53],
            "preferredButtonsInTutorialValues": [tabs["Hangar"], tabs["Planes"], tabs["Buildings"], tabs["Buildings"],
                                                 tabs["Skills"]]}


def scene():
    rewards = [path("BriefingWindow", "Show", "Reward%d" % i) + "#TextMesh" for i in range(5)]
    root = {"name": BASE,
            "components": [{"type": "MUI_Init"}, base_menu(), {"type": "Player"},
                           {"type": "MissionGenerator", "initOnStart": True,
                            "text": path("BriefingWindow", "Show", "Briefing") + "#TextMesh", "textReward": rewards},
                           {"type": "InitiateLayerMasks"}, {"type": "ColorSetup"}],
            "children": world() + [staff(), interface(), hangar_screen(), base_tutorial.tutorial()]}
    box_ = ui(message_box())
    box_["position"] = [0, UI_Y, -4]
    return {"objects": [{"name": "Sky", "template": "WEATHER/SKY"},
                        {"name": "Clouds", "template": "WEATHER/CLOUDS"},
                        {"name": "WeatherLoader", "components": [{"type": "WeatherLoader"}]},
                        {"name": "GraphicQuality", "components": [{"type": "GraphicQuality"}]},
                        root, ui_camera(), box_,
                        {"name": "MusicManager", "template": "MUSIC/Music_inbase"}]}


# ---- pictures ----

# Continents as ellipses on the map (centre x, centre y, radius x, radius y), in map fractions.
LAND = [(0.2, 0.72, 0.12, 0.14), (0.2, 0.56, 0.05, 0.06), (0.31, 0.34, 0.07, 0.16), (0.52, 0.74, 0.06, 0.07),
        (0.55, 0.45, 0.08, 0.2), (0.7, 0.76, 0.16, 0.11), (0.76, 0.58, 0.06, 0.07), (0.86, 0.3, 0.07, 0.07),
        (0.95, 0.45, 0.015, 0.03)]


def world_map_pixel(x, y, w, h):
    u, v = (x + 0.5) / w, 1 - (y + 0.5) / h
    for cx, cy, rx, ry in LAND:
        if ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1:
            return (96, 128, 72, 255)
    return (34, 70, 110, 255)


def disc(colour):
    def pixel(x, y):
        d = math.hypot(x - 31.5, y - 31.5)
        return colour + (255,) if d < 28 else (0, 0, 0, 0)
    return pixel


def pictures():
    write_png("UI/Textures/WorldMap.png", 256, 128, lambda x, y: world_map_pixel(x, y, 256, 128))
    for i, colour in enumerate(HELP_COLOURS, start=1):
        write_png("UI/Help/Textures/Help_%d.png" % i, 64, 64, disc(colour))
        write("UI/Help/Help_%d_Small.mat" % i,
              {"shader": "Transparent", "properties": {"_Color": "#FFFFFFFF", "_MainTex": "UI/Help/Textures/Help_%d" % i}})


def main():
    for name, (shader, props) in MATERIALS.items():
        write("BASE/Materials/%s.mat" % name, {"shader": shader, "properties": props})
    base_paint_window.write_materials(write)
    write_materials()
    pictures()
    write("scenes/base.json", scene())


from base_career_windows import (achievement_popup, achievements_window, buildings_window,  # noqa: E402
                                  daily_reward_window, resources_window, staff)


if __name__ == "__main__":
    main()
