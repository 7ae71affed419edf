#!/usr/bin/env python3
"""Writes the UI kit's templates (resources/MUI) and its test scene (resources/scenes/ui_test.json).

The test scene holds one screen of the kit: a clipped scrolling list of option check boxes whose last
row slides a drawer open, a slider, a check box and a radio pair, a sliding switch, and buttons that
open a message box and fade to another scene, seen by the UI camera with the tap dispatcher, the
interface sounds and the screen fade. A gamepad drives the screen and the message box. It also
writes the gamepad selection frame and the glyph templates (resources/INPUT). Run it after changing
the layout; the results are committed.

    python3 tools/make_ui_scene.py
"""
import json
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
MUI_LAYER = 12
QUAD = "MUI/Quad"

MATERIALS = {
    # name: (shader, colour)
    "Window": ("MUI_Panel", "#1C2633"),
    "Row": ("MUI_Panel", "#2E4258"),
    "Button": ("MUI_Panel", "#2F6FB5"),
    "CheckOn": ("MUI_Panel", "#3FAE5A"),
    "CheckOff": ("MUI_Panel", "#4A5260"),
    "Track": ("MUI_Panel", "#0E141C"),
    "Knob": ("MUI_Panel", "#E8B23A"),
    "Thumb": ("Transparent", "#FFFFFFA0"),
    "Drawer": ("MUI_Panel", "#3A2F55"),
    "Fade": ("Transparent", "#00000000"),
    "Nurse": ("MUI_Panel", "#FFFFFF"),
    "Mechanic": ("MUI_Panel", "#FFFFFF"),
    "Pilot": ("MUI_Panel", "#FFFFFF"),
}
# The message box's speakers: their pictures come from tools/make_paint.py.
PORTRAITS = {"Nurse": "Nurse", "Mechanic": "Mechanic", "Pilot": "Default"}


