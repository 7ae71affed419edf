#!/usr/bin/env python3
"""Writes the main menu (resources/scenes/menu.json) and its materials; the UI camera with the cloud
save's objects comes from tools/make_online_scenes.py.

The main menu is one tree under "Menu", which carries `MainMenu`: the main screen, the mode screen
with its save counts, the nation screen (`SelectNationMenu`), the language grid, the credits, the
settings window (`WindowSettings`, the same window as in flight), the menu's own yes/no window and the
screen that offers a newly available language. The UI camera with its fade and the music stand
beside it. Promotions are placed by `promotions()`. The settings window is shared with the mission
scene (tools/make_mission_scene.py), which places it under its own interface. Nothing is random; the
results are committed.

    python3 tools/make_menu_scenes.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_scene import MUI_LAYER, button, call, collider, label, quad, show_hide, text, write  # noqa: E402
import make_promo_scene  # noqa: E402
from make_online_scenes import menu_camera  # noqa: E402

ROOT = "Menu"
MATERIALS = {
    # name: (shader, colour)
    "Panel": ("MUI_Panel", "#22344A"),
    "Start": ("MUI_Panel", "#D9822B"),
    "Off": ("MUI_Panel", "#3A4350"),
    "Chosen": ("MUI_Panel", "#E8B23A"),
    "Area": ("Transparent", "#00000000"),
}
NATIONS = 5
# Main-screen buttons from the top: (name, key, actions). Paths are from the menu's root.
MAIN = "MainScreen"
BUTTON_W = 4.4


def mmat(name):
    return "MENU/Materials/" + name


def panel(name, position, scale):
    q = quad(name, "Window", position=position, scale=scale)
    q["components"][1]["materials"] = [mmat("Panel")]
    return q


def menu_button(name, key, position, actions, width=BUTTON_W, material=None):
    b = button(name, key, position, actions, width=width)
    if material:
        b["children"][0]["components"][1]["materials"] = [mmat(material)]
    return b


def back(name, position, show, hide, extra=()):
    """A back button: Escape and the pad's back button click the nearest one shown."""
    return menu_button(name, "tMenuBack", position,
                       [show_hide(show=show, hide=hide), {"type": "MUI_backButton", "soundNum": 1}] + list(extra),
                       width=3.0)


def screen(name, title, children, first, active=False, size=(7.6, 9.4), extra=()):
    """A screen of the menu: a panel with its title; a gamepad starts on `first`."""
    return {"name": name, "active": active,
            "components": list(extra) + [{"type": "ControllerSelectionWindow", "defaultFirstSelected": first}],
            "children": [panel("Panel", (0, 0, 2), (size[0], size[1], 1)),
                         label("Title", title, (0, size[1] / 2 - 0.6, 1), size=0.08)] + children}


def main_screen():
    def go(target):
        return show_hide(show=[target], hide=[MAIN])
    buttons = [
        ("StartButton", "tMainMenuStart", [call(ROOT, "OnStartGame")], "Start"),
        ("CommunityButton", "tMainMenuCommunity", [call(ROOT, "OnStartCommunity")], None),
        ("CommunityPromoButton", "tMainMenuCommunityPromo", [call(ROOT, "OnStartCommunity")], None),
        ("CloudButton", "tMainMenuCloud", [call(ROOT, "OnCloud")], None),
        ("SettingsButton", "tMainMenuSettings", [go("SettingsWindow")], None),
        ("LanguagesButton", "tMainMenuLanguages", [go("LanguageScreen")], None),
        ("CreditsButton", "tMainMenuCredits", [go("CreditsScreen"), call(ROOT, "UpdateCreditsText")], None),
        ("DeleteAllButton", "tMainMenuDeleteAll", [call(ROOT, "OnDeleteSave")], None),
        ("ExitButton", "tMainMenuExit", [call(ROOT, "OnExit")], None),
    ]
    rows, y = [], 2.3
    for name, key, actions, material in buttons:
        rows.append(menu_button(name, key, (0, y, 1), actions, material=material))
        if name != "CommunityButton":
            y -= 0.86
    # The promotion variant of the community button takes the normal one's place when the remote
    # config asks for it. The multiplayer button, once placed, takes the start button's row and the
    # start button moves one row up, below the heading.
    multiplayer = menu_button("MultiplayerButton", "tMainMenuMultiplayer", (0, 2.3, 1), [call(ROOT, "OnShowMultiplayer")])
    multiplayer["active"] = False
    version = {"name": "Version", "children": [
        text("VersionText", "", position=(8.6, -4.6, 1), size=0.035, anchor=8, alignment=2, color="#C8D2DCFF")]}
    notes = {"name": "VersionNotes", "children": [
        text("VersionInfo", "", position=(-8.6, 4.6, 1), size=0.032, anchor=0, alignment=0, color="#C8D2DCFF")]}
    test_build = dict(text("TestBuildText", "TEST BUILD", position=(0, -4.6, 1), size=0.03), active=False)
    special = text("SpecialVersionInfo", "", position=(0, -4.85, 1), size=0.03, color="#FF8060FF")
    return screen("MainScreen", "tMenuTitle",
                  [label("Heading", "tMainMenuHeading", (0, 3.75, 1), size=0.05, color="#C8D2DCFF")] + rows +
                  [multiplayer, version, notes, test_build, special] + promotions(),
                  MAIN + "/StartButton", active=True, size=(7.0, 9.6))


