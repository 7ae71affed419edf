#!/usr/bin/env python3
"""Writes the mission editor's scene (resources/scenes/editor.json).

In it:

- the developer test hook (`-campaign UID M`) first, so it names the campaign before the editor is made;
- the sky and cloud layers, then the editor's object: `MissionEditor` with the layer masks the world
  builders cast with, the weather loader that replaces the sky on each preview, and the colour style; the interface lies under it;
- the editor camera over the preview, with the forest's light and the trees' camera axes;
- the interface, seen by its own camera high above the world (tools/make_mission_scene.py): the menu
  with its gamepad window and previous/next buttons, the settings window (help, leave the editor), the
  help window with its text in a scroll area, and the editor's message box with its four button
  groups. The menu holds TestMission and Settings; the campaign, mission, terrain, task and plane
  windows and their buttons come with those windows.

Nothing is random in it. The result is committed.

    python3 tools/make_editor_scene.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_mission_scene import MUI_LAYER, UI_Y, button, call, show_hide, ui, ui_camera  # noqa: E402
from make_menu_scenes import settings_window as menu_settings_window  # noqa: E402
from make_ui_scene import QUAD, collider, label, quad, text, write  # noqa: E402

EDITOR = "MissionEditor"
UI = "EditorUI"
# Actions of the gamepad's shoulder buttons (ControllerInput's UI_Action_Prev and UI_Action_Next).
ACTION_PREV, ACTION_NEXT = 29, 30
MENU_X = -7.3


def call_int(obj, function, param):
    return {"type": "MUI_click_CallFunction_Int", "objectToCall": obj, "functionToCall": function, "param": param}


def small_button(name, caption, position, actions, action=0):
    """A square button with a plain caption; `action` is its own gamepad action."""
    selectable = {"type": "ControllerSelectable"}
    if action:
        selectable["action"] = action
    return {"name": name, "layer": MUI_LAYER, "position": list(position),
            "components": [collider(0.8, 0.8), {"type": "MUI_click_Effect", "SoundNumDown": 0, "scaleMul": [0.95, 0.95, 0.95]},
                           selectable] + actions,
            "children": [quad("Bkg", "Button", scale=(0.8, 0.8, 1)), text("Label", caption, position=(0, 0, -0.05))]}


def panel(name, title, position, size, children, first, active=False):
    """A window of the interface: its background, translated title and a gamepad window of its own."""
    w, h = size
    return {"name": name, "active": active, "position": list(position),
            "components": [{"type": "ControllerSelectionWindow", "defaultFirstSelected": first}],
            "children": [quad("Bkg", "Window", position=(0, 0, 0.05), scale=(w, h, 1)),
                         label("Title", title, (0, h / 2 - 0.45, -0.02), size=0.06)] + children}


WINDOWS = ["CampaignWindow", "MissionWindow", "TerrainWindow", "TasksWindow", "PlanesWindow"]
MENU_KEYS = ["tEditorMenuCampaigns", "tEditorMenuMissions", "tEditorMenuTerrain", "tEditorMenuTasks", "tEditorMenuPlanes"]
# Everything a menu button closes before it opens its own window.
ALL_WINDOWS = [UI + "/" + w for w in WINDOWS + ["TranslatorWindow", "SettingsWindow", "HelpWindow"]]
PROMPT = "#F2C44DFF"


def menu():
    """The editor's menu on the left: the five windows, TestMission and Settings, with the gamepad's
    previous and next."""
    root = UI + "/Menu"
    buttons = []
    for i, (window, key) in enumerate(zip(WINDOWS, MENU_KEYS)):
        own = UI + "/" + window
        buttons.append(button(window.replace("Window", "Button"), key, (0, 3.6 - 0.95 * i, 0),
                              [show_hide(show=[own], hide=[w for w in ALL_WINDOWS if w != own])]))
    return {"name": "Menu", "position": [MENU_X, 0, 0],
            "components": [{"type": "ControllerSelectionWindow", "defaultFirstSelected": root + "/CampaignButton"}],
            "children": [
                quad("Bkg", "Window", position=(0, 0.1, 0.05), scale=(2.9, 9.6, 1))] + buttons + [
                button("TestMissionButton", "tEditorMenuTestMission", (0, -1.15, 0), [call(EDITOR, "OnTestMission")]),
                button("SettingsButton", "tEditorMenuSettings", (0, -2.1, 0),
                       [show_hide(show=[UI + "/SettingsWindow"], hide=[w for w in ALL_WINDOWS if not w.endswith("SettingsWindow")])]),
                small_button("PrevButton", "<", (-0.8, -3.4, 0), [call(EDITOR, "OnMenuButtonPrev")], ACTION_PREV),
                small_button("NextButton", ">", (0.8, -3.4, 0), [call(EDITOR, "OnMenuButtonNext")], ACTION_NEXT),
                dict(quad("Selector", "SelectionFrame", position=(0, 3.6, 0.02), scale=(2.6, 0.9, 1)), active=False)]}


def settings_window():
    """The game's settings window, with the editor's help and its way out below the options."""
    path = UI + "/SettingsWindow"
    w = menu_settings_window(UI + "/")
    w["components"].append({"type": "EditorSettingsWindow"})
    w["children"] += [
        button("HelpButton", "tEditorSettingsHelp", (-4.2, -3.5, 0),
               [call_int(EDITOR, "OnShowHelp", -1), show_hide(show=[UI + "/HelpWindow"], hide=[path])], width=3.0),
        button("ExitButton", "tEditorSettingsExit", (0, -3.5, 0), [call(path, "OnExit")], width=3.6)]
    return w


def combo(name, own, position, width, target, function, rows_down=True, size=0.035):
    """A combo box; its list opens below it (or above) and tells `target` the chosen index."""
    step = -0.5 if rows_down else 0.5
    return {"name": name, "layer": MUI_LAYER, "position": list(position),
            "components": [collider(width, 0.6),
                           {"type": "MUI_ComboBox", "objectToCall": target, "functionToCall": function,
                            "selectedText": own + "/Selected", "itemsList": own + "/List", "listBkg": own + "/List/Bkg",
                            "itemTemplate": own + "/List/Row", "secondItemMarker": own + "/List/Row2"},
                           {"type": "ControllerSelectable"}],
            "children": [
                quad("Bkg", "Button", position=(0, 0, 0.01), scale=(width, 0.6, 1)),
                text("Selected", "", position=(0, 0, -0.05), size=size),
                {"name": "List", "position": [0, -0.55 if rows_down else 0.55, -0.4], "children": [
                    quad("Bkg", "Drawer", position=(0, 0, 0.02), scale=(width, 0.5, 1),
                         extra=[{"type": "MUI_setup_SliceCorners", "marginU": 0.05, "marginV": 0.05, "borderScale": 0.2}]),
                    {"name": "Row", "components": [{"type": "MUI_ComboBoxItem", "text": own + "/List/Row/Text",
                                                    "textLabel": own + "/List/Row/Label",
                                                    "checkIcon": own + "/List/Row/Check"}],
                     "children": [text("Text", "", position=(0.1, 0, -0.05), size=size),
                                  text("Label", "", position=(0, 0, -0.05), size=size, color="#E8B23AFF"),
                                  dict(quad("Check", "CheckOn", position=(-width / 2 + 0.2, 0, -0.02), scale=(0.25, 0.25, 1),
                                            extra=[collider(width / 0.25, 0.48 / 0.25),
                                                   {"type": "MUI_click_CallFunction_Int", "objectToCall": own,
                                                    "functionToCall": "OnClickItem"},
                                                   {"type": "ControllerSelectable"}]),
                                       layer=MUI_LAYER)]},
                    {"name": "Row2", "position": [0, step, 0]}]}]}


def check_box(name, own, position, target=None, message=None, extra=()):
    """A check box with its mark; a click toggles it and tells `target` the new state."""
    box = {"type": "CloudSave_Checkbox", "checkMark": own + "/Mark"}
    if target:
        box.update(target=target, message=message)
    return {"name": name, "layer": MUI_LAYER, "position": list(position),
            "components": [collider(0.6, 0.6), {"type": "MUI_click_Effect", "SoundNumDown": 3},
                           {"type": "ControllerSelectable"}, box] + list(extra),
            "children": [quad("Bkg", "CheckOff", scale=(0.6, 0.6, 1)),
                         quad("Mark", "CheckOn", position=(0, 0, -0.01), scale=(0.4, 0.4, 1))]}


def row_label(name, key, position, size=0.04):
    return label(name, key, position, size=size, anchor=3, alignment=0)


def window(name, title, position, size, children, first, components=()):
    """An editor window: background, title (set by the window when it names the mission) and a
    gamepad window of its own."""
    w, h = size
    node = panel(name, title, position, size, children, first)
    node["components"] += list(components)
    node["children"][1] = text("Title", title, position=(0, h / 2 - 0.45, -0.02), size=0.05)
    return node


def campaign_window():
    own = UI + "/CampaignWindow"
    c = own + "/Campaign/"
    stats = []
    for i, (key, field) in enumerate([("tEditorStatsDifficulty", "Difficulty"), ("tEditorStatsRating", "Rating"),
                                      ("tEditorStatsCompletedCampaigns", "CompletedCampaignsCnt"),
                                      ("tEditorStatsCompletedMissions", "CompletedMissionsCnt")]):
        y = -1.75 - 0.5 * i
        stats += [row_label("Stats%sLabel" % field, key, (-3.6, y, -0.02), size=0.034),
                  text("Stats%s" % field, "", position=(1.4, y, -0.02), size=0.034, anchor=3, alignment=0)]
    campaign = {"name": "Campaign", "children": [
        row_label("NameLabel", "tEditorLabelCampaignName", (-3.6, 2.1, -0.02)),
        dict(button("NameButton", "tEditorLabelEditName", (1.8, 2.1, -0.02), [call(own, "OnEditCampaignName")], width=3.8),
             children=[quad("Bkg", "Button", scale=(3.8, 0.8, 1)), text("Name", "", position=(0, 0, -0.05), size=0.038)]),
        row_label("NationLabel", "tEditorLabelCampaignNation", (-3.6, 1.1, -0.02)),
        row_label("DifficultyLabel", "tEditorLabelCampaignDifficulty", (-3.6, 0.2, -0.02)),
        row_label("ActiveLabel", "tEditorLabelCampaignActive", (-3.6, -0.7, -0.02)),
        check_box("Active", c + "Active", (0.2, -0.7, -0.02), own, "OnSetActive"),
        row_label("StatsTitle", "tEditorStatsTitle", (-3.6, -1.3, -0.02), size=0.036),
    ] + stats + [
        combo("Difficulty", c + "Difficulty", (1.8, 0.2, -0.1), 3.8, own, "OnSelectedDifficulty"),
        combo("Nation", c + "Nation", (1.8, 1.1, -0.2), 3.8, own, "OnSelectedNation"),
        button("SaveButton", "tEditorLabelSaveCampaign", (0, -3.9, -0.02), [call(own, "OnSaveCampaign")], width=2.4),
        button("DeleteButton", "tEditorLabelDeleteCampaign", (2.6, -3.9, -0.02), [call(own, "OnDeleteCampaign")], width=2.4),
        # Covers the delete button of a campaign never saved: its taps end here.
        dict(quad("DeleteBlocker", "Track", position=(2.6, -3.9, -0.1), scale=(2.5, 0.9, 1), extra=[collider(1, 1)]),
             layer=MUI_LAYER)]}
    comp = {"type": "EditorCampaignWindow", "allCampaignObjects": [c[:-1]],
            "showObjectsWhenNoCampaigns": [own + "/NoCampaigns"],
            "showObjectsWhenNoCampaignSelected": [own + "/NoCampaignSelected"],
            "comboCampaigns": own + "/Campaigns#MUI_ComboBox", "comboNation": c + "Nation#MUI_ComboBox",
            "comboDifficulty": c + "Difficulty#MUI_ComboBox",
            "textCampaignName": c + "NameButton/Name#TextMesh",
            "saveCampaignButtonText": c + "SaveButton/Label#TextMesh",
            "deleteCampaignBlocker": c + "DeleteBlocker",
            "activeCheckbox": c + "Active#CloudSave_Checkbox",
            "textStatsValueRating": c + "StatsRating#TextMesh", "textStatsValueDifficulty": c + "StatsDifficulty#TextMesh",
            "textStatsValueCompletedCampaignsCnt": c + "StatsCompletedCampaignsCnt#TextMesh",
            "textStatsValueCompletedMissionsCnt": c + "StatsCompletedMissionsCnt#TextMesh",
            "newSelectInfoTextColor": PROMPT}
    node = window("CampaignWindow", "tEditorMenuCampaignsTitle", (-1.3, 0, -0.5), (8.6, 9.6), [
        label("NoCampaigns", "tEditorLabelNoCampaigns", (0, 1.0, -0.02), size=0.04),
        label("NoCampaignSelected", "tEditorLabelNoCampaignSelected", (0, 1.0, -0.02), size=0.04),
        campaign,
        button("AddButton", "tEditorLabelAddCampaign", (-2.6, -3.9, -0.02), [call(own, "OnAddCampaign")], width=2.4),
        combo("Campaigns", own + "/Campaigns", (0, 3.2, -0.3), 6.4, own, "OnSelectedCampaign"),
    ], own + "/AddButton", [comp])
    node["children"][1] = label("Title", "tEditorMenuCampaignsTitle", (0, 4.35, -0.02), size=0.05)
    return node


def line_button(name, caption, x, target, function, width=0.6, y=0):
    """A small button of a list line; the list tells it its line's index."""
    return {"name": name, "layer": MUI_LAYER, "position": [x, y, -0.02],
            "components": [collider(width, 0.5), {"type": "MUI_click_Effect", "SoundNumDown": 0, "scaleMul": [0.95, 0.95, 0.95]},
                           {"type": "ControllerSelectable"},
                           {"type": "MUI_click_CallFunction_Int", "objectToCall": target, "functionToCall": function}],
            "children": [quad("Bkg", "Button", scale=(width, 0.5, 1)), text("Label", caption, position=(0, 0, -0.05), size=0.035)]}


