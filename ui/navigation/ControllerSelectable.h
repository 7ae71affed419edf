// How one control takes part in gamepad navigation: whether it can be selected, which parts count
// for its box, what blocks it, a custom selection look, and an own controller action that clicks it
// directly, with that action's glyph beside it. `CreateActionIcon` places a glyph beside any object
// and keeps it on screen.
#pragma once
#include <functional>
#include <vector>

#include "core/input/ControllerInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ControllerSelectionWindow;

class ControllerSelectable : public eng::Component {
    ZEL_COMPONENT(ControllerSelectable, eng::Component)
public:
    using eAction = ControllerInput::eAction;
    enum class eIconLocation { Default = 0, Top = 1, Right = 2, Left = 3, Bottom = 4, TopLeft = 5, TopRight = 6,
                               BottomRight = 7, BottomLeft = 8 };
    static constexpr const char* glyphTemplatePath = "INPUT/GlyphText_UI";

    /// The control can never be selected.
    bool disableSelection = false;
    /// Own action that clicks this control; none for no own action.
    eAction action = eAction::none;
    /// Show the glyph of `action` beside the control while a gamepad drives the interface.
    bool showActionIcon = true;
    eIconLocation iconLocation = eIconLocation::Default;
    /// Shown instead of the window's frame while the control is selected.
    eng::Handle<eng::GameObject> customSelection;
    /// Parts whose renderers do not count for the control's box.
    std::vector<eng::Handle<eng::GameObject>> excludeSubobjectsFromBounds;
    /// Objects whose renderers also count when a scroll area brings the control into view.
    std::vector<eng::Handle<eng::GameObject>> includeObjectsInVisibilityBounds;
    /// While one of them shows an enabled collider, the control is neither selectable nor clicked by its action.
    std::vector<eng::Handle<eng::GameObject>> disableSelectionIfColliderVisible;
    eng::Handle<ControllerSelectionWindow> parentWindow;
    /// The control's glyph object.
    eng::Handle<eng::GameObject> iconSubobject;
    /// Frames to the next glyph refresh.
    int delayedUpdateIcon = 0;
    /// Gamepad UI input at the last glyph refresh.
    bool haveJoystickUI = false;
    /// The control stays selectable while its own renderer is disabled.
    bool enabledIfRendererDisabled = false;

    static inline eIconLocation defIconLocation = eIconLocation::TopLeft;
    /// The last click by a controller action, unscaled time; shared by every control and window.
    static inline float lastActionClickTime = 0;

    /// Handlers of the glyph being created or refreshed; returns an id for removal.
    int AddActionIconCreated(std::function<void(eng::GameObject*)> fn);
    void RemoveActionIconCreated(int id);
    eng::GameObject* GetIconSubobject() const { return iconSubobject.get(); }
    void SetEnabledIfRendererDisabled(bool on) { enabledIfRendererDisabled = on; }
    bool IsEnabledIfRendererDisabled() const { return enabledIfRendererDisabled; }
    /// A blocking object shows an enabled collider.
    bool IsDisabledIfColliderVisible() const;
    void UpdateActionIcon();
    void DestroyActionIcon();
    /// The click by the own action, while the parent window has the focus.
    void StepClick();

    /// Places the glyph of `a` beside `target` (reusing `current`); none when the action has no glyph.
    static eng::GameObject* CreateActionIcon(eng::GameObject* target, eAction a, eIconLocation location,
                                             eng::GameObject* current, bool keepOnScreen, float cornerOffset);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<std::pair<int, std::function<void(eng::GameObject*)>>> iconCreated_;
    int nextHandlerId_ = 1;
};
