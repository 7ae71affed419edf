// The falling wreck of a destroyed helicopter: it drops, spins up, levels its bank and explodes once
// where its ground cast hits or at height 0, with its rotors bent.
#pragma once
#include <cstdint>
#include <memory>

#include "combat/damage/PlaneDestroyed.h"
#include "core/casts/HitCallback.h"
#include "engine/math/Vector3.h"

namespace eng {
class Template;
struct RaycastHit;
}  // namespace eng

class HelicopterDestroyed : public PlaneDestroyed {
    ZEL_COMPONENT(HelicopterDestroyed, PlaneDestroyed)
public:
    /// Loaded once from "_PARAMETERS/Sound_FallingHelicopterSound".
    static inline std::shared_ptr<eng::Template> fallSound;
    eng::Vector3 vSpeed;
    /// Yaw spin in degrees per second.
    float rotateSpeed = 0;
    /// Spin factor, rising to 1.
    float rotateSpeedMul = 0;
    /// Height of the aircraft's stand as (0, y, 0).
    eng::Vector3 standY;
    HitCallback instCallbackHit;
    /// A ground cast is pending.
    bool awaitRaycast = false;
    eng::Vector3 currentPosition;
    eng::Handle<eng::GameObject> sound;

    bool Setup(PlaneBody* plane) override;
    void Bum() override;
    void Step() override;
    void CallbackHit(bool isHit, const eng::RaycastHit& hit);

    void Awake() override;

private:
    static inline bool fallSoundLoaded_ = false;
};