def stepper(name, own, x, label_key, target, function):
    """Minus, the number and plus; the buttons sit one level down, so the line's index does not reach
    their steps."""
    def step(n, caption, dx, value):
        b = line_button(n, caption, dx, target, function, width=0.45)
        b["components"][3]["param"] = value
        return b
    return {"name": name, "position": [x, 0, 0], "children": [
        label("Label", label_key, (0, 0.42, -0.02), size=0.026) if label_key else text("Label", "", (0, 0.42, -0.02)),
        step("Minus", "-", -0.55, -1), text("Value", "1", position=(0, 0, -0.05), size=0.04), step("Plus", "+", 0.55, 1)]}


def mission_window():
    own = UI + "/MissionWindow"
    line = own + "/MissionLine"
    template = {"name": "MissionLine", "position": [0, 3.2, -0.02], "children": [
        quad("Bkg", "Row", position=(0, 0, 0.01), scale=(7.8, 0.7, 1)),
        text("Name", "", position=(-3.0, 0, -0.05), size=0.036, anchor=3, alignment=0),
        check_box("Check", line + "/Check", (-3.5, 0, -0.02),
                  extra=[{"type": "MUI_click_CallFunction_Object", "objectToCall": own, "functionToCall": "OnSelectMission"}]),
        line_button("Edit", "Aa", 1.4, own, "OnEditMissionName"),
        line_button("Up", "^", 2.1, own, "OnMissionUp"),
        line_button("Down", "v", 2.8, own, "OnMissionDown"),
        line_button("Delete", "X", 3.5, own, "OnMissionDelete")]}
    comp = {"type": "EditorMissionWindow", "title": own + "/Title#TextMesh", "missionLine": line,
            "missionLineNext": own + "/LineNext", "buttonAddMission": own + "/AddButton"}
    return window("MissionWindow", "", (-1.3, 0, -0.5), (8.6, 9.6), [
        template, {"name": "LineNext", "position": [0, 2.4, 0]},
        button("AddButton", "tEditorAddMission", (0, 2.3, -0.02), [call(own, "OnAddMission")], width=3.0),
    ], own + "/AddButton", [comp])


