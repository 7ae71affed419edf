// A convoy: lays its cars one row apart on the nearest road and counts them down as their hulls are
// destroyed. The convoy task reads the counters as the cars left.
#pragma once
#include <memory>
#include <vector>

#include "combat/damage/Hull.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Road;

class ConvoySetup : public eng::Component {
    ZEL_COMPONENT(ConvoySetup, eng::Component)
public:
    std::vector<std::shared_ptr<eng::Template>> cars;
    eng::Handle<Road> road;
    std::vector<eng::Vector3> vertices;
    eParty party = eParty::none;
    bool isObjective = false;
    /// Cars of the mission's convoys, and those not yet destroyed; 1 until a convoy has spawned.
    static inline int maxCars = 1;
    static inline int currentCars = 1;

    /// Back to "no convoy yet" (a mission start).
    static void ResetCounters();
    void SetParty(eParty p) { party = p; }
    void SetObjective(bool b) { isObjective = b; }
    /// Receiver of "Destroyed" from each car's hull.
    void Destroyed();

    void Start() override;

private:
    /// A second convoy in the same mission adds its cars to the first one's.
    static inline bool countedThisMission_ = false;
    int epoch_ = -1;
    int alive_ = 0;
};
