/*
 * Makes sure one plane can fly and heals wounded pilots for its seats, working directly on the
 * shared lists in Player. The pilot step also runs when a fit plane was found.
 */
#include "career/FixDeadlock.h"

#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(FixDeadlock) {}

PlayerPlane* FixDeadlock::GetPlane(bool damaged) {
    for (const auto& p : Player::planes)
        if (p && p->IsDamaged() == damaged) return p.get();
    return nullptr;
}

PlayerPlane* FixDeadlock::GetDefaultDamagedPlane() {
    for (const auto& p : Player::planes)
        if (p && p->isDefaultPlane && p->IsDamaged()) return p.get();
    return nullptr;
}

void FixDeadlock::Fix() {
    PlayerPlane* plane = GetPlane(false);
    if (!plane) {
        // A damaged default plane is preferred, then the first damaged one. With no planes at all
        // nothing is done.
        plane = GetDefaultDamagedPlane();
        if (!plane) plane = GetPlane(true);
        if (!plane) return;
        plane->FinishRepair();
        eng::Log::Info("Plane fixed " + plane->GetName());
    }
    for (ePilotSkill seat : plane->GetPilotTypes()) {
        const size_t s = static_cast<size_t>(seat);
        for (const auto& pilot : Player::pilots) {
            // The skill list may be shorter than the seat number, so the index is checked before
            // it is read. The first match ends the search, so each seat heals at most one pilot.
            if (!pilot || !pilot->IsWounded() || s >= pilot->skills.size() || pilot->skills[s] <= 0) continue;
            pilot->Heal();
            break;
        }
    }
}
