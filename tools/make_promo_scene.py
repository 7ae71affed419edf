#!/usr/bin/env python3
"""Writes the cross-promotion objects of the main menu and a scene that holds only them
(resources/scenes/promo_test.json) with the UI camera: the rotating icon, and the promotion window
with its two tabs, the list page built from a template item, and the game page with its picture
carousel and trailer panel. promo_objects() is what the main menu's scene places. The picture
material is white, so a downloaded image shows as it is. Run it after changing the layout; the
results are committed.

    python3 tools/make_promo_scene.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_ui_scene as ui  # noqa: E402
from make_ui_scene import MUI_LAYER, write  # noqa: E402

PICTURE = "UI/PromoPicture"

MATERIALS = {
    "UI/PromoPicture": ("MUI_Panel", "#FFFFFF"),
    "UI/PromoWindow": ("MUI_Panel", "#16202B"),
    "UI/PromoItem": ("MUI_Panel", "#26384A"),
    "UI/PromoItemNew": ("MUI_Panel", "#4A3A18"),
    "UI/PromoButton": ("MUI_Panel", "#2F6FB5"),
    "UI/PromoTabSelected": ("MUI_Panel", "#E8B23A"),
    "UI/PromoStarting": ("MUI_Panel", "#0B0F14"),
}


def quad(name, material, position=(0, 0, 0), scale=(1, 1, 1), extra=(), active=True):
    """The kit's quad with a promotion material (a full material path)."""
    o = ui.quad(name, "Window", position=position, scale=scale, extra=extra)
    o["components"][1]["materials"] = [material]
    if not active:
        o["active"] = False
    return o


def text(name, value, position=(0, 0, -0.05), size=0.04, anchor=4, alignment=1, color="#FFFFFFFF", extra=()):
    t = ui.text(name, value, position=position, size=size, anchor=anchor, alignment=alignment, color=color)
    t["components"] += list(extra)
    return t


def button(name, label, position, call, width=1.6, height=0.5, int_param=False, active=True):
    """A tap target: a coloured quad with a label that calls `call` = (object path, function)."""
    kind = "MUI_click_CallFunction_Int" if int_param else "MUI_click_CallFunction"
    o = {"name": name, "layer": MUI_LAYER, "position": list(position),
         "components": [{"type": "BoxCollider", "size": [width, height, 0.1]},
                        {"type": kind, "objectToCall": call[0], "functionToCall": call[1]}],
         "children": [quad("Bkg", "UI/PromoButton", position=(0, 0, 0.01), scale=(width, height, 1)),
                      label_text("Label", label)]}
    if not active:
        o["active"] = False
    return o


def label_text(name, label, color="#FFFFFFFF"):
    """A button's label: a translation key is looked up, a symbol shows as it is."""
    if len(label) > 1 and label[0] == "t" and label[1].isupper():
        return translated(name, label, size=0.032, color=color)
    return text(name, label, size=0.032, color=color)


def translated(name, key, **kw):
    t = text(name, key, **kw)
    t["components"].append({"type": "Translate"})
    return t


def icon(at="", window="PromoWindow", hide=None, position=(7.2, 3.6, 1)):
    """The small icon at the top right of the main screen: hidden until its first image is in. `at` is
    its parent's path from the tree's root; `hide` what the open window hides (the icon by default)."""
    i = at + "PromoIcon"
    return {"name": "PromoIcon", "position": list(position),
            "components": [{"type": "GamesPromoIcon", "root": i + "/Root",
                            "iconGame": i + "/Root/GameIcon#MeshRenderer", "fullWindow": window,
                            "objectsDefault": [i + "/Root/Frame"],
                            "objectsNewGame": [i + "/Root/NewBadge"],
                            "fullHideOtherWindows": hide if hide is not None else [i + "/Root"]}],
            "children": [{"name": "Root", "children": [
                quad("Frame", "UI/PromoWindow", position=(0, 0, 0.02), scale=(1.5, 1.5, 1)),
                quad("NewBadge", "UI/PromoTabSelected", position=(0, 0, 0.02), scale=(1.5, 1.5, 1)),
                dict(quad("GameIcon", PICTURE, scale=(1.2, 1.2, 1),
                          extra=[{"type": "BoxCollider", "size": [1, 1, 0.1]},
                                 {"type": "MUI_click_CallFunction", "objectToCall": i,
                                  "functionToCall": "OnClickIcon"}]), layer=MUI_LAYER)]}]}


