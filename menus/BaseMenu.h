// The base scene's menu: its start-up (the base location under the open air, the Overview view), the
// Overview and Hangar views, the counters the base windows raise while they are open, the gamepad's
// way through the menu tabs, and the two-step delete of the current career.
#pragma once
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "menus/Tutorial.h"

class MUI_click_ShowHideObjects;
class MissionGenerator;
struct ShowWhenScriptConditionResult;

class BaseMenu : public eng::Component {
    ZEL_COMPONENT(BaseMenu, eng::Component)
public:
    // Scene data.
    /// 0: the Overview focus, 1: the Hangar focus.
    std::vector<eng::Handle<eng::Transform>> basePos;
    eng::Handle<eng::GameObject> menuBase;
    /// The base location is placed under it.
    eng::Handle<eng::Transform> outside;
    eng::Handle<MissionGenerator> missionGenerator;
    /// Hidden while a window asks for it.
    std::vector<eng::Handle<eng::GameObject>> hideUtilsButtons;
    eng::Handle<eng::GameObject> hangarCloseButton;
    eng::Handle<eng::GameObject> planesCloseButton;
    eng::Handle<eng::GameObject> menuButtonPlanes;
    eng::Handle<eng::GameObject> menuButtonHangar;
    eng::Handle<eng::GameObject> menuButtonBriefing;
    eng::Handle<eng::GameObject> menuBriefing;
    eng::Handle<eng::GameObject> menuHelp;
    eng::Handle<eng::GameObject> menuHelpPage;
    /// The two highlights of the selected menu tab.
    eng::Handle<eng::GameObject> menuButtonsSelector1;
    eng::Handle<eng::GameObject> menuButtonsSelector2;
    /// Its hide list names every base window.
    eng::Handle<MUI_click_ShowHideObjects> allWIndowsHide;
    eng::Handle<eng::GameObject> controllerWindowMenuButtons;
    eng::Handle<eng::GameObject> controllerWindowInterior;
    eng::Handle<eng::GameObject> controllerWindowHangar;
    eng::Handle<eng::GameObject> controllerButtonPrevWnd;
    eng::Handle<eng::GameObject> controllerButtonNextWnd;
    eng::Handle<eng::GameObject> controllerButtonSettings;
    std::vector<eTutorial> preferredButtonsInTutorialKeys;
    std::vector<eng::Handle<eng::GameObject>> preferredButtonsInTutorialValues;

    // Run time.
    std::map<int, eng::Handle<eng::GameObject>> preferredButtonsInTutorial;
    eng::Handle<eng::GameObject> location;
    int areaType = 0;
    int hideUtilsButtonsCounter = 0;
    int openedBaseWindowsCounter = 0;
    /// The latest menu input came from a gamepad.
    bool haveJoystickUI = false;
    int lastButtonSelectionDirection = 1;

    static inline eng::Color selectorColorWithController = eng::Color(0, 0.78125f, 0, 1);
    static inline eng::Handle<BaseMenu> instance;
    /// The Hangar view was chosen last.
    static inline bool hangarView = false;

    static bool IsOpenedAnyBaseWindow();
    static void IncreaseOpenedBaseWindows();
    static void DecreaseOpenedBaseWindows();
    static void IncreaseHideUtilsButtons();
    static void DecreaseHideUtilsButtons();
    /// The base's screen colour style: 0 in the hangar, else the area's.
    static void RestoreColorSet();
    /// A tab that closed itself at once: with a gamepad the next tab opens.
    static void OnMenuTabForceClosed();

    void Overview();
    void Hangar();
    void OnDeleteSave();
    eng::Routine ShowDeleteMessage();
    void OnMenuButtonSelectionPrev() { OnMenuButtonSelection(-1); }
    void OnMenuButtonSelectionNext() { OnMenuButtonSelection(1); }
    void OnMenuButtonSelection(int dir);
    eng::Routine OpenNextTab();
    void UpdateControlsForAttachedJoystick();
    /// The main menu scene, from the base's settings.
    void OnBackToMainMenu();

    void Condition_IsTutorialFinished(ShowWhenScriptConditionResult& c);
    void Condition_CanShowButtonEditorUnlocked(ShowWhenScriptConditionResult& c);
    /// The developer tools are unlocked.
    void Condition_IsTesterAccountLoggedIn(ShowWhenScriptConditionResult& c);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine StartUp();
    bool AnyWindowShown() const;
    void ClickControllerButton(eng::GameObject* b) const;
    bool ControllerButtonPressed(eng::GameObject* b) const;
};