def write(path, data):
    full = os.path.join(RES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def write_png(path, w, h, pixel):
    """An RGBA PNG; pixel(x, y) gives the texel (r, g, b, a) with y from the top."""
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    full = os.path.join(RES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def mat(name):
    return "MUI/Materials/" + name


def quad(name, material, position=(0, 0, 0), scale=(1, 1, 1), extra=()):
    return {"name": name, "position": list(position), "scale": list(scale),
            "components": [{"type": "MeshFilter", "mesh": QUAD},
                           {"type": "MeshRenderer", "materials": [mat(material)]}] + list(extra)}


def text(name, value, position=(0, 0, -0.05), size=0.045, anchor=4, alignment=1, color="#FFFFFFFF"):
    return {"name": name, "position": list(position),
            "components": [{"type": "TextMesh", "text": value, "characterSize": size, "fontSize": 48,
                            "anchor": anchor, "alignment": alignment, "color": color}]}


def collider(w, h):
    return {"type": "BoxCollider", "size": [w, h, 0.1]}


def label(name, key, position, size=0.045, anchor=4, alignment=1, color="#FFFFFFFF"):
    """A text whose key is translated at start."""
    t = text(name, key, position=position, size=size, anchor=anchor, alignment=alignment, color=color)
    t["components"].append({"type": "Translate"})
    return t


def button(name, key, position, actions, width=2.4, material="Button"):
    """A push button: panel, collider, press effect and a translated label. The press effect shrinks
    it evenly: an uneven shrink gives the button a kinematic body, whose collider stops answering the
    tap's ray after the first physics steps."""
    return {"name": name, "layer": MUI_LAYER, "position": list(position),
            "components": [collider(width, 0.8),
                           {"type": "MUI_click_Effect", "SoundNumDown": 0, "scaleMul": [0.95, 0.95, 0.95]},
                           # Also brings up the controller service, so a gamepad drives the screen.
                           {"type": "ControllerSelectable"}] + actions,
            "children": [quad("Bkg", material, scale=(width, 0.8, 1)), label("Label", key, (0, 0, -0.05))]}


def call(obj, function):
    return {"type": "MUI_click_CallFunction", "objectToCall": obj, "functionToCall": function}


def show_hide(show=(), hide=()):
    return {"type": "MUI_click_ShowHideObjects", "objectToShow": list(show), "objectToHide": list(hide)}


def load_scene(name):
    return {"type": "MUI_click_LoadScene_Fade", "sceneName": name, "fadeTime": 1}


def kit(node):
    """Puts a template's node and all below it on the interface layer: a scene whose interface camera
    draws only that layer (the mission, the editor) would otherwise lose the parts below the root."""
    node["layer"] = MUI_LAYER
    for c in node.get("children", []):
        kit(c)
    return node


def templates():
    for name, (shader, colour) in MATERIALS.items():
        props = {"_Color": colour}
        if name in PORTRAITS:
            props["_MainTex"] = "MUI/Textures/Portrait_" + PORTRAITS[name]
        write("MUI/Materials/%s.mat" % name, {"shader": shader, "properties": props})

    # The gamepad selection frame: a border 8 of 32 texels wide, sliced so that it keeps its width.
    write_png("MUI/Textures/SelectionFrame.png", 32, 32,
              lambda x, y: (255, 255, 255, 255 if min(x, y, 31 - x, 31 - y) < 8 else 0))
    write("MUI/Materials/SelectionFrame.mat",
          {"shader": "Transparent", "properties": {"_Color": "#FFC830FF", "_MainTex": "MUI/Textures/SelectionFrame"}})
    write("INPUT/Selection.json", {
        "name": "Selection",
        "components": [{"type": "MeshFilter", "mesh": QUAD},
                       {"type": "MeshRenderer", "materials": [mat("SelectionFrame")]},
                       {"type": "MUI_setup_SliceCorners", "marginU": 0.25, "marginV": 0.25, "borderScale": 0.4}]})
    # Controller glyphs: the placement gives them the glyph font and its material.
    for name, size in (("GlyphText_UI", 0.06), ("GlyphText_Mission", 0.05)):
        write("INPUT/%s.json" % name, {
            "name": name,
            "components": [{"type": "TextMesh", "text": "", "characterSize": size, "fontSize": 64,
                            "anchor": 4, "alignment": 1, "color": "#FFFFFFFF"}]})

    # The UI camera: dispatcher, the interface sounds (numbers as tools/make_audio.py names them) and
    # the screen fade with its loading hint in front of everything.
    sounds = ["ui_press", "ui_back", "ui_mission_end", "ui_toggle", "ui_tick", "ui_typewriter"]
    write("MUI/UICamera.json", {
        "name": "UICamera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [
            {"type": "Camera", "orthographic": True, "orthographicSize": 5, "nearClipPlane": 0.1,
             "farClipPlane": 50, "clearFlags": 1, "backgroundColor": "#101820FF"},
            {"type": "MUI_Input"},
            {"type": "Fade", "screen": "FadeScreen#MeshRenderer", "textM": "FadeHint#TextMesh",
             "textS": "FadeHintShadow#TextMesh", "color": "#000000FF"}],
        "children": [
            kit(quad("FadeScreen", "Fade", position=(0, 0, 1), scale=(40, 20, 1))),
            kit(text("FadeHintShadow", "", position=(0.03, -4.03, 0.995), size=0.04, color="#000000FF")),
            kit(text("FadeHint", "", position=(0, -4, 0.99), size=0.04, color="#E8E8E8FF")),
            {
            "name": "MUI_Sound",
            "components": [{"type": "MUI_Sound", "soundParam": [
                {"clip": "MUI/Sounds/" + s, "volume": 0.7 if s != "ui_typewriter" else 0.4, "pitch": 1} for s in sounds]}],
            "children": [{"name": "Voice", "components": [{"type": "AudioSource", "spatialBlend": 0}]}]}]})

    # A push button: panel, collider and press effect; the screen adds its label.
    write("MUI/Button.json", kit({
        "name": "Button",
        "components": [collider(2.4, 0.8), {"type": "MUI_click_Effect", "SoundNumDown": 0}],
        "children": [quad("Bkg", "Button", scale=(2.4, 0.8, 1))]}))

    # The message box for a screen that has none of its own (the start-up notices bring it in).
    write("MUI/MessageBox.json", kit(message_box()))

    # A list row background; the screen adds its label and controls.
    write("MUI/ListRow.json", kit({"name": "Row", "children": [quad("Bkg", "Row", scale=(6.4, 0.9, 1))]}))

    # A check box panel; the screen adds the check box bound to its option.
    write("MUI/CheckboxPanel.json", dict(quad("Checkbox", "CheckOn", scale=(0.6, 0.6, 1),
                                              extra=[collider(1, 1), {"type": "MUI_click_Effect", "SoundNumDown": 3}]),
                                         layer=MUI_LAYER))

    # A slider bar with its knob; the screen adds the slider bound to its value ("square": "<path>/Knob").
    bar = quad("Slider", "Track", scale=(4, 0.25, 1), extra=[collider(1, 1)])
    bar["children"] = [quad("Knob", "Knob", position=(0, 0, -0.01), scale=(0.1, 1.8, 1))]
    write("MUI/Slider.json", kit(bar))

    # A two-position sliding switch with arrows that show where the next click slides it.
    write("MUI/SlideSwitch.json", kit({
        "name": "SlideSwitch",
        "components": [collider(1.8, 0.7),
                       {"type": "SlideSwitchPosition", "target": "Knob", "firstPosition": "PosA",
                        "secondPosition": "PosB", "speed": 12, "arrowHide": "ArrowRight", "arrowShow": "ArrowLeft"}],
        "children": [quad("Track", "Track", position=(0, 0, 0.02), scale=(1.8, 0.6, 1)),
                     {"name": "PosA", "position": [-0.5, 0, 0]},
                     {"name": "PosB", "position": [0.5, 0, 0]},
                     quad("Knob", "Knob", position=(-0.5, 0, -0.01), scale=(0.7, 0.5, 1)),
                     text("ArrowRight", ">", position=(1.2, 0, -0.05), size=0.05),
                     text("ArrowLeft", "<", position=(-1.2, 0, -0.05), size=0.05)]}))


OPTIONS = [  # (row label, eCheck)
    ("Friends on radar", 1), ("Fog off", 3), ("Virtual joystick", 4), ("Invert Y axis", 5),
    ("Controls helpers", 8), ("Show cursor", 11), ("Select mode", 13), ("Translate texts", 15),
    ("Detect controllers", 16), ("High frame rate", 17),
]


def name_field():
    """A text field: its collider takes taps, the text shows the value through a scrolling window."""
    return {"name": "NameField", "layer": MUI_LAYER, "position": [-2.6, -0.2, -0.02],
            "components": [collider(2.6, 0.6),
                           {"type": "MUI_InputText", "textMesh": "Drawer/NameField/Value",
                            "emptyTextTip": "Drawer/NameField/Hint", "touchScreenKbdPlaceholderText": ""}],
            "children": [quad("Bkg", "Track", position=(0, 0, 0.01), scale=(2.6, 0.6, 1)),
                         dict(text("Value", "", position=(-1.2, 0, -0.05), anchor=3, alignment=0),
                              components=[{"type": "TextMesh", "text": "", "characterSize": 0.045, "fontSize": 48,
                                           "anchor": 3, "alignment": 0, "color": "#FFFFFFFF"},
                                          {"type": "MUI_setup_TextArea", "W": 2.4, "H": 0.6}]),
                         text("Hint", "Pilot name", position=(-1.2, 0, -0.05), anchor=3, alignment=0,
                              color="#FFFFFF80")]}


def combo_box():
    """A combo box whose list opens above it (the drawer sits at the bottom of the screen)."""
    return {"name": "Combo", "layer": MUI_LAYER, "position": [0.3, -0.2, -0.02],
            "components": [collider(2.4, 0.6), {"type": "MeshFilter", "mesh": QUAD},
                           {"type": "MeshRenderer", "materials": [mat("Button")]},
                           {"type": "MUI_ComboBox", "selectedText": "Drawer/Combo/Selected",
                            "itemsList": "Drawer/Combo/List", "listBkg": "Drawer/Combo/List/Bkg",
                            "itemTemplate": "Drawer/Combo/List/Row", "secondItemMarker": "Drawer/Combo/List/Row2",
                            "materialOff": mat("Row"), "items": ["Europe", "Africa", "Pacific"],
                            "selectedIndex": 0},
                           {"type": "ControllerSelectable"}],
            "scale": [1, 1, 1],
            "children": [
                text("Selected", "Europe", position=(0, 0, -0.05)),
                {"name": "List", "position": [0, 0.9, -0.1], "children": [
                    quad("Bkg", "Drawer", position=(0, -0.25, 0.02), scale=(2.4, 0.6, 1)),
                    {"name": "Row", "position": [0, 0, 0],
                     "components": [{"type": "MUI_ComboBoxItem", "text": "Drawer/Combo/List/Row/Text",
                                     "textLabel": "Drawer/Combo/List/Row/Label",
                                     "checkIcon": "Drawer/Combo/List/Row/Check"}],
                     "children": [text("Text", "", position=(0.2, 0, -0.05)),
                                  text("Label", "", position=(0, 0, -0.05), color="#E8B23AFF"),
                                  dict(quad("Check", "CheckOn", position=(-0.95, 0, -0.02), scale=(0.3, 0.3, 1),
                                            extra=[collider(8, 1.6),
                                                   {"type": "MUI_click_CallFunction_Int",
                                                    "objectToCall": "Drawer/Combo",
                                                    "functionToCall": "OnClickItem"}]),
                                       layer=MUI_LAYER)]},
                    {"name": "Row2", "position": [0, 0.55, 0]}]}]}


def paged_text():
    """A long text typed letter by letter, a page of lines at a time."""
    story = ("The squadron took off at dawn. Low clouds hid the coast, and the radio stayed quiet "
             "until the first flak bursts rose over the river. Keep the formation tight and watch "
             "the bridge on the left: the target lies beyond it.")
    return {"name": "Story", "position": [2.7, 0.2, -0.05],
            "components": [{"type": "TextMesh", "text": story, "characterSize": 0.035, "fontSize": 48,
                            "anchor": 0, "alignment": 0, "color": "#FFFFFFFF"},
                           {"type": "MUI_setup_LineBreak", "wantedWidth": 2.6},
                           {"type": "MUI_multipage_text", "maxLines": 3, "activateOnStart": True,
                            "buttonNext": "Drawer/Story/Next"},
                           {"type": "MUI_TypewriterEffect"}],
            "children": [dict(text("Next", ">>", position=(2.7, -0.6, 0)), layer=MUI_LAYER,
                              components=[{"type": "TextMesh", "text": ">>", "characterSize": 0.045,
                                           "fontSize": 48, "anchor": 4, "alignment": 1, "color": "#FFFFFFFF"},
                                          collider(0.5, 0.4),
                                          {"type": "MUI_click_CallFunction", "objectToCall": "Drawer/Story",
                                           "functionToCall": "Next"},
                                          {"type": "ControllerSelectable"}])]}


def message_box():
    """The modal message box in front of the screen: portraits, a text that wraps to its area, and a
    lower part with the buttons that moves down as the text grows. Active at load: it registers and
    hides itself."""
    def box_button(name, label, x, actions):
        return {"template": "MUI/Button", "name": name, "position": [x, -3.2, -0.05],
                "components": actions, "children": [text("Label", label)]}
    hide = {"type": "MUI_click_ShowHideObjects", "objectToHide": ["."]}
    return {"name": "MessageBox", "position": [0, 0, -3],
            "components": [{"type": "MessageBox", "tm": "Text#TextMesh", "bkg": "Bkg", "anchorL": "AnchorL",
                            "portraits": ["Portraits/Nurse", "Portraits/Mechanic", "Portraits/Default"],
                            "buttons": ["Bkg/OK", "Bkg/Gold", "Bkg/Yes", "Bkg/No"]},
                           {"type": "ControllerSelectionWindow"}],
            "children": [
                quad("Top", "Window", position=(0, 1.2, 0.05), scale=(9, 3.4, 1)),
                {"name": "Portraits", "children": [
                    quad("Nurse", "Nurse", position=(-3.5, 1.9, 0), scale=(1.4, 1.4, 1)),
                    quad("Mechanic", "Mechanic", position=(-3.5, 1.9, 0), scale=(1.4, 1.4, 1)),
                    quad("Default", "Pilot", position=(-3.5, 1.9, 0), scale=(1.4, 1.4, 1))]},
                dict(text("Text", "", position=(-2.5, 2.6, -0.02), anchor=0, alignment=0),
                     components=[{"type": "TextMesh", "text": "", "characterSize": 0.045, "fontSize": 48,
                                  "anchor": 0, "alignment": 0, "color": "#FFFFFFFF"},
                                 {"type": "MUI_setup_LineBreak", "wantedWidth": 6.6}]),
                {"name": "AnchorL", "position": [4.1, 2.6, 0]},
                # Its y is the lower part's place for a short text; 4.9 above it the text ends.
                {"name": "Bkg", "position": [0, 2.0, 0], "children": [
                    quad("Fill", "Window", position=(0, -1.6, 0.06), scale=(9, 5.0, 1)),
                    box_button("OK", "OK", 0, [hide]),
                    box_button("Gold", "Buy gold", 0, [hide]),
                    box_button("Yes", "Yes", -1.6, [{"type": "MUI_click_CallFunction", "objectToCall": ".",
                                                     "functionToCall": "Yes"}, hide]),
                    box_button("No", "No", 1.6, [hide])]}]}


def scene():
    rows = []
    for i, (label, option) in enumerate(OPTIONS):
        rows.append({"template": "MUI/ListRow", "name": "Row%d" % i, "position": [0, -0.5 - i, 0],
                     "children": [
                         text("Label", label, position=(-3.0, 0, -0.05), anchor=3, alignment=0),
                         {"template": "MUI/CheckboxPanel", "name": "Check%d" % i, "position": [2.7, 0, -0.02],
                          "components": [{"type": "MUI_Checkbox", "stateNum": option,
                                          "materialOff": mat("CheckOff")}]}]})
    more = len(OPTIONS)
    rows.append({"name": "MoreRow", "layer": MUI_LAYER, "position": [0, -0.5 - more, 0],
                 "components": [collider(6.4, 0.9), {"type": "MUI_click_Effect", "SoundNumDown": 0},
                                {"type": "SlideSwitchPosition", "target": "Drawer", "firstPosition": "DrawerHidden",
                                 "secondPosition": "DrawerShown", "speed": 10,
                                 "hideObjectOnSecondPosition": "List/Container/MoreRow/MoreArrow"}],
                 "children": [quad("Bkg", "Button", scale=(6.4, 0.9, 1)),
                              text("Label", "More options", position=(-3.0, 0, -0.05), anchor=3, alignment=0),
                              text("MoreArrow", "\u25bc", position=(2.7, 0, -0.05))]})

    lst = {"name": "List", "position": [-4.3, 3.1, 1],
           "components": [{"type": "MUI_ClippedScroll", "scrollSize": [6.6, 7.2], "useBoundary": True,
                           "container": "List/Container", "scrollbarVert": "List/ThumbV"}],
           "children": [{"name": "Container", "children": rows},
                        quad("Track", "Track", position=(3.55, -3.6, 0.05), scale=(0.16, 7.2, 1)),
                        dict(quad("ThumbV", "Thumb", position=(3.55, 0, 0), scale=(0.16, 7.2, 1),
                                  extra=[collider(1, 1), {"type": "MUI_ClippedScroll_Bar"}]), layer=MUI_LAYER)]}

    def button(name, label, position, extra=()):
        b = {"template": "MUI/Button", "name": name, "position": list(position),
             "children": [text("Label", label)]}
        if extra:
            b["components"] = list(extra)
        return b

    right = {"name": "Right", "position": [4.4, 0, 1], "children": [
        quad("Panel", "Window", position=(0, 0.35, 0.5), scale=(8.2, 8.5, 1)),
        text("MusicLabel", "Music volume", position=(-3.4, 3.8, 0), anchor=3, alignment=0),
        {"template": "MUI/Slider", "name": "MusicSlider", "position": [0, 3.1, 0],
         "components": [{"type": "MUI_Slider", "square": "Right/MusicSlider/Knob", "val": 2}]},
        text("SubtitlesLabel", "Subtitles", position=(-3.4, 2.0, 0), anchor=3, alignment=0),
        {"template": "MUI/CheckboxPanel", "name": "SubtitlesCheck", "position": [2.0, 2.0, 0],
         "components": [{"type": "MUI_Checkbox", "stateNum": 9, "materialOff": mat("CheckOff")}]},
        text("VibrationLabel", "Vibration", position=(-3.4, 0.9, 0), anchor=3, alignment=0),
        {"template": "MUI/CheckboxPanel", "name": "VibrationOn", "position": [0.4, 0.9, 0],
         "components": [{"type": "MUI_CheckboxOn", "stateNum": 7, "materialOff": mat("CheckOff")}]},
        text("VibrationOnLabel", "on", position=(0.9, 0.9, 0), anchor=3, alignment=0),
        {"template": "MUI/CheckboxPanel", "name": "VibrationOff", "position": [2.0, 0.9, 0],
         "components": [{"type": "MUI_CheckboxOn", "stateNum": 7, "invert": True, "materialOff": mat("CheckOff")}]},
        text("VibrationOffLabel", "off", position=(2.5, 0.9, 0), anchor=3, alignment=0),
        text("SwitchLabel", "Map view", position=(-3.4, -0.3, 0), anchor=3, alignment=0),
        {"template": "MUI/SlideSwitch", "name": "MapSwitch", "position": [1.2, -0.3, 0],
         "components": [{"type": "ControllerSelectable"}]},
        button("OkButton", "OK", (-1.6, -1.8, 0)),
        button("BackButton", "Back", (1.6, -1.8, 0), extra=[{"type": "MUI_backButton", "soundNum": 1}]),
        button("MessageButton", "Message", (-1.6, -3.0, 0), extra=[{"type": "ShowMessageBox", "text": "tUiTestMessage"}]),
        button("FlyButton", "Fly", (1.6, -3.0, 0),
               extra=[{"type": "MUI_click_LoadScene_Fade", "sceneName": "menu", "fadeTime": 1}]),
    ]}

    # The gamepad starts on the OK button.
    screen = {"name": "Screen",
              "components": [{"type": "ControllerSelectionWindow", "defaultFirstSelected": "Right/OkButton"}],
              "children": [
        quad("Window", "Window", position=(-4.3, 0, 2), scale=(8.0, 9.6, 1)),
        text("Title", "Settings", position=(-4.3, 4.25, 1), size=0.06),
        lst,
        right,
        {"name": "DrawerHidden", "position": [4.4, -7.5, 0.5]},
        {"name": "DrawerShown", "position": [4.4, -4.0, 0.5]},
        {"name": "Drawer", "position": [4.4, -7.5, 0.5], "children": [
            quad("Bkg", "Drawer", scale=(8.2, 1.6, 1)),
            text("Label", "More options are open", position=(0, 0.55, -0.05)),
            name_field(), combo_box(), paged_text()]},
    ]}
    write("scenes/ui_test.json", {"objects": [{"template": "MUI/UICamera"}, screen, message_box()]})


if __name__ == "__main__":
    templates()
    scene()