def list_page(at):
    w = at + "PromoWindow/ListPage"
    item = w + "/Scroller/Item"

    def item_button(name, label, x, function):
        return button(name, label, (x, -0.3, -0.05), (w, function), width=1.3, height=0.4, int_param=True)

    return {"name": "ListPage", "position": [0, -0.4, 0],
            "components": [{"type": "GamesPromoListScreen", "scroller": w + "/Scroller", "itemTemplate": item,
                            "itemTemplateNextPos": w + "/Scroller/ItemNext"}],
            "children": [{"name": "Scroller", "children": [
                {"name": "Item", "position": [0, 2.4, 0],
                 "components": [{"type": "GamesPromoItem", "bkgNormal": item + "/BkgNormal",
                                 "bkgNewGame": item + "/BkgNew", "icon": item + "/Icon#MeshRenderer",
                                 "newLabel": item + "/NewLabel", "title": item + "/Title#TextMesh",
                                 "info": item + "/Info#TextMesh", "buttonWatchTrailer": item + "/Trailer",
                                 "buttonWatchScreens": item + "/Screens", "buttonLink": item + "/Link",
                                 "buttonInstall": item + "/Install"}],
                 "children": [
                     quad("BkgNormal", "UI/PromoItem", position=(0, 0, 0.03), scale=(12.4, 1.3, 1)),
                     quad("BkgNew", "UI/PromoItemNew", position=(0, 0, 0.03), scale=(12.4, 1.3, 1)),
                     dict(quad("Icon", PICTURE, position=(-5.5, 0, 0), scale=(1.1, 1.1, 1),
                               extra=[{"type": "BoxCollider", "size": [1, 1, 0.1]},
                                      {"type": "MUI_click_CallFunction_Int", "objectToCall": w,
                                       "functionToCall": "OnClickMoreInfo"}]), layer=MUI_LAYER),
                     translated("NewLabel", "tGamesPromoNew", position=(-5.5, 0.45, -0.05), size=0.03,
                                color="#E8B23AFF"),
                     text("Title", "", position=(-4.7, 0.3, -0.05), size=0.04, anchor=3, alignment=0),
                     text("Info", "", position=(-4.7, -0.15, -0.05), size=0.028, anchor=3, alignment=0,
                          color="#C8D0D8FF", extra=[{"type": "GamesPromo_setupLineBreak", "wantedWidth": 5.5}]),
                     item_button("Trailer", "tGamesPromoWatchTrailer", 1.8, "OnClickMoreInfo"),
                     item_button("Screens", "tGamesPromoWatchScreens", 1.8, "OnClickMoreInfo"),
                     item_button("Install", "tGamesPromoInstall", 3.3, "OnClickInstall"),
                     item_button("Link", "tGamesPromoLink", 4.8, "OnClickLink"),
                 ]},
                {"name": "ItemNext", "position": [0, 1.0, 0]}]}]}


