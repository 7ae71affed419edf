// One side's air-defence radar network: its stations and tied guns, the enemy aircraft it tracks above
// the detection height (scanned once a second of unscaled time at the physics step), and the nearest
// tracked aircraft within each gun's reach.
#pragma once
#include <array>
#include <vector>

#include "combat/damage/Hull.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class RadarReceiver;
class RadarUnit;

class RadarSystem : public eng::Component {
    ZEL_COMPONENT(RadarSystem, eng::Component)
public:
    /// Tracked aircraft fly at least this high while the network has guns.
    static constexpr float kDetectionHeight = 300;
    /// The detection height of a network without guns: nothing is tracked.
    static constexpr float kNoDetectionHeight = 65535;

    eParty party = eParty::none;
    std::vector<eng::Handle<RadarUnit>> listeners;
    std::vector<eng::Handle<RadarReceiver>> receivers;
    /// In order of first detection.
    std::vector<eng::Handle<Hull>> targets;
    /// Unscaled time of the next scan.
    float lastUpdateTime = 0;

    /// The network of each party (none, friend, enemy, all); the first one of a party holds the slot.
    static inline std::array<eng::Handle<RadarSystem>, 4> radarSystems{};

    static RadarSystem* Get(eParty party);
    static bool HasReceivers(eParty party);
    static bool HasEnemyReceivers() { return HasReceivers(eParty::enemy); }

    void Add(RadarUnit* u);
    void Remove(RadarUnit* u);
    void Add(RadarReceiver* r);
    void Remove(RadarReceiver* r);
    /// The number of radar stations.
    int TotalListeners() const;
    int TotalReceivers() const;
    float GetDetectionHeight(const eng::Vector3& position) const;
    /// Whether a tied gun's reach, widened by `margin`, covers the position (flat distances).
    bool IsWithinRange(const eng::Vector3& position, float margin) const;
    /// The nearest tracked aircraft within the gun's reach, or none.
    Hull* GetTarget(RadarReceiver* receiver);
    void UpdateTargets();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
};