def terrain_window():
    own = UI + "/TerrainWindow"
    sliders = []
    for i, axis in enumerate("XYZ"):
        y = -1.0 - 0.8 * i
        sliders += [row_label("Height%sLabel" % axis, "tEditorTerrainHeightCustom" + axis, (-3.3, y, -0.02), size=0.034),
                    {"template": "MUI/Slider", "name": "Height" + axis, "position": [0.9, y, -0.02], "scale": [3.6, 0.25, 1],
                     "components": [{"type": "MUI_Slider", "square": own + "/Height%s/Knob" % axis}]}]
    comp = {"type": "EditorTerrainWindow", "title": own + "/Title#TextMesh",
            "comboLocations": own + "/Location#MUI_ComboBox", "comboTerrainH": own + "/TerrainH#MUI_ComboBox",
            "comboCondition": own + "/Condition#MUI_ComboBox", "comboWeather": own + "/Weather#MUI_ComboBox",
            "sliderTerrainH_X": own + "/HeightX#MUI_Slider", "sliderTerrainH_Y": own + "/HeightY#MUI_Slider",
            "sliderTerrainH_Z": own + "/HeightZ#MUI_Slider"}
    rows = [("Location", "tEditorLabelLocation", 3.3, "OnSelectedLocation", -0.5),
            ("TerrainH", "tEditorLabelTerrainHeight", 2.4, "OnSelectedTerrainH", -0.4),
            ("Condition", "tEditorLabelCondition", 1.5, "OnSelectedCondition", -0.3),
            ("Weather", "tEditorLabelWeather", 0.6, "OnSelectedWeather", -0.2)]
    children = []
    for name, key, y, fn, z in rows:
        children += [row_label(name + "Label", key, (-3.3, y, -0.02), size=0.036),
                     combo(name, own + "/" + name, (1.1, y, z), 4.4, own, fn, size=0.03)]
    return window("TerrainWindow", "", (-1.7, 0, -0.5), (7.8, 9.6), children + sliders, own + "/Location", [comp])


