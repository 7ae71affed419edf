"""The base scene's career windows: the buildings with their rows and counters, the resources with the
exchanges and the fuel the next mission takes, the achievements list and its popup, and the daily
reward; and the staff that report when the base opens (mechanic, nurse, the fuel offer, the guard that
keeps one plane flyable).

tools/make_base_scene.py imports the slot functions from here; `staff()` and `achievement_popup()` are
placed by it too. Nothing is random in it.
"""
import make_base_scene as base
from make_ui_scene import button, call, label, quad, show_hide, text

# eBuilding; the rows of the buildings window: (kind, price, paid in gold).
HANGAR, WORKSHOP, BARRACKS, FUEL_TANK, AA = 0, 1, 2, 3, 5
BUILDING_ROWS = [(HANGAR, 400, False), (WORKSHOP, 300, False), (BARRACKS, 200, False), (FUEL_TANK, 250, False),
                 (AA, 30, True)]
# eCash with the key naming it.
CASH = [(0, "tRewardGold"), (1, "tRewardSilver"), (2, "tRewardFuel"), (3, "tRewardExp")]
# The exchanges: (Player.Exchange's number, ExchangePrice's rate type, key).
EXCHANGES = [(0, 1, "tExchangeGoldToSilver"), (2, 0, "tExchangeGoldToFuel"), (1, 2, "tExchangeSilverToFuel"),
             (3, 3, "tExchangeExpToSilver")]
ROW_W = 11.0
BAR_W, BAR_H = 2.0, 0.22
# The bars fill from the left up to their "_progress"; the base scene writes them with its materials.
base.MATERIALS.update({name: ("MUI_Progress", {"_Color": fill, "_EmptyColor": "#0E141CFF", "_progress": 0})
                       for name, fill in (("Bar", "#3FAE5AFF"), ("BarMedium", "#E8B23AFF"), ("BarLow", "#D04A3AFF"))})


def bar(name, material, position, active=True):
    b = quad(name, "Window", position=position, scale=(BAR_W, BAR_H, 1))
    b["components"][1]["materials"] = [base.bmat(material)]
    b["active"] = active
    return b


def left_text(name, value, position, size=0.04, color="#FFFFFFFF"):
    return text(name, value, position=position, size=size, anchor=3, alignment=0, color=color)


def left_label(name, key, position, size=0.04, color="#FFFFFFFF"):
    return label(name, key, position, size=size, anchor=3, alignment=0, color=color)


def cash_counters(own, y, kinds=CASH):
    """One counter per currency in a line: its name above its amount."""
    out = []
    step = ROW_W / len(kinds)
    for i, (kind, key) in enumerate(kinds):
        x = round(-ROW_W / 2 + step * (i + 0.5), 3)
        value = text("Cash%d" % kind, "", position=(x, y - 0.3, -0.02), size=0.045)
        value["components"].append({"type": "CashCounter", "cashType": kind})
        out += [label("CashName%d" % kind, key, (x, y + 0.1, -0.02), size=0.032, color="#E8B23AFF"), value]
    return out


# ---- buildings ----

def building_row(own, kind, price, gold, y):
    """One kind: count and name, use of capacity with its bar, the next one's price and the build button."""
    name = "Building%d" % kind
    at = own + "/Rows/" + name
    build = "Build%d" % kind
    btn = button(build, "tBaseBuild", (4.6, 0, -0.05), [call(at, "Build")], width=1.6)
    # The can't-afford look greys the button.
    btn["components"][1]["visualStates"] = [
        {"state": 1, "subobjects": [{"renderer": at + "/" + build + "/Bkg#MeshRenderer",
                                     "material": "MUI/Materials/CheckOff"}]}]
    tag = {"type": "BuildingTag", "buildingType": kind, "price": price, "useGold": gold,
           "tmN": at + "/Name#TextMesh", "tmP": at + "/Price#TextMesh", "btn": at + "/" + build,
           "progress": at + "/Bar#MeshRenderer", "textCapacity": at + "/Capacity#TextMesh"}
    children = [quad("Bkg", "Row", position=(0, 0, 0.02), scale=(ROW_W, 0.9, 1)),
                left_text("Name", "", (-5.2, 0, -0.02), size=0.045),
                left_text("Capacity", "", (-1.9, 0.18, -0.02), size=0.032, color="#C8D2DCFF"),
                bar("Bar", "Bar", (-0.9, -0.2, -0.02)),
                text("Price", "", position=(2.6, 0.12, -0.02), size=0.045),
                label("Currency", "tRewardGold" if gold else "tRewardSilver", (2.6, -0.25, -0.02), size=0.028,
                      color="#E8B23AFF"),
                btn]
    if kind == FUEL_TANK:
        tag.update(progressMediumFuel=at + "/BarMedium#MeshRenderer", progressLowFuel=at + "/BarLow#MeshRenderer")
        children += [bar("BarMedium", "BarMedium", (-0.9, -0.2, -0.02), active=False),
                     bar("BarLow", "BarLow", (-0.9, -0.2, -0.03), active=False)]
    return {"name": name, "position": [0, y, 0], "components": [tag], "children": children}