def promotions():
    """The promotion items of the main screen: the new-game item, hidden until a promotion is offered,
    and the rotating icon of the maker's games, whose window (`promo_window`) hides the main screen."""
    item = {"name": "NewGamePromo", "active": False, "position": [5.6, -2.6, 1], "children": [
        panel("Panel", (0, 0, 0.5), (4.4, 2.2, 1)),
        label("Text", "tNewGamePromo", (0, 0.5, 0), size=0.04),
        menu_button("Yes", "tYes", (-1.05, -0.5, 0), [call(ROOT, "OnNewGamePromoYes")], width=1.9),
        menu_button("No", "tNo", (1.05, -0.5, 0), [call(ROOT, "OnNewGamePromoNo")], width=1.9)]}
    return [item, make_promo_scene.icon(at=MAIN + "/", hide=[MAIN], position=(7.4, 3.0, 1))]


def promo_window():
    return make_promo_scene.window()


def mode_screen():
    path = "ModeScreen"

    def mode(name, key, info, count, advanced, y):
        return [menu_button(name, key, (0, y, 1), [{"type": "MUI_click_CallFunction_Int", "objectToCall": ROOT,
                                                   "functionToCall": "OnStartGameMode", "param": advanced}],
                            material="Start"),
                label(name + "Info", info, (0, y - 0.75, 1), size=0.035, color="#C8D2DCFF"),
                dict(text(count, "0", position=(2.9, y, 0.9), size=0.045, color="#E8B23AFF"),
                     children=[label("Label", "tSelectModeSaves", (0, -0.35, 0), size=0.028, color="#E8B23AFF")])]
    return screen("ModeScreen", "tSelectModeTitle",
                  mode("AdvancedButton", "tSelectModeAdvanced", "tSelectModeAdvancedInfo", "AdvancedCount", 1, 2.0) +
                  mode("BasicButton", "tSelectModeBasic", "tSelectModeBasicInfo", "BasicCount", 0, -0.2) +
                  [back("ModeBack", (0, -3.6, 1), [MAIN], [path])],
                  path + "/AdvancedButton")