def tasks_window():
    own = UI + "/TasksWindow"
    line = own + "/TaskLine"
    template = {"name": "TaskLine", "position": [0, 3.3, -0.02],
                "components": [{"type": "EditorTaskLine", "comboTaskType": line + "/Type#MUI_ComboBox",
                                "comboEqType": line + "/Target#MUI_ComboBox", "objectsCount": line + "/Count",
                                "textCount": line + "/Count/Value#TextMesh", "objectsWaves": line + "/Waves",
                                "textWaves": line + "/Waves/Value#TextMesh"}],
                "children": [
                    quad("Bkg", "Row", position=(0, 0, 0.01), scale=(10.2, 1.0, 1)),
                    stepper("Count", line + "/Count", 1.5, "tEditorTaskCount", line, "OnTaskCountIncrease"),
                    stepper("Waves", line + "/Waves", 3.2, "tEditorTaskWaves", line, "OnTaskWavesIncrease"),
                    line_button("Up", "^", 4.3, own, "OnTaskUp", width=0.5, y=0.22),
                    line_button("Down", "v", 4.3, own, "OnTaskDown", width=0.5, y=-0.26),
                    line_button("Delete", "X", 4.85, own, "OnTaskDelete", width=0.5),
                    combo("Target", line + "/Target", (-0.95, 0, -0.3), 2.7, line, "OnSetEqType", size=0.028),
                    combo("Type", line + "/Type", (-3.75, 0, -0.4), 2.5, line, "OnSetType", size=0.028)]}
    comp = {"type": "EditorTasksWindow", "title": own + "/Title#TextMesh", "taskLine": line,
            "taskLineNext": own + "/LineNext", "buttonAddTask": own + "/AddButton"}
    return window("TasksWindow", "", (-0.2, 0, -0.5), (10.8, 9.6), [
        template, {"name": "LineNext", "position": [0, 2.2, 0]},
        button("AddButton", "tEditorAddTask", (0, 2.15, -0.02), [call(own, "OnAddTask")], width=3.0),
    ], own + "/AddButton", [comp])


