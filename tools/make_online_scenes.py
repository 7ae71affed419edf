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
from make_ui_scene import MUI_LAYER, button, call, collider, label, load_scene, quad, show_hide, text, write  # noqa: E402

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


ROOT = "CloudSave"


def field(name, own, position, width, hint, password=False, email=False):
    """A one-line text field; `own` is its path below the scene root."""
    return {"name": name, "layer": MUI_LAYER, "position": list(position),
            "components": [collider(width, 0.6),
                           {"type": "MUI_InputText", "textMesh": own + "/Value", "emptyTextTip": own + "/Hint",
                            "passwordInput": password, "emailInput": email, "touchScreenKbdPlaceholderText": ""},
                           {"type": "ControllerSelectable"}],
            "children": [quad("Bkg", "Track", position=(0, 0, 0.01), scale=(width, 0.6, 1)),
                         dict(text("Value", "", position=(-width / 2 + 0.1, 0, -0.05), anchor=3, alignment=0, size=0.04),
                              components=[{"type": "TextMesh", "text": "", "characterSize": 0.04, "fontSize": 48,
                                           "anchor": 3, "alignment": 0, "color": "#FFFFFFFF"},
                                          {"type": "MUI_setup_TextArea", "W": width - 0.2, "H": 0.6}]),
                         label("Hint", hint, (-width / 2 + 0.1, 0, -0.05), size=0.04, anchor=3, alignment=0,
                               color="#FFFFFF80")]}


def box(name, own, position, target, message, key=None):
    """A check box that tells `target` its new state; with `key`, a translated label right of it."""
    node = {"name": name, "layer": MUI_LAYER, "position": list(position),
            "components": [collider(0.6, 0.6), {"type": "MUI_click_Effect", "SoundNumDown": 3},
                           {"type": "ControllerSelectable"},
                           {"type": "CloudSave_Checkbox", "checkMark": own + "/Mark", "target": target,
                            "message": message}],
            "children": [quad("Bkg", "CheckOff", scale=(0.6, 0.6, 1)),
                         quad("Mark", "CheckOn", position=(0, 0, -0.01), scale=(0.4, 0.4, 1))]}
    if key:
        node["children"].append(label("Label", key, (0.5, 0, -0.02), size=0.038, anchor=3, alignment=0))
    return node


def info_line(own, position=(0, -2.55, 0)):
    """A screen's information line, with the warning sign left of it."""
    return {"name": "Info", "position": list(position),
            "components": [{"type": "CloudSave_InfoMessage", "text": own + "/Info/Text#TextMesh",
                            "warningIcon": own + "/Info/Warning"}],
            "children": [dict(text("Text", "", position=(0, 0, 0), size=0.038),
                              components=[{"type": "TextMesh", "text": "", "characterSize": 0.038, "fontSize": 48,
                                           "anchor": 4, "alignment": 1, "color": "#FFFFFFFF"},
                                          {"type": "MUI_setup_LineBreak", "wantedWidth": 8.4}]),
                         text("Warning", "!", position=(-4.6, 0, 0), size=0.06, color="#E03030FF")]}


def screen(name, kind, fields, size, children, first):
    """A screen of the cloud scene: hidden until the controller shows it; a gamepad starts on `first`."""
    comp = {"type": kind}
    comp.update(fields)
    return {"name": name, "active": False,
            "components": [comp, {"type": "ControllerSelectionWindow", "defaultFirstSelected": name + "/" + first}],
            "children": [panel("Window", (0, 0, 2), (size[0], size[1], 1))] + children}


def dots(own, y):
    """The waiting dots: three that grow in turn, and a hidden one that gives the grown size."""
    return {"name": "Dots", "position": [0, y, 0], "children": [
        quad("Dot%d" % i, "Knob", position=(-0.6 + 0.6 * i, 0, 0), scale=(0.22, 0.22, 1)) for i in range(3)] +
        [dict(quad("DotBig", "Knob", scale=(0.36, 0.36, 1)), active=True)]}


def info_screen(name, yes, no):
    own = name
    fields = {"animDots": [own + "/Dots/Dot%d" % i for i in range(3)], "animDotBig": own + "/Dots/DotBig"}
    return screen(name, "CloudSave_Screen_CloudInfo", fields, (10, 6.4), [
        label("Title", "tCloudInfoTitle", (0, 2.5, 1), size=0.08),
        wrapped("Text", "tCloudInfoMessage", (0, 1.0, 1), 0.042, 8.6),
        dots(own, -0.6),
        button("YesButton", yes[0], (-2.2, -2.0, 1), [call(own, yes[1])], width=3.6),
        button("NoButton", no[0], (2.2, -2.0, 1), [call(own, no[1]), {"type": "MUI_backButton", "soundNum": 1}], width=3.6),
    ], "YesButton")


