/*
 * Runs the base scene's menu: it prepares the scene, switches between the open-air and hangar
 * views, and turns gamepad buttons into tab clicks. Awake gathers the data the views need, and
 * Start launches a routine that shows the first view and fits the controls to the input device.
 * Update then watches for a change of device and for tab marks left behind by closed windows.
 * Other windows reach the live menu through static calls, which use the shared instance and its
 * counters of opened windows and hide requests.
 */
#include "menus/BaseMenu.h"

#include "career/Player.h"
#include "core/casts/PhysicsAsync.h"
#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "core/devtools/TestingHelper.h"
#include "core/input/ControllerInput.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "menus/BaseCamera.h"
#include "missions/BaseLocation.h"
#include "missions/BriefingGenerator.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "ui/Fade.h"
#include "ui/actions/MUI_click_Actions.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/navigation/ControllerSelectable.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "world/render/ColorSetup.h"

using eng::GameObject;

// Messages are found by these quoted names, so a method can be renamed freely but its string has
// to stay as the senders write it.
ZEL_REGISTER(BaseMenu) {
    r.Field("basePos", &BaseMenu::basePos);
    r.Field("menuBase", &BaseMenu::menuBase);
    r.Field("outside", &BaseMenu::outside);
    r.Field("missionGenerator", &BaseMenu::missionGenerator);
    r.Field("hideUtilsButtons", &BaseMenu::hideUtilsButtons);
    r.Field("hangarCloseButton", &BaseMenu::hangarCloseButton);
    r.Field("planesCloseButton", &BaseMenu::planesCloseButton);
    r.Field("menuButtonPlanes", &BaseMenu::menuButtonPlanes);
    r.Field("menuButtonHangar", &BaseMenu::menuButtonHangar);
    r.Field("menuButtonBriefing", &BaseMenu::menuButtonBriefing);
    r.Field("menuBriefing", &BaseMenu::menuBriefing);
    r.Field("menuHelp", &BaseMenu::menuHelp);
    r.Field("menuHelpPage", &BaseMenu::menuHelpPage);
    r.Field("menuButtonsSelector1", &BaseMenu::menuButtonsSelector1);
    r.Field("menuButtonsSelector2", &BaseMenu::menuButtonsSelector2);
    r.Field("allWIndowsHide", &BaseMenu::allWIndowsHide);
    r.Field("controllerWindowMenuButtons", &BaseMenu::controllerWindowMenuButtons);
    r.Field("controllerWindowInterior", &BaseMenu::controllerWindowInterior);
    r.Field("controllerWindowHangar", &BaseMenu::controllerWindowHangar);
    r.Field("controllerButtonPrevWnd", &BaseMenu::controllerButtonPrevWnd);
    r.Field("controllerButtonNextWnd", &BaseMenu::controllerButtonNextWnd);
    r.Field("controllerButtonSettings", &BaseMenu::controllerButtonSettings);
    r.Field("preferredButtonsInTutorialKeys", &BaseMenu::preferredButtonsInTutorialKeys);
    r.Field("preferredButtonsInTutorialValues", &BaseMenu::preferredButtonsInTutorialValues);
    r.Message("Overview", &BaseMenu::Overview);
    r.Message("Hangar", &BaseMenu::Hangar);
    r.Message("OnDeleteSave", &BaseMenu::OnDeleteSave);
    r.Message("OnMenuButtonSelectionPrev", &BaseMenu::OnMenuButtonSelectionPrev);
    r.Message("OnMenuButtonSelectionNext", &BaseMenu::OnMenuButtonSelectionNext);
    r.Message("OnBackToMainMenu", &BaseMenu::OnBackToMainMenu);
    r.Message("Condition_IsTutorialFinished", &BaseMenu::Condition_IsTutorialFinished);
    r.Message("Condition_CanShowButtonEditorUnlocked", &BaseMenu::Condition_CanShowButtonEditorUnlocked);
    r.Message("Condition_IsTesterAccountLoggedIn", &BaseMenu::Condition_IsTesterAccountLoggedIn);
}

[[maybe_unused]] static const bool kBaseMenuTestReset = eng::TestReset::Register(20, [] { BaseMenu::hangarView = false; });