def planes_window():
    own = UI + "/PlanesWindow"
    line = own + "/PlaneLine"
    template = {"name": "PlaneLine", "position": [0, 2.5, -0.02],
                "components": [{"type": "EditorPlaneLine", "comboPlaneType": line + "/Plane#MUI_ComboBox",
                                "comboLoadout": line + "/Loadout#MUI_ComboBox", "planeLevel": line + "/Level/Value#TextMesh",
                                "planeIcon": line + "/Icon#MeshRenderer"}],
                "children": [
                    quad("Bkg", "Row", position=(0, 0, 0.01), scale=(10.2, 0.64, 1)),
                    # The aircraft's picture; the plate of the menus' pictures until one is set.
                    dict(quad("Icon", "Track", position=(-4.65, 0, -0.02), scale=(0.9, 0.45, 1)),
                         components=[{"type": "MeshFilter", "mesh": QUAD},
                                     {"type": "MeshRenderer", "materials": ["UI/PlanePictureBkg"]}]),
                    stepper("Level", line + "/Level", 2.6, "", line, "OnLevelIncrease"),
                    line_button("Up", "^", 3.65, own, "OnPlaneUp", width=0.45),
                    line_button("Down", "v", 4.2, own, "OnPlaneDown", width=0.45),
                    line_button("Delete", "X", 4.8, own, "OnPlaneDelete", width=0.45),
                    combo("Loadout", line + "/Loadout", (0.3, 0, -0.3), 2.8, line, "OnSetLoadout", size=0.026),
                    combo("Plane", line + "/Plane", (-2.6, 0, -0.4), 2.6, line, "OnSetPlaneType", size=0.026)]}
    comp = {"type": "EditorPlanesWindow", "title": own + "/Title#TextMesh", "comboEnemy": own + "/Enemy#MUI_ComboBox",
            "planeLine": line, "planeLineNext": own + "/LineNext", "buttonAddPlane": own + "/AddButton"}
    return window("PlanesWindow", "", (-0.2, 0, -0.5), (10.8, 9.6), [
        row_label("EnemyLabel", "tEditorLabelEnemyNation", (-4.9, 3.5, -0.02), size=0.036),
        template, {"name": "LineNext", "position": [0, 1.78, 0]},
        button("AddButton", "tEditorAddPlane", (0, 1.7, -0.02), [call(own, "OnAddPlane")], width=3.0),
        combo("Enemy", own + "/Enemy", (0.0, 3.5, -0.6), 3.4, own, "OnSetEnemy"),
    ], own + "/AddButton", [comp])


