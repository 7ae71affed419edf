// The wingman order panel: one tag per aircraft of the player's flight group, rebuilt each time the
// panel opens.
#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

class PlanesList : public eng::Component {
    ZEL_COMPONENT(PlanesList, eng::Component)
public:
    /// The tag template, where the first tag goes.
    eng::Handle<eng::GameObject> planeTag;
    /// Where the second tag goes; the difference is the step between tags.
    eng::Handle<eng::GameObject> planeTagNext;
    bool started = false;
    /// The tags made, indexed like the flight group.
    std::vector<eng::Handle<eng::GameObject>> buttons;

    void BuildButtons();

    void Start() override;
    void OnEnable() override;
};
