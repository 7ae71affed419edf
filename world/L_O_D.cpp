/*
 * Shows or hides objects and renderers by distance to the viewer. Each component waits for
 * nextTime in Update, then compares squared distances and sets the next check kPeriod ahead: L_O_D
 * switches two objects, L_O_D_r its own renderer, L_O_D_r_childs the renderers in its hierarchy.
 * Start prepares the squares and the first check, so the distance tests rely on it having run.
 */
#include "world/L_O_D.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"

using namespace eng;

ZEL_REGISTER(L_O_D) {
    r.Field("distLOD", &L_O_D::distLOD);
    r.Field("distHideAll", &L_O_D::distHideAll);
    r.Field("hiRes", &L_O_D::hiRes);
    r.Field("lowRes", &L_O_D::lowRes);
    r.Field("warningOnMissingLOD", &L_O_D::warningOnMissingLOD);
    r.Message("SetCloseLOD", &L_O_D::SetCloseLOD);
}
ZEL_REGISTER(L_O_D_r) { r.Field("distLOD", &L_O_D_r::distLOD); }
ZEL_REGISTER(L_O_D_r_childs) { r.Field("distLOD", &L_O_D_r_childs::distLOD); }

namespace {

constexpr float kPeriod = 0.32f;

// The first delay in [0, 0.3] s only spreads the checks over frames. It comes from a generator of
// its own, so that templates gaining or losing a switch leave the game's seeded sequence (pilots,
// clouds, missions) as it was.
float FirstDelay() {
    // The state must not be 0, as shifts and xors would keep it at 0 for good.
    static uint32_t s = 0x9E3779B9u;
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return 0.3f * static_cast<float>(s & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

/// Squared distance to the viewer; without one, from the world origin.
float DistSqr(const Transform* t, float mul) {
    const Vector3 p = t->position();
    if (const Transform* cam = PlaneCamera::t.get()) return (p - cam->position()).sqrMagnitude();
    return p.sqrMagnitude() / mul;
}

void SetRenderer(Renderer* r, bool on) {
    if (r && r->enabled() != on) r->SetEnabled(on);
}

}  // namespace

void L_O_D::Start() {
    if (warningOnMissingLOD) {
        if (!hiRes) Log::Error("Missiong hi res lod in object " + gameObject()->name());
        if (!lowRes) Log::Error("Missiong low res lod in object " + gameObject()->name());
    }
    // From here on both fields hold squares, 100 becoming 10000, so a distance written to them
    // later has to be squared too.
    distLOD *= distLOD;
    distHideAll *= distHideAll;
    nextTime = Time::time() + FirstDelay();
}

void L_O_D::OnEnable() {
    // A nextTime of 0 is taken to mean that Start has not run, and its staggered first check is
    // left alone; enabling later makes a check due at once.
    if (nextTime != 0) nextTime = Time::time();
}

void L_O_D::UpdateNow() {
    nextTime = Time::time();
    Update();
}

// Holds only until the next due check in Update, which goes by distance again.
void L_O_D::SetCloseLOD() {
    if (hiRes) hiRes->SetActive(true);
    if (lowRes) lowRes->SetActive(false);
}

void L_O_D::Update() {
    if (Time::time() < nextTime) return;
    nextTime = Time::time() + kPeriod;
    const float d = DistSqr(transform(), mul);
    if (hiRes) hiRes->SetActive(d < distLOD);
    // With 100 and 300 set, a distance of 200 gives 40000, between 10000 and 90000, so lowRes
    // shows; from 300 on it is hidden too.
    if (lowRes) lowRes->SetActive(d >= distLOD && d < distHideAll);
}

void L_O_D_r::Start() {
    Renderer* own = GetComponent<Renderer>();
    if (!own) {
        Object::Destroy(this);
        return;
    }
    r = Handle<Renderer>(own);
    distLODSqr = distLOD * distLOD;
    nextTime = Time::time() + FirstDelay();
}

void L_O_D_r::OnEnable() {
    if (nextTime != 0) nextTime = Time::time();
}

void L_O_D_r::UpdateNow() {
    nextTime = Time::time();
    Update();
}

// Level 0 shows the renderer and other levels hide it, until the next distance check decides
// again. With disabled set, neither touches the renderer.
void L_O_D_r::ChangeLOD(int level) {
    if (!disabled) SetRenderer(r.get(), level == 0);
}

void L_O_D_r::Update() {
    if (!r || Time::time() < nextTime) return;
    nextTime = Time::time() + kPeriod;
    if (disabled) return;
    SetRenderer(r.get(), DistSqr(transform(), 1) < distLODSqr);
}

void L_O_D_r_childs::Start() {
    // Renderers switched off by the template stay off for good.
    for (Renderer* c : gameObject()->GetComponentsInChildren<Renderer>(true))
        if (c->enabled()) r.emplace_back(c);
    // The list is filled once, so renderers added later are not switched; with none to switch, the
    // component removes itself.
    if (r.empty()) {
        Object::Destroy(this);
        return;
    }
    distLODSqr = distLOD * distLOD;
    nextTime = Time::time() + FirstDelay();
}

void L_O_D_r_childs::OnEnable() {
    if (nextTime != 0) nextTime = Time::time();
}

void L_O_D_r_childs::UpdateNow() {
    nextTime = Time::time();
    Update();
}

void L_O_D_r_childs::ChangeLOD(int level) {
    if (disabled) return;
    for (auto& c : r) SetRenderer(c.get(), level == 0);
}

void L_O_D_r_childs::Update() {
    if (r.empty() || Time::time() < nextTime) return;
    nextTime = Time::time() + kPeriod;
    if (disabled) return;
    // One distance, from this object's position, decides for the whole list, so its renderers
    // switch together.
    const bool on = DistSqr(transform(), 1) < distLODSqr;
    for (auto& c : r) SetRenderer(c.get(), on);
}
