/*
 * Runs the settings window: Start decides which rows show, and the display handlers edit a pending
 * choice that FillResolutions writes to the page. In the fields starting with "current", -1 means
 * not read yet, and FillResolutions then takes the value from the screen or the stored settings.
 * Outside the Windows store build, steps in size and quality only change these fields and raise
 * resolutionChanged, until OnApplyResolutionChanges saves them and switches the screen. A monitor
 * change, once confirmed, saves at once and quits the game.
 */
#include "menus/WindowSettings.h"

#include <algorithm>

#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "core/config/GameConfig.h"
#include "core/config/MUI_data.h"
#include "core/devtools/TestingHelper.h"
#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "core/platform/QualityLevels.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/device/ScreenSettings.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneSteering.h"
#include "menus/BaseMenu.h"
#include "menus/MainMenu.h"
#include "menus/Tutorial.h"
#include "online/CloudSave_UserSession.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/SceneUi.h"

using eng::GameObject;

ZEL_REGISTER(WindowSettings) {
    r.Field("buttonSkipTutorial", &WindowSettings::buttonSkipTutorial);
    r.Field("buttonHideIfSkipTutorial", &WindowSettings::buttonHideIfSkipTutorial);
    r.Field("missionTestCode", &WindowSettings::missionTestCode);
    r.Field("testButtons", &WindowSettings::testButtons);
    r.Field("newsletterCheckbox", &WindowSettings::newsletterCheckbox);
    r.Field("newsletterInfo", &WindowSettings::newsletterInfo);
    r.Field("newsletterDisabled", &WindowSettings::newsletterDisabled);
    r.Field("textVersion", &WindowSettings::textVersion);
    r.Field("checkboxFullScreen", &WindowSettings::checkboxFullScreen);
    r.Field("resolutionLabel", &WindowSettings::resolutionLabel);
    r.Field("resolutionValue", &WindowSettings::resolutionValue);
    r.Field("resolutionPrev", &WindowSettings::resolutionPrev);
    r.Field("resolutionNext", &WindowSettings::resolutionNext);
    r.Field("resolutionPrev_off", &WindowSettings::resolutionPrev_off);
    r.Field("resolutionNext_off", &WindowSettings::resolutionNext_off);
    r.Field("monitorLabel", &WindowSettings::monitorLabel);
    r.Field("monitorValue", &WindowSettings::monitorValue);
    r.Field("monitorPrev", &WindowSettings::monitorPrev);
    r.Field("monitorNext", &WindowSettings::monitorNext);
    r.Field("monitorPrev_off", &WindowSettings::monitorPrev_off);
    r.Field("monitorNext_off", &WindowSettings::monitorNext_off);
    r.Field("qualityLabel", &WindowSettings::qualityLabel);
    r.Field("qualityValue", &WindowSettings::qualityValue);
    r.Field("qualityPrev", &WindowSettings::qualityPrev);
    r.Field("qualityNext", &WindowSettings::qualityNext);
    r.Field("qualityPrev_off", &WindowSettings::qualityPrev_off);
    r.Field("qualityNext_off", &WindowSettings::qualityNext_off);
    r.Field("buttonApplyResolution", &WindowSettings::buttonApplyResolution);
    r.Field("buttonApplyResolution_disabled", &WindowSettings::buttonApplyResolution_disabled);
    r.Message("OnSwitchFullscreen", &WindowSettings::OnSwitchFullscreen);
    r.Message("OnPrevResolution", &WindowSettings::OnPrevResolution);
    r.Message("OnNextResolution", &WindowSettings::OnNextResolution);
    r.Message("OnPrevMonitor", &WindowSettings::OnPrevMonitor);
    r.Message("OnNextMonitor", &WindowSettings::OnNextMonitor);
    r.Message("OnPrevQuality", &WindowSettings::OnPrevQuality);
    r.Message("OnNextQuality", &WindowSettings::OnNextQuality);
    r.Message("OnApplyResolutionChanges", &WindowSettings::OnApplyResolutionChanges);
    r.Message("OnShowControlsSetup", &WindowSettings::OnShowControlsSetup);
    r.Message("OnClickMissionCode", &WindowSettings::OnClickMissionCode);
    // The conditions are messages too: they answer through the object passed in, not by a return
    // value.
    r.Message("Condition_CanShowPCSettings", &WindowSettings::Condition_CanShowPCSettings);
    r.Message("Condition_CanShowMobileSettings", &WindowSettings::Condition_CanShowMobileSettings);
    r.Message("Condition_CanShowControllerSetupButton", &WindowSettings::Condition_CanShowControllerSetupButton);
    r.Message("Condition_CanNotShowControllerSetupButton", &WindowSettings::Condition_CanNotShowControllerSetupButton);
}

