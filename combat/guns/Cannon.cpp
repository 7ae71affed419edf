/*
 * Runs a gun from trigger to projectile. Shoot checks the cooldown kept in `time`, counts the shot
 * towards its series, and near the camera starts OneShot and PlaySound. OneShot lights the first
 * barrel, sets up a pooled missile and hides the barrel again a moment later. PlaySound only
 * pushes `audioTime` forward; Update ends the sound once that moment has passed, so a looping
 * sound depends on Update to stop.
 */
#include "combat/guns/Cannon.h"

#include "combat/damage/Hull.h"
#include "combat/guns/BarrelFireRotator.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "core/config/MUI_data.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"

using namespace eng;

ZEL_REGISTER(Cannon) {
    r.Field("missileModel", &Cannon::missileModel);
    r.Field("damageMul", &Cannon::damageMul);
    r.Field("shootDelay", &Cannon::shootDelay);
    r.Field("shotsInSeries", &Cannon::shotsInSeries);
    r.Field("barrelsCountForInterface", &Cannon::barrelsCountForInterface);
    r.Field("barrel", &Cannon::barrel);
    r.Field("trTarget", &Cannon::trTarget);
    r.Field("audioDist", &Cannon::audioDist);
}

bool Cannon::NearCamera(const Vector3& pos) {
    Vector3 cam;
    // With no viewer position to measure from, the gun counts as near and may fire.
    if (!PlaneCamera::ViewerPosition(cam)) return true;
    return (pos - cam).sqrMagnitude() <= kMaxCameraDistSqr;
}

void Cannon::HideBarrels() {
    for (const auto& b : barrel)
        if (b && b->gameObject() != gameObject()) b->gameObject()->SetActive(false);
}

void Cannon::Awake() {
    hull = Hull::Get(transform());
    if (Hull* h = hull) plane = h->gameObject()->GetComponent<PlaneBody>();
    HideBarrels();
    // Added after the hiding pass, so a gun without barrel points still has a muzzle: its own
    // transform.
    if (barrel.empty()) barrel.push_back(transform());
    for (const auto& b : barrel) {
        // A gun that is its own barrel has no flash: hiding it would hide the gun and what carries it.
        if (!b || b->gameObject() == gameObject()) continue;
        if (!b->GetComponent<BarrelFireRotator>()) b->gameObject()->AddComponent<BarrelFireRotator>();
        b->gameObject()->SetActive(false);
    }
    time = Time::time();
}

void Cannon::Start() {
    audios = GetComponent<AudioSource>();
    // Taken before PlaySound overwrites `volume`; read later, it would already contain the
    // player's volume setting.
    if (AudioSource* a = audios) audioVolMul = a->volume;
}

void Cannon::OnEnable() { HideBarrels(); }

void Cannon::Update() {
    AudioSource* a = audios;
    // A zero frame time means the game is paused, and the sound is cut then too.
    if (a && a->isPlaying() && (Time::time() > audioTime || Time::deltaTime() == 0)) a->Stop();
}

Hull* Cannon::GetHull() const { return hull.get(); }

void Cannon::SetTarget(Transform* t) { trTarget = t; }

// Replaces the pending wait instead of adding to it, and leaves the series count alone.
void Cannon::DelayOneShoot() { time = Time::time() + shootDelay; }

bool Cannon::CanShoot() const { return time < Time::time(); }

void Cannon::StopShoot() {
    if (AudioSource* a = audios; a && a->isPlaying()) a->Stop();
}

void Cannon::ParentBarrel(Transform* t) {
    for (const auto& b : barrel)
        if (b) b->SetParent(t);
}

Vector3 Cannon::GetBarrelPosition() const {
    Transform* b = barrel.empty() ? nullptr : barrel.front().get();
    return b ? b->position() : transform()->position();
}

bool Cannon::Shoot(const Vector3& pos, float extraDamageMul) {
    const float now = Time::time();
    if (time > now) return false;
    ++shots;
    time = now + shootDelay;
    // With 3 shots per series and a delay of 0.8, shots leave at 0, 0.8 and 1.6 s; the third sets
    // the wait to 2.5, so the next leaves at 4.1 s.
    if (shotsInSeries > 1 && shots >= shotsInSeries) {
        shots = 0;
        time = now + kSeriesPause;
    }
    // Tested after the counters have moved, so a distant gun keeps its rhythm while firing nothing
    // and returning false.
    if (!NearCamera(transform()->position())) return false;
    StartRoutine(OneShot(pos, extraDamageMul));
    PlaySound();
    return true;
}

void Cannon::PlaySound() {
    AudioSource* a = audios;
    if (!a) return;
    const float vol = MUI_data::GetFloat(eSlider::volumeBattle) * audioVolMul;
    if (vol <= 0.1f) return;
    // Only near the player's aircraft.
    PlaneBody* flown = PlaneSteering::GetPlane();
    if (!flown || Vector3::Distance(transform()->position(), flown->transform()->position()) >= audioDist) return;
    PlaneBody* body = plane;
    if (body) {
        if (!body->CanPlayCannonShoot()) return;
        body->OnPlayCannonShoot();
    }
    // The extra 0.2 s bridges the gap to the next shot: with a delay of 0.8 the sound may run for
    // 1 s, and the shot at 0.8 extends it. A series pause outlasts it, and Update stops the sound.
    audioTime = Time::time() + shootDelay + 0.2f;
    a->volume = vol;
    if (!a->isPlaying()) {
        // The player's own guns loop for as long as they keep firing.
        a->loop = body && body == flown;
        a->Play();
    }
}

Routine Cannon::OneShot(Vector3 targetPos, float extraDamageMul) {
    Handle<Transform> b0 = barrel.empty() ? nullptr : barrel.front().get();
    const bool flash = b0 && b0->gameObject() != gameObject();
    if (flash) b0->gameObject()->SetActive(true);
    if (Missile* m = b0 ? MissileManager::Get(missileModel, hull) : nullptr) {
        const Vector3 from = b0->position();
        // The plain Shoot() passes a height of -100, which selects the barrel's own direction. The
        // length test keeps a zero vector out of LookRotation.
        const Quaternion rot = targetPos.y > -10 && (targetPos - from).magnitude() > 1e-4f
                                   ? Quaternion::LookRotation(targetPos - from, b0->up())
                                   : b0->rotation();
        // -1 leaves the missile its own damage. With multipliers 1.5 and 2, a GetDamage of 10
        // becomes an override of 30.
        float over = -1;
        if (damageMul * extraDamageMul != 1) over = damageMul * extraDamageMul * m->GetDamage();
        Hull* h = hull;
        PlaneBody* body = plane;
        m->Setup(from, rot, Vector3::zero, h ? h->party : eParty::none, body ? body->gameObject() : nullptr, over);
        Transform* mt = m->transform();
        // Must follow Setup, which places the missile at the muzzle; it then starts 7 to 10 units
        // ahead along its aim.
        mt->SetPosition(mt->position() + mt->forward() * (7 + Random::Range(0.0f, 3.0f)));
        if (trTarget) m->SetTarget(trTarget);
    }
    co_await WaitForSeconds(0.07f);
    // The handle is tested again because the barrel may be gone after the wait.
    if (flash && b0) b0->gameObject()->SetActive(false);
}