def login_screen():
    own = "Login"
    fields = {"infoMessage": own + "/Info#CloudSave_InfoMessage",
              "switchLoginButtonCheckbox": own + "/TabLogin/Box#CloudSave_Checkbox",
              "switchRegisterButtonCheckbox": own + "/TabRegister/Box#CloudSave_Checkbox",
              "loginButtonText": own + "/ConfirmButton/Label#TextMesh",
              "emailField": own + "/Email#MUI_InputText", "passwordField": own + "/Password#MUI_InputText",
              "repeatPasswordField": own + "/Repeat#MUI_InputText",
              "toggleShowPassword1": own + "/ShowPassword1#CloudSave_Checkbox",
              "toggleShowPassword2": own + "/ShowPassword2#CloudSave_Checkbox",
              "newsletterToggle": own + "/Newsletter#CloudSave_Checkbox",
              "newsletterInfoButton": own + "/NewsletterInfo"}

    def tab(name, key, x, message):
        return {"name": name, "position": [x, 2.55, 1], "children": [
            box("Box", own + "/" + name + "/Box", (-1.0, 0, 0), own, message), label("Label", key, (0.3, 0, 0), size=0.05)]}
    confirm = button("ConfirmButton", "tCloudButtonLogin", (-2.6, -1.7, 1), [call(own, "OnClickLogin")], width=3.4)
    # The screen writes this label for its mode.
    confirm["children"][1]["components"] = [c for c in confirm["children"][1]["components"] if c["type"] != "Translate"]
    return screen(own, "CloudSave_Screen_Login", fields, (10.6, 7.6), [
        label("Title", "tCloudSaveTitle", (0, 3.3, 1), size=0.07),
        tab("TabLogin", "tCloudTabLogin", -2.4, "OnClickSwitchLogin"),
        tab("TabRegister", "tCloudTabRegister", 2.2, "OnClickSwitchRegister"),
        label("EmailLabel", "tCloudEmailLabel", (-4.8, 1.6, 1), size=0.04, anchor=3, alignment=0),
        field("Email", own + "/Email", (0.9, 1.6, 1), 5.6, "tCloudEmailHint", email=True),
        label("PasswordLabel", "tCloudPasswordLabel", (-4.8, 0.8, 1), size=0.04, anchor=3, alignment=0),
        field("Password", own + "/Password", (0.9, 0.8, 1), 5.6, "tCloudPasswordHint", password=True),
        box("ShowPassword1", own + "/ShowPassword1", (4.3, 0.8, 1), own, "OnSwitchShowPassword1"),
        field("Repeat", own + "/Repeat", (0.9, 0.0, 1), 5.6, "tCloudRepeatPasswordHint", password=True),
        box("ShowPassword2", own + "/ShowPassword2", (4.3, 0.0, 1), own, "OnSwitchShowPassword2"),
        box("Newsletter", own + "/Newsletter", (-4.5, -0.8, 1), own, "", "tCloudNewsletterLabel"),
        button("NewsletterInfo", "?", (4.3, -0.8, 1), [call(own, "OnClickShowInfo")], width=0.6),
        confirm,
        button("ResetButton", "tCloudButtonResetPassword", (1.4, -1.7, 1), [call(own, "OnClickResetPassword")], width=3.6),
        button("InfoButton", "?", (4.3, -1.7, 1), [call(own, "OnClickShowInfo")], width=0.6),
        info_line(own),
        button("BackButton", "tMenuBack", (0, -3.3, 1), [call(own, "OnClickBack"), {"type": "MUI_backButton", "soundNum": 1}],
               width=3.0),
    ], "Email")


def auto_login_screen():
    own = "AutoLogin"
    return screen(own, "CloudSave_Screen_Login", {"infoMessage": own + "/Info#CloudSave_InfoMessage"}, (9, 4.4), [
        label("Title", "tCloudAutoLoginTitle", (0, 1.4, 1), size=0.07),
        dots(own, 0.2),
        info_line(own, (0, -1.0, 0)),
    ], "Title")


def terms_screen():
    own = "Terms"
    return screen(own, "CloudSave_Screen_TermsOfUse", {}, (10, 6.4), [
        label("Title", "tCloudTermsTitle", (0, 2.5, 1), size=0.08),
        wrapped("Text", "tCloudTermsText", (0, 0.6, 1), 0.04, 8.6),
        button("YesButton", "tCloudTermsAccept", (-2.2, -2.2, 1), [call(own, "OnClickYes")], width=3.6),
        button("NoButton", "tCloudTermsDecline", (2.2, -2.2, 1), [call(own, "OnClickNo"), {"type": "MUI_backButton", "soundNum": 1}],
               width=3.6),
    ], "YesButton")


