// The press effect and looks of a control: shrinks and shifts it while pressed, plays its press
// sound, swaps materials and text colours for numbered looks and the disabled look, and switches
// the control's colliders off while disabled.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/controls/BoolRef.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

/// One sub-object's part of a look; the originals are captured on first use.
struct MUI_click_EffectSubobjectVisualState {
    eng::Handle<eng::Renderer> renderer;
    std::shared_ptr<eng::Material> material;
    eng::Color textColor = eng::Color(1, 1, 1, 1);
    std::shared_ptr<eng::Material> orgMaterial;
    eng::Color orgTextColor = eng::Color(1, 1, 1, 1);
};

/// A numbered look of a control (stateDisabled marks the disabled look).
struct MUI_click_EffectObjectViualState {
    int state = 0;
    std::vector<MUI_click_EffectSubobjectVisualState> subobjects;
    /// The press sound while this look is current.
    int SoundNumDown = 0;
};

class MUI_click_Effect : public eng::Component {
    ZEL_COMPONENT(MUI_click_Effect, eng::Component)
public:
    using SubobjectVisualState = MUI_click_EffectSubobjectVisualState;
    using ObjectViualState = MUI_click_EffectObjectViualState;
    static constexpr int stateDisabled = -1;

    /// Local movement while pressed.
    eng::Vector3 offset2;
    eng::Vector3 scaleMul{0.95f, 0.95f, 1};
    /// Interface sound at the press; negative: none.
    int SoundNumDown = 0;
    std::vector<ObjectViualState> visualStates;
    eng::Vector3 orgPos;
    eng::Vector3 orgScale;
    bool down = false;
    bool disabled = false;
    /// Index into visualStates of the look now applied, -1: none.
    int currState = -1;

    void Down();
    void Up();
    void Click() {}
    void IsDown(BoolRef& ref) const { ref.val = down; }
    bool IsEnabled() const { return !disabled; }
    bool IsDisabled() const { return disabled; }
    void Disable();
    void Enable();
    void SetEnabled(bool on) { on ? Enable() : Disable(); }
    void SetDisabled(bool on) { on ? Disable() : Enable(); }
    void SetVisualState(int n);
    /// The first look with that state, or none.
    ObjectViualState* FindVisualState(int n);
    void ApplyVisualState(ObjectViualState& s);
    void RevertVisualState(ObjectViualState& s);

    void Awake() override;

private:
    void SwitchColliders(bool on);
    ObjectViualState* Current() { return currState >= 0 && currState < static_cast<int>(visualStates.size()) ? &visualStates[currState] : nullptr; }
};
