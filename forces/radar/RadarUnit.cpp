/*
 * Enters the station in its party's network a few frames after start and takes it out on
 * destruction; whether any station is entered decides which reach the guns use.
 */
#include "forces/radar/RadarUnit.h"

#include "combat/damage/Hull.h"
#include "editor/MissionEditor.h"
#include "engine/scene/Reflect.h"
#include "forces/radar/RadarSystem.h"

using namespace eng;

ZEL_REGISTER(RadarUnit) {
    r.Field("range", &RadarUnit::range);
    r.Field("hull", &RadarUnit::hull);
}

void RadarUnit::Awake() {
    // The editor shows the station without its network.
    if (MissionEditor::instance) Object::Destroy(this);
}

void RadarUnit::Start() { StartRoutine(Register()); }

Routine RadarUnit::Register() {
    co_await WaitFrames(4);
    // The party is read after the wait, so one assigned during those frames still counts.
    Hull* h = hull;
    if (RadarSystem* s = RadarSystem::Get(h ? h->party : eParty::none)) s->Add(this);
}

void RadarUnit::OnDestroy() {
    for (const auto& s : RadarSystem::radarSystems)
        if (RadarSystem* net = s.get()) net->Remove(this);
}