namespace {
// Gives null both for an object that is gone and for one without the component, so callers need a
// single check.
ControllerSelectionWindow* WindowOf(const eng::Handle<GameObject>& h) {
    GameObject* g = h.get();
    return g ? g->GetComponent<ControllerSelectionWindow>() : nullptr;
}

void SetShown(const std::vector<eng::Handle<GameObject>>& list, bool on) {
    for (const auto& h : list)
        if (GameObject* g = h.get()) g->SetActive(on);
}

void Tint(GameObject* g, const eng::Color& c) {
    if (!g) return;
    if (auto* r = g->GetComponent<eng::Renderer>()) r->material()->SetColor(c);
}
}  // namespace

void BaseMenu::Awake() {
    PhysicsAsync::Initialize();
    // The two lists are read as pairs, and surplus entries of the longer one are ignored: three
    // keys with two values give two pairs. If a key occurs twice, the later value wins.
    const size_t pairs = std::min(preferredButtonsInTutorialKeys.size(), preferredButtonsInTutorialValues.size());
    for (size_t i = 0; i < pairs; ++i)
        preferredButtonsInTutorial[static_cast<int>(preferredButtonsInTutorialKeys[i])] = preferredButtonsInTutorialValues[i];
    BriefingGenerator::Init();
    instance = eng::Handle<BaseMenu>(this);
    Mission::on = false;
    if (GameObject* s = menuButtonsSelector1.get()) s->SetActive(false);
    if (GameObject* s = menuButtonsSelector2.get()) s->SetActive(false);
    // Has to be set before StartUp runs, because the first view takes its colours from it.
    areaType = MissionGenerator::GetBaseAreaType();
    if (auto t = BaseLocation::GetBaseLocationPrefab()) location = eng::Handle<GameObject>(t->Instantiate());
}

void BaseMenu::OnDestroy() {
    // Pairs with the Initialize call in Awake.
    PhysicsAsync::Dispose();
    // A menu that has since registered itself in place of this one is left registered.
    if (instance.get() == this) instance = {};
}

void BaseMenu::Start() { StartRoutine(StartUp()); }

eng::Routine BaseMenu::StartUp() {
    Overview();
    // Read once here so that Update only has to react when the device changes.
    haveJoystickUI = ControllerInput::HaveUIInputFromJoystick();
    UpdateControlsForAttachedJoystick();
    co_await eng::WaitFrames(4);
    // After the four frames the location hangs under the outside node and is hidden or shown along
    // with it. Either object may be missing.
    if (GameObject* l = location.get(); l && outside) l->transform()->SetParent(outside.get());
    // From here on the career counts at least one finished mission, so code that runs later in the
    // scene does not see 0.
    if (Player::finishedMissions <= 0) Player::finishedMissions = 1;
}

// ---- static services of the base windows ----

bool BaseMenu::IsOpenedAnyBaseWindow() {
    // Without a live menu the answer is no.
    const BaseMenu* m = instance.get();
    return m && m->openedBaseWindowsCounter > 0;
}

void BaseMenu::IncreaseOpenedBaseWindows() {
    if (BaseMenu* m = instance.get()) ++m->openedBaseWindowsCounter;
}

void BaseMenu::DecreaseOpenedBaseWindows() {
    // A surplus decrease is dropped silently, so the count cannot go below 0 and hide a window
    // that is opened later.
    if (BaseMenu* m = instance.get(); m && m->openedBaseWindowsCounter > 0) --m->openedBaseWindowsCounter;
}

void BaseMenu::IncreaseHideUtilsButtons() {
    BaseMenu* m = instance.get();
    if (!m) return;
    // The old value is tested, so only the first request hides the buttons. Two overlapping
    // requests go 0, 1, 2, 1, 0: the buttons vanish at the first step and return at the last.
    if (m->hideUtilsButtonsCounter++ == 0) SetShown(m->hideUtilsButtons, false);
}

void BaseMenu::DecreaseHideUtilsButtons() {
    BaseMenu* m = instance.get();
    if (!m) return;
    // Checked before the decrement, since a negative count would keep the next increase from
    // hiding the buttons.
    if (m->hideUtilsButtonsCounter <= 0) {
        eng::Log::Error("BaseMenu: wrong counter");
        return;
    }
    if (m->hideUtilsButtonsCounter-- == 1) SetShown(m->hideUtilsButtons, true);
}

void BaseMenu::RestoreColorSet() {
    const BaseMenu* m = instance.get();
    // Set 0 serves the hangar and also the case of no live menu, where there is no area type to
    // ask about.
    ColorSetup::Set(hangarView || !m ? 0 : MissionGenerator::GetColorSetup(m->areaType));
}