def nation_screen():
    path = "NationScreen"
    buttons, rows = [], []
    for n in range(NATIONS):
        # Two rows in the scene; one row on a wide desktop screen.
        x, y = (-3.3 + 3.3 * n, 1.9) if n < 3 else (-1.65 + 3.3 * (n - 3), 0.1)
        b = menu_button("Nation%d" % n, "tNation_%d" % n, (x, y, 1), [{"type": "InitNationOnClick", "nation": n}],
                        width=3.0)
        b["children"][0]["scale"] = [3.0, 1.5, 1]
        b["components"][0]["size"] = [3.0, 1.5, 0.1]
        b["children"][1]["position"] = [0, 0.3, -0.05]
        b["children"] += [text("Info", "", position=(0, -0.3, -0.05), size=0.03, color="#E8E8E8FF"),
                          dict(quad("Chosen", "Window", position=(0, 0, 0.02), scale=(3.2, 1.7, 1)), active=False)]
        b["children"][-1]["components"][1]["materials"] = [mmat("Chosen")]
        # The chosen mark stands out around the button; the gamepad frame fits the button itself.
        b["components"][2]["excludeSubobjectsFromBounds"] = [path + "/Nations/Nation%d/Chosen" % n]
        buttons.append(b)
        rows.append({"name": "Row%d" % n, "position": [-6.6 + 3.3 * n, 1.0, 1],
                     "components": [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                    {"type": "MeshRenderer", "materials": [mmat("Area")]}], "scale": [3.0, 1.5, 1]})
    joystick = {"name": "ControlChoice", "active": False, "children": [
        panel("Panel", (0, 0, 1.5), (8, 4, 1)),
        label("Text", "tSelectControlsInfo", (0, 0.8, 1), size=0.045),
        menu_button("ControlStart", "tNationStart", (0, -0.8, 1), [call(path, "OnStartGameConfirm")],
                    material="Start")]}
    comp = {"type": "SelectNationMenu", "mainScreen": path,
            "nationButtons": [path + "/Nations/Nation%d" % n for n in range(NATIONS)],
            "buttonsPos1Row": [path + "/Rows/Row%d" % n for n in range(NATIONS)],
            "joysticScreen": path + "/ControlChoice"}
    return screen("NationScreen", "tSelectNationTitle",
                  [{"name": "Nations", "children": buttons}, {"name": "Rows", "children": rows},
                   menu_button("NationStart", "tNationStart", (0, -1.9, 1), [call(path, "OnStartGame")],
                               material="Start"),
                   back("NationBack", (0, -3.4, 1), [MAIN], [path]), joystick],
                  path + "/NationStart", size=(16.4, 9.4), extra=[comp])


def language_screen():
    path = "LanguageScreen"
    # The first child of a language button is its label; the copies get the language's name there.
    template = {"name": "LangButton", "layer": MUI_LAYER, "position": [0, 0, 1],
                "components": [collider(2.0, 0.8), {"type": "MUI_click_Effect", "SoundNumDown": 0,
                                                    "scaleMul": [0.95, 0.95, 0.95]},
                               {"type": "ControllerSelectable"},
                               {"type": "MUI_click_CallFunction_String", "objectToCall": ROOT,
                                "functionToCall": "SetLanguage"}],
                "children": [text("Label", "", position=(0, 0, -0.05)), quad("Bkg", "Button", scale=(2.0, 0.8, 1))]}
    area = {"name": "LangArea", "position": [0, -0.6, 1], "scale": [7.0, 6.0, 1],
            "components": [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                           {"type": "MeshRenderer", "materials": [mmat("Area")]}]}
    return screen("LanguageScreen", "tLanguagesTitle",
                  [area, template, back("LangBack", (0, -3.6, 1), [MAIN], [path])], path + "/LangBack",
                  size=(8.0, 9.4))


def credits_screen():
    path = "CreditsScreen"
    scroller = {"name": "CreditsScroller", "position": [0, 3.2, 1],
                "components": [{"type": "MUI_Scroll", "size": [0, 6], "startOffset": [0, 3], "autoCalcSize": True}],
                "children": [
                    dict(quad("CreditsBkg", "Window", position=(0, -3.0, 0.5), scale=(7.0, 6.0, 1))),
                    dict(text("CreditsText", "", position=(0, 0, 0), size=0.04, anchor=1, alignment=1),
                         components=[{"type": "TextMesh", "text": "", "characterSize": 0.04, "fontSize": 48,
                                      "anchor": 1, "alignment": 1, "color": "#FFFFFFFF"},
                                     {"type": "MUI_setup_LineBreak", "wantedWidth": 6.6}])]}
    scroller["children"][0]["components"][1]["materials"] = [mmat("Panel")]
    return screen("CreditsScreen", "tCreditsTitle",
                  [{"name": "CreditsAnchor", "children": [scroller]},
                   back("CreditsBack", (0, -4.0, 0.5), [MAIN], [path])], path + "/CreditsBack", size=(8.0, 9.8))


def message_window():
    path = "MessageBoxWindow"
    return {"name": "MessageBoxWindow", "active": False, "position": [0, 0, -2],
            "components": [{"type": "ControllerSelectionWindow", "defaultFirstSelected": path + "/No"}],
            "children": [panel("Panel", (0, 0, 0.5), (8.4, 4.2, 1)),
                         dict(text("MessageBoxText", "", position=(0, 1.2, 0), size=0.045, anchor=1),
                              components=[{"type": "TextMesh", "text": "", "characterSize": 0.045, "fontSize": 48,
                                           "anchor": 1, "alignment": 1, "color": "#FFFFFFFF"},
                                          {"type": "MUI_setup_LineBreak", "wantedWidth": 7.6}]),
                         menu_button("Yes", "tYes", (-1.6, -1.3, 0), [call(ROOT, "OnMessageBoxYes")], width=2.4),
                         menu_button("No", "tNo", (1.6, -1.3, 0), [call(ROOT, "OnMessageBoxNo"),
                                                                  {"type": "MUI_backButton", "soundNum": 1}],
                                     width=2.4)]}


