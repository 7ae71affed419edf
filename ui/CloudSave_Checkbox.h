// A check box of the in-house kits: a checked state with its look; a click toggles it and sends the
// named message of its scene data, with the new state, to the object set there.
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class CloudSave_Checkbox : public eng::Component {
    ZEL_COMPONENT(CloudSave_Checkbox, eng::Component)
public:
    /// Shown while checked.
    eng::Handle<eng::GameObject> checkMark;
    eng::Handle<eng::GameObject> target;
    std::string message;

    bool isCheckedVal() const { return checked_; }
    /// Sets the state and its look; sends nothing.
    void SetChecked(bool on);
    /// A click: toggles and tells the target.
    void Click();

    void Awake() override;

private:
    bool checked_ = false;
};
