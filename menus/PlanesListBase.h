// The base's planes window: a grid of tags, one per plane of the nation's shop list, owned planes with
// their state and crew, shop planes with their price. A tap opens the plane in the hangar screen.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class PlaneTagBase;

class PlanesListBase : public eng::Component {
    ZEL_COMPONENT(PlanesListBase, eng::Component)
public:
    /// The tag template and a marker where the tag to its right and one row down would stand.
    eng::Handle<PlaneTagBase> planeTag;
    eng::Handle<eng::GameObject> planeTagNext;

    bool ready = false;
    /// Frames until the first build: the hangar screen's shop list is set by then.
    int stepsToBeReady = 10;
    std::vector<eng::Handle<PlaneTagBase>> buttons;
    bool built = false;

    void BuildButtons();

    void Start() override;
    void OnEnable() override;
    void Update() override;
};
