// Keeps a control hidden (or removes it) until the tutorial reaches a step, then shows it.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class HideWhenTutorialBelow : public eng::Component {
    ZEL_COMPONENT(HideWhenTutorialBelow, eng::Component)
public:
    int32_t step = 0;
    /// Its own object when empty.
    eng::Handle<eng::GameObject> target;
    /// Remove the target instead of hiding it.
    bool destroy = false;
    int32_t lastStep = 0;

    void Awake() override;
    void Update() override;

private:
    void SetShown(bool shown);
};
