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
from make_mission_scene import MUI_LAYER, UI_Y, button, call, label, show_hide, ui, ui_camera  # noqa: E402
from make_ui_scene import collider, quad, text, write  # noqa: E402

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


def menu():
    """The editor's menu on the left: TestMission and Settings, with the gamepad's previous and next."""
    root = UI + "/Menu"
    settings = UI + "/SettingsWindow"
    return {"name": "Menu", "position": [MENU_X, 0, 0],
            "components": [{"type": "ControllerSelectionWindow", "defaultFirstSelected": root + "/TestMissionButton"}],
            "children": [
                quad("Bkg", "Window", position=(0, 0.2, 0.05), scale=(2.9, 3.6, 1)),
                button("TestMissionButton", "tEditorMenuTestMission", (0, 1.0, 0), [call(EDITOR, "OnTestMission")]),
                button("SettingsButton", "tEditorMenuSettings", (0, 0.0, 0), [show_hide(show=[settings])]),
                small_button("PrevButton", "<", (-0.8, -1.0, 0), [call(EDITOR, "OnMenuButtonPrev")], ACTION_PREV),
                small_button("NextButton", ">", (0.8, -1.0, 0), [call(EDITOR, "OnMenuButtonNext")], ACTION_NEXT),
                dict(quad("Selector", "Thumb", position=(0, 1.0, 0.02), scale=(2.6, 1.0, 1)), active=False)]}


def settings_window():
    root = UI + "/SettingsWindow"
    return panel("SettingsWindow", "tEditorSettingsTitle", (1.5, 0, -0.5), (6, 4.6), [
        button("HelpButton", "tEditorSettingsHelp", (0, 0.8, -0.05),
               [call_int(EDITOR, "OnShowHelp", -1), show_hide(show=[UI + "/HelpWindow"], hide=[root])]),
        button("ExitButton", "tEditorSettingsExit", (0, -0.3, -0.05), [call(root, "OnExit")]),
        button("CloseButton", "tEditorClose", (0, -1.5, -0.05), [show_hide(hide=[root])])],
        root + "/HelpButton") | {"components": [
            {"type": "ControllerSelectionWindow", "defaultFirstSelected": root + "/HelpButton"},
            {"type": "EditorSettingsWindow"}]}


def help_window():
    """The help text in a clipped scroll area; its close button returns to the window it explains."""
    root = UI + "/HelpWindow"
    body = dict(text("HelpText", "", position=(0, 0, 0), size=0.04, anchor=0, alignment=0),
                components=[{"type": "TextMesh", "text": "", "characterSize": 0.04, "fontSize": 48, "anchor": 0,
                             "alignment": 0, "color": "#FFFFFFFF"},
                            {"type": "MUI_setup_LineBreak", "wantedWidth": 8.6}])
    scroll = {"name": "Scroll", "position": [-4.4, 3.2, -0.05],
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
               "children": [menu(), settings_window(), help_window(), message_window()]})


def editor():
    fields = {
        "type": "MissionEditor",
        # Campaigns, Missions, Terrain, Tasks and Planes come with their windows.
        "menuButtons": ["", "", "", "", "", UI + "/Menu/TestMissionButton", UI + "/Menu/SettingsButton"],
        "windowCloseButtons": [UI + "/SettingsWindow/CloseButton", UI + "/HelpWindow/CloseButton"],
        "menuButtonsSelector": UI + "/Menu/Selector",
        "messageWindow": UI + "/MessageWindow",
        "messageText": UI + "/MessageWindow/Text#TextMesh",
        "messageButtonsOkCancel": UI + "/MessageWindow/OkCancel",
        "messageButtonsYesNo": UI + "/MessageWindow/YesNo",
        "messageButtonsYesNoCancel": UI + "/MessageWindow/YesNoCancel",
        "messagageButtonClose": UI + "/MessageWindow/Close",
        "helpText": UI + "/HelpWindow/Scroll/Container/HelpText#TextMesh",
        "controllerWindowMenuButtons": UI + "/Menu",
        "controllerButtonPrevWnd": UI + "/Menu/PrevButton",
        "controllerButtonNextWnd": UI + "/Menu/NextButton",
    }
    return {"name": EDITOR, "components": [fields, {"type": "InitiateLayerMasks"}, {"type": "WeatherLoader"}, {"type": "ColorSetup"}],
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
