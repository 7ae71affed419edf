/*
 * Checks the flown aircraft's flare defence every 0.2 s and shows one of two HUD objects, or
 * neither. Update looks the FlareDefenseSystem up again only when the flown aircraft changes, and
 * hides both objects when there is none. A launch at the player resets the check time through the
 * static instance, so that warning need not wait out the period.
 */
#include "combat/warnings/MissileLockText.h"

#include "combat/flares/FlareDefenseSystem.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(MissileLockText) {
    r.Field("missileLock", &MissileLockText::missileLock);
    r.Field("radarLock", &MissileLockText::radarLock);
}

namespace {
void SetShown(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
bool Shown(GameObject* go) { return go && go->activeSelf(); }
}  // namespace

void MissileLockText::Awake() { instance = this; }

void MissileLockText::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void MissileLockText::Start() {
    time = Time::time() + 1;
    Hide();
}

void MissileLockText::MissileLaunchedAtPlayer() {
    if (MissileLockText* t = instance) t->time = 0;
}

void MissileLockText::Update() {
    const float now = Time::time();
    if (time > now) return;
    time = now + kCheckPeriod;
    PlaneBody* flown = PlaneSteering::GetPlane();
    if (plane.get() != flown) {
        plane = flown;
        flareDefenseSystem = flown ? flown->GetComponent<FlareDefenseSystem>() : nullptr;
    }
    FlareDefenseSystem* fds = flareDefenseSystem;
    if (!fds) {
        Hide();
        return;
    }
    if (fds->IsMissileLock()) ShowMissile();
    else if (Shown(missileLock) && now - showMissileTime < kMissileMinShow) ShowMissile();
    else if (fds->IsRadarLock()) ShowRadar();
    else Hide();
}

void MissileLockText::ShowMissile() {
    // Stamped only when the text comes up, so the 0.8 s count from its first showing and a lasting
    // lock does not restart them.
    if (!Shown(missileLock)) showMissileTime = Time::time();
    SetShown(missileLock, true);
    SetShown(radarLock, false);
}

void MissileLockText::ShowRadar() {
    SetShown(missileLock, false);
    SetShown(radarLock, true);
}

void MissileLockText::Hide() {
    SetShown(missileLock, false);
    SetShown(radarLock, false);
}
