// A controller hint next to a control of the flight screens: the glyph, or the key name, of the
// controller action bound to it, shown while the flight screen allows control hints and only in the
// interface layout (normal or mirrored) it is made for.
#pragma once
#include "core/input/ControllerInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Collider;
class Renderer;
class TextMesh;
}  // namespace eng

class ControllerShortcut : public eng::Component {
    ZEL_COMPONENT(ControllerShortcut, eng::Component)
public:
    static constexpr const char* glyphTemplatePath = "INPUT/GlyphText_Mission";

    ControllerInput::eAction action = ControllerInput::eAction::none;
    /// Made for the mirrored (left-handed) layout.
    bool forSwitchedSide = false;
    /// The hint's own text and its renderer, taken at creation.
    eng::Handle<eng::TextMesh> tm;
    eng::Handle<eng::Renderer> r;
    /// Frames to the next refresh.
    int delayedUpdate = 0;
    eng::Handle<eng::GameObject> glyphSubobject;
    /// The flight screen's permission at the last refresh.
    bool canShowControlsHelpers = false;
    /// The hint is showing.
    bool rendererEnabled = false;

    static inline float lastCheckAttachedJoystickTime = 0;
    static inline bool lastHaveJoystick = false;
    static inline int lastHaveJoystickChangedFrame = 0;

    using eng::Component::SetEnabled;
    /// Shows or hides the hint through that renderer.
    void SetEnabled(eng::Renderer* renderer, bool on);
    /// While the hint is not showing, keeps the given item off too.
    void UpdateVisibleItem(eng::Renderer* renderer) const;
    void UpdateVisibleItem(eng::Collider* collider) const;
    /// Refreshes the hint.
    void UpdateText();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Hide();
    void ShowGlyph(const std::shared_ptr<eng::Font>& font, const std::string& text, bool on);
    void ShowGlyphObject(bool on);
};
