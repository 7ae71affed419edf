// An aircraft's rocket magazine, filled from a loadout entry; each launch leaves from the next dummy.
#pragma once
#include <vector>

#include "combat/projectiles/MissileTypes.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class AmmoLoadout;
class Hull;
class PlaneBody;

class RocketBay : public eng::Component {
    ZEL_COMPONENT(RocketBay, eng::Component)
public:
    eMissileModel rocketModel = eMissileModel::none;
    int rockets = 0;
    eng::Handle<AmmoLoadout> ammoL;
    /// Dummies on the hard points in slot order; entries empty out as rockets leave.
    std::vector<eng::Handle<eng::GameObject>> dummies;
    /// Seconds between two launches, shared by all rocket bays.
    static inline float delay = 0.2f;
    float time = 0;
    eng::Handle<PlaneBody> plane;
    eng::Handle<Hull> hull;
    int maxRockets = 0;
    int loadoutID = 0;
    /// Frames before an AI aircraft picks its loadout.
    int delayedStart = 3;

    void LoadAmmo(int id);
    void Reload() { LoadAmmo(loadoutID); }
    int GetRocketsCount() const { return rockets; }
    int GetMaxRocketsCount() const { return maxRockets; }
    bool NeedReload() const { return rockets == 0 && maxRockets > 0; }
    bool WasArmedWithRockets() const { return maxRockets > 0; }
    bool CurrentlyHasRockets() const { return rockets > 0; }
    /// The player's launch: 0.2 s spacing, no damage override.
    bool LaunchRocket(eng::Transform* target, const eng::Vector3& targetPos, float extraDamageMul);
    /// The AI's launch: five times the spacing.
    bool LaunchRocketAI(eng::Transform* target, const eng::Vector3& targetPos, float overrideDamage,
                        float extraDamageMul);
    /// Launches one rocket at `target` (guided rockets steer to it) toward `targetPos` (a height of −10
    /// or less: along the bay); whether one left.
    bool LaunchRocketP(eng::Transform* target, const eng::Vector3& targetPos, float delayMul, float overrideDamage,
                       float extraDamageMul);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindOwner();
};