void BaseMenu::OnMenuTabForceClosed() {
    BaseMenu* m = instance.get();
    // Without gamepad input nothing is reopened, and the player picks the next tab by hand.
    if (m && m->haveJoystickUI) m->StartRoutine(m->OpenNextTab());
}

// ---- views ----

void BaseMenu::Overview() {
    ColorSetup::Set(MissionGenerator::GetColorSetup(areaType));
    const size_t a = static_cast<size_t>(areaType);
    // An area with no entry in the table gets white with zero alpha. A negative value turns into a
    // huge index in the cast and ends up there too, so the table is not read out of range.
    eng::Shader::SetGlobalColor("_HueColor", a < MissionGenerator::townHue.size() ? MissionGenerator::townHue[a]
                                                                                  : eng::Color(1, 1, 1, 0));
    // Entry 0 of basePos is the open-air focus and entry 1 the hangar's. A list too short for a
    // view leaves the camera's targets as they were, while colours and hangarView still change.
    if (!basePos.empty()) BaseCamera::LookAtPlane(basePos[0].get(), BaseCamera::zoomMax);
    hangarView = false;
}

void BaseMenu::Hangar() {
    ColorSetup::Set(0);
    eng::Shader::SetGlobalColor("_HueColor", eng::Color(1, 1, 1, 0));
    // The target distance is the near limit, 14 by default. That lies under the camera's
    // switchZoom of 17, so the interior comes into view while the camera eases in.
    if (basePos.size() > 1) BaseCamera::LookAtPlane(basePos[1].get(), BaseCamera::zoomHMin);
    hangarView = true;
    BaseCamera::UpdateViewParams();
}

void BaseMenu::OnBackToMainMenu() {
    // Saved before the scene change, so the main menu starts from the current career.
    Player::Save();
    eng::SceneManager::LoadScene("menu");
}

// ---- delete the current career ----

void BaseMenu::OnDeleteSave() { StartRoutine(ShowDeleteMessage()); }

// Deletes only after two separate confirmations. The answer is one static shared by all boxes, so
// it is read right after each box closes, and anything but yes ends the routine with nothing
// changed.
eng::Routine BaseMenu::ShowDeleteMessage() {
    MessageBox::ShowYesNo("tDeleteCurrentNationSaveWarningInfo1");
    co_await eng::WaitWhile([] { return MessageBox::IsOpen(); });
    if (!MessageBox::yes) co_return;
    co_await eng::WaitForSeconds(1);
    MessageBox::ShowYesNo("tDeleteCurrentNationSaveWarningInfo2");
    co_await eng::WaitWhile([] { return MessageBox::IsOpen(); });
    if (!MessageBox::yes) co_return;
    Fade::Out(1);
    // Leaves the fade a second to run before the save goes and the scene changes.
    co_await eng::WaitForSeconds(1);
    // Logged before the deletion, because the nation is read from the profile that DeleteSave
    // resets.
    eng::Log::Info("BaseMenu: the career of nation " + std::to_string(static_cast<int>(Player::nation)) + " deleted");
    // The profile goes back to the main menu's state, so the windows hidden by the scene change save nothing.
    Player::DeleteSave();
    eng::SceneManager::LoadScene("menu");
}

// ---- gamepad ----

void BaseMenu::UpdateControlsForAttachedJoystick() {
    if (GameObject* b = controllerButtonPrevWnd.get()) b->SetActive(haveJoystickUI);
    if (GameObject* b = controllerButtonNextWnd.get()) b->SetActive(haveJoystickUI);
    // The selectors are tinted only while a gamepad is in use; white takes the tint away again.
    const eng::Color c = haveJoystickUI ? selectorColorWithController : eng::Color(1, 1, 1, 1);
    Tint(menuButtonsSelector1.get(), c);
    Tint(menuButtonsSelector2.get(), c);
}

bool BaseMenu::AnyWindowShown() const {
    const MUI_click_ShowHideObjects* all = allWIndowsHide.get();
    // With no list of windows the answer is no, and Update then clears the selectors and the
    // selected tab.
    if (!all) return false;
    for (const auto& h : all->objectToHide)
        if (GameObject* g = h.get(); g && g->activeInHierarchy()) return true;
    return false;
}

bool BaseMenu::ControllerButtonPressed(GameObject* b) const {
    // A hidden button does not react, even if its action was pressed in this frame.
    if (!b || !b->activeInHierarchy()) return false;
    auto* cs = b->GetComponent<ControllerSelectable>();
    // An action of none is ruled out first, so a button without a binding is not asked about.
    return cs && !cs->IsDisabledIfColliderVisible() && cs->action != ControllerInput::eAction::none &&
           ControllerInput::GetUIActionDown(cs->action);
}

