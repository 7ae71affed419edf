#!/usr/bin/env python3
"""The guided tutorial in the base (imported by tools/make_base_scene.py, which writes the scene).

- `Tutorial`: the step machine of the base visits, with the two windows it waits to be closed;
- pointers: a pulsing hand at the control each step asks for, shown only at those steps, hidden while
  the window it leads to (or a message box) is open, and removed once the tutorial is over.
"""
from make_ui_scene import quad

# eTutorial steps.
OPEN_HANGAR, BUY_PLANES, RECRUIT, ASSIGN, SETUP_PLANE, START_3 = 31, 33, 34, 35, 36, 37
SETUP_BOTH, START_4 = 44, 45
RESOURCES, STRUCTURES, SKILLS, TRAIN, UPGRADE = 51, 52, 53, 54, 55
END_BASE = 100
# Tab: the steps that point at it, and the window it opens.
TAB_POINTERS = [("Hangar", [OPEN_HANGAR, SETUP_PLANE, SETUP_BOTH, TRAIN, UPGRADE], "HangarWindow"),
                ("Planes", [BUY_PLANES, RECRUIT, ASSIGN], "PlanesWindow"),
                ("Briefing", [START_3, START_4], "BriefingChooseWindow"),
                ("Buildings", [STRUCTURES], "StructuresWindow"),
                ("Skills", [SKILLS], "SkillsWindow")]


def _base():
    # make_base_scene imports this module; its names are taken when the objects are built.
    import make_base_scene
    return make_base_scene


def tutorial():
    b = _base()
    return {"name": "Tutorial",
            "components": [{"type": "Tutorial", "upgradeWindow": b.path("UpgradesWindow"),
                            "trainWindow": b.path("TrainingWindow")}]}


def pointer(name, position, steps, hide_when, up):
    """A hand under a tab (pointing up) or over a bottom button (pointing down)."""
    hand = quad(name, "Window", position=position, scale=(0.55, 0.55, 1))
    hand["components"][1]["materials"] = ["UI/UI_hand_arrow"]
    if up:
        hand["rotation"] = [0, 0, 180]
    hand["components"].append({"type": "ShowWhenTutorials", "steps": steps, "deleteStep": END_BASE,
                               "pulse": True, "hideIfObjectActive": hide_when})
    return hand


def pointers():
    b = _base()
    names = [t[0] for t in b.TABS]
    hands = []
    for tab, steps, window in TAB_POINTERS:
        x = round(-b.TAB_STEP * (len(b.TABS) - 1) / 2 + b.TAB_STEP * names.index(tab), 3)
        hands.append(pointer("Pointer" + tab, (x, b.TAB_Y - 0.75, -0.6), steps, [b.path(window)], up=True))
    hands.append(pointer("PointerResources", (0, -3.7, -0.6), [RESOURCES], [b.path("ResourcesWindow")], up=False))
    return {"name": "TutorialPointers", "children": hands}