def input_field(name, own, position, width):
    """A one-line text field."""
    return {"name": name, "layer": MUI_LAYER, "position": list(position),
            "components": [collider(width, 0.6),
                           {"type": "MUI_InputText", "textMesh": own + "/Value", "emptyTextTip": own + "/Hint",
                            "touchScreenKbdPlaceholderText": ""},
                           {"type": "ControllerSelectable"}],
            "children": [quad("Bkg", "Track", position=(0, 0, 0.01), scale=(width, 0.6, 1)),
                         dict(text("Value", "", position=(-width / 2 + 0.1, 0, -0.05), anchor=3, alignment=0, size=0.038),
                              components=[{"type": "TextMesh", "text": "", "characterSize": 0.038, "fontSize": 48,
                                           "anchor": 3, "alignment": 0, "color": "#FFFFFFFF"},
                                          {"type": "MUI_setup_TextArea", "W": width - 0.2, "H": 0.6}]),
                         label("Hint", "tEditorNameHint", (-width / 2 + 0.1, 0, -0.05), size=0.038, anchor=3, alignment=0,
                               color="#FFFFFF80")]}


def translator_window():
    own = UI + "/TranslatorWindow"
    line = own + "/LangLine"
    template = {"name": "LangLine", "position": [0, 0.9, -0.02],
                "components": [{"type": "EditorTranslatorLine", "langName": line + "/Lang#TextMesh",
                                "inputText": line + "/Field#MUI_InputText"}],
                "children": [text("Lang", "", position=(-3.8, 0, -0.02), size=0.036, anchor=3, alignment=0),
                             input_field("Field", line + "/Field", (1.2, 0, -0.02), 4.8)]}
    info = dict(text("Info", "", position=(-3.8, 3.7, -0.02), size=0.032, anchor=0, alignment=0),
                components=[{"type": "TextMesh", "text": "", "characterSize": 0.032, "fontSize": 48, "anchor": 0,
                             "alignment": 0, "color": "#FFFFFFFF"},
                            {"type": "MUI_setup_LineBreak", "wantedWidth": 7.6}])
    comp = {"type": "EditorTranslatorWindow", "windowTitle": own + "/Title#TextMesh", "infoText": own + "/Info#TextMesh",
            "comboOrgLanguage": own + "/OrgLanguage#MUI_ComboBox", "inputOrgText": own + "/OrgText#MUI_InputText",
            "translateLine": line, "translateLineNext": own + "/LineNext"}
    node = window("TranslatorWindow", "", (-1.3, 0, -0.6), (8.6, 9.6), [
        info,
        template, {"name": "LineNext", "position": [0, 0.1, 0]},
        input_field("OrgText", own + "/OrgText", (1.2, 2.0, -0.02), 4.8),
        button("TranslateButton", "tEditorTranslateAll", (-2.2, -3.9, -0.02), [call(own, "OnGoogleTranslate")], width=3.4),
        button("BackButton", "tEditorBack", (2.2, -3.9, -0.02), [call(own, "OnClickBack")], width=2.4),
        combo("OrgLanguage", own + "/OrgLanguage", (-2.6, 2.0, -0.3), 2.4, own, "OnSelectedOrgLanguage"),
    ], own + "/OrgText", [comp])
    return node