def new_language_screen():
    path = "NewLanguageScreen"
    return screen("NewLanguageScreen", "tNewLanguageTitle", [
        dict(text("NewLanguageText", "", position=(0, 1.0, 1), size=0.045),
             components=[{"type": "TextMesh", "text": "", "characterSize": 0.045, "fontSize": 48, "anchor": 4,
                          "alignment": 1, "color": "#FFFFFFFF"}, {"type": "MUI_setup_LineBreak", "wantedWidth": 7}]),
        menu_button("Yes", "tYes", (-1.6, -1.2, 1), [call(ROOT, "OnApplyNewLanguageChange"),
                                                    show_hide(show=[MAIN], hide=[path])], width=2.4),
        back("No", (1.6, -1.2, 1), [MAIN], [path])], path + "/Yes", size=(8.4, 5))


# ---- the settings window: options, display page, frame rate, controls ----

OPTIONS = [  # (key, eCheck)
    ("tOptionSelectMode", 13), ("tOptionInvertY", 5), ("tOptionSubtitles", 9),
    ("tOptionControlsHelpers", 8), ("tOptionFriendsOnRadar", 1), ("tOptionShowCursor", 11),
]
SLIDERS = [("tOptionVolumeMusic", 2), ("tOptionVolumeBattle", 1), ("tOptionVolumeInterface", 0)]


def arrow(name, glyph, x, actions, off=False):
    b = {"name": name, "layer": MUI_LAYER, "position": [x, 0, 0],
         "components": ([] if off else [collider(0.6, 0.6), {"type": "ControllerSelectable"}]) + actions,
         "children": [quad("Bkg", "Button", scale=(0.6, 0.6, 1)), text("Label", glyph, position=(0, 0, -0.05))]}
    if off:
        b["children"][0]["components"][1]["materials"] = [mmat("Off")]
    return b


def value_row(base, path, key, y, prev_fn, next_fn):
    """A label, a value between arrows, and the arrows' disabled look-alikes."""
    return {"name": base + "Row", "position": [0, y, 0], "children": [
        label(base + "Label", key, (-3.6, 0, 0), size=0.04, anchor=3, alignment=0),
        text(base + "Value", "", position=(1.4, 0, 0), size=0.04),
        arrow(base + "Prev", "<", -0.4, [call(path, prev_fn)]),
        arrow(base + "Prev_off", "<", -0.4, [], off=True),
        arrow(base + "Next", ">", 3.2, [call(path, next_fn)]),
        arrow(base + "Next_off", ">", 3.2, [], off=True)]}


def check_row(name, key, y, box):
    return {"name": name, "position": [0, y, 0], "children": [
        label("Label", key, (-3.6, 0, 0), size=0.04, anchor=3, alignment=0), box]}


def state_box(name, x, target, message, own):
    """A check box that is not an option: it tells its target its new state. `own` is its path."""
    return {"name": name, "layer": MUI_LAYER, "position": [x, 0, 0],
            "components": [collider(0.6, 0.6), {"type": "MUI_click_Effect", "SoundNumDown": 3},
                           {"type": "ControllerSelectable"},
                           {"type": "CloudSave_Checkbox", "checkMark": own + "/Mark", "target": target, "message": message}],
            "children": [quad("Bkg", "CheckOff", scale=(0.6, 0.6, 1)),
                         quad("Mark", "CheckOn", position=(0, 0, -0.01), scale=(0.4, 0.4, 1))]}


