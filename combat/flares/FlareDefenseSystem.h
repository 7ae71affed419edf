// The flare decoys of one aircraft: pairs released from its emitters when a guided missile takes it as
// target, when the player's rocket sight locks on, and by the flare button; at the end of each series the
// registered missiles are turned onto one of the live flares.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Transform;
}
class FlareDefenseFX;
class Missile;
class MultiplePlayingAudio;
class PlaneBody;

class FlareDefenseSystem : public eng::Component {
    ZEL_COMPONENT(FlareDefenseSystem, eng::Component)
public:
    /// An `ammo` of exactly this is never used up (and shows as "oo").
    static constexpr int32_t unlimitedAmmo = 128;

    /// Flare pairs at creation.
    int32_t maxAmmo = 30;
    /// Its children are the emitters, in order; it carries the release sound.
    eng::Handle<eng::Transform> container;
    /// Least time between two manual releases.
    float delay = 0.1f;
    /// Game time before which a manual release is refused.
    float waitTime = 0;
    int32_t ammo = 30;
    float lastRadarLockTime = 0;
    eng::Handle<MultiplePlayingAudio> mpa;
    std::vector<eng::Handle<eng::Transform>> emitters;
    /// Released and not yet hidden.
    std::vector<eng::Handle<FlareDefenseFX>> flaresDeployed;
    /// Missiles registered as coming at this aircraft.
    std::vector<eng::Handle<Missile>> incomingMissiles;
    float nextClean = 0;
    eng::Handle<PlaneBody> plane;

    float LastDeployTime() const { return lastDeployTime_; }
    float LastNotifyMissileTime() const { return lastNotifyMissileTime_; }

    /// A guided missile took this aircraft as its target.
    void HandleIncomingMissle(Missile* m);
    /// The player's rocket sight locked onto this aircraft.
    void DeployAutoFlares();
    void RadarLock();
    bool IsRadarLock() const;
    bool IsMissileLock() const { return !incomingMissiles.empty(); }
    /// The player holds this aircraft in the lock sight: AI aircraft sometimes answer with a pair.
    void NotifyInTargetIndicator();
    /// The manual release.
    void LaunchFlares();
    void LaunchManualFlares() { LaunchFlares(); }
    void DeployFlarePair();
    /// Turns every registered missile onto a random live flare.
    void CounterHoming();
    bool CounterHomingMissile(Missile* m);
    void CleanUp();

    int32_t GetAmmo() const { return ammo; }
    int32_t GetMaxAmmo() const { return maxAmmo; }
    void SetMaxAmmo(int32_t max) { maxAmmo = ammo = max; }
    void SetAmmo(int32_t a);
    void RemoveAmmo() { ammo = 0; }
    void Reload() { ammo = maxAmmo; }

    void Awake() override;
    void Update() override;

private:
    eng::Routine DeployFlares(int n, float reaction);
    float lastDeployTime_ = 0;
    float lastNotifyMissileTime_ = 0;
};
