/*
 * Moves the viewer: a chase view behind the aircraft, a bomb view, a rear-gun view, and a missile
 * view that overrides them. LateUpdate positions the camera and aims it at the sight as it stood;
 * Crosshair then moves the sight and calls UpdateAfterCrosshair, which aims again in the same
 * frame. SetTarget and InitPivot put the chase view in its starting pose, from which it follows a
 * pivot attached to the target. Field of view and shake are shared state that other code nudges
 * through static calls, which do nothing while no camera exists.
 */
#include "flight/PlaneCamera.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/Hull.h"
#include "combat/projectiles/Missile.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/Crosshair.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(PlaneCamera) {
    r.Field("startMissileViewDelay", &PlaneCamera::startMissileViewDelay);
    r.Field("missileViewOffset", &PlaneCamera::missileViewOffset);
    r.Field("finishMissileViewOutOffset", &PlaneCamera::finishMissileViewOutOffset);
    r.Field("finishOutOffsetSpeed", &PlaneCamera::finishOutOffsetSpeed);
    r.Field("finishOutRotateSpeed", &PlaneCamera::finishOutRotateSpeed);
    r.Field("finishMissileOutTimeout", &PlaneCamera::finishMissileOutTimeout);
    r.Field("target", &PlaneCamera::target);
    r.Field("zoom", &PlaneCamera::zoom);
    r.Field("vOffset", &PlaneCamera::vOffset);
    r.Field("fov", &PlaneCamera::fov);
    r.Message("MissileViewOnOff", &PlaneCamera::MissileViewOnOff);
    // After the steering, before the sights and markers that read the viewer.
    r.Order(10);
}

namespace {
bool HullAlive(PlaneBody* p) {
    Hull* h = p ? p->GetHull() : nullptr;
    return h && h->IsAlive();
}
}  // namespace

Transform* PlaneCamera::Cam() const { return transform(); }

bool PlaneCamera::ViewerPosition(Vector3& out) {
    Transform* tr = t.get();
    if (!tr) return false;
    out = tr->position();
    return true;
}

void PlaneCamera::Shake(int level) {
    // The table has 13 entries; a higher level would read past it.
    level = std::min(level, 13);
    // A running shake yields just to a clearly stronger one: at shake 5, level 6 is ignored and 7
    // takes over. From rest, level 1 does nothing and 2 is the weakest that starts.
    if (instance && level > shake + 1) shake = level;
}

bool PlaneCamera::IsMissileView() {
    PlaneCamera* c = instance.get();
    return c && c->missileView;
}

void PlaneCamera::SetMissile(Missile* m) {
    PlaneCamera* c = instance.get();
    if (!c) return;
    // Stored at once, so a missile view already running moves to the new missile without another
    // delay.
    c->missile = Handle<Missile>(m);
    if (!c->missileView) c->StartRoutine(c->DelayedStartMissileView());
}

Missile* PlaneCamera::GetMissile() const {
    Missile* m = missile.get();
    // A missile that has been switched off counts as none, even before LateUpdate drops the
    // handle.
    return m && m->gameObject()->activeInHierarchy() ? m : nullptr;
}

void PlaneCamera::SetTarget(Transform* tr, float z, PlaneBody* pb) {
    PlaneCamera* c = instance.get();
    if (!c) return;
    if (c->missileView) {
        GameObject* off = PlaneSteering::instance ? PlaneSteering::instance->missileViewOffButton.get() : nullptr;
        if (off && off->activeInHierarchy()) off->SendMessage("Click");
        // The click may already have ended the view; this ends it when the button is absent,
        // hidden or had no effect. It has to happen before the new target is stored, as leaving
        // the view resets the camera on the current one.
        if (c->missileView) c->MissileViewOnOff();
    }
    c->ShowMissileViewButton(false);
    c->planeBody = Handle<PlaneBody>(pb);
    c->target = Handle<Transform>(tr);
    c->zoom = z;
    c->zoomoutBumKamikazeTime = 0;
    c->InitPivot();
}

bool PlaneCamera::IsPlayer(const Transform* tr) {
    PlaneCamera* c = instance.get();
    return c && tr && c->target.get() == tr;
}