def buildings_window():
    """The base buildings: the gold and silver held, a row per kind and the daily running cost."""
    own = base.path("StructuresWindow")
    rows = {"name": "Rows", "children": [building_row(own, kind, price, gold, round(1.45 - 1.0 * i, 3))
                                         for i, (kind, price, gold) in enumerate(BUILDING_ROWS)]}
    return base.window("StructuresWindow", "tBaseTabBuildings",
                       cash_counters(own, 2.55, CASH[:2]) + [rows, text("DailyCost", "", position=(0, -3.4, -0.02),
                                                                        size=0.035)],
                       first=own + "/Rows/Building%d/Build%d" % (HANGAR, HANGAR),
                       extra=[{"type": "StructuresMenu", "textDailyCost": own + "/DailyCost#TextMesh"}])


# ---- resources: counters, exchanges, the next mission's fuel ----

def exchange_row(number, rate, key, y):
    rate_text = text("Rate", "", position=(1.2, 0, -0.02), size=0.045)
    rate_text["components"].append({"type": "ExchangePrice", "exchangeType": rate})
    return {"name": "Exchange%d" % number, "position": [0, y, 0], "children": [
        quad("Bkg", "Row", position=(0, 0, 0.02), scale=(ROW_W, 0.8, 1)),
        left_label("Name", key, (-5.2, 0, -0.02), size=0.04), rate_text,
        button("Do", "tBaseExchange", (4.4, 0, -0.05),
               [{"type": "MUI_click_CallFunction_Int", "objectToCall": base.BASE, "functionToCall": "Exchange",
                 "param": number}], width=2.0)]}


def resources_window():
    """What the career holds and owes, and the exchanges between the currencies."""
    own = base.path("ResourcesWindow")
    upkeep = left_text("Upkeep", "", (-2.9, 1.35, -0.02), size=0.035)
    upkeep["components"].append({"type": "BaseCostCounter"})
    fuel = left_text("FuelForMission", "", (3.4, 1.35, -0.02), size=0.045)
    fuel["components"].append({"type": "FuelForMission"})
    exchanges = {"name": "Exchanges", "children": [exchange_row(n, r, k, round(0.1 - 0.9 * i, 3))
                                                   for i, (n, r, k) in enumerate(EXCHANGES)]}
    return base.window("ResourcesWindow", "tBaseResourcesTitle",
                       cash_counters(own, 2.55) + [
                           left_label("UpkeepLines", "tBaseUpkeepLines", (-5.2, 1.35, -0.02), size=0.035,
                                      color="#C8D2DCFF"),
                           upkeep, left_label("FuelLabel", "tBaseFuelForMission", (0.4, 1.35, -0.02), size=0.035,
                                              color="#C8D2DCFF"),
                           fuel, exchanges],
                       first=own + "/Exchanges/Exchange0/Do", extra=[{"type": "ResourcesMenu"}])


# ---- achievements: the list and the popup of a completed one ----

def achievement_row(name, y, active=True):
    at = base.path("AchievementsWindow", "List", "Container", name)
    icon = quad("Icon", "Window", position=(-4.9, 0, -0.02), scale=(0.9, 0.9, 1))
    reward = {"name": "Reward", "children": [left_text("RewardText", "", (2.6, -0.22, -0.02), size=0.03,
                                                       color="#E8E8E8FF")]}
    return {"name": name, "active": active, "position": [0, y, 0],
            "components": [{"type": "MUI_click_Effect", "SoundNumDown": 0,
                            # A locked row dims its panel and icon.
                            "visualStates": [{"state": 1, "subobjects": [
                                {"renderer": at + "/Icon#MeshRenderer", "material": "MUI/Materials/CheckOff"},
                                {"renderer": at + "/Bkg#MeshRenderer", "material": "MUI/Materials/Window"}]}]},
                           {"type": "AchievementItem", "tmName": at + "/Name#TextMesh",
                            "tmDescription": at + "/Desc#TextMesh", "tmProgress": at + "/Progress#TextMesh",
                            "rewardText": at + "/Reward/RewardText#TextMesh", "rewardInfo": at + "/Reward",
                            "rendIcon": at + "/Icon#MeshRenderer"}],
            "children": [quad("Bkg", "Row", position=(0, 0, 0.02), scale=(ROW_W, 1.05, 1)), icon,
                         left_text("Name", "", (-4.3, 0.2, -0.02), size=0.042),
                         left_text("Desc", "", (-4.3, -0.22, -0.02), size=0.03, color="#C8D2DCFF"),
                         left_text("Progress", "", (2.6, 0.2, -0.02), size=0.036, color="#FFE080FF"), reward]}


