/*
 * Raises the shared mission flag in Awake, enrols the listed planes in Start and lowers the flag
 * again on destruction.
 */
#include "core/devtools/TestFlight.h"

#include "combat/damage/Hull.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "missions/Mission.h"

ZEL_REGISTER(TestFlight) { r.Field("planes", &TestFlight::planes); }

// Before the planes' own creation steps, which read whether a mission runs.
void TestFlight::Awake() { Mission::on = true; }

void TestFlight::Start() {
    for (const auto& h : planes) {
        PlaneBody* p = h.get();
        if (!p) continue;
        if (Hull* hull = p->GetHull()) {
            hull->SetParty(eParty::friend_);
            hull->SetPlayerTeam();
        }
        // A plane without a hull is still enrolled; only empty handles are skipped.
        PlaneSteering::AddPlane(p);
    }
    // Comes after the loop, so the whole group is enrolled before a plane is picked.
    if (PlaneSteering* s = PlaneSteering::instance.get()) s->NextPlane(false);
}

void TestFlight::OnDestroy() { Mission::on = false; }