def message_screen():
    own = "Message"
    fields = {"messageText": own + "/Text#TextMesh", "textWarning": own + "/Warning", "buttonOK": own + "/OKButton",
              "buttonCancel": own + "/CancelButton", "buttonClose": own + "/CloseButton"}
    msg = wrapped("Text", "", (0, 0.6, 1), 0.045, 8.2)
    msg["components"] = [c for c in msg["components"] if c["type"] != "Translate"]
    return screen(own, "CloudSave_Screen_Message", fields, (9.6, 5.6), [
        text("Warning", "!", position=(0, 2.1, 1), size=0.09, color="#E03030FF"), msg,
        button("OKButton", "tOK", (-2.0, -1.9, 1), [call(own, "OnClickOK")], width=3.0),
        button("CancelButton", "tCancel", (2.0, -1.9, 1), [call(own, "OnClickCancel")], width=3.0),
        button("CloseButton", "tClose", (0, -1.9, 1), [call(own, "OnClickClose")], width=3.0),
    ], "OKButton")


def menu_screen():
    own = "Menu"
    rows = 4
    fields = {"infoMessage": own + "/Info#CloudSave_InfoMessage", "loginInfoText": own + "/Email#TextMesh",
              "loginInfoText2": own + "/Code#TextMesh",
              "previewLabelsText": [own + "/Labels/Label%d#TextMesh" % i for i in range(rows)],
              "localSavePreviewText": own + "/LocalPreview#TextMesh", "cloudSavePreviewText": own + "/CloudPreview#TextMesh",
              "importButton": own + "/ImportButton", "exportButton": own + "/ExportButton",
              "importButtonDisabled": own + "/ImportButton/Disabled", "exportButtonDisabled": own + "/ExportButton/Disabled",
              "checkboxShowEmail": own + "/ShowEmail#CloudSave_Checkbox"}

    def preview(name, x):
        return {"name": name, "position": [x, 0.9, 1],
                "components": [{"type": "TextMesh", "text": "", "characterSize": 0.04, "fontSize": 48, "anchor": 1,
                                "alignment": 1, "color": "#FFFFFFFF", "lineSpacing": 1.2}]}

    def disabled(b):
        b["children"].append(quad("Disabled", "Track", position=(0, 0, -0.1), scale=(3.2, 0.8, 1)))
        b["children"][-1]["components"][1]["materials"] = ["MUI/Materials/Thumb"]
        return b
    labels = {"name": "Labels", "position": [-4.6, 0.9, 1], "children": [
        dict(text("Label%d" % i, "", position=(0, -0.268 * i, 0), size=0.04, anchor=0, alignment=0)) for i in range(rows)]}
    return screen(own, "CloudSave_Screen_Menu", fields, (11, 8.4), [
        label("Title", "tCloudAccountTitle", (0, 3.7, 1), size=0.07),
        label("EmailLabel", "tCloudAccountEmail", (-4.6, 2.9, 1), size=0.04, anchor=3, alignment=0),
        text("Email", "", position=(-1.8, 2.9, 1), size=0.045, anchor=3, alignment=0),
        box("ShowEmail", own + "/ShowEmail", (3.0, 2.9, 1), own, "OnSwitchShowEmail", "tCloudShowEmail"),
        label("CodeLabel", "tCloudAccountPlayerCode", (-4.6, 2.2, 1), size=0.04, anchor=3, alignment=0),
        text("Code", "", position=(-1.8, 2.2, 1), size=0.045, anchor=3, alignment=0, color="#E8B23AFF"),
        label("LocalLabel", "tCloudPreviewDevice", (0.4, 1.4, 1), size=0.042),
        label("CloudLabel", "tCloudPreviewCloud", (3.4, 1.4, 1), size=0.042),
        labels, preview("LocalPreview", 0.4), preview("CloudPreview", 3.4),
        disabled(button("ImportButton", "tCloudButtonImport", (-1.8, -1.6, 1), [call(own, "OnClickImport")], width=3.2)),
        disabled(button("ExportButton", "tCloudButtonExport", (1.8, -1.6, 1), [call(own, "OnClickExport")], width=3.2)),
        info_line(own, (0, -2.45, 0)),
        button("SettingsButton", "tCloudButtonSettings", (-3.75, -3.4, 1), [call(own, "OnClickSettings")], width=2.4),
        button("PasswordButton", "tCloudButtonSetPassword", (-1.25, -3.4, 1), [call(own, "OnClickSetPassword")], width=2.4),
        button("LogoutButton", "tCloudButtonLogout", (1.25, -3.4, 1), [call(own, "OnClickLogout")], width=2.4),
        button("BackButton", "tMenuBack", (3.75, -3.4, 1), [call(own, "OnClickBack"), {"type": "MUI_backButton", "soundNum": 1}],
               width=2.4),
    ], "BackButton")


