// Gamepad navigation of one window: while the interface is driven by a gamepad, the window nearest
// the UI camera has the focus, one of its controls is selected and framed, the direction buttons and
// the stick move the selection to the best control that way, the click action clicks it, a selected
// slider takes left and right, and a held direction scrolls a list where no control lies further.
// Timing uses unscaled time, so navigation also works while the game is paused.
#pragma once
#include <functional>
#include <vector>

#include "core/input/ControllerInput.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class MUI_Scroll;
class MUI_ClippedScroll;

class ControllerSelectionWindow : public eng::Component {
    ZEL_COMPONENT(ControllerSelectionWindow, eng::Component)
public:
    using NextControlFn = std::function<eng::GameObject*(eng::GameObject* selected, eng::Vector2 dir)>;

    static constexpr float extendTextX = 0.08f;
    static constexpr float extendTextY = 0.05f;
    static constexpr float extendSelection = 0.05f;
    static constexpr float extendEnsureVisible = 0.3f;
    static constexpr float axisPressedMargin = 0.7f;
    static constexpr float axisReleasedMargin = 0.2f;
    static constexpr float sliderSpeed = 0.75f;
    static constexpr float scrollerSpeed = 10;
    static constexpr float cameraSpeedX = 90;
    static constexpr float cameraSpeedY = 90;
    static constexpr float cameraSpeedZoom = 2;
    static constexpr const char* selectionTemplatePath = "INPUT/Selection";

    /// Control to select first, when selectable.
    eng::Handle<eng::GameObject> defaultFirstSelected;
    /// Widest angle, degrees, between the input direction and a candidate.
    int selectNextAngleMargin = 60;
    /// Weight of the gap distance in a candidate's score.
    int selectNextPriorDistanceMul = 20;
    /// Reduce every input direction to its dominant axis.
    bool selectDirOnlyRightAngles = false;
    /// The last known state of gamepad UI input.
    bool haveJoystickUI = false;
    std::vector<eng::Handle<eng::GameObject>> selControls;
    eng::Handle<eng::GameObject> selectionFrame;
    eng::Handle<eng::GameObject> selectionActionIcon;
    eng::Handle<eng::GameObject> selected;
    /// The stick gave a step and has not been released since.
    bool selectionVectorPressed = false;
    bool afterSelectedFirstControl = false;
    eng::Handle<eng::GameObject> oneTimeFirstSelected;
    eng::Handle<MUI_Scroll> scrollingScroller;
    eng::Handle<MUI_ClippedScroll> scrollingClippedScroll;
    /// The direction that started the scrolling; one component is 0.
    eng::Vector2 scrollingDir;
    /// The scrolling was started by the stick (else by a direction button).
    bool scrollingInputType = false;
    ControllerInput::eAction uiClickAction = ControllerInput::eAction::UI_Action_OK;
    bool showActionIconOnSelection = false;
    NextControlFn callbackNextControlFromDir;

    /// Enabled windows in the order they were enabled.
    static inline std::vector<eng::Handle<ControllerSelectionWindow>> activeWindows;
    /// In that frame no window clicks.
    static inline int ignoreActionClickInThisFrame = 0;

    /// With gamepad input: selects a selectable object of this window, or clears the selection with none.
    void SelectObject(eng::GameObject* go);
    void SelectFirstControl(bool force);
    void SelectNextObjectInDirection(eng::Vector2 dir);
    void SelectFurthermostControl();
    eng::GameObject* GetSelectedObject() const { return selected.get(); }
    void OneTimeChangeDefaultFirstSelected(eng::GameObject* go) { oneTimeFirstSelected = go; }
    void OneTimeChangeCurrentAsDefaultFirstSelected() { oneTimeFirstSelected = selected; }
    void SetDefaultFirstSelected(eng::GameObject* go) { defaultFirstSelected = go; }
    void SetCallbackNextControlFromDir(NextControlFn fn) { callbackNextControlFromDir = std::move(fn); }
    void SetUIClickAction(ControllerInput::eAction a) { uiClickAction = a; }
    void SetShowActionIconOnSelection(bool on) { showActionIconOnSelection = on; }
    /// After the caller changed the window's contents.
    void OnChangedContents();
    bool IsFocusWindow() const { return GetFocusWindow() == this; }
    const std::vector<eng::Handle<eng::GameObject>>& GetSelectableControls();

    /// The enabled window nearest the UI camera (smallest z; the earlier on a tie).
    static ControllerSelectionWindow* GetFocusWindow();
    static bool IsSelectableObject(eng::GameObject* go);
    /// The box of a control, centred at z 0.
    static eng::Bounds GetBounds(eng::GameObject* go, bool forEnsureVisible);
    static void IgnoreActionClickInThisFrame();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetSelection(eng::GameObject* go);
    void UpdateSelectedValid();
    eng::GameObject* GetFirstSelectControl();
    eng::GameObject* GetNextControlFromDir(eng::Vector2 d);
    eng::GameObject* PlaceFrame(eng::GameObject* go, const eng::Bounds& b);
    bool StepScrolling();
    void StartScrolling(eng::Vector2 d, bool fromStick);
    void ClearScrolling();
    eng::Routine SelectFirstAfterTwoFrames();
    /// The selection was set and has not been cleared; a destroyed control then reads none.
    bool hasSelection_ = false;
};