def settings_window(prefix="", close_show=(), skip_tutorial=None):
    """The settings window; `prefix` is its parent's path from the tree's root ("" at the root).
    Closing it shows `close_show`. In flight it holds the skip-tutorial button, bound to
    `skip_tutorial` (the mission's path)."""
    path = prefix + "SettingsWindow"
    left = []
    for i, (key, option) in enumerate(OPTIONS):
        left.append(check_row("Option%d" % i, key, 2.6 - 0.62 * i,
                              {"template": "MUI/CheckboxPanel", "name": "OptionCheck%d" % option, "position": [2.9, 0, 0],
                               "components": [{"type": "MUI_Checkbox", "stateNum": option,
                                               "materialOff": "MUI/Materials/CheckOff"}]}))
    for i, (key, value) in enumerate(SLIDERS):
        y = -1.2 - 0.62 * i
        left.append({"name": "Slider%d" % i, "position": [0, y, 0], "children": [
            label("Label", key, (-3.6, 0, 0), size=0.04, anchor=3, alignment=0),
            {"template": "MUI/Slider", "name": "Slider", "position": [1.6, 0, 0], "scale": [2.6, 0.25, 1],
             "components": [{"type": "MUI_Slider", "square": path + "/Options/Slider%d/Slider/Knob" % i, "val": value}]}]})
    display = [
        check_row("FullScreenRow", "tSettingsFullScreen", 2.6,
                  state_box("FullScreen", 2.9, path, "OnSwitchFullscreen", path + "/Display/FullScreenRow/FullScreen")),
        value_row("resolution", path, "tSettingsResolution", 1.98, "OnPrevResolution", "OnNextResolution"),
        value_row("monitor", path, "tSettingsMonitor", 1.36, "OnPrevMonitor", "OnNextMonitor"),
        value_row("quality", path, "tSettingsQuality", 0.74, "OnPrevQuality", "OnNextQuality"),
        button("Apply", "tSettingsApply", (0, 0.0, 0), [call(path, "OnApplyResolutionChanges")], width=3.0),
        dict(button("Apply_disabled", "tSettingsApply", (0, 0.0, 0), [], width=3.0), components=[collider(3.0, 0.8)]),
        {"name": "FrameRate", "position": [0, -0.8, 0],
         "components": [{"type": "FPSSetup", "checkboxLimited": path + "/Display/FrameRate/Limited/Box#CloudSave_Checkbox",
                         "checkboxHigh": path + "/Display/FrameRate/High/Box#CloudSave_Checkbox",
                         "textLimited": path + "/Display/FrameRate/Limited/Rate#TextMesh",
                         "textHigh": path + "/Display/FrameRate/High/Rate#TextMesh"}],
         "children": [
             {"name": "Limited", "position": [-1.8, 0, 0], "children": [
                 state_box("Box", 0, path + "/Display/FrameRate", "OnClickLimited", path + "/Display/FrameRate/Limited/Box"),
                 text("Rate", "", position=(0.9, 0, 0), size=0.04, anchor=3, alignment=0)]},
             {"name": "High", "position": [1.2, 0, 0], "children": [
                 state_box("Box", 0, path + "/Display/FrameRate", "OnClickHigh", path + "/Display/FrameRate/High/Box"),
                 text("Rate", "", position=(0.9, 0, 0), size=0.04, anchor=3, alignment=0)]},
             label("Label", "tSettingsFrameRate", (-3.6, 0, 0), size=0.04, anchor=3, alignment=0)]},
        button("ControlsSetup", "tSettingsControls", (0, -1.7, 0), [call(path, "OnShowControlsSetup")], width=3.6),
    ]
    display[5]["children"][0]["components"][1]["materials"] = [mmat("Off")]
    # The FPS row's label sits left of its boxes: move the boxes right of the label.
    display[6]["children"][0]["position"] = [0.6, 0, 0]
    display[6]["children"][1]["position"] = [2.4, 0, 0]
    display[6]["children"][0]["children"][1]["position"] = [0.4, 0, 0]
    display[6]["children"][1]["children"][1]["position"] = [0.4, 0, 0]
    bottom = [text("Version", "", position=(-7.6, -4.2, 0), size=0.032, anchor=3, alignment=0, color="#C8D2DCFF")]
    skip = []
    if skip_tutorial:
        skip.append(button("SkipTutorial", "tSettingsSkipTutorial", (-4.2, -3.5, 0),
                           [call(skip_tutorial, "OnSkipTutorial"), show_hide(hide=[path])], width=3.6))
    close = button("Close", "tSettingsClose", (4.2, -3.5, 0),
                   [show_hide(show=list(close_show), hide=[path]), {"type": "MUI_backButton", "soundNum": 1}], width=3.0)
    comp = {"type": "WindowSettings", "textVersion": path + "/Version#TextMesh",
            "checkboxFullScreen": path + "/Display/FullScreenRow/FullScreen#CloudSave_Checkbox",
            "buttonApplyResolution": path + "/Display/Apply",
            "buttonApplyResolution_disabled": path + "/Display/Apply_disabled",
            "buttonSkipTutorial": [path + "/SkipTutorial"] if skip_tutorial else []}
    for base in ("resolution", "monitor", "quality"):
        row = path + "/Display/%sRow/" % base
        comp[base + "Label"] = row + base + "Label"
        comp[base + "Value"] = row + base + "Value#TextMesh"
        for a in ("Prev", "Next", "Prev_off", "Next_off"):
            comp[base + a] = row + base + a
    return {"name": "SettingsWindow", "active": False, "position": [0, 0, -1],
            "components": [comp, {"type": "ControllerSelectionWindow", "defaultFirstSelected": path + "/Close"}],
            "children": [panel("Panel", (0, 0, 0.5), (16.6, 9.6, 1)),
                         label("Title", "tSettingsTitle", (0, 4.2, 0), size=0.08),
                         label("OptionsTitle", "tSettingsOptions", (-4.2, 3.4, 0), size=0.05, color="#E8B23AFF"),
                         label("DisplayTitle", "tSettingsDisplay", (4.2, 3.4, 0), size=0.05, color="#E8B23AFF"),
                         {"name": "Options", "position": [-4.2, 0, 0], "children": left},
                         {"name": "Display", "position": [4.2, 0, 0], "children": display},
                         close] + skip + bottom}