def settings_screen():
    own = "Settings"
    fields = {"infoMessage": own + "/Info#CloudSave_InfoMessage", "newsletterToggle": own + "/Newsletter#CloudSave_Checkbox"}
    return screen(own, "CloudSave_Screen_Settings", fields, (9, 6.8), [
        label("Title", "tCloudSettingsTitle", (0, 2.8, 1), size=0.07),
        box("Newsletter", own + "/Newsletter", (-3.0, 1.8, 1), own, "OnSwitchNewsletter", "tCloudNewsletterLabel"),
        button("ChangeButton", "tCloudButtonSetPassword", (0, 0.8, 1), [call(own, "OnClickChangePassword")], width=4.4),
        button("ResetButton", "tCloudButtonResetPassword", (0, -0.1, 1), [call(own, "OnClickResetPassword")], width=4.4),
        button("DeleteButton", "tCloudButtonDeleteAccount", (0, -1.0, 1), [call(own, "OnClickDeleteAccount")], width=4.4),
        info_line(own, (0, -1.9, 0)),
        button("BackButton", "tMenuBack", (0, -2.8, 1), [call(own, "OnClickBack"), {"type": "MUI_backButton", "soundNum": 1}],
               width=3.0),
    ], "BackButton")


def change_password_screen():
    own = "ChangePassword"
    fields = {"infoMessage": own + "/Info#CloudSave_InfoMessage", "emailText": own + "/Email#TextMesh",
              "oldPasswordField": own + "/Old#MUI_InputText", "newPasswordField": own + "/New#MUI_InputText",
              "repeatNewPasswordField": own + "/Repeat#MUI_InputText",
              "toggleShowOldPassword": own + "/ShowOld#CloudSave_Checkbox",
              "toggleShowNewPassword": own + "/ShowNew#CloudSave_Checkbox",
              "toggleShowRepeatPassword": own + "/ShowRepeat#CloudSave_Checkbox"}
    rows = []
    for i, (name, key, hint, show, msg) in enumerate([
            ("Old", "tCloudOldPasswordLabel", "tCloudPasswordHint", "ShowOld", "OnSwitchShowOldPassword"),
            ("New", "tCloudNewPasswordLabel", "tCloudPasswordHint", "ShowNew", "OnSwitchShowNewPassword"),
            ("Repeat", "tCloudRepeatPasswordLabel", "tCloudRepeatPasswordHint", "ShowRepeat", "OnSwitchShowRepeatPassword")]):
        y = 1.2 - 0.8 * i
        rows += [label(name + "Label", key, (-4.6, y, 1), size=0.038, anchor=3, alignment=0),
                 field(name, own + "/" + name, (0.9, y, 1), 5.0, hint, password=True),
                 box(show, own + "/" + show, (4.0, y, 1), own, msg)]
    return screen(own, "CloudSave_Screen_ChangePassword", fields, (10, 7), [
        label("Title", "tCloudChangePasswordTitle", (0, 2.9, 1), size=0.07),
        text("Email", "", position=(0, 2.1, 1), size=0.042)] + rows + [
        button("ChangeButton", "tCloudButtonChangePassword", (0, -1.3, 1), [call(own, "OnClickChangePassword")], width=4.0),
        info_line(own, (0, -2.15, 0)),
        button("BackButton", "tMenuBack", (0, -2.9, 1), [call(own, "OnClickBack"), {"type": "MUI_backButton", "soundNum": 1}],
               width=3.0),
    ], "Old")


def reset_password_screen():
    own = "ResetPassword"
    fields = {"infoMessage": own + "/Info#CloudSave_InfoMessage", "emailField": own + "/Email#MUI_InputText"}
    return screen(own, "CloudSave_Screen_ResetPassword", fields, (10, 5.6), [
        label("Title", "tCloudResetPasswordTitle", (0, 2.2, 1), size=0.07),
        wrapped("Text", "tCloudResetPasswordText", (0, 1.3, 1), 0.04, 8.6),
        field("Email", own + "/Email", (0, 0.3, 1), 6.0, "tCloudEmailHint", email=True),
        button("SendButton", "tCloudButtonSendResetPassword", (0, -0.6, 1), [call(own, "OnClickResetPassword")], width=4.0),
        info_line(own, (0, -1.4, 0)),
        button("BackButton", "tMenuBack", (0, -2.2, 1), [call(own, "OnClickBack"), {"type": "MUI_backButton", "soundNum": 1}],
               width=3.0),
    ], "Email")


def delete_account_screen():
    own = "DeleteAccount"
    fields = {"infoMessage": own + "/Info#CloudSave_InfoMessage", "passwordField": own + "/Password#MUI_InputText",
              "toggleShowPassword": own + "/ShowPassword#CloudSave_Checkbox"}
    return screen(own, "CloudSave_Screen_DeleteAccount", fields, (10, 5.6), [
        label("Title", "tCloudDeleteAccountTitle", (0, 2.2, 1), size=0.07),
        wrapped("Text", "tCloudDeleteAccountText", (0, 1.3, 1), 0.04, 8.6),
        field("Password", own + "/Password", (0, 0.3, 1), 5.0, "tCloudPasswordHint", password=True),
        box("ShowPassword", own + "/ShowPassword", (3.2, 0.3, 1), own, "OnSwitchShowPassword"),
        button("DeleteButton", "tCloudButtonDeleteAccount", (0, -0.6, 1), [call(own, "OnClickDelete")], width=4.0),
        info_line(own, (0, -1.4, 0)),
        button("BackButton", "tMenuBack", (0, -2.2, 1), [call(own, "OnClickBack"), {"type": "MUI_backButton", "soundNum": 1}],
               width=3.0),
    ], "Password")