def game_page(g):
    """The page of one game at path `g` (from the tree's root; its last part is the object's name)."""
    v = g + "/VideoPlayer"
    return {"name": g.rsplit("/", 1)[-1], "active": False, "position": [0, -0.4, 0],
            "components": [{"type": "GamePromoScreen", "title": g + "/Title#TextMesh",
                            "description": g + "/Description#TextMesh", "screenshotTex": g + "/Picture#MeshRenderer",
                            "buttonInstall": g + "/Install", "buttonLink": g + "/Link", "buttonPrev": g + "/Prev",
                            "buttonNext": g + "/Next", "buttonPlayVideo": g + "/PlayVideo"}],
            "children": [
                text("Title", "", position=(0, 3.0, -0.05), size=0.06),
                text("Description", "", position=(-6.0, -2.6, -0.05), size=0.03, anchor=3, alignment=0,
                     extra=[{"type": "GamesPromo_setupLineBreak", "wantedWidth": 12}]),
                quad("Picture", PICTURE, position=(0, 0.2, 0), scale=(7.2, 4.05, 1), active=False),
                button("Prev", "<", (-4.4, 0.2, -0.05), (g, "OnClickPrevScreenshot"), width=0.6, height=0.8),
                button("Next", ">", (4.4, 0.2, -0.05), (g, "OnClickNextScreenshot"), width=0.6, height=0.8),
                button("PlayVideo", "tGamesPromoWatchTrailer", (0, 0.2, -0.1), (g, "OnClickPlayVideo"), active=False),
                button("Install", "tGamesPromoInstall", (4.5, -3.6, -0.05), (g, "OnInstall")),
                button("Link", "tGamesPromoLink", (2.5, -3.6, -0.05), (g, "OnLink")),
                {"name": "VideoPlayer",
                 "components": [{"type": "GamePromoVideoPlayer", "root": v + "/Root",
                                 "startingScreen": v + "/Root/Starting", "videoObject": v + "/Root/Video#MeshRenderer",
                                 "buttonPlaying": v + "/Root/Pause", "buttonPaused": v + "/Root/Play",
                                 "buttonReplay": v + "/Root/Replay", "buttonMuteOff": v + "/Root/Mute",
                                 "buttonMuteOn": v + "/Root/Unmute", "textTime": v + "/Root/Time#TextMesh"}],
                 "children": [{"name": "Root", "active": False, "position": [0, 0.2, -0.02], "children": [
                     quad("Starting", "UI/PromoStarting", scale=(7.2, 4.05, 1)),
                     quad("Video", PICTURE, position=(0, 0, -0.01), scale=(7.2, 4.05, 1), active=False),
                     button("Pause", "||", (-3.2, -2.4, -0.05), (v, "OnClickPause"), width=0.6),
                     button("Play", ">", (-3.2, -2.4, -0.05), (v, "OnClickPlay"), width=0.6),
                     button("Replay", "<<", (-3.2, -2.4, -0.05), (v, "OnClickReplay"), width=0.6),
                     button("Mute", "x", (-2.4, -2.4, -0.05), (v, "OnClickMute"), width=0.6),
                     button("Unmute", "o", (-2.4, -2.4, -0.05), (v, "OnClickUnmute"), width=0.6),
                     text("Time", "", position=(3.2, -2.4, -0.05), size=0.03)]}]},
            ]}


def window(at=""):
    """The promotion window, closed until the icon or the popup opens it; `at` as for the icon."""
    w = at + "PromoWindow"
    return {"name": "PromoWindow", "active": False, "position": [0, 0, 0.5],
            "components": [{"type": "GamesPromoRootScreen", "buttonNewGame": w + "/TabNew",
                            "buttonNewGameSelected": w + "/TabNewSelected", "buttonOurGames": w + "/TabOurs",
                            "buttonOurGamesSelected": w + "/TabOursSelected",
                            "gameScreen": w + "/GamePage#GamePromoScreen",
                            "listScreen": w + "/ListPage#GamesPromoListScreen"}],
            "children": [
                quad("Panel", "UI/PromoWindow", position=(0, 0, 0.1), scale=(13.2, 9.4, 1)),
                button("TabNew", "tGamesPromoNewGame", (-2.0, 4.2, -0.05), (w, "OnClickNewGame"), width=2.6),
                dict(button("TabNewSelected", "tGamesPromoNewGame", (-2.0, 4.2, -0.05), (w, "OnClickNewGame"), width=2.6),
                     children=[quad("Bkg", "UI/PromoTabSelected", position=(0, 0, 0.01), scale=(2.6, 0.5, 1)),
                               label_text("Label", "tGamesPromoNewGame", color="#16202BFF")]),
                button("TabOurs", "tGamesPromoOurGames", (1.0, 4.2, -0.05), (w, "OnClickOurGames"), width=2.6),
                dict(button("TabOursSelected", "tGamesPromoOurGames", (1.0, 4.2, -0.05), (w, "OnClickOurGames"), width=2.6),
                     children=[quad("Bkg", "UI/PromoTabSelected", position=(0, 0, 0.01), scale=(2.6, 0.5, 1)),
                               label_text("Label", "tGamesPromoOurGames", color="#16202BFF")]),
                button("Close", "X", (6.1, 4.2, -0.05), (w, "OnClickClose"), width=0.6),
                list_page(at),
                game_page(w + "/GamePage"),
            ]}