def achievements_window():
    """Every achievement the mode offers, one row each, built from the two template rows."""
    own = base.path("AchievementsWindow")
    lst = {"name": "List", "position": [0, 2.4, -0.02],
           "components": [{"type": "MUI_ClippedScroll", "scrollSize": [ROW_W + 0.2, 6.2], "useBoundary": True,
                           "container": own + "/List/Container"}],
           # The clipped area hangs below the list's origin: the first row stands a half row down.
           "children": [{"name": "Container", "children": [achievement_row("Item", -0.6),
                                                           achievement_row("Item2", -1.75)]}]}
    return base.window("AchievementsWindow", "tBaseAchievementsTitle", [lst],
                       extra=[{"type": "AchievementsWindow", "item": own + "/List/Container/Item",
                               "item2": own + "/List/Container/Item2"}])


def achievement_popup():
    """A completed achievement with its claim; shown by the watcher in `staff()` on the quiet base."""
    own = base.path("AchievementPopup")
    w, h = 7.0, 4.2
    claim = button("ClaimAchievement", "tClaimReward", (0, -1.4, -0.05), [call(own, "ClaimReward")], width=2.8)
    close = dict(button("CloseAchievement", "tBaseClose", (0, -1.4, -0.05), [show_hide(hide=[own])], width=2.8),
                 active=False)
    icon = quad("Icon", "Window", position=(-2.6, 0.9, -0.02), scale=(1.2, 1.2, 1))
    return {"name": "AchievementPopup", "active": False, "position": [0, 0, -2],
            "components": [{"type": "AchievementWindow", "tmName": own + "/AchievementName#TextMesh",
                            "tmDescription": own + "/AchievementDesc#TextMesh",
                            "tmCompletedInfo": own + "/AchievementInfo#TextMesh",
                            "icon": own + "/Icon#MeshRenderer", "buttonClose": own + "/CloseAchievement",
                            "buttonClaim": own + "/ClaimAchievement"},
                           {"type": "ControllerSelectionWindow", "defaultFirstSelected": own + "/ClaimAchievement"}],
            "children": [quad("Bkg", "Window", position=(0, 0, 0.05), scale=(w, h, 1)), icon,
                         left_text("AchievementName", "", (-1.8, 1.1, -0.02), size=0.055),
                         left_text("AchievementDesc", "", (-1.8, 0.6, -0.02), size=0.034, color="#C8D2DCFF"),
                         text("AchievementInfo", "", position=(0, -0.3, -0.02), size=0.034, color="#FFE080FF"),
                         claim, close]}


# ---- the daily reward ----

DAILY_REWARD = "Staff/DailyRewardState"  # from the scene's root, the Base


def daily_reward_window():
    """Today's reward with its claim, or when the next one comes. Its `DailyReward` stands on the staff
    (`daily_reward()`), which is there from the base's opening, so the day's timer starts even when the
    window is never opened."""
    value = text("DailyRewardValue", "", position=(0.5, 0.9, -0.02), size=0.08, color="#E8B23AFF")
    coin = quad("Icon", "Pointer", position=(-1.6, 0.9, -0.02), scale=(0.6, 0.6, 1))
    coin["components"][1]["materials"] = [base.bmat("Pointer")]
    active = text("DailyRewardActiveInfo", "", position=(0, -0.4, -0.02), size=0.036)
    inactive = text("DailyRewardInactiveInfo", "", position=(0, -0.4, -0.02), size=0.036)
    for t in (active, inactive):
        t["components"].append({"type": "MUI_setup_LineBreak", "wantedWidth": 5.4})
    claim = button("ClaimDailyReward", "tClaimReward", (0, -2.1, -0.05), [call(DAILY_REWARD, "OnClaimDailyReward")],
                   width=2.8)
    w = base.window("DailyRewardWindow", "tBaseDailyRewardTitle", [coin, value, active, inactive, claim],
                    size=(6.4, 6.0), close_actions=[call(DAILY_REWARD, "OnCloseDailyRewardWindow")])
    # The title tells whether a reward waits, set by the reward; no key of its own.
    title = w["children"][1]
    w["children"][1] = text("DailyRewardTitle", "", position=title["position"], size=0.05)
    return w


def daily_reward():
    own = base.path("DailyRewardWindow")
    return {"name": "DailyRewardState", "components": [
        {"type": "DailyReward", "textRewardTitle": own + "/DailyRewardTitle#TextMesh",
         "textRewardValue": own + "/DailyRewardValue#TextMesh", "textRewardIcon": own + "/Icon",
         "textRewardDescriptionActive": own + "/DailyRewardActiveInfo#TextMesh",
         "textRewardDescriptionInactive": own + "/DailyRewardInactiveInfo#TextMesh",
         "buttonClaimReward": own + "/ClaimDailyReward"}]}


# ---- the staff of the base ----

def staff():
    """They act once when the base opens, one after another: the guard first, then the reports, the
    fuel offer and, whenever the currencies change on the quiet base, a completed achievement."""
    return {"name": "Staff", "components": [{"type": "FixDeadlock"}, {"type": "Mechanic"}, {"type": "Nurse"},
                                            {"type": "FuelExchange"},
                                            {"type": "AchievmentChecker",
                                             "window": base.path("AchievementPopup") + "#AchievementWindow"}],
            "children": [daily_reward()]}