def cloud_scene():
    """The cloud-save scene: its controller chooses the screen (or passes on to the main menu at the first
    start of a run when no account screen is due). Without a server set up the scene says that online
    services are not set up."""
    play = button("PlayButton", "tCloudSavePlayWithoutAccount", (0, -1.4, 1),
                  [{"type": "MUI_click_LoadScene_Fade", "sceneName": "menu", "fadeTime": 1}], width=4.4)
    no_server = shell_screen("NoServer", "tCloudSaveTitle", "tCloudSaveNotAvailable", [play], "NoServer/PlayButton")
    no_server["active"] = False
    controller = {"name": "Controller", "components": [{"type": "CloudSave_Controller",
                  "cloudInfoScreen": "Info#CloudSave_Screen_CloudInfo",
                  "cloudInfoScreenLogin": "InfoLogin#CloudSave_Screen_CloudInfo",
                  "loginScreen": "Login#CloudSave_Screen_Login", "autoLoginScreen": "AutoLogin#CloudSave_Screen_Login",
                  "menuScreen": "Menu#CloudSave_Screen_Menu",
                  "changePasswordScreen": "ChangePassword#CloudSave_Screen_ChangePassword",
                  "resetPasswordScreen": "ResetPassword#CloudSave_Screen_ResetPassword",
                  "messageScreen": "Message#CloudSave_Screen_Message",
                  "settingsScreen": "Settings#CloudSave_Screen_Settings",
                  "deleteAccountScreen": "DeleteAccount#CloudSave_Screen_DeleteAccount",
                  "termsOfUseScreen": "Terms#CloudSave_Screen_TermsOfUse", "noServerScreen": "NoServer"}]}
    root = {"name": ROOT, "children": [
        info_screen("Info", ("tCloudInfoYes", "OnClickYes"), ("tCloudInfoNo", "OnClickNo")),
        info_screen("InfoLogin", ("tCloudInfoToLogin", "OnClickCloseToLogin"), ("tMenuBack", "OnClickBack")),
        login_screen(), auto_login_screen(), terms_screen(), message_screen(), menu_screen(), settings_screen(),
        change_password_screen(), reset_password_screen(), delete_account_screen(), no_server, controller]}
    return {"objects": [{"template": "MUI/UICamera"}, root, {"name": "MusicManager", "template": "MUSIC/Music_menu"}]}


COMMUNITY = "Community"


def combo(*args, **kwargs):
    """The editor's combo box (imported here: the editor's tool imports this one through the menus)."""
    from make_editor_scene import combo as editor_combo
    return editor_combo(*args, **kwargs)
FLAGS = ["#3C5AA8", "#B8303A", "#C83C28", "#5A5A5A", "#E8E8E8"]  # one per nation, in nation order


def community_materials():
    """The community window's own looks: the favourite star, the nation flags, the rating stars, the
    progress bar and the disabled page buttons."""
    mats = {"StarOn": ("MUI_Panel", "#E8B23A"), "StarOff": ("MUI_Panel", "#4A5260"),
            "PageOff": ("MUI_Panel", "#2A3440"), "Progress": ("MUI_Panel", "#3FAE5A")}
    for i, colour in enumerate(FLAGS):
        mats["Flag%d" % i] = ("MUI_Panel", colour)
    for name, (shader, colour) in mats.items():
        write("COMMUNITY/Materials/%s.mat" % name, {"shader": shader, "properties": {"_Color": colour}})


def cmat(name):
    return "COMMUNITY/Materials/" + name


def cwindow(name, title, size, children, first, extra=(), active=False, position=(0, 0, 0)):
    """A window of the community scene: panel, title; a gamepad starts on `first`."""
    return {"name": name, "active": active, "position": list(position),
            "components": list(extra) + [{"type": "ControllerSelectionWindow", "defaultFirstSelected": name + "/" + first}],
            "children": [panel("Window", (0, 0, 2), (size[0], size[1], 1)),
                         label("Title", title, (0, size[1] / 2 - 0.45, 1), size=0.065)] + children}


