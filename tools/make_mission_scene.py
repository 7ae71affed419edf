#!/usr/bin/env python3
"""Writes the flight scene of every mission (resources/scenes/mission.json) and its materials, and
the intro that leads to the first one (resources/scenes/Intro.json). The menus are
tools/make_menu_scenes.py's, the base tools/make_base_scene.py's.

The scene holds what a prepared mission needs around it; the mission itself (location, the player's
planes, the squadrons) is placed by `Mission` at run time. In it:

- the developer test hook (`-mission C M`) first, so a run started in this scene is prepared before
  anything else reads the prepared mission;
- the sky and cloud layers, then the weather loader, the lens flare on the flight camera, the colour
  style (without its screen pass), the quality switch, the shader probe, the forest light and the
  cube map;
- `Mission` with its objective list and the three end windows (failure, success, question), each
  opened by "Click" on its button, the hide-interface window, the return-to-area banner arrows and
  the settings window (tools/make_menu_scenes.py), which the menu button opens;
- the player's steering with the flight camera and the HUD (tools/make_flight_scene.py), the radar
  networks of both sides and the missile warning (tools/make_units.py);
- the UI camera's objects: the tap dispatcher, the fade, the interface sounds and the message box
  (tools/make_ui_scene.py).

The interface lies on the HUD layer, high above the HUD, seen by its own camera, which also aims the
taps. Nothing is random in it. The results are committed.

    python3 tools/make_mission_scene.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_flight_scene import HUD_LAYER, hud, hud_fields, write  # noqa: E402
from make_ui_scene import button, call, collider, label, load_scene, message_box, quad, show_hide, text  # noqa: E402
from make_menu_scenes import settings_window  # noqa: E402
from make_units import sandbox_networks  # noqa: E402
import make_hud  # noqa: E402

MUI_LAYER = HUD_LAYER
# The mission's interface and its camera stand this high above the HUD and its overlay camera, so that
# each camera sees only its own: the windows stay on screen when the steering hides the HUD.
UI_Y = 10000
# The probe quad's own layer, seen by the probe camera alone.
PROBE_LAYER = 3
MISSION = "Mission"
UI = "MissionUI"
MATERIALS = {
    # name: (shader, properties)
    "ShaderProbe": ("TestShader", {}),
    "GoalSymbol": ("Transparent", {"_MainTex": "HUD/Textures/radar_atlas", "_MainTex_ST": [0.25, 0.25, 0, 0],
                                   "_Color": "#FFFFFFFF"}),
    "Arrow": ("Transparent", {"_MainTex": "HUD/Textures/arrow", "_Color": "#FF5040FF"}),
}
GOAL_SYMBOLS = 6
# Report texts by index: gold, silver, fuel, exp, secondary silver (or basic-mode gold), secondary
# exp, upkeep; with each its label and row.
REPORT = [("tRewardGold", 0), ("tRewardSilver", 1), ("tRewardFuel", 2), ("tRewardExp", 3)]


def mmat(name):
    return "MISSION/Materials/" + name


def ui(node):
    """Puts a node and all below it on the interface layer."""
    node["layer"] = MUI_LAYER
    for c in node.get("children", []):
        ui(c)
    return node


def window(name, title, height, children, first):
    """A hidden window in front of the HUD; a gamepad starts on `first`."""
    return {"name": name, "active": False, "position": [0, 0.3, -2],
            "components": [{"type": "ControllerSelectionWindow", "defaultFirstSelected": first}],
            "children": [quad("Bkg", "Window", position=(0, 0, 0.05), scale=(8, height, 1)),
                         label("Title", title, (0, height / 2 - 0.5, -0.02), size=0.07)] + children}


def fail_window():
    path = UI + "/FailWindow"
    return window("FailWindow", "tMissionFailed", 4.2, [
        text("Reason", "", position=(0, 0.6, -0.02), size=0.05),
        dict(text("Hint", "", position=(0, -0.2, -0.02), size=0.04, color="#E8B23AFF"),
             components=[{"type": "TextMesh", "text": "", "characterSize": 0.04, "fontSize": 48, "anchor": 4,
                          "alignment": 1, "color": "#E8B23AFF"},
                         {"type": "MUI_setup_LineBreak", "wantedWidth": 7},
                         {"type": "HintText", "changeOnEnable": True}]),
        button("BackButton", "tBackToBase", (0, -1.3, -0.05), [load_scene("loader")]),
    ], path + "/BackButton")


def report_row(key, index, y):
    return [label("Label%d" % index, key, (-2.8, y, -0.02), anchor=3, alignment=0),
            text("Value%d" % index, "0", position=(2.8, y, -0.02), anchor=5, alignment=2)]


def success_window():
    path = UI + "/SuccessWindow"
    normal = []
    for key, i in REPORT:
        normal += report_row(key, i, 1.5 - 0.55 * i)
    secondary = {"name": "Secondary", "children": [
        label("Label", "tSecondaryBonus", (-2.8, -0.7, -0.02), anchor=3, alignment=0),
        text("Value4", "0", position=(1.6, -0.7, -0.02), anchor=5, alignment=2),
        text("Value5", "0", position=(2.8, -0.7, -0.02), anchor=5, alignment=2)]}
    normal.append(secondary)
    normal += report_row("tBaseUpkeep", 6, -1.25)
    community = [label("KillLabel", "tKillPoints", (-2.8, 1.5, -0.02), anchor=3, alignment=0),
                 text("KillPoints", "0", position=(2.8, 1.5, -0.02), anchor=5, alignment=2),
                 dict(label("NotLoggedToCloud", "tCommunityNotLoggedToCloud", (0, 0.6, -0.02), size=0.04),
                      active=False),
                 dict(label("InEditor", "tCommunityInEditor", (0, 0.6, -0.02), size=0.04), active=False)]
    return window("SuccessWindow", "tMissionComplete", 5.6, [
        {"name": "Normal", "children": normal},
        {"name": "Community", "active": False, "children": community},
        button("ClaimButton", "tClaimReward", (0, -2.1, -0.05),
               [call(MISSION, "ClaimMissionReward"), load_scene("loader")]),
    ], path + "/ClaimButton")


def question_window():
    path = UI + "/QuestionWindow"
    return window("QuestionWindow", "tMissionQuestionTitle", 4.2, [
        dict(label("Text", "tMissionQuestion_advancedMode", (0, 0.6, -0.02), size=0.045),
             components=[{"type": "TextMesh", "text": "tMissionQuestion_advancedMode", "characterSize": 0.045,
                          "fontSize": 48, "anchor": 4, "alignment": 1, "color": "#FFFFFFFF"},
                         {"type": "Translate"}, {"type": "MUI_setup_LineBreak", "wantedWidth": 7}]),
        button("ContinueButton", "tContinueMission", (-1.6, -1.3, -0.05),
               [call(MISSION, "ContinueMission"), show_hide(hide=[path])]),
        # Ends the mission as it stands: booked without the secondary phase, back through the loader.
        button("EndButton", "tEndMission", (1.6, -1.3, -0.05),
               [call(MISSION, "ClaimMissionReward"), load_scene("loader")]),
    ], path + "/ContinueButton")


def opener(name, target):
    """An invisible button: "Click" from the mission opens its window over the hidden HUD controls."""
    return {"name": name, "components": [show_hide(show=[UI + "/" + target])]}


# DejaVu Sans, the game's font: its line height in ems (FreeType's "height").
FONT_LINE_EM = 1.164
GOAL_SIZE = 0.045
# Lines of the objective list apart, in HUD units (a 48-pixel font size is 4.8 units per character size).
GOAL_LINE = FONT_LINE_EM * GOAL_SIZE * 4.8


def objectives():
    """The objective list in the top left corner, one symbol level with each line; the list keeps its
    distance from the left edge at any screen width, and its text has a shadow for bright skies."""
    symbols = [quad("Symbol%d" % i, "Window", position=(0, round(-GOAL_LINE * i, 4), 0), scale=(0.24, 0.24, 1))
               for i in range(GOAL_SYMBOLS)]
    for s in symbols:
        s["active"] = False
        s["components"][1]["materials"] = [mmat("GoalSymbol")]
    goal = {"name": "GoalText", "position": [-0.2, round(GOAL_LINE / 2, 4), 0],
            "components": [{"type": "TextMesh", "text": "", "characterSize": GOAL_SIZE, "fontSize": 48, "anchor": 0,
                            "alignment": 0, "lineSpacing": 1.0, "color": "#FFFFFFF0"},
                           {"type": "MUI_CreateTextShadow", "shadowColor": "#000000C0",
                            "shadowOffset": [0.025, -0.025, 0.01]}]}
    # -8 at 16:9 is -6 at the 4:3 the anchor is laid out for; below the banner, which is as wide as its text.
    return {"name": "Objectives", "position": [-6.0, 3.7, 0],
            "components": [{"type": "MUI_setup_Anchor", "hideOnStart": False}],
            "children": [goal] + symbols}


def hidden_ui_window():
    """The hide-interface mode's tap panel over the whole screen, off until a button turns it on."""
    return {"name": "HiddenUIWindow", "active": False, "position": [0, 0, -1],
            "components": [{"type": "HiddenUIWindow", "infoBox": UI + "/HiddenUIWindow/InfoBox",
                            "infoText": UI + "/HiddenUIWindow/InfoBox/Text#TextMesh", "hideWindows": ["IngameUI"]}],
            "children": [
                dict(quad("Panel", "Fade", scale=(40, 20, 1), extra=[collider(1, 1),
                                                                   call(UI + "/HiddenUIWindow", "OnClickCollider")])),
                {"name": "InfoBox", "position": [0, 3, -0.1],
                 "components": [collider(7, 1), call(UI + "/HiddenUIWindow", "OnClickHideInfoBox")],
                 "children": [quad("Bkg", "Window", position=(0, 0, 0.02), scale=(7, 1, 1)),
                              text("Text", "", position=(0, 0, -0.02), size=0.04)]}]}


