/*
 * Fires single shells from a limited stock. Shoot tests cooldown, ammunition and the camera
 * distance limit it shares with Cannon, then spends a round and starts OneShot, which shows the
 * barrel object as a flash, launches a missile from it and hides it after 0.08 s.
 */
#include "combat/guns/Cannon20mm.h"

#include "combat/damage/Hull.h"
#include "combat/guns/BarrelFireRotator.h"
#include "combat/guns/Cannon.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "core/audio/SoundManager.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"

using namespace eng;

ZEL_REGISTER(Cannon20mm) {
    r.Field("missileModel", &Cannon20mm::missileModel);
    r.Field("shootDelay", &Cannon20mm::shootDelay);
    r.Field("ammo", &Cannon20mm::ammo);
    r.Field("barrelsCount", &Cannon20mm::barrelsCount);
    r.Field("caliber", &Cannon20mm::caliber);
    r.Field("barrel", &Cannon20mm::barrel);
}

void Cannon20mm::Awake() {
    // Reload returns to the count that stands here; later changes to `ammo` do not move this
    // limit.
    maxAmmo = ammo;
    hull = Hull::Get(transform());
    if (Transform* b = barrel) b->gameObject()->SetActive(false);
    else Log::Error("no barrelin 20mm cannon");
    // The first shot has to wait one full delay after creation.
    time = Time::time() + shootDelay;
    if (Transform* b = barrel; b && !b->GetComponent<BarrelFireRotator>())
        b->gameObject()->AddComponent<BarrelFireRotator>();
}

void Cannon20mm::OnEnable() {
    if (Transform* b = barrel) b->gameObject()->SetActive(false);
}

void Cannon20mm::ParentBarrel(Transform* t) {
    if (Transform* b = barrel) b->SetParent(t);
}

bool Cannon20mm::Shoot(const Vector3& vTarget) {
    const float now = Time::time();
    if (time > now || ammo <= 0) return false;
    time = now + shootDelay;
    Transform* b = barrel;
    Vector3 cam;
    // A shot refused for distance has already restarted the cooldown but costs no round, as `ammo`
    // drops further down. Without a viewer position the limit does not apply.
    if (PlaneCamera::ViewerPosition(cam) &&
        ((b ? b->position() : transform()->position()) - cam).sqrMagnitude() > Cannon::kMaxCameraDistSqr)
        return false;
    PlaneBody* flown = PlaneSteering::GetPlane();
    // Shakes the view only when this gun sits on the very object of the aircraft being flown.
    if (flown && flown->transform() == transform()) PlaneCamera::Shake(4);
    --ammo;
    StartRoutine(OneShot(vTarget));
    return true;
}

Routine Cannon20mm::OneShot(Vector3 vTarget) {
    Handle<Transform> b = barrel;
    if (!b) co_return;
    b->gameObject()->SetActive(true);
    if (Missile* m = MissileManager::Get(missileModel, hull)) {
        const Vector3 from = b->position();
        const Quaternion rot = vTarget.y > -10 && (vTarget - from).magnitude() > 1e-4f
                                   ? Quaternion::LookRotation(vTarget - from, b->up())
                                   : b->rotation();
        Hull* h = hull;
        // The shell starts 5 units ahead of the barrel along the barrel's axis, while its rotation
        // points from the barrel to the aim point. -1 means no damage override.
        m->Setup(from + b->forward() * 5, rot, Vector3::zero, h ? h->party : eParty::none,
                 h ? h->gameObject() : nullptr, -1);
        SoundManager::Play(eSoundFX::cannon20mm, m->gameObject());
    }
    co_await WaitForSeconds(0.08f);
    if (b) b->gameObject()->SetActive(false);
}