def multiplayer_page(back_to, at=""):
    """The online game's own page, which the main menu's multiplayer button opens: a game page on a
    panel of its own, whose close button (also Escape) shows `back_to` again."""
    p = at + "MultiplayerPage"
    page = game_page(p)
    page["position"] = [0, 0, 0.5]
    close = {"name": "Close", "layer": MUI_LAYER, "position": [6.1, 4.2, -0.05],
             "components": [{"type": "BoxCollider", "size": [0.6, 0.5, 0.1]},
                            ui.show_hide(show=[back_to], hide=[p]), {"type": "MUI_backButton", "soundNum": 1}],
             "children": [quad("Bkg", "UI/PromoButton", position=(0, 0, 0.01), scale=(0.6, 0.5, 1)),
                          label_text("Label", "X")]}
    page["children"] = [quad("Panel", "UI/PromoWindow", position=(0, 0, 0.1), scale=(13.2, 9.4, 1))] + \
        page["children"] + [close]
    return page


# ---- the base's rewarded offers ----

# Shown on every build but the Linux desktop one, which is the paid edition without ads.
NOT_ON_DESKTOP = {"type": "PlatformCondition", "showIfLinuxSteam": False, "destroyIfNotShow": True}


def confirm_window(w, confirm_call, close_call, descriptions):
    """An offer's confirmation window at path `w`: title, descriptions, confirm and close buttons."""
    children = [quad("Panel", "UI/PromoWindow", position=(0, 0, 0.1), scale=(7.0, 4.2, 1)),
                text("Title", "", position=(0, 1.5, -0.05), size=0.05)]
    for name, y in descriptions:
        children.append(text(name, "", position=(0, y, -0.05), size=0.035,
                             extra=[{"type": "GamesPromo_setupLineBreak", "wantedWidth": 6.2}]))
    children += [button("Confirm", "", (-1.5, -1.5, -0.05), confirm_call, width=2.6),
                 button("Close", "tCancel", (1.5, -1.5, -0.05), close_call, width=2.6)]
    children[-1]["components"].append(ui.show_hide(hide=[w]))
    return {"name": "Confirm", "active": False, "position": [0, 0, -1], "children": children}


def offer_button(name, at, position, label, click, extra_components, window):
    """An offer button with its available and not-available looks and its confirmation window, which
    opens in the middle of the screen."""
    o = at + name
    window["position"] = [-position[0], -position[1], -1]

    def look(look_name, material):
        b = button(look_name, label, (0, 0, 0), (o, click), width=2.6)
        b["children"][0]["components"][1]["materials"] = [material]
        return b
    return {"name": name, "position": list(position), "components": [dict(NOT_ON_DESKTOP)] + extra_components,
            "children": [look("Active", "UI/PromoButton"), look("Inactive", "UI/PromoItem"), window]}


def video_offer(at, position, rewardType=1):
    """The rewarded-video offer: gold for a video (rewardType 1) or the mission's reward doubled (2)."""
    o = at + "VideoOffer"
    c = o + "/Confirm"
    window = confirm_window(c, (o, "OnClickConfirmShowVideoReward"), (o, "OnClickCloseConfirmVideoReward"),
                            [("DescrActive", 0.5), ("DescrInactive", 0.5)])
    window["children"] += [quad("RewardIcon", "UI/AdsReward_Gold", position=(-0.6, -0.3, -0.05), scale=(0.6, 0.6, 1)),
                           text("RewardName", "", position=(0.4, -0.3, -0.05), size=0.04)]
    window["children"][-1]["components"][0]["color"] = "#E8B23AFF"
    comp = {"type": "AdsRewardedVideoButton", "rewardType": rewardType,
            "rewardIcons": [c + "/RewardIcon#MeshRenderer"], "rewardNames": [c + "/RewardName#TextMesh"],
            "showIfActive": o + "/Active", "showIfInactive": o + "/Inactive", "windowConfirm": c,
            "confirmTitle": c + "/Title#TextMesh", "confirmDescriptionActive": c + "/DescrActive#TextMesh",
            "confirmDescriptionInactive": c + "/DescrInactive#TextMesh", "confirmButton": c + "/Confirm",
            "confirmButtonText": c + "/Confirm/Label#TextMesh"}
    return offer_button("VideoOffer", at, position, "tAdsOfferVideo", "OnClickVideoReward", [comp], window)


def offerwall_offer(at, position):
    o = at + "OfferWall"
    c = o + "/Confirm"
    window = confirm_window(c, (o, "OnClickConfirmShowOfferWall"), (o, "OnClickCloseConfirmOfferWall"),
                            [("Descr", 0.4)])
    window["children"][3]["children"][1] = label_text("Label", "tOK")
    comp = {"type": "OfferWallButton", "showIfActive": o + "/Active", "showIfInactive": o + "/Inactive",
            "windowConfirm": c, "confirmTitle": c + "/Title#TextMesh", "confirmDescription": c + "/Descr#TextMesh",
            "confirmButton": c + "/Confirm"}
    return offer_button("OfferWall", at, position, "tAdsOfferWall", "OnClickOfferWall", [comp], window)


