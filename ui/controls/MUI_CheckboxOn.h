// One button of a radio pair bound to an option switch: a click only ever turns it on; with
// `invert` it shows "on" while the switch is off. Two boxes on one switch, one inverted, form a pair.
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

class MUI_CheckboxOn : public eng::Component {
    ZEL_COMPONENT(MUI_CheckboxOn, eng::Component)
public:
    eCheck stateNum = eCheck::num;
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    std::shared_ptr<eng::Material> materialOff;
    std::shared_ptr<eng::Material> materialOn;
    eng::Handle<eng::Renderer> r;
    /// The switch value for which the box shows "off".
    bool invert = false;

    void Click();
    void ChangeMaterial();
    void BeforeApplyVisualState();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
};