void PlaneCamera::LookForward() {
    if (PlaneCamera* c = instance.get()) c->InitPivot();
}

void PlaneCamera::SetFOV(float f) {
    if (PlaneCamera* c = instance.get()) c->fov = f;
}

void PlaneCamera::SetFOVMin(float f) {
    // Can narrow the view but not widen it. In normal flight LateUpdate eases `fov` back to 65, so
    // one call gives a passing zoom.
    if (PlaneCamera* c = instance.get()) c->fov = std::min(c->fov, f);
}

void PlaneCamera::OnBumKamikaze(float time) {
    if (PlaneCamera* c = instance.get()) c->zoomoutBumKamikazeTime = time;
}

void PlaneCamera::SetBomb(bool b) {
    // Entering bomb mode needs no reset because the bomb view sets its position every frame; the
    // chase view builds on its last position and must start afresh.
    if (PlaneCamera* c = instance.get(); c && !b) c->InitPivot();
}

void PlaneCamera::ShowMissileViewButton(bool on) const {
    PlaneSteering* s = PlaneSteering::instance.get();
    if (GameObject* b = s ? s->missileViewButton() : nullptr) b->SetActive(on);
}

void PlaneCamera::ClickOffButton() const {
    PlaneSteering* s = PlaneSteering::instance.get();
    if (GameObject* off = s ? s->missileViewOffButton.get() : nullptr) off->SendMessage("Click");
}

void PlaneCamera::MissileViewOnOff() {
    if (missileView) {
        // Leaving the view also forgets the missile, so it cannot be entered again until
        // SetMissile supplies another.
        missile = {};
        missileViewTimeoutStart = 0;
        missileView = false;
        ShowMissileViewButton(false);
        if (target) InitPivot();
    } else if (missile) {
        missileView = true;
    }
}

Routine PlaneCamera::DelayedStartMissileView() {
    co_await WaitForSeconds(startMissileViewDelay);
    // Looked up after the wait, since the steering may have changed or gone in the meantime.
    PlaneSteering* s = PlaneSteering::instance.get();
    if (GameObject* b = s ? s->missileViewButton() : nullptr) {
        b->SetActive(true);
        b->SendMessage("Click");
        b->SetActive(false);
    }
}

void PlaneCamera::InitPivot() {
    Transform* tg = target.get();
    if (!tg) return;
    if (!pivotC) pivotC = Handle<Transform>(GameObject::Create("CameraPivot")->transform());
    Transform* p = pivotC.get();
    const Vector3 pos = tg->position();
    // Detached so the pose is set in world space, 50 ahead of the target, before the pivot is
    // attached again.
    p->SetParent(nullptr);
    p->SetPositionAndRotation(pos + tg->forward() * 50 + tg->up() * vOffset, tg->rotation());
    p->SetParent(tg, true);
    // Without this the chase view would take the jump to a new target as distance flown and leap
    // forward.
    lastPos = pos;
    Transform* cam = Cam();
    cam->SetPosition(pos - tg->forward() * zoom + Vector3::up * 10);
    cam->LookAt(pos + tg->forward() * 250);
    speedMul = 1;
}

void PlaneCamera::MakeShake() {
    shakeAngle_ = 0;
    if (shake < 1) return;
    // The level counts down one table entry per frame, so level 13 starts at index 12 and ends at
    // 0.
    --shake;
    // Scaled by the field of view so a zoomed picture does not shake harder: a table value of 10
    // gives a pitch of 0.8 at 65 and 0.4 at 32.5.
    shakeAngle_ = fov * (shakeT[static_cast<size_t>(shake)] * 0.08f) / 65;
    Cam()->Rotate(Vector3(shakeAngle_, 0, 0));
}