def menu_scene():
    root = {"name": ROOT,
            "components": [
                {"type": "MUI_Init"},
                {"type": "MainMenu", "mainScreen": MAIN, "selectModeScreen": "ModeScreen",
                 "selectModeAdvancedSavesCount": "ModeScreen/AdvancedCount#TextMesh",
                 "selectModeBasicSavesCount": "ModeScreen/BasicCount#TextMesh",
                 "settingsScreen": "SettingsWindow", "testBuildText": "MainScreen/TestBuildText",
                 "versionTexts": ["MainScreen/Version/VersionText#TextMesh"],
                 "versionInfo": "MainScreen/VersionNotes/VersionInfo#TextMesh",
                 "specialVersionInfo": "MainScreen/SpecialVersionInfo#TextMesh",
                 "newLanguageChangeScreen": "NewLanguageScreen",
                 "newLanguageChangeText": "NewLanguageScreen/NewLanguageText#TextMesh",
                 "langButtonArea": "LanguageScreen/LangArea", "langButtonTemplate": "LanguageScreen/LangButton",
                 "langButtonBack": "LanguageScreen/LangBack",
                 "creditsAnchor": "CreditsScreen/CreditsAnchor",
                 "creditsScroller": "CreditsScreen/CreditsAnchor/CreditsScroller#MUI_Scroll",
                 "creditsText": "CreditsScreen/CreditsAnchor/CreditsScroller/CreditsText#TextMesh",
                 "creditsBkg": "CreditsScreen/CreditsAnchor/CreditsScroller/CreditsBkg",
                 "messageBoxWindow": "MessageBoxWindow",
                 "messageBoxText": "MessageBoxWindow/MessageBoxText#TextMesh",
                 "buttonStart": "MainScreen/StartButton", "buttonMultiplayer": "MainScreen/MultiplayerButton",
                 "buttonCommunityPromo": "MainScreen/CommunityPromoButton",
                 "buttonCommunityNormal": "MainScreen/CommunityButton",
                 "newGamePromoItem": "MainScreen/NewGamePromo", "gamePromoScreen": "MultiplayerPage"}],
            "children": [main_screen(), mode_screen(), nation_screen(), language_screen(), credits_screen(),
                         settings_window(close_show=[MAIN]), new_language_screen(), message_window(),
                         promo_window(), make_promo_scene.multiplayer_page(MAIN)]}
    return {"objects": [menu_camera(), root, {"name": "MusicManager", "template": "MUSIC/Music_menu"}]}


def main():
    for name, (shader, colour) in MATERIALS.items():
        write("MENU/Materials/%s.mat" % name, {"shader": shader, "properties": {"_Color": colour}})
    write("scenes/menu.json", menu_scene())


if __name__ == "__main__":
    main()
