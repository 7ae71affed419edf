// A gun with unlimited ammunition: an aircraft's forward or rear guns, or a turret's. It fires in
// series with a pause between series, plays its firing sound near the player and flashes its first barrel.
#pragma once
#include <vector>

#include "combat/projectiles/MissileTypes.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class AudioSource;
class Transform;
}  // namespace eng
class Hull;
class PlaneBody;

class Cannon : public eng::Component {
    ZEL_COMPONENT(Cannon, eng::Component)
public:
    /// Seconds of the pause after a full series.
    static constexpr float kSeriesPause = 2.5f;
    /// Guns farther than this from the camera fire nothing (squared: 1500 m).
    static constexpr float kMaxCameraDistSqr = 2250000;

    eMissileModel missileModel = eMissileModel::none;
    float damageMul = 1;
    /// Seconds between shots.
    float shootDelay = 0.8f;
    /// Shots before a series pause; 1 or less: no pause.
    int shotsInSeries = 3;
    int barrelsCountForInterface = 1;
    /// Muzzle points; the first is where shots start and the flash shows.
    std::vector<eng::Handle<eng::Transform>> barrel;
    /// Handed to each projectile fired.
    eng::Handle<eng::Transform> trTarget;
    int shots = 0;
    /// Game time before which the gun does not fire.
    float time = 0;
    eng::Handle<eng::AudioSource> audios;
    float audioVolMul = 1;
    float audioTime = -1;
    /// The firing sound plays only this close to the player's aircraft.
    float audioDist = 400;
    eng::Handle<Hull> hull;
    eng::Handle<PlaneBody> plane;

    /// Fires at aim point `pos` (a height of −10 or less: along the barrel); whether the gun fired.
    virtual bool Shoot(const eng::Vector3& pos, float extraDamageMul);
    bool Shoot() { return Shoot(eng::Vector3(0, -100, 0), 1); }
    /// The aircraft body fires its rear guns with it.
    bool ShootBack(const eng::Vector3& vTarget) { return Shoot(vTarget, 1); }
    virtual void SetTarget(eng::Transform* t);
    /// Skips one shot (the AI's line of fire is blocked).
    virtual void DelayOneShoot();
    virtual bool HaveAmmo() { return true; }
    bool CanShoot() const;
    void StopShoot();
    /// Puts every barrel point under `t` (a turret's moving barrel).
    void ParentBarrel(eng::Transform* t);
    eng::Vector3 GetBarrelPosition() const;
    Hull* GetHull() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

protected:
    /// Hides the barrel objects; the gun's own object when it is its only barrel stays.
    void HideBarrels();
    /// Whether a gun at `pos` is near enough to the camera to fire.
    static bool NearCamera(const eng::Vector3& pos);

private:
    eng::Routine OneShot(eng::Vector3 targetPos, float extraDamageMul);
    void PlaySound();
};