void PlaneCamera::StepMissileView(Transform* cam, float dt) {
    if (Missile* m = missile.get()) {
        Transform* mt = m->transform();
        // The last pose is kept because the closing shot still needs it once the missile is gone.
        lastMissilePos = mt->position();
        lastMissileRot = mt->rotation();
        cam->SetPosition(lastMissilePos - mt->forward() * missileViewOffset.x + Vector3::up * missileViewOffset.y);
        cam->LookAt(lastMissilePos);
        if (!m->gameObject()->activeInHierarchy()) {
            missile = {};
            // Despite its name this holds the time at which the closing shot ends.
            missileViewTimeoutStart = Time::time() + finishMissileOutTimeout;
        }
        return;
    }
    if (Time::time() > missileViewTimeoutStart) {
        ClickOffButton();
        return;
    }
    // Turning the stored rotation makes the goal circle the last missile position, with the camera
    // easing after it.
    lastMissileRot = lastMissileRot * Quaternion::AngleAxis(finishOutRotateSpeed * dt, Vector3::up);
    const Vector3 goal = lastMissilePos - (lastMissileRot * Vector3::forward) * finishMissileViewOutOffset.x +
                         Vector3::up * finishMissileViewOutOffset.y;
    cam->SetPosition(Vector3::Lerp(cam->position(), goal, Mathf::Clamp01(dt * finishOutOffsetSpeed)));
    cam->LookAt(lastMissilePos);
}

void PlaneCamera::LateUpdate() {
    const float dt = Time::deltaTime();
    Transform* cam = Cam();
    // The bomb view does not call MakeShake, so an old angle left here would be laid on again by
    // UpdateAfterCrosshair.
    shakeAngle_ = 0;
    if (zoomoutBumKamikazeTime > 0) {
        zoomoutBumKamikazeTime -= dt;
        const float T = zoomoutBumKamikazeTime;
        // Backs away quickly at first and slows as the time runs out: 80 units per second with 2 s
        // left, 10 with 0.5 s left.
        cam->SetPosition(cam->position() - cam->forward() * (dt * T * std::max(T, 1.0f) * 20));
    }
    if (missileView) {
        StepMissileView(cam, dt);
        return;
    }
    if (Missile* m = missile.get(); m && !m->gameObject()->activeInHierarchy()) {
        missile = {};
        ShowMissileViewButton(false);
    }
    Transform* tg = target.get();
    PlaneBody* pb = planeBody.get();
    // Once the aircraft is dead the camera stays where it is.
    if (!pivotC || !tg || !pb || !HullAlive(pb)) return;

    // Clamped so a long frame cannot overshoot. `fov` eases to 65 and the camera eases to `fov`,
    // which smooths sudden changes twice; at dt = 0.02, k is 0.04 and a `fov` of 45 becomes 45.8.
    const float k = Mathf::Clamp01(2 * dt);
    fov += (65 - fov) * k;
    if (Camera* c = myCamera.get()) {
        c->fieldOfView += (fov - c->fieldOfView) * k;
        currentFOV = c->fieldOfView;
    } else {
        currentFOV += (fov - currentFOV) * k;
    }

    Crosshair* ch = Crosshair::instance.get();
    Transform* sight = Crosshair::t.get();
    if (!ch || !sight) return;
    const Vector3 tpos = tg->position();

    if (ch->type == eCrosshairType::bomb) {
        cam->SetPosition(tpos - tg->forward() * 15);
        if (ch->glideBombAngle != 0) cam->SetPosition(cam->position() + tg->up() * ch->glidingCameraY);
        // A bombViewY of 0.4 looks straight at the sight; 0.6 looks 1 below it.
        // UpdateAfterCrosshair uses the same offset and the two must stay equal.
        cam->LookAt(sight->position() - Vector3::up * ((PlaneSteering::bombViewY - 0.4f) * 5));
        // The sight is at a fixed distance, so shrinking it with the field of view keeps its size
        // on screen: 10 at 65 or wider, 5 at 32.5.
        const float s = 10 * std::min(currentFOV / 65, 1.0f);
        sight->SetLocalScale(Vector3(s, s, s));
        return;
    }
    if (ch->type == eCrosshairType::back) {
        const float j = PlaneSteering::GetBackCannonJoystick().x;
        // Sits ahead of the aircraft and looks back past it, shifted sideways by the stick.
        cam->SetPosition(tpos + tg->forward() * zoom + tg->up() * (zoom / 3) - tg->right() * (j * zoom));
        cam->LookAt(sight->position());
        MakeShake();
        return;
    }

    // The camera advances by the distance the target flew this frame, so it keeps pace at any
    // speed; speedMul makes the small corrections.
    const float d = Vector3::Distance(tpos, lastPos);
    lastPos = tpos;
    const Vector3 v = pivotC->position() - cam->position();
    const float dist = v.magnitude();
    const Vector3 u = dist > 0 ? v / dist : Vector3::zero;
    // Between zoom + 50 and zoom + 65 speedMul is left alone, which keeps the camera from hunting
    // back and forth.
    if (dist > zoom + 65)
        speedMul += 0.07f * dt;
    else if (dist < zoom + 50)
        speedMul -= 0.07f * dt;
    // Roll lowers both bounds of speedMul. In level flight they are 1 and 1.05; at a roll of 80, r
    // is 0.25 and they are 0.75 and 0.925.
    const float r = std::fabs(ClampAngle(tg->localEulerAngles().z)) / 320;
    if (speedMul < 1 - r)
        speedMul = 1 - r;
    else
        speedMul = std::min(speedMul, 1.05f - 0.5f * r);
    cam->SetPosition(cam->position() + u * (d * speedMul * pb->zoomSpeedMul));

    if (PlaneBody* flown = PlaneSteering::GetPlane()) {
        // Radius kept clear around the aircraft: 12 for a zoom of 20.
        const float R = 0.6f * flown->zoom;
        const Vector3 fp = flown->transform()->position();
        const Vector3 w = cam->position() - fp;
        if (w.magnitude() < R) {
            // Negative means the aircraft is still in front of the camera, which is pushed
            // straight out to the radius. Otherwise the camera has passed it and eases to a point
            // above and just behind.
            if (Vector3::Dot(w, cam->forward()) < 0)
                cam->SetPosition(fp + w.normalized() * R);
            else
                cam->SetPosition(Vector3::Lerp(cam->position(),
                                               fp - flown->transform()->forward() + flown->transform()->up() * (zoom * 0.7f),
                                               Mathf::Clamp01(4 * dt)));
        }
    }
    cam->LookAt(sight->position());
    MakeShake();
}

