// An anti-aircraft gun tied to its side's radar network: at each physics step its turret is handed the
// nearest tracked aircraft within its reach.
#pragma once
#include "combat/damage/Hull.h"
#include "engine/scene/Component.h"

class CannonAI;
class RadarSystem;

class RadarReceiver : public eng::Component {
    ZEL_COMPONENT(RadarReceiver, eng::Component)
public:
    /// Reach while the network has radar stations.
    float range = 3000;
    eng::Handle<CannonAI> cannonAI;
    /// Its party picks the network.
    eng::Handle<Hull> hull;
    /// Registered with the network.
    bool started = false;

    eParty Party() const;
    float MinimalRange() const;
    float SelfRange() const;
    float RadarSystemRange() const { return range; }
    /// The network range with radar stations in the network, else the gun's own.
    float CurrentRange() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    eng::Routine Register();
    RadarSystem* Network() const;
};
