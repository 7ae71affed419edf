// A radar station of a side's air-defence network: while the network has one, its tied guns reach as
// far as their network range.
#pragma once
#include "engine/scene/Component.h"

class Hull;

class RadarUnit : public eng::Component {
    ZEL_COMPONENT(RadarUnit, eng::Component)
public:
    /// Not read by the network.
    float range = 1000;
    /// Its party picks the network.
    eng::Handle<Hull> hull;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine Register();
};