def item_template(own):
    """A row of the list: title, author and mission count, difficulty and rating, star, flag, progress
    and the rate button. A tap on the row opens the campaign."""
    line = {"type": "CommunityItemLine", "infoLine1": own + "/Title#TextMesh", "infoLine2": own + "/Info#TextMesh",
            "infoLine2r": own + "/InfoRight#TextMesh", "favoriteIcon": own + "/Star#MeshRenderer",
            "nationFlag": own + "/Flag#MeshRenderer", "progressBar": own + "/Progress#MeshRenderer",
            "progressText": own + "/ProgressText#TextMesh", "rateButton": own + "/RateButton"}
    star = quad("Star", "Knob", position=(-6.6, 0, -0.02), scale=(0.45, 0.45, 1),
                extra=[collider(1.2, 1.2), {"type": "MUI_click_CallFunction_Int", "objectToCall": "Window",
                                            "functionToCall": "OnSetCampaignFavorite"}, {"type": "ControllerSelectable"}])
    star["layer"] = MUI_LAYER
    star["components"][1]["materials"] = [cmat("StarOff")]
    flag = quad("Flag", "Window", position=(-5.9, 0, -0.02), scale=(0.6, 0.4, 1))
    flag["components"][1]["materials"] = [cmat("Flag0")]
    bar = quad("Progress", "Window", position=(5.4, -0.15, -0.02), scale=(1.6, 0.12, 1))
    bar["components"][1]["materials"] = [cmat("Progress")]
    rate = button("RateButton", "tCommunityRateButton", (5.6, 0, -0.05),
                  [{"type": "MUI_click_CallFunction_Int", "objectToCall": "Window", "functionToCall": "OnRateCampaign"}],
                  width=2.0)
    return {"name": "ItemTemplate", "layer": MUI_LAYER, "position": [0, 1.7, 0.5],
            "components": [collider(14.2, 0.74), {"type": "MUI_click_Effect", "SoundNumDown": 0},
                           {"type": "MUI_click_CallFunction_Int", "objectToCall": "Window",
                            "functionToCall": "OnSelectedCampaign"}, {"type": "ControllerSelectable"}, line],
            "children": [quad("Bkg", "Row", position=(0, 0, 0.02), scale=(14.4, 0.76, 1)), star, flag,
                         text("Title", "", position=(-5.4, 0.16, -0.02), size=0.042, anchor=3, alignment=0),
                         text("Info", "", position=(-5.4, -0.2, -0.02), size=0.03, anchor=3, alignment=0, color="#C8D2DCFF"),
                         text("InfoRight", "", position=(4.4, -0.2, -0.02), size=0.03, anchor=5, alignment=2, color="#C8D2DCFF"),
                         bar, text("ProgressText", "", position=(5.4, 0.12, -0.02), size=0.032), rate]}


