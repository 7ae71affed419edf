// A wreck made of loose rigid bodies: the killing projectile throws them about, some stay fixed, and
// after a delay the debris may freeze; bodies falling into the water splash once.
#pragma once
#include <cstdint>
#include <vector>

#include "combat/effects/eFX.h"
#include "engine/scene/Component.h"

namespace eng {
class Rigidbody;
}
class L_O_D;
class Missile;

class ControlDestroyedRigidbodies : public eng::Component {
    ZEL_COMPONENT(ControlDestroyedRigidbodies, eng::Component)
public:
    struct KinematicRigidbody {
        eng::Handle<eng::Rigidbody> rb;
        /// 0 … 1.
        float chance = 0;
    };

    /// Clamp of the projectile's damage.
    float damageMin = 5, damageMax = 50;
    /// Impulse scale.
    float forceMin = 1, forceMax = 5;
    /// Candidates to stay fixed.
    std::vector<KinematicRigidbody> initKinematicRigidbodies;
    /// Layer given to thrown bodies; −1 keeps theirs.
    int32_t setNonKinematicLayer = -1;
    /// Seconds after which all bodies freeze; 0 = never.
    float setKinematicRigidbodiesAfterDelay = 0;
    /// Seconds for which the detail switch is off; 0 = not touched.
    float disableLODOnStartTime = 0;
    /// Splash when a body falls below height 0; none for no splash.
    eFX waterSplashFX = eFX::none;
    float enableLODTime = 0, setKinematicTime = 0;
    eng::Handle<L_O_D> lod;
    std::vector<eng::Handle<eng::Rigidbody>> allRB;
    std::vector<bool> madeWatersplash;

    /// Throws the bodies by the projectile that destroyed the hull; nothing without one.
    void SetupDestroyedObject(Missile* m);
    /// Sets a layer on an object and everything below it.
    static void SetLayer(eng::GameObject* go, int layer);

    void Awake() override;
    void Update() override;
};