def return_to_area():
    def arrow(name, x, yaw):
        a = quad(name, "Window", position=(x, 2.6, 0), scale=(0.9, 0.9, 1))
        a["components"][1]["materials"] = [mmat("Arrow")]
        a["rotation"] = [0, 0, yaw]
        return a
    return {"name": "ReturnToMissionArea",
            "components": [{"type": "ReturnToMissionArea", "arrowRight": UI + "/ReturnToMissionArea/ArrowRight",
                            "arrowLeft": UI + "/ReturnToMissionArea/ArrowLeft"}],
            "children": [arrow("ArrowRight", 1.6, 90), arrow("ArrowLeft", -1.6, -90)]}


def mission_ui():
    return ui({"name": UI, "position": [0, UI_Y, 0], "children": [
        objectives(),
        return_to_area(),
        opener("FailButton", "FailWindow"),
        opener("CompleteButton", "SuccessWindow"),
        opener("QuestionButton", "QuestionWindow"),
        fail_window(), success_window(), question_window(),
        hidden_ui_window(),
        flight_settings(),
        make_hud.planes_panel(UI + "/", close_show=["IngameUI"]),
    ]})


def flight_settings():
    """The settings window in flight: the game pauses and the HUD hides while it shows. The menu
    button ("Menu": Escape or the pad's start button) opens it; Close or the back key shuts it."""
    w = settings_window(UI + "/", close_show=["IngameUI"], skip_tutorial=MISSION)
    w["components"].append({"type": "PauseWhenActive"})
    return w


