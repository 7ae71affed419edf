// A location resource's root: the place a mission is flown in, with its instance, under which the
// mission's material carrier is placed.
#pragma once
#include "engine/scene/Component.h"

class Location : public eng::Component {
    ZEL_COMPONENT(Location, eng::Component)
public:
    static inline eng::Handle<Location> instance;

    void Awake() override;
    void OnDestroy() override;
};
