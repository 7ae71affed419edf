// Lets the player zoom a UI object (a map, a large picture) with a pinch or the wheel between a
// smallest and a largest scale, about its parent's origin; an unclipped scroll area on the same
// object re-clamps to the new scale.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class MUI_Scroll;

class MUI_zoom : public eng::Component {
    ZEL_COMPONENT(MUI_zoom, eng::Component)
public:
    /// Switch the object's own renderer off at creation.
    bool hideOnStart = true;
    float min = 0.5f;
    float max = 1.5f;
    /// Starting scale; exactly 1 keeps the scene's scale.
    float mid = 1;
    float speed = 1;
    eng::Handle<MUI_Scroll> scroll;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ScaleTo(float s);
};