def open_settings_on_menu(hud_node):
    """Gives each layout's menu button the action that opens the settings window."""
    for group in hud_node["children"]:
        for b in group.get("children", []):
            if b["name"] == "menuButton":
                b["components"] = [show_hide(show=[UI + "/SettingsWindow"], hide=["IngameUI"])]
            if b["name"] == "planesListButton":
                b["components"] = [make_hud.planes_list_button(UI + "/")]
    return hud_node


def mission_fields():
    s = UI + "/SuccessWindow/"
    f = {"goalText": UI + "/Objectives/GoalText#TextMesh",
         "goalSymbol": [UI + "/Objectives/Symbol%d#MeshRenderer" % i for i in range(GOAL_SYMBOLS)],
         "failText": UI + "/FailWindow/Reason#TextMesh",
         "failHintText": UI + "/FailWindow/Hint#TextMesh",
         "reward": [s + "Normal/Value%d#TextMesh" % i for i in range(4)] +
                   [s + "Normal/Secondary/Value%d#TextMesh" % i for i in (4, 5)] + [s + "Normal/Value6#TextMesh"],
         "secondaryRewardsGroup": s + "Normal/Secondary",
         "successWndNormalMode": s + "Normal",
         "successWndCommunityMode": s + "Community",
         "killPointsCommunityMode": s + "Community/KillPoints#TextMesh",
         "textInfoCommunityNotLoggedToCloud": s + "Community/NotLoggedToCloud",
         "textInfoCommunityInEditor": s + "Community/InEditor",
         "failButton": UI + "/FailButton",
         "completeButton": UI + "/CompleteButton",
         "questionButton": UI + "/QuestionButton",
         "questionText": UI + "/QuestionWindow/Text#TextMesh",
         "hiddenUIWindow": UI + "/HiddenUIWindow"}
    return f