def list_window():
    own = "Window"
    w = "Window"
    comp = {"type": "WindowCommunity", "comboNation": w + "/Nation#MUI_ComboBox", "comboShowFilter": w + "/Difficulty#MUI_ComboBox",
            "comboSortBy": w + "/SortBy#MUI_ComboBox", "checkboxOnlyFavorites": w + "/OnlyFavorites#CloudSave_Checkbox",
            "checkboxOnlyInProgress": w + "/OnlyInProgress#CloudSave_Checkbox", "labelAuthorName": w + "/AuthorLabel#TextMesh",
            "inputAuthorName": w + "/Author#MUI_InputText", "itemTemplate": w + "/ItemTemplate", "itemTemplateNext": w + "/ItemNext",
            "itemsRows": 6, "favoriteIconOn": cmat("StarOn"), "favoriteIconOff": cmat("StarOff"),
            "finishedCampaignTextColor": "#9FE0A0FF", "requestStatus": w + "/Status#TextMesh",
            "requestStatusProgress": w + "/Dots#TextMesh", "textPageNumber": w + "/Page#TextMesh",
            "prevPageButton": w + "/PrevPage", "nextPageButton": w + "/NextPage",
            "materialNextPrevPageDisabled": cmat("PageOff"), "briefingWindow": "Briefing", "rateWindow": "RateWindow",
            "rateRatingStars": ["RateWindow/Star%d#MeshRenderer" % i for i in range(5)],
            "ratingMaterialStarOn": cmat("StarOn"), "ratingMaterialStarOff": cmat("StarOff"),
            "nationFlagMaterials": [cmat("Flag%d" % i) for i in range(5)],
            "comboRateDifficulty": "RateWindow/Difficulty#MUI_ComboBox", "messageWindow": "Message",
            "messageText": "Message/Text#TextMesh", "buttonEditor": w + "/EditorButton"}
    filters = [
        combo("Nation", "Window/Nation", (-5.3, 3.35, 0), 3.2, own, "OnSelectedNation"),
        combo("Difficulty", "Window/Difficulty", (-1.9, 3.35, 0), 3.2, own, "OnSelectedShowFilter"),
        combo("SortBy", "Window/SortBy", (1.5, 3.35, 0), 3.2, own, "OnSelectedSortBy"),
        box("OnlyFavorites", "Window/OnlyFavorites", (3.6, 3.35, 0), own, "OnSwitchShowOnlyFavorites",
            "tCommunityOnlyFavorites"),
        box("OnlyInProgress", "Window/OnlyInProgress", (3.6, 2.65, 0), own, "OnSwitchShowOnlyInProgress",
            "tCommunityOnlyInProgress"),
        label("AuthorLabel", "tCommunityAuthorName", (-6.9, 2.65, 0), size=0.038, anchor=3, alignment=0),
        field("Author", "Window/Author", (-2.6, 2.65, 0), 5.0, "tCommunityAuthorNameHint"),
        button("ClearAuthor", "X", (0.3, 2.65, 0), [call(own, "OnClearAuthorName")], width=0.6),
    ]
    pages = [
        button("PrevPage", "<", (-1.4, -3.6, 0), [call(own, "OnPrevPage")], width=1.0),
        text("Page", "", position=(0, -3.6, 0), size=0.045),
        button("NextPage", ">", (1.4, -3.6, 0), [call(own, "OnNextPage")], width=1.0),
    ]
    # The page buttons show their state through their own panel.
    for b in (pages[0], pages[2]):
        b["components"] += [{"type": "MeshFilter", "mesh": "MUI/Quad"}, {"type": "MeshRenderer", "materials": ["MUI/Materials/Button"]}]
        b["children"] = [c for c in b["children"] if c["name"] != "Bkg"]
        b["scale"] = [1, 1, 1]
    status = dict(text("Status", "", position=(0, 0, -0.1), size=0.045, color="#E8E8E8FF"),
                  components=[{"type": "TextMesh", "text": "", "characterSize": 0.045, "fontSize": 48, "anchor": 4,
                               "alignment": 1, "color": "#E8E8E8FF"}])
    bottom = [
        button("LeaderboardButton", "tCommunityLeaderboardButton", (-5.7, -3.6, 0), [show_hide(show=["Leaderboard"])], width=2.6),
        button("PlayerNameButton", "tCommunityPlayerNameButton", (-3.2, -3.6, 0), [show_hide(show=["PlayerName"])], width=1.8),
        button("EditorButton", "tCommunityEditorButton", (3.6, -3.6, 0), [load_scene("editor")], width=2.2),
        button("BackButton", "tMenuBack", (5.9, -3.6, 0), [call(own, "OnBack"), {"type": "MUI_backButton", "soundNum": 1}], width=2.2),
    ]
    return cwindow("Window", "tCommunityTitle", (15, 8.8), filters + [
        item_template("Window/ItemTemplate"), {"name": "ItemNext", "position": [0, 0.88, 0.5]}, status,
        text("Dots", "", position=(0, -0.5, -0.1), size=0.06)] + pages + bottom, "BackButton", extra=[comp], active=True)


def rate_window():
    own = "RateWindow"
    stars = []
    for i in range(5):
        s = quad("Star%d" % i, "Knob", position=(-2.0 + i, 0.3, 1), scale=(0.7, 0.7, 1),
                 extra=[collider(1.2, 1.2), {"type": "MUI_click_CallFunction_Int", "objectToCall": "Window",
                                              "functionToCall": "OnSelectedRateRating", "param": i + 1},
                        {"type": "ControllerSelectable"}])
        s["layer"] = MUI_LAYER
        s["components"][1]["materials"] = [cmat("StarOff")]
        stars.append(s)
    return cwindow("RateWindow", "tCommunityRateTitle", (7, 5), stars + [
        label("DifficultyLabel", "tCommunityRateDifficulty", (-3.0, -0.6, 1), size=0.038, anchor=3, alignment=0),
        combo("Difficulty", own + "/Difficulty", (1.2, -0.6, 0.5), 3.2, "Window", "OnSelectedRateDifficulty"),
        button("SendButton", "tCommunityRateSend", (-1.4, -1.8, 1), [call("Window", "OnSendRating")], width=2.4),
        button("CloseButton", "tClose", (1.4, -1.8, 1), [show_hide(hide=[own]), {"type": "MUI_backButton", "soundNum": 1}], width=2.4),
    ], "SendButton", position=(0, 0, -4))


def briefing_window():
    own = "Briefing"
    body = {"name": "Text", "position": [-5.6, 2.9, 1],
            "components": [{"type": "TextMesh", "text": "", "characterSize": 0.038, "fontSize": 48, "anchor": 0,
                            "alignment": 0, "color": "#FFFFFFFF"}, {"type": "MUI_setup_LineBreak", "wantedWidth": 11.2}]}
    shown = {"name": "Show", "children": [
        body, label("GoldLabel", "tRewardGold", (-1.5, -2.2, 1), size=0.04, color="#E8B23AFF"),
        text("Gold", "", position=(0.5, -2.2, 1), size=0.045),
        button("FlyButton", "tFly", (4.2, -3.2, 1), [call(own, "OnStart"), load_scene("mission")], width=2.4),
        dict(button("ResetProgress", "tCustomCampaignResetProgress", (0, -3.2, 1), [call(own, "OnResetProgress")], width=3.4),
             active=False)]}
    comp = {"type": "MenuBriefing", "windowShow": "Briefing/Show", "textBriefing": "Briefing/Show/Text#TextMesh",
            "textRewardCustomGold": "Briefing/Show/Gold#TextMesh", "windowCommunity": "Window",
            "customCampaignResetProgressButton": "Briefing/Show/ResetProgress"}
    return cwindow("Briefing", "tBriefingTitle", (13, 8), [
        shown, button("BackButton", "tMenuBack", (-4.2, -3.2, 1), [call(own, "OnBack"), {"type": "MUI_backButton", "soundNum": 1}],
                      width=2.4)], "Show/FlyButton", extra=[comp])