def rewarded_interstitial(at):
    """The window that offers a rewarded interstitial on the way back to the base."""
    o = at + "RewardedInterstitial"
    w = o + "/Window"
    return {"name": "RewardedInterstitial",
            "components": [dict(NOT_ON_DESKTOP),
                           {"type": "ShowRewardedInterstitialAd", "wnd": w, "textReward": w + "/Reward#TextMesh",
                            "textCountdown": w + "/Countdown#TextMesh", "buttonSkip": w + "/Skip",
                            "buttonClose": w + "/Close"}],
            "children": [{"name": "Window", "active": False, "position": [0, 0, -1.5], "children": [
                quad("Panel", "UI/PromoWindow", position=(0, 0, 0.1), scale=(7.0, 4.2, 1)),
                quad("RewardIcon", "UI/AdsReward_Gold", position=(0, 1.1, -0.05), scale=(0.8, 0.8, 1)),
                text("Reward", "", position=(0, 0.2, -0.05), size=0.045),
                text("Countdown", "", position=(0, -0.5, -0.05), size=0.035, color="#C8D0D8FF"),
                button("Skip", "tCancel", (0, -1.5, -0.05), (o, "OnRISkip"), width=2.6),
                button("Close", "tOK", (0, -1.5, -0.05), (o, "OnRIClose"), width=2.6, active=False)]}]}


def ad_manager():
    """The start scene's ad manager (kept for the whole run) with its reward window, which it moves in
    front of each scene's interface camera, and the offerwall service's object. Both are a phone
    build's: the desktop build removes them, and its manager shows nothing."""
    a = "AdsManager"
    w = "PhoneOnly/RewardWindow"

    def window_button(name, label, x, function):
        return button(name, label, (x, -1.3, -0.05), (a, function), width=2.6)
    window = ui.kit({"name": "RewardWindow", "active": False, "children": [
        quad("Panel", "UI/PromoWindow", position=(0, 0, 0.1), scale=(7.0, 3.6, 1)),
        quad("RewardIcon", "UI/AdsReward_Gold", position=(0, 1.0, -0.05), scale=(0.7, 0.7, 1)),
        text("Text", "", position=(0, 0.0, -0.05), size=0.04,
             extra=[{"type": "GamesPromo_setupLineBreak", "wantedWidth": 6.2}]),
        window_button("Yes", "tYes", -1.5, "OnRewardWindowYes"),
        window_button("No", "tNo", 1.5, "OnRewardWindowNo"),
        window_button("Close", "tOK", 0, "OnRewardWindowClose")]})
    wall = {"name": "OfferWallService", "active": False}
    # The condition shows its object where it holds: it sits on a holder, so both stay closed until used.
    phone = {"name": "PhoneOnly", "components": [dict(NOT_ON_DESKTOP)], "children": [window, wall]}
    return {"name": a, "components": [{"type": "AdsManager", "rewardWindow": w, "rewardWindowText": w + "/Text#TextMesh",
                                       "rewardWindowButtonYes": w + "/Yes", "rewardWindowButtonNo": w + "/No",
                                       "rewardWindowButtonClose": w + "/Close",
                                       "offerWallObject": "PhoneOnly/OfferWallService"}],
            "children": [phone]}


def offer_objects(at, video_position, wall_position):
    """The base's offers as children of the object at path `at` (from the tree's root, ending in "/",
    centred on the screen): the video and offerwall buttons and the rewarded-interstitial window."""
    return [video_offer(at, video_position), offerwall_offer(at, wall_position), rewarded_interstitial(at)]


def promo_objects():
    """The cross-promotion as a tree of its own, as the test scene places it."""
    return [{"name": "GamesPromo", "children": [icon(), window()]}]


def main():
    for name, (shader, colour) in MATERIALS.items():
        write(name + ".mat", {"shader": shader, "properties": {"_Color": colour}})
    write("scenes/promo_test.json", {"objects": [{"template": "MUI/UICamera"}] + promo_objects()})


if __name__ == "__main__":
    main()
