// A check box bound to a stored option switch: shows it by its panel's material and toggles it on
// "Click", then sends the change message with the new value.
#pragma once
#include <memory>
#include <string>

#include "core/config/MUI_data.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

class MUI_Checkbox : public eng::Component {
    ZEL_COMPONENT(MUI_Checkbox, eng::Component)
public:
    eCheck stateNum = eCheck::num;
    /// Receiver and name of the change message (a receiver is expected).
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    std::shared_ptr<eng::Material> materialOff;
    /// Defaults to the panel's own material.
    std::shared_ptr<eng::Material> materialOn;
    eng::Handle<eng::Renderer> r;

    void Click();
    void ChangeMaterial();
    /// Makes sure the panel and its "on" look are known before a look is applied.
    void BeforeApplyVisualState();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    /// Shows `on` or `off` on the renderer and tells the enclosing clipped scroll area.
    static void ShowMaterial(eng::Renderer* r, const std::shared_ptr<eng::Material>& m);
    /// The panel's current material.
    static std::shared_ptr<eng::Material> CurrentMaterial(const eng::Renderer* r);
};