void BaseMenu::ClickControllerButton(GameObject* b) const {
    // The click goes out as a message, so the gamepad runs whatever the button's own components do
    // on a click.
    if (ControllerButtonPressed(b)) b->SendMessage("Click");
}

void BaseMenu::Update() {
    // The controls are redone only in the frame where the device changes, not in every one.
    if (ControllerInput::HaveUIInputFromJoystick() != haveJoystickUI) {
        haveJoystickUI = !haveJoystickUI;
        UpdateControlsForAttachedJoystick();
    }
    ControllerSelectionWindow* tabs = WindowOf(controllerWindowMenuButtons);
    const bool selectorShown = (menuButtonsSelector1 && menuButtonsSelector1->activeSelf()) ||
                               (menuButtonsSelector2 && menuButtonsSelector2->activeSelf());
    // A window can close without going through the tabs. A selector or selected tab that remains
    // with no window shown is cleared here, so the row does not mark a closed page.
    if ((selectorShown || (tabs && tabs->GetSelectedObject())) && !AnyWindowShown()) {
        if (GameObject* s = menuButtonsSelector1.get()) s->SetActive(false);
        if (GameObject* s = menuButtonsSelector2.get()) s->SetActive(false);
        if (tabs) tabs->SelectObject(nullptr);
    }
    // Gamepad buttons are left alone while the tab row itself has the focus or a message box is
    // open, so one press does not act in two places.
    if (!haveJoystickUI || !tabs || tabs->IsFocusWindow() || MessageBox::IsOpen()) return;
    ClickControllerButton(controllerButtonPrevWnd.get());
    ClickControllerButton(controllerButtonNextWnd.get());
    GameObject* settings = controllerButtonSettings.get();
    // When settings is already the selected tab, a further press sends no second click.
    if (ControllerButtonPressed(settings) && tabs->GetSelectedObject() != settings) {
        tabs->SelectObject(settings);
        settings->SendMessage("Click");
    }
}

void BaseMenu::OnMenuButtonSelection(int dir) {
    ControllerSelectionWindow* tabs = WindowOf(controllerWindowMenuButtons);
    if (!tabs) return;
    GameObject* before = tabs->GetSelectedObject();
    auto preferred = preferredButtonsInTutorial.find(Tutorial::step);
    // The tutorial's preferred button counts only when no tab is selected yet. With a tab
    // selected, or no live button for the step, the selection moves by dir along the x axis.
    if (!before && preferred != preferredButtonsInTutorial.end() && preferred->second)
        tabs->SelectObject(preferred->second.get());
    else
        tabs->SelectNextObjectInDirection(eng::Vector2(static_cast<float>(dir), 0));
    // Nothing moved, as at the end of the row, so the window is asked for its furthermost control
    // instead.
    if (tabs->GetSelectedObject() == before) tabs->SelectFurthermostControl();
    // Clicked only if the selection really changed, so a row with a single tab does not click its
    // open page again.
    if (GameObject* now = tabs->GetSelectedObject(); now && now != before) now->SendMessage("Click");
    // Remembered for OpenNextTab, which carries on in the same direction.
    lastButtonSelectionDirection = dir;
}

eng::Routine BaseMenu::OpenNextTab() {
    // Waiting a frame lets the forced close finish before another tab is opened.
    co_await eng::NextFrame();
    co_await eng::WaitWhile([] { return MessageBox::IsOpen(); });
    // Looked up after the waits, since the window may have gone in the meantime.
    if (ControllerSelectionWindow* tabs = WindowOf(controllerWindowMenuButtons)) {
        tabs->SelectFirstControl(false);
        // Steps on from the control selected just above, in the direction the player last used.
        OnMenuButtonSelection(lastButtonSelectionDirection);
    }
}

// ---- conditions ----

void BaseMenu::Condition_IsTutorialFinished(ShowWhenScriptConditionResult& c) { c.ret = Tutorial::IsFinished(); }

// Holds without any check, so this condition hides nothing.
void BaseMenu::Condition_CanShowButtonEditorUnlocked(ShowWhenScriptConditionResult& c) { c.ret = true; }

void BaseMenu::Condition_IsTesterAccountLoggedIn(ShowWhenScriptConditionResult& c) {
    c.ret = TestingHelper::IsTesterAccountLoggedIn();
}