def leaderboard_window():
    own = "Leaderboard"
    comp = {"type": "WindowCommunityLeaderboard", "labels": "Leaderboard/Labels", "lineTemplate": "Leaderboard/Line",
            "lineTemplateNext": "Leaderboard/LineNext", "ourScoreColor": "#E8B23AFF",
            "playerInfo": "Leaderboard/PlayerInfo#TextMesh", "requestInfo": "Leaderboard/Status#TextMesh"}
    cols = [("Pos", -3.6, 3, 0), ("Player", -2.9, 3, 0), ("Points", 2.2, 5, 2), ("Games", 3.8, 5, 2)]
    heads = {"name": "Labels", "position": [0, 2.6, 1], "children": [
        label(n + "Label", "tCommunityLeaderboard" + n, (x, 0, 0), size=0.036, anchor=a, alignment=al, color="#E8B23AFF")
        for n, x, a, al in cols]}
    line = {"name": "Line", "position": [0, 2.1, 1],
            "components": [{"type": "WindowCommunityLeaderboardLine", "pos": "Leaderboard/Line/Pos#TextMesh",
                            "player": "Leaderboard/Line/Player#TextMesh", "points": "Leaderboard/Line/Points#TextMesh",
                            "games": "Leaderboard/Line/Games#TextMesh"}],
            "children": [text(n, "", position=(x, 0, 0), size=0.036, anchor=a, alignment=al) for n, x, a, al in cols]}
    return cwindow("Leaderboard", "tCommunityLeaderboardTitle", (9, 8.4), [
        heads, line, {"name": "LineNext", "position": [0, 1.72, 1]},
        text("Status", "", position=(0, 0, 1), size=0.045), text("PlayerInfo", "", position=(0, -3.0, 1), size=0.04),
        button("CloseButton", "tClose", (0, -3.7, 1), [show_hide(hide=[own]), {"type": "MUI_backButton", "soundNum": 1}],
               width=2.4)], "CloseButton", extra=[comp], position=(0, 0, -4))


def player_name_window():
    own = "PlayerName"
    comp = {"type": "WindowCommunitySettings", "inputPlayerName": "PlayerName/Name#MUI_InputText",
            "messageWindow": "Message", "messageText": "Message/Text#TextMesh"}
    return cwindow("PlayerName", "tCommunityPlayerNameTitle", (8, 4.4), [
        wrapped("Text", "tCommunityPlayerNameText", (0, 1.0, 1), 0.036, 7.0),
        field("Name", own + "/Name", (0, 0.0, 1), 4.8, "tCommunityPlayerNameHint"),
        button("ChangeButton", "tCommunityPlayerNameChange", (-1.4, -1.3, 1), [call(own, "OnChangePlayerName")], width=2.4),
        button("CloseButton", "tClose", (1.4, -1.3, 1), [show_hide(hide=[own]), {"type": "MUI_backButton", "soundNum": 1}],
               width=2.4)], "Name", extra=[comp], position=(0, 0, -4))


def message_window():
    own = "Message"
    msg = wrapped("Text", "", (0, 0.5, 1), 0.042, 7.6)
    msg["components"] = [c for c in msg["components"] if c["type"] != "Translate"]
    return cwindow("Message", "tCommunityTitle", (8.6, 4), [
        msg, button("CloseButton", "tClose", (0, -1.2, 1), [show_hide(hide=[own]), {"type": "MUI_backButton", "soundNum": 1}],
                    width=2.4)], "CloseButton", position=(0, 0, -7))


def community_scene():
    """The community scene: the list of shared campaigns and its rating, briefing, leaderboard,
    player-name and message windows. Without a server set up the list says that it cannot load."""
    community_materials()
    root = {"name": COMMUNITY, "children": [list_window(), rate_window(), briefing_window(), leaderboard_window(),
                                            player_name_window(), message_window()]}
    return {"objects": [{"template": "MUI/UICamera"}, root, {"name": "MusicManager", "template": "MUSIC/Music_menu"}]}


def main():
    write("scenes/CloudSave.json", cloud_scene())
    write("scenes/communityMenu.json", community_scene())


if __name__ == "__main__":
    main()