def help_window():
    """The help text in a clipped scroll area; its close button returns to the window it explains."""
    root = UI + "/HelpWindow"
    body = dict(text("HelpText", "", position=(-4.3, 0, 0), size=0.04, anchor=0, alignment=0),
                components=[{"type": "TextMesh", "text": "", "characterSize": 0.04, "fontSize": 48, "anchor": 0,
                             "alignment": 0, "color": "#FFFFFFFF"},
                            {"type": "MUI_setup_LineBreak", "wantedWidth": 7.6}])
    scroll = {"name": "Scroll", "position": [0, 3.2, -0.05],
              "components": [{"type": "MUI_ClippedScroll", "scrollSize": [8.8, 6.2], "useBoundary": True,
                              "container": root + "/Scroll/Container"}],
              "children": [{"name": "Container", "layer": MUI_LAYER, "children": [body]}]}
    return panel("HelpWindow", "tEditorHelpTitle", (1.5, 0, -1), (9.6, 8.6), [
        scroll,
        button("CloseButton", "tEditorClose", (0, -3.7, -0.05), [show_hide(hide=[root]), call(EDITOR, "OnCloseHelp")])],
        root + "/CloseButton")


def message_window():
    """The editor's message box: its text and one shown group of answers."""
    root = UI + "/MessageWindow"

    def answer(name, key, x, handler):
        return button(name, key, (x, -1.3, -0.05), [call(EDITOR, handler)])

    body = dict(text("Text", "", position=(-3.6, 1.6, -0.05), size=0.045, anchor=0, alignment=0),
                components=[{"type": "TextMesh", "text": "", "characterSize": 0.045, "fontSize": 48, "anchor": 0,
                             "alignment": 0, "color": "#FFFFFFFF"},
                            {"type": "MUI_setup_LineBreak", "wantedWidth": 6.8}])
    groups = [
        {"name": "Close", "children": [answer("CloseButton", "tEditorClose", 0, "OnMessageClose")]},
        {"name": "OkCancel", "children": [answer("OkButton", "tEditorOk", -1.4, "OnMessageOk"),
                                          answer("CancelButton", "tEditorCancel", 1.4, "OnMessageCancel")]},
        {"name": "YesNo", "children": [answer("YesButton", "tEditorYes", -1.4, "OnMessageYes"),
                                       answer("NoButton", "tEditorNo", 1.4, "OnMessageNo")]},
        {"name": "YesNoCancel", "children": [answer("YesButton", "tEditorYes", -2.7, "OnMessageYes"),
                                             answer("NoButton", "tEditorNo", 0, "OnMessageNo"),
                                             answer("CancelButton", "tEditorCancel", 2.7, "OnMessageCancel")]},
    ]
    return {"name": "MessageWindow", "active": False, "position": [0, 0.3, -3],
            "components": [{"type": "ControllerSelectionWindow"}],
            "children": [quad("Bkg", "Window", position=(0, 0, 0.05), scale=(8.4, 4.2, 1)), body] + groups}