def ui_camera():
    """Draws the mission's interface over the HUD and aims the taps at it; holds the fade and the
    interface sounds."""
    sounds = ["ui_press", "ui_back", "ui_mission_end", "ui_toggle", "ui_tick", "ui_typewriter"]
    # The main camera for scripted taps on the interface; nothing in the game looks the tag up.
    return {"name": "UICamera", "tag": "MainCamera", "position": [0, UI_Y, -10],
            "components": [
                {"type": "Camera", "orthographic": True, "orthographicSize": 5, "nearClipPlane": 0.1,
                 "farClipPlane": 50, "clearFlags": 2, "cullingMask": 1 << MUI_LAYER, "depth": 11},
                {"type": "MUI_Input"},
                {"type": "Fade", "screen": "FadeScreen#MeshRenderer", "textM": "FadeHint#TextMesh",
                 "textS": "FadeHintShadow#TextMesh", "color": "#000000FF"}],
            "children": [
                ui(quad("FadeScreen", "Fade", position=(0, 0, 5), scale=(40, 20, 1))),
                ui(text("FadeHintShadow", "", position=(0.03, -4.03, 4.995), size=0.04, color="#000000FF")),
                ui(text("FadeHint", "", position=(0, -4, 4.99), size=0.04, color="#E8E8E8FF")),
                {"name": "MUI_Sound",
                 "components": [{"type": "MUI_Sound", "soundParam": [
                     {"clip": "MUI/Sounds/" + s, "volume": 0.7 if s != "ui_typewriter" else 0.4, "pitch": 1}
                     for s in sounds]}],
                 "children": [{"name": "Voice", "components": [{"type": "AudioSource", "spatialBlend": 0}]}]}]}


