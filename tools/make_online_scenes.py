#!/usr/bin/env python3
"""Writes the online scenes: the cloud-save scene (resources/scenes/CloudSave.json) and the community
scene (communityMenu.json), and gives the main menu its cloud objects under the UI camera
(`menu_camera()`, placed by tools/make_menu_scenes.py): the account line at the lower left, which the
cloud-save controller writes, and the box that tells of a cloud copy that differs from the device's.
Nothing is random; the results are committed.

    python3 tools/make_online_scenes.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_scene import button, label, quad, text, write  # noqa: E402

PANEL = "MENU/Materials/Panel"


def panel(name, position, scale):
    q = quad(name, "Window", position=position, scale=scale)
    q["components"][1]["materials"] = [PANEL]
    return q


def wrapped(name, key, position, size, width):
    """A translated text broken into lines of the given width."""
    return {"name": name, "position": list(position),
            "components": [{"type": "TextMesh", "text": key, "characterSize": size, "fontSize": 48,
                            "anchor": 4, "alignment": 1, "color": "#FFFFFFFF"},
                           {"type": "Translate"}, {"type": "MUI_setup_LineBreak", "wantedWidth": width}]}


def menu_camera():
    """The main menu's UI camera, named as the cloud save looks it up, with its cloud objects."""
    status = text("Cloud_Status_Text", "", position=(-8.6, -4.6, 9), size=0.03, anchor=6, alignment=0,
                  color="#C8D2DCFF")
    line = {"name": "MENU", "children": [{"name": "Anchor lower left", "children": [status]}]}
    close = button("CloseButton", "tOK", (0, -1.5, 0),
                   [{"type": "MUI_click_CallFunction", "objectToCall": "CloudConflictMessage",
                     "functionToCall": "Close"}, {"type": "MUI_backButton", "soundNum": 1}], width=3.0)
    box = {"name": "CloudConflictMessage", "active": False, "position": [0, 0, 8],
           "components": [{"type": "CloudSaveConflictBox", "screenToHide": "Menu/MainScreen"},
                          {"type": "ControllerSelectionWindow", "defaultFirstSelected": "CloudConflictMessage/CloseButton"}],
           "children": [panel("Panel", (0, 0, 0.5), (9, 5, 1)),
                        label("Title", "tCloudConflictTitle", (0, 1.7, 0), size=0.07),
                        wrapped("Text", "tCloudConflictMessage", (0, 0.3, 0), 0.042, 7.4), close]}
    return {"template": "MUI/UICamera", "name": "MUI_Camera", "children": [line, box]}


def shell_screen(name, title, info, buttons, first):
    """A screen of one window: title, a text and buttons; a gamepad starts on `first`."""
    return {"name": name, "components": [{"type": "ControllerSelectionWindow", "defaultFirstSelected": first}],
            "children": [panel("Window", (0, 0, 2), (9, 6, 1)), label("Title", title, (0, 2.3, 1), size=0.08),
                         wrapped("Info", info, (0, 0.6, 1), 0.045, 8)] + buttons}


def cloud_scene():
    """The cloud-save scene: the controller passes on to the main menu at the first start of a run when
    no account screen is due; the scene's screen says that online services are not set up, or, with a
    server set up, that a stored login keeps the career in step."""
    play = button("PlayButton", "tCloudSavePlayWithoutAccount", (0, -1.4, 1),
                  [{"type": "MUI_click_LoadScene_Fade", "sceneName": "menu", "fadeTime": 1}], width=4.4)
    screen = shell_screen("CloudSave", "tCloudSaveTitle", "tCloudSaveNotAvailable", [play], "PlayButton")
    info = screen["children"][2]
    info["components"].insert(1, {"type": "CloudSaveServerText", "keyWithServer": "tCloudSaveStoredLoginOnly"})
    controller = {"name": "CloudSave_Controller", "components": [{"type": "CloudSave_Controller"}]}
    return {"objects": [{"template": "MUI/UICamera"}, screen, controller,
                        {"name": "MusicManager", "template": "MUSIC/Music_menu"}]}


def community_scene():
    """The community scene's shell: the community needs the online services; with a server set up, the
    window is not part of this version."""
    back_btn = button("BackButton", "tMenuBack", (0, -1.4, 1),
                      [{"type": "MUI_click_LoadScene_Fade", "sceneName": "menu", "fadeTime": 0.35},
                       {"type": "MUI_backButton", "soundNum": 1}], width=3.0)
    screen = shell_screen("CommunityMenu", "tCommunityTitle", "tCommunityNeedsOnline", [back_btn], "BackButton")
    screen["children"][2]["components"].insert(1, {"type": "CloudSaveServerText", "keyWithServer": "tCommunityNotInThisVersion"})
    return {"objects": [{"template": "MUI/UICamera"}, screen, {"name": "MusicManager", "template": "MUSIC/Music_menu"}]}


def main():
    write("scenes/CloudSave.json", cloud_scene())
    write("scenes/communityMenu.json", community_scene())


if __name__ == "__main__":
    main()
