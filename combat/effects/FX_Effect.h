// One pooled effect object: particle systems played at Show, a sound (at once or delayed), an optional
// velocity that coasts to a stop, an object to stick to, and the automatic Hide after `lifeTime`.
#pragma once
#include <vector>

#include "core/audio/eSoundFX.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng

class FX_Effect : public eng::Component {
    ZEL_COMPONENT(FX_Effect, eng::Component)
public:
    /// Seconds from Show to the automatic Hide.
    float lifeTime = 2;
    eSoundFX sound = eSoundFX::none;
    /// Delay of the sound; 0 plays it at once.
    float soundDelay = 0;
    std::vector<eng::Handle<eng::ParticleSystem>> particle;
    eng::Vector3 speed;
    bool useSpeed = false;
    /// Game time of the automatic Hide; 0 = none.
    float hideTime = 0;
    /// Game time of the delayed sound; 0 = none pending.
    float soundDelayTime = 0;
    eng::Handle<eng::Transform> follow;
    eng::Vector3 offset;

    virtual void Show(float x, float y, float z, float vx, float vy, float vz);
    virtual void Hide();
    virtual void Move();
    /// Free: the effect's object is inactive.
    bool Hidden() const;
    /// Sticks to `t`, keeping the effect's place relative to it.
    void Follow(eng::Transform* t);
    void UpdateDelays();

    void Awake() override;
    void Update() override;

protected:
    void PlaySound();
};
