#!/usr/bin/env python3
"""The guided tutorial in the base (imported by tools/make_base_scene.py, which writes the scene).

- `Tutorial`: the step machine of the base visits, with the two windows it waits to be closed;
- pointers: a pulsing hand at the control each step asks for, shown only at those steps, hidden while
  the window it leads to (or a message box) is open, and removed once the tutorial is over;
- the hangar's own pointers (placed by tools/base_hangar_windows.py inside its windows): the shop plane's
  tag and its buy button, the crew and seat buttons, the state button and the way to the other plane
  (while the tutorial's condition answers say that plane still needs setting), the loadout column
  (while no anti-tank loadout is chosen), the upgrades; the pilots screen's own hand, which the screen
  moves onto the card to recruit or seat.
"""
from make_ui_scene import quad

# eTutorial steps.
OPEN_HANGAR, BUY_PLANES, RECRUIT, ASSIGN, SETUP_PLANE, START_3 = 31, 33, 34, 35, 36, 37
SETUP_BOTH, START_4 = 44, 45
RESOURCES, STRUCTURES, SKILLS, TRAIN, UPGRADE = 51, 52, 53, 54, 55
END_BASE = 100
# Tab: the steps that point at it, and the windows that hide it (the one it opens, and those the
# player goes on to from there). The shop is reached from the grid even with the hangar open; the new
# plane's crew from the hangar, so the Planes tab's second hand hides there.
HANGAR_SCREENS = ["HangarWindow", "PilotsWindow", "UpgradesWindow", "TrainingWindow", "PaintWindow"]
TAB_POINTERS = [("Hangar", [OPEN_HANGAR, SETUP_PLANE, SETUP_BOTH, TRAIN, UPGRADE], HANGAR_SCREENS),
                ("Planes", [BUY_PLANES], ["PlanesWindow"]),
                ("Planes", [RECRUIT, ASSIGN], ["PlanesWindow"] + HANGAR_SCREENS),
                ("Briefing", [START_3, START_4], ["BriefingChooseWindow"]),
                ("Buildings", [STRUCTURES], ["StructuresWindow"]),
                ("Skills", [SKILLS], ["SkillsWindow"])]


def _base():
    # make_base_scene imports this module; its names are taken when the objects are built.
    import make_base_scene
    return make_base_scene


def tutorial():
    b = _base()
    return {"name": "Tutorial",
            "components": [{"type": "Tutorial", "upgradeWindow": b.path("UpgradesWindow"),
                            "trainWindow": b.path("TrainingWindow")}]}


# Which way a hand points: its picture points down; turned about the view axis.
TURN = {"down": 0, "up": 180, "right": 90, "left": -90}


def pointer(name, position, steps, hide_when, up=False, points=None, condition=None):
    """A hand under a tab (pointing up) or over a bottom button (pointing down), or as `points` says.
    With `condition` (answer, param) it shows only while the tutorial answers yes."""
    hand = quad(name, "Window", position=[round(v, 3) for v in position], scale=(0.55, 0.55, 1))
    hand["components"][1]["materials"] = ["UI/UI_hand_arrow"]
    turn = TURN[points or ("up" if up else "down")]
    if turn:
        hand["rotation"] = [0, 0, turn]
    show = {"type": "ShowWhenTutorials", "steps": steps, "deleteStep": END_BASE, "pulse": True,
            "hideIfObjectActive": hide_when}
    if condition:
        show.update({"type": "ShowWhenTutorialsWithCondition", "callbackObject": "Tutorial",
                     "callbackFunction": condition[0], "callbackParam": condition[1]})
    hand["components"].append(show)
    return hand


def pointers():
    b = _base()
    names = [t[0] for t in b.TABS]
    hands = []
    for tab, steps, windows in TAB_POINTERS:
        x = round(-b.TAB_STEP * (len(b.TABS) - 1) / 2 + b.TAB_STEP * names.index(tab), 3)
        name = "Pointer" + tab + ("Crew" if steps == [RECRUIT, ASSIGN] else "")
        hands.append(pointer(name, (x, b.TAB_Y - 0.75, -0.6), steps, [b.path(w) for w in windows], up=True))
    hands.append(pointer("PointerResources", (0, -3.7, -0.6), [RESOURCES], [b.path("ResourcesWindow")], up=False))
    return {"name": "TutorialPointers", "children": hands}