def interface():
    return ui({"name": UI, "position": [0, UI_Y, 0],
               "children": [menu(), campaign_window(), mission_window(), terrain_window(), tasks_window(), planes_window(),
                            translator_window(), settings_window(), help_window(), message_window()]})


def editor():
    fields = {
        "type": "MissionEditor",
        "menuButtons": [UI + "/Menu/" + w.replace("Window", "Button") for w in WINDOWS] +
                       [UI + "/Menu/TestMissionButton", UI + "/Menu/SettingsButton"],
        "windowCloseButtons": [UI + "/SettingsWindow/Close", UI + "/HelpWindow/CloseButton"],
        "menuButtonsSelector": UI + "/Menu/Selector",
        "messageWindow": UI + "/MessageWindow",
        "messageText": UI + "/MessageWindow/Text#TextMesh",
        "messageButtonsOkCancel": UI + "/MessageWindow/OkCancel",
        "messageButtonsYesNo": UI + "/MessageWindow/YesNo",
        "messageButtonsYesNoCancel": UI + "/MessageWindow/YesNoCancel",
        "messagageButtonClose": UI + "/MessageWindow/Close",
        "helpText": UI + "/HelpWindow/Scroll/Container/HelpText#TextMesh",
        "translatorWindow": UI + "/TranslatorWindow",
        "controllerWindowMenuButtons": UI + "/Menu",
        "controllerButtonPrevWnd": UI + "/Menu/PrevButton",
        "controllerButtonNextWnd": UI + "/Menu/NextButton",
    }
    # MUI_Init: the options, and the aircraft pictures of the plane lines for as long as the scene.
    return {"name": EDITOR, "components": [{"type": "MUI_Init"}, fields, {"type": "InitiateLayerMasks"}, {"type": "WeatherLoader"},
                                           {"type": "ColorSetup"}],
            "children": [interface()]}


def camera():
    """The free camera over the preview; it sees everything but the interface's layer."""
    return {"name": "EditorCamera", "position": [0, 1000, 0], "rotation": [45, 0, 0],
            "components": [{"type": "Camera", "nearClipPlane": 2, "farClipPlane": 20000, "fieldOfView": 60,
                            "cullingMask": ~(1 << MUI_LAYER) & 0x7FFFFFFF, "depth": 0},
                           {"type": "EditorCamera"},
                           {"type": "AudioListener"},
                           {"type": "TreeCameraUpdate"},
                           {"type": "ForestLightEvaluation",
                            "direct": {"keys": [[-1, 0.2], [1, 0.55]]},
                            "directS": {"keys": [[-1, 0], [1, 0.3]]},
                            "ambient": {"keys": [[-1, 0.9], [1, 0.8]]}}]}


def scene():
    # The interface lies under the editor's object: references are paths from their tree's root.
    objects = [{"name": "EditorTestHook", "components": [{"type": "EditorTestHook"}]},
               {"name": "Sky", "template": "WEATHER/SKY"},
               {"name": "Clouds", "template": "WEATHER/CLOUDS"},
               camera(), editor(), ui_camera(),
               {"name": "MusicManager", "template": "MUSIC/Music_menu"}]
    return {"objects": objects}


def main():
    write("scenes/editor.json", scene())


if __name__ == "__main__":
    main()
