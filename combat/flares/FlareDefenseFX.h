// One decoy flare: flies off at launch speed, brakes into a fall of 40 units per second, casts for the
// ground and lies burning there, its glow and light collapsing just before its life ends.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/effects/FX_Effect.h"
#include "core/casts/HitCallback.h"
#include "engine/math/Quaternion.h"

namespace eng {
class Light;
class Material;
class Renderer;
struct RaycastHit;
}  // namespace eng
class SmokeParticle;

class FlareDefenseFX : public FX_Effect {
    ZEL_COMPONENT(FlareDefenseFX, FX_Effect)
public:
    /// The look of a flare lying on the ground.
    std::shared_ptr<eng::Material> flatMaterial;
    /// Launch speed added to the release speed.
    float fireSpeed = 100;
    /// Where the smoke trail attaches.
    eng::Handle<eng::Transform> particleHolder;
    /// The glowing sprites.
    std::vector<eng::Handle<eng::Transform>> flares;
    eng::Handle<eng::Light> light;
    std::shared_ptr<eng::Material> defaultMaterial;
    eng::Handle<eng::Renderer> flareRend;
    eng::Handle<SmokeParticle> trailParticle;
    eng::Vector3 pos;
    eng::Vector3 flareInitScale = eng::Vector3::one;
    eng::Quaternion rot = eng::Quaternion::identity;
    float lightRange = 0, lightIntensity = 0;
    bool grounded = false;
    /// A ground cast is pending.
    bool awaitRaycast = false;
    HitCallback instHitCallback;

    /// Releases the flare at `p` along `forward` at `speed` plus its own launch speed.
    void Show(float x, float y, float z, float fx, float fy, float fz, float speed);
    using FX_Effect::Show;
    void Move() override;
    void Hide() override;
    void CollisionCheck(float dt);
    void CollisionHitCallback(bool isHit, const eng::RaycastHit& hit, uint32_t token);

    void Awake() override;

private:
    // Counts the flare's showings; a ground answer meant for an earlier showing is dropped.
    uint32_t showCount_ = 0;
};