void PlaneCamera::UpdateAfterCrosshair() {
    Transform* sight = Crosshair::t.get();
    // The missile view aims itself, and a dead aircraft's camera is left alone, so neither may be
    // turned to the sight here.
    if (!sight || !target || !HullAlive(planeBody.get()) || missileView) return;
    Transform* cam = Cam();
    if (PlaneSteering::IsBombMode())
        cam->LookAt(sight->position() - Vector3::up * ((PlaneSteering::bombViewY - 0.4f) * 5));
    else
        cam->LookAt(sight->position());
    // Re-aiming would swallow this frame's shake: lay the same pitch over again (no new shake step).
    if (shakeAngle_ != 0) cam->Rotate(Vector3(shakeAngle_, 0, 0));
}

void PlaneCamera::SaveEditCameraState() {
    save_zoom = zoom;
    save_fov = fov;
    save_fieldOfView = myCamera ? myCamera->fieldOfView : currentFOV;
    save_speedMul = speedMul;
    // Stored relative to the aircraft, so restoring gives the same view even if the aircraft has
    // moved since.
    if (PlaneBody* p = PlaneSteering::GetPlane()) save_position = p->transform()->InverseTransformPoint(Cam()->position());
}

void PlaneCamera::RestoreEditCameraState() {
    zoom = save_zoom;
    fov = save_fov;
    if (Camera* c = myCamera.get()) c->fieldOfView = save_fieldOfView;
    speedMul = save_speedMul;
    if (PlaneBody* p = PlaneSteering::GetPlane()) Cam()->SetPosition(p->transform()->TransformPoint(save_position));
}

void PlaneCamera::Awake() {
    myCamera = Handle<Camera>(gameObject()->GetComponentInChildren<Camera>(true));
    instance = Handle<PlaneCamera>(this);
    t = Handle<Transform>(transform());
    if (target) InitPivot();
}

void PlaneCamera::OnDestroy() {
    if (instance.get() == this) instance = {};
    if (t.get() == transform()) t = {};
    if (Transform* p = pivotC.get()) {
        // The pivot rides on the aircraft; it goes with the camera.
        if (GameObject* go = p->gameObject()) Object::Destroy(go);
    }
}