namespace {

using sceneui::SetText;
using sceneui::Show;

// A ChromeOS device counts as a desktop only while its keyboard is not folded away.
bool DesktopLike() {
    return Platform::PC() || Platform::google_4_PC() || (Platform::google_ChromeOS() && !Platform::ChromeOS_keyboard_folded());
}

}  // namespace

// Takes the list by value, so the sort works on a copy. Offered 1920x1080, 1920x800, 1280x720 and
// 1280x720 again, full screen gives 1280x720, 1920x800, 1920x1080. A window gives only 1280x720,
// because 1920x800 is as wide as the largest and a window must be smaller both ways.
std::vector<eng::DisplayMode> WindowSettings::ResolutionList(std::vector<eng::DisplayMode> offered, bool fullScreen) {
    // The display service lists its modes largest first; the page runs from small to large.
    std::stable_sort(offered.begin(), offered.end(), [](const eng::DisplayMode& a, const eng::DisplayMode& b) {
        // Width decides and height breaks ties, which puts equal sizes side by side; the duplicate
        // check below relies on that.
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    std::vector<eng::DisplayMode> out;
    if (offered.empty()) return out;
    // The last entry after the sort is the widest mode, and the tallest of that width. If it is
    // the only size offered, the windowed list comes out empty.
    const eng::DisplayMode largest = offered.back();
    for (size_t i = 0; i < offered.size(); ++i) {
        const eng::DisplayMode& m = offered[i];
        if (i > 0 && m.width == offered[i - 1].width && m.height == offered[i - 1].height) continue;
        if (fullScreen || (m.width < largest.width && m.height < largest.height)) out.push_back(m);
    }
    return out;
}

// ---- creation, showing and hiding ----

void WindowSettings::Awake() {
    // Above version number 999999 the config switch is ignored and only a tester login shows the
    // row. Start reads the result, so it has to be settled here.
    const int version = GameConfig::GetVersionNumber(GameConfig::GetApplicationVersion());
    showMissionCode = (version <= 999999 && GameConfig::GetConfigValueAsBool("ShowMissionTestCode")) ||
                      TestingHelper::IsTesterAccountLoggedIn();
}

void WindowSettings::Start() {
    const bool tutorial = !Tutorial::IsFinished();
    for (const auto& h : buttonSkipTutorial) Show(h.get(), tutorial);
    // Once the tutorial is finished this second group is left as the scene has it, not switched
    // on.
    if (tutorial)
        for (const auto& h : buttonHideIfSkipTutorial) Show(h.get(), false);
    Show(missionTestCode.get(), showMissionCode);
    for (const auto& h : testButtons) Show(h.get(), TestingHelper::IsTesterAccountLoggedIn());
    // The login is read once here: the checkbox and its info text show for a logged-in player, the
    // disabled text for anyone else.
    const bool logged = CloudSave_UserSession::IsLoggedIn();
    if (CloudSave_Checkbox* c = newsletterCheckbox.get()) c->gameObject()->SetActive(logged);
    Show(newsletterInfo.get(), logged);
    Show(newsletterDisabled.get(), !logged);
    if (eng::TextMesh* t = textVersion.get()) t->SetText(Trl::Get("tVerPrefix") + " " + GameConfig::GetApplicationVersion());
}

void WindowSettings::OnEnable() {
    // A choice that was never applied is dropped when the window shows again: with every field
    // back at -1, FillResolutions reads the present state.
    resolutionChanged = false;
    currentResolutionWidth = currentResolutionHeight = currentMonitorIndex = currentQualityIndex = -1;
    currentFullScreen = currentResolutionIndex = -1;
    FillResolutions();
}

void WindowSettings::OnDisable() { MUI_data::Save(); }

// ---- the display page ----

void WindowSettings::ShowArrows(GameObject* prev, GameObject* prevOff, GameObject* next, GameObject* nextOff, int index,
                                int count) {
    // Each side shows either its working arrow or its greyed one. With count 3, index 0 shows the
    // greyed previous arrow and a working next one, and index 2 the reverse. Index -1 with count
    // 0, an empty list, greys both.
    Show(prev, index > 0);
    Show(prevOff, index <= 0);
    Show(next, index < count - 1);
    Show(nextOff, index >= count - 1);
}

void WindowSettings::ShowRow(bool on, std::initializer_list<GameObject*> row) {
    for (GameObject* go : row) Show(go, on);
}

// Rebuilds the page from the pending choice, filling in only the fields still at -1, so values the
// player has already stepped to survive the refresh. The step handlers change a field and then
// call this, leaving labels, arrows and the apply button to be worked out in one place.
void WindowSettings::FillResolutions() {
    eng::TextMesh* value = resolutionValue.get();
    // The window's children turn active after its own step that shows it: the value's own switch counts.
    if (!value || !value->gameObject()->activeSelf()) return;
    eng::DisplayService& display = eng::Display::Instance();
    const bool store = Platform::winStore();
    if (store) {
        if (CloudSave_Checkbox* c = checkboxFullScreen.get()) c->gameObject()->SetActive(false);
        ShowRow(false, {resolutionLabel.get(), value->gameObject(), resolutionPrev.get(), resolutionNext.get(),
                        resolutionPrev_off.get(), resolutionNext_off.get()});
    } else {
        const std::vector<eng::DisplayMode> offered = display.Resolutions();
        // With no modes offered the fields stay as they are, so those at -1 are read on a later
        // call.
        if (offered.empty()) return;
        if (currentFullScreen == -1) currentFullScreen = display.fullScreen() ? 1 : 0;
        if (CloudSave_Checkbox* c = checkboxFullScreen.get()) c->SetChecked(currentFullScreen == 1);
        if (currentResolutionWidth == -1) {
            currentResolutionWidth = display.width();
            currentResolutionHeight = display.height();
        }
        // Made anew on each call, because the full-screen choice decides which sizes are in it.
        currentResolutions = ResolutionList(offered, currentFullScreen == 1);
        currentResolutionIndex = -1;
        for (size_t i = 0; i < currentResolutions.size(); ++i)
            if (currentResolutions[i].width == currentResolutionWidth && currentResolutions[i].height == currentResolutionHeight)
                currentResolutionIndex = static_cast<int>(i);
        // The chosen size can be missing from the list, for instance after full screen is switched
        // off. The largest entry left then replaces it: with 1280x720 and 1920x1080 offered, a
        // chosen 1920x1080 becomes 1280x720 in a window. If the list is empty the index stays -1,
        // which stops both resolution arrows.
        if (currentResolutionIndex < 0 && !currentResolutions.empty()) {
            currentResolutionIndex = static_cast<int>(currentResolutions.size()) - 1;
            currentResolutionWidth = currentResolutions.back().width;
            currentResolutionHeight = currentResolutions.back().height;
        }
        SetText(value, std::to_string(currentResolutionWidth) + " x " + std::to_string(currentResolutionHeight));
        ShowArrows(resolutionPrev.get(), resolutionPrev_off.get(), resolutionNext.get(), resolutionNext_off.get(),
                   currentResolutionIndex, static_cast<int>(currentResolutions.size()));
        const int displays = static_cast<int>(display.Displays().size());
        if (currentMonitorIndex == -1)
            currentMonitorIndex = eng::ScreenSettings::Load(eng::PlainStore::Instance()).monitor;
        // The stored index may point at a monitor that is no longer connected; the first one is
        // used then. Indexes count from 0, the displayed name from 1.
        if (currentMonitorIndex < 0 || currentMonitorIndex >= displays) currentMonitorIndex = 0;
        SetText(monitorValue.get(), Trl::GetFormat("tSettingsMonitorNameFormat", currentMonitorIndex + 1));
        ShowArrows(monitorPrev.get(), monitorPrev_off.get(), monitorNext.get(), monitorNext_off.get(), currentMonitorIndex,
                   displays);
    }
    // Has to come after the monitor's ShowArrows call above, which would otherwise switch its
    // arrows back on for macOS and Linux.
    if (store || Platform::macOsStandalone() || Platform::linuxStandalone())
        ShowRow(false, {monitorLabel.get(), monitorValue ? monitorValue->gameObject() : nullptr, monitorPrev.get(),
                        monitorNext.get(), monitorPrev_off.get(), monitorNext_off.get()});
    if (currentQualityIndex == -1) currentQualityIndex = QualityLevels::Current();
    // Brings the index into range before it is used to pick a name from the list.
    if (currentQualityIndex < 0 || currentQualityIndex >= QualityLevels::Count()) currentQualityIndex = 0;
    SetText(qualityValue.get(), Trl::Get("tSettingsQuality_" + QualityLevels::Names()[static_cast<size_t>(currentQualityIndex)]));
    ShowArrows(qualityPrev.get(), qualityPrev_off.get(), qualityNext.get(), qualityNext_off.get(), currentQualityIndex,
               QualityLevels::Count());
    Show(buttonApplyResolution.get(), resolutionChanged);
    Show(buttonApplyResolution_disabled.get(), !resolutionChanged);
}

// The checkbox's own value is ignored: the pending field is toggled, and FillResolutions sets the
// tick from it.
void WindowSettings::OnSwitchFullscreen(bool) {
    if (Platform::editor()) return;
    // Before the page read the screen the choice is unknown: toggle what the screen shows.
    if (currentFullScreen == -1) currentFullScreen = eng::Display::Instance().fullScreen() ? 1 : 0;
    resolutionChanged = true;
    // Swaps 0 and 1. This is why -1 must be replaced first, as it would turn into 2.
    currentFullScreen = 1 - currentFullScreen;
    FillResolutions();
}

void WindowSettings::OnPrevResolution() {
    // Covers the first entry as well as -1, when there is no list to step through.
    if (Platform::editor() || currentResolutionIndex <= 0) return;
    --currentResolutionIndex;
    // The size has to be copied along with the index, since FillResolutions searches for the index
    // again by size and would otherwise undo the step.
    currentResolutionWidth = currentResolutions[static_cast<size_t>(currentResolutionIndex)].width;
    currentResolutionHeight = currentResolutions[static_cast<size_t>(currentResolutionIndex)].height;
    resolutionChanged = true;
    FillResolutions();
}

void WindowSettings::OnNextResolution() {
    // The test for a negative index matters on its own: -1 would pass the upper check whenever the
    // list has entries. The size is cast to int before 1 is taken off, because an unsigned 0 would
    // wrap to a huge number.
    if (Platform::editor() || currentResolutionIndex < 0 ||
        currentResolutionIndex >= static_cast<int>(currentResolutions.size()) - 1)
        return;
    ++currentResolutionIndex;
    currentResolutionWidth = currentResolutions[static_cast<size_t>(currentResolutionIndex)].width;
    currentResolutionHeight = currentResolutions[static_cast<size_t>(currentResolutionIndex)].height;
    resolutionChanged = true;
    FillResolutions();
}

void WindowSettings::OnPrevQuality() {
    if (Platform::editor() || currentQualityIndex <= 0) return;
    --currentQualityIndex;
    // The store build saves and applies a quality step straight away; elsewhere it waits for the
    // apply button.
    if (Platform::winStore()) SaveResolutionToPrefs();
    else resolutionChanged = true;
    FillResolutions();
}

void WindowSettings::OnNextQuality() {
    if (Platform::editor() || currentQualityIndex >= QualityLevels::Count() - 1) return;
    ++currentQualityIndex;
    if (Platform::winStore()) SaveResolutionToPrefs();
    else resolutionChanged = true;
    FillResolutions();
}

void WindowSettings::OnPrevMonitor() {
    if (!Platform::editor() && currentMonitorIndex > 0) SwitchMonitor(currentMonitorIndex - 1);
}

void WindowSettings::OnNextMonitor() {
    if (!Platform::editor() && currentMonitorIndex < static_cast<int>(eng::Display::Instance().Displays().size()) - 1)
        SwitchMonitor(currentMonitorIndex + 1);
}

void WindowSettings::SwitchMonitor(int index) {
    // The target is parked here until the player answers. currentMonitorIndex stays unchanged
    // meanwhile, so a refusal has nothing to undo.
    restartNewMonitorIndex = index;
    // The window may be destroyed while the message box is open. The handle then yields null and
    // the answer is dropped, where a captured this would dangle.
    eng::Handle<WindowSettings> self(this);
    MainMenu::ShowMessageBox(Trl::Get("tSettingsRestartMonitorChange"), [self](bool yes) {
        if (WindowSettings* w = self.get()) w->MonitorRestartMessageResult(yes);
    });
}

void WindowSettings::MonitorRestartMessageResult(bool yes) {
    // The displays are listed afresh, as one may have been unplugged while the question was open.
    // An index now out of range is treated like a refusal.
    const std::vector<eng::DisplayInfo> displays = eng::Display::Instance().Displays();
    if (!yes || restartNewMonitorIndex < 0 || restartNewMonitorIndex >= static_cast<int>(displays.size())) {
        restartNewMonitorIndex = -1;
        return;
    }
    const eng::DisplayInfo& d = displays[static_cast<size_t>(restartNewMonitorIndex)];
    currentMonitorIndex = restartNewMonitorIndex;
    restartNewMonitorIndex = -1;
    // The same rule as in ResolutionList: full screen may equal the monitor's native size, a
    // window must be smaller both ways. A 1600x900 window moving to a 1920x1080 monitor is kept,
    // while a 1920x1080 window becomes full screen at 1920x1080.
    const bool fits = currentFullScreen > 0
                          ? currentResolutionWidth <= d.nativeWidth && currentResolutionHeight <= d.nativeHeight
                          : currentResolutionWidth < d.nativeWidth && currentResolutionHeight < d.nativeHeight;
    if (!fits) {
        currentFullScreen = 1;
        currentResolutionWidth = d.nativeWidth;
        currentResolutionHeight = d.nativeHeight;
    }
    // Writes the whole pending choice, so size and quality steps not yet applied are kept along
    // with the new monitor.
    SaveResolutionToPrefs();
    eng::PlainStore::Instance().SetInt("OpenSettingsOnStart", 1);
    // The options are kept, as on every other way out of the game.
    MUI_data::Save();
    // The flush inside SaveResolutionToPrefs ran before OpenSettingsOnStart was set, so another is
    // needed before the quit is requested.
    eng::PlainStore::Instance().Flush();
    eng::Log::Info("WindowSettings: quit to restart on monitor " + std::to_string(currentMonitorIndex + 1));
    eng::Device::RequestQuit();
}

void WindowSettings::SaveResolutionToPrefs() {
    eng::KeyValueStore& plain = eng::PlainStore::Instance();
    // Loading first keeps the stored values of whatever is not assigned below; in the store build
    // that includes mode, size and monitor.
    eng::ScreenSettings s = eng::ScreenSettings::Load(plain);
    if (!Platform::winStore()) {
        s.fullScreenMode = currentFullScreen > 0 ? eng::ScreenSettings::fullScreenWindow : eng::ScreenSettings::windowed;
        s.width = currentResolutionWidth;
        s.height = currentResolutionHeight;
        s.monitor = currentMonitorIndex;
    }
    s.quality = currentQualityIndex;
    s.Save(plain);
    // Quality takes effect here, but the screen does not change: only ChangeResolution calls
    // SetResolution.
    QualityLevels::Apply(currentQualityIndex);
    plain.Flush();
}

void WindowSettings::OnApplyResolutionChanges() {
    if (Platform::editor() || !resolutionChanged) return;
    StartRoutine(ChangeResolution());
}

// Saves, asks for the new mode, then waits several frames, since a switch may not have taken
// effect in the frame that requests it. Resetting the fields to -1 afterwards makes the page show
// what the display really reports, not what was asked for. The monitor index is read back from the
// settings saved at the start.
eng::Routine WindowSettings::ChangeResolution() {
    SaveResolutionToPrefs();
    eng::Display::Instance().SetResolution(currentResolutionWidth, currentResolutionHeight, currentFullScreen > 0);
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    co_await eng::WaitForEndOfFrame();
    co_await eng::WaitForEndOfFrame();
    resolutionChanged = false;
    currentResolutionWidth = currentResolutionHeight = currentMonitorIndex = currentQualityIndex = -1;
    currentFullScreen = currentResolutionIndex = -1;
    FillResolutions();
}

// ---- controls, mission code, conditions ----

void WindowSettings::OnShowControlsSetup() {
    if (Platform::nintendoSwitch()) return;
    eng::Handle<WindowSettings> self(this);
    // The window and the menu behind it are hidden only once the set-up has really opened; if it
    // has not, both stay as they are and no callback is needed to bring them back.
    const bool opened = ControllerInput::OpenControlsSetup([self] {
        if (WindowSettings* w = self.get()) w->CallbackAfterControlsSetupClosed();
    });
    if (!opened) return;
    // Hiding the window runs OnDisable, which saves the options; showing it again runs OnEnable,
    // which drops an unapplied display choice.
    gameObject()->SetActive(false);
    if (BaseMenu* m = BaseMenu::instance.get(); m && m->menuBase) m->menuBase->SetActive(false);
}

void WindowSettings::CallbackAfterControlsSetupClosed() {
    // Reverses the two switches made on opening. The steering is told last, and only if an
    // instance exists.
    gameObject()->SetActive(true);
    if (BaseMenu* m = BaseMenu::instance.get(); m && m->menuBase) m->menuBase->SetActive(true);
    if (PlaneSteering* s = PlaneSteering::instance.get()) s->AfterControlsSetupClosed();
}

void WindowSettings::OnClickMissionCode() {
    // Unscaled time keeps the tap spacing right even when game time is slowed or paused.
    const float now = eng::Time::unscaledTime();
    // Counts quick follow-up taps, so it takes four taps to reach 3. Taps at 10.0, 10.3, 10.6 and
    // 10.9 seconds count 0, 1, 2, 3 and reveal the row; with the third at 10.8 the gap is 0.5 and
    // the count starts again at 0.
    clickCodeCnt = now - prevClickCodeTime < 0.4f ? clickCodeCnt + 1 : 0;
    prevClickCodeTime = now;
    if (clickCodeCnt >= 3) {
        showMissionCode = true;
        Show(missionTestCode.get(), true);
    }
}

// A mobile device that passes none of the desktop-like or editor tests gets the button only while
// a joystick is attached.
bool WindowSettings::CanShowControllerSetupButton() {
    return !Platform::mobile() || Platform::google_4_PC() ||
           (Platform::google_ChromeOS() && !Platform::ChromeOS_keyboard_folded()) || Platform::editor() ||
           ControllerInput::HaveAttachedJoystick();
}

void WindowSettings::Condition_CanShowPCSettings(ShowWhenScriptConditionResult& c) {
    // A device reported as mobile still gets the PC settings when it is used like a desktop, such
    // as a ChromeOS one with its keyboard out.
    c.ret = !Platform::mobile() || DesktopLike();
}

void WindowSettings::Condition_CanShowMobileSettings(ShowWhenScriptConditionResult& c) {
    // Meant to stay the opposite of the PC condition: a change to the platform tests in
    // DesktopLike has to be repeated here, or a device could show both groups or neither.
    c.ret = Platform::mobile() && !Platform::google_4_PC() &&
            !(Platform::google_ChromeOS() && !Platform::ChromeOS_keyboard_folded());
}

void WindowSettings::Condition_CanShowControllerSetupButton(ShowWhenScriptConditionResult& c) {
    c.ret = CanShowControllerSetupButton();
}

void WindowSettings::Condition_CanNotShowControllerSetupButton(ShowWhenScriptConditionResult& c) {
    // Negates the same helper, so for a given device state exactly one of the two conditions
    // holds.
    c.ret = !CanShowControllerSetupButton();
}