def world():
    """The sky and cloud layers first, so that the weather finds them; the probe camera's picture is
    its quad alone."""
    probe = {"name": "TestShader", "position": [0, -3000, 0],
             "components": [{"type": "Camera", "enabled": False, "nearClipPlane": 0.1, "farClipPlane": 10,
                             "cullingMask": 1 << PROBE_LAYER},
                            {"type": "TestShader"}],
             "children": [{"name": "Probe", "layer": PROBE_LAYER, "position": [0, 0, 2], "scale": [4, 4, 1],
                           "components": [{"type": "MeshFilter", "mesh": "MUI/Quad"},
                                          {"type": "MeshRenderer", "materials": [mmat("ShaderProbe")]}]}]}
    return [{"name": "Sky", "template": "WEATHER/SKY"},
            {"name": "Clouds", "template": "WEATHER/CLOUDS"},
            {"name": "WeatherLoader", "components": [{"type": "WeatherLoader"}]},
            {"name": "GraphicQuality", "components": [{"type": "GraphicQuality"}]},
            probe,
            {"name": "RenderCubemap", "position": [0, 300, 0], "components": [{"type": "RenderCubemap"}]}]


def flight_camera():
    """The flight camera rig with the listener, the forest's light and the lens flare kept on it."""
    return {"name": "FlightCamera", "template": "HUD/FlightCamera",
            "components": [{"type": "AudioListener"},
                           {"type": "ForestLightEvaluation",
                            "direct": {"keys": [[-1, 0.2], [1, 0.55]]},
                            "directS": {"keys": [[-1, 0], [1, 0.3]]},
                            "ambient": {"keys": [[-1, 0.9], [1, 0.8]]}}],
            "children": [{"name": "LensFlare", "template": "WEATHER/FLARE"}]}


def scene():
    steering = {"type": "PlaneSteering"}
    steering.update(hud_fields())
    mission = {"type": "Mission"}
    mission.update(mission_fields())
    # One tree: its references are paths from its root.
    root = {"name": MISSION,
            "components": [mission,
                           {"type": "InitiateLayerMasks"},
                           {"type": "NotifyFlares"},
                           {"type": "TreeCameraUpdate"},
                           steering,
                           # The style pass keeps its style only: drawn through it, the whole screen went
                           # black a minute into a flight.
                           {"type": "ColorSetup"}],
            "children": [flight_camera(), open_settings_on_menu(hud()), mission_ui()]}
    box = ui(message_box())
    box["position"] = [0, UI_Y, -4]
    tutorial = {"name": "Tutorial", "components": [{"type": "Tutorial"}]}
    return {"objects": [{"name": "MissionTestHook", "components": [{"type": "MissionTestHook"}]}] + world() +
                       [root, ui_camera(), box, tutorial] + sandbox_networks() +
                       [{"name": "MusicManager", "template": "MUSIC/Music_mission"}]}


def intro_scene():
    """The intro before the first mission: the nation's text with its shadow, and a start button that
    shows once the first mission is prepared."""
    def intro_text(name, position, color):
        return {"name": name, "position": position,
                "components": [{"type": "TextMesh", "anchor": 4, "alignment": 1, "characterSize": 0.3, "color": color}]}
    shadow = intro_text("Shadow", [0.03, -0.03, 0.01], [0, 0, 0, 0.6])
    body = intro_text("IntroText", [0, 1.2, 10], [1, 1, 1, 1])
    body["children"] = [shadow]
    intro = {"name": "Intro",
             "components": [{"type": "BaseLoaderFromMenu", "tm": ["IntroText", "IntroText/Shadow"],
                             "startButton": "StartButton"},
                            {"type": "MissionGenerator", "initOnStart": False},
                            {"type": "ControllerSelectionWindow", "defaultFirstSelected": "StartButton"}],
             "children": [body, button("StartButton", "tStartGame", (0, -2.5, 9), [call("Intro", "StartNow")])]}
    return {"objects": [{"template": "MUI/UICamera"}, intro, {"name": "MusicManager", "template": "MUSIC/Music_intro"}]}


def main():
    for name, (shader, props) in MATERIALS.items():
        write("MISSION/Materials/%s.mat" % name, {"shader": shader, "properties": props})
    write("scenes/mission.json", scene())
    write("scenes/Intro.json", intro_scene())


if __name__ == "__main__":
    main()