# ---- inside the hangar's windows (positions in the window's own space) ----

SHOW_PLANE = "Condition_SetupPlane_ShowPlaneIcon"


def planes_pointers(slot_x, slot_y, tag_h):
    """Under the grid's first two tags (the only ones the tutorial offers): the shop plane to buy and
    then to crew; at set-up, each of the two planes that is not yet as the step wants it."""
    below = slot_y - tag_h / 2 - 0.3
    return [pointer("PointerShopTag", (slot_x[1], below, -0.3), [BUY_PLANES, RECRUIT, ASSIGN], [], points="up"),
            pointer("PointerPlane0", (slot_x[0], below, -0.3), [SETUP_PLANE, SETUP_BOTH], [], points="up",
                    condition=(SHOW_PLANE, "0")),
            pointer("PointerPlane1", (slot_x[1], below, -0.3), [SETUP_PLANE, SETUP_BOTH], [], points="up",
                    condition=(SHOW_PLANE, "1"))]


def hangar_shop_pointers(buy):
    """Under the buy button, at the right."""
    return [pointer("PointerBuy", (buy[0] + 1.4, buy[1] - 0.55, -0.3), [BUY_PLANES], [], points="up")]


def hangar_owned_pointers(state, crew, seat, upgrade):
    """The state button (while the shown plane needs switching), the crew button, the first seat and
    the first upgrade."""
    return [pointer("PointerState", (state[0] + 1.4, state[1] - 0.55, -0.3), [SETUP_PLANE, SETUP_BOTH], [],
                    points="up", condition=("Condition_SetupPlane_ShowSwitchPlaneStatusButton", "")),
            pointer("PointerCrew", (crew[0], crew[1] - 0.6, -0.3), [RECRUIT, TRAIN], [], points="up"),
            pointer("PointerSeat", (seat[0] - 0.65, seat[1], -0.3), [ASSIGN], [], points="right"),
            pointer("PointerUpgrades", (upgrade[0] - 0.7, upgrade[1], -0.3), [UPGRADE], [], points="right")]


ANTI_TANK = "Condition_SetupBothPlanes_SelectAntiTankLoadout"


def hangar_loadout_pointer(column, row_step):
    """Right of the loadout column's second row, where the second shop planes keep their anti-tank
    rockets, once both planes fly and none carries them, while the plane shown has such rockets."""
    return pointer("PointerLoadout", (column[0] + 1.8, column[1] + row_step, -0.3), [SETUP_BOTH], [],
                   points="left", condition=(ANTI_TANK, "shown"))


def shop_hides_tab_pointer():
    """On the hangar's shop part: the Planes tab's hand of the buying step goes while the shop is shown
    (it would point back at the grid the player has just left); the shop part keeps its own active flag
    when the hangar window closes, so a hide list could not read it."""
    return {"type": "MUI_HideObjectsWhenVisible", "objects": [_base().path("TutorialPointers", "PointerPlanes")]}


def pilots_hand(card_button):
    """The pilots screen's hand, left of the card template's button (pointing at it); the screen moves it
    by the offset of the card to recruit or seat."""
    return pointer("PointerPilot", (card_button[0] - 1.25, card_button[1], -0.3), [RECRUIT, ASSIGN], [],
                   points="right")


def hangar_other_plane_pointers(next_button):
    """Right of the next-plane button: while the shown plane is set and the other is not, and while
    the anti-tank rockets are wanted and only the other plane has them."""
    at = (next_button[0] + 0.6, next_button[1], -0.3)
    return [pointer("PointerOtherPlane", at, [SETUP_PLANE, SETUP_BOTH], [], points="left",
                    condition=("Condition_SetupPlane_SetupBothPlanes_CloseToSelectOtherPlane", "")),
            pointer("PointerLoadoutPlane", at, [SETUP_BOTH], [], points="left", condition=(ANTI_TANK, "other"))]
