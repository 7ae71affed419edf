/*
 * Ties a gun to the radar network of its hull's party. A coroutine registers it a few frames after
 * start, and from then on each physics step asks the network for a target and hands it to the gun.
 * Enabling puts the gun under external control; disabling gives that up and leaves the networks.
 */
#include "forces/radar/RadarReceiver.h"

#include "editor/MissionEditor.h"
#include "engine/scene/Reflect.h"
#include "forces/ground/CannonAI.h"
#include "forces/radar/RadarSystem.h"

using namespace eng;

ZEL_REGISTER(RadarReceiver) {
    r.Field("range", &RadarReceiver::range);
    r.Field("cannonAI", &RadarReceiver::cannonAI);
    r.Field("hull", &RadarReceiver::hull);
}

eParty RadarReceiver::Party() const {
    Hull* h = hull;
    return h ? h->party : eParty::none;
}

float RadarReceiver::MinimalRange() const {
    CannonAI* c = cannonAI;
    return c ? c->minRange : 0;
}

float RadarReceiver::SelfRange() const {
    CannonAI* c = cannonAI;
    return c ? c->hitRange : 0;
}

float RadarReceiver::CurrentRange() const {
    RadarSystem* s = Network();
    return s && s->TotalListeners() > 0 ? RadarSystemRange() : SelfRange();
}

RadarSystem* RadarReceiver::Network() const { return RadarSystem::Get(Party()); }

void RadarReceiver::Awake() {
    if (MissionEditor::instance) Object::Destroy(this);
}

void RadarReceiver::OnEnable() {
    if (CannonAI* c = cannonAI) c->externalControlSystem = true;
    // The first registration belongs to the coroutine; this branch serves later re-enabling, and
    // Add ignores duplicates.
    if (started)
        if (RadarSystem* s = Network()) s->Add(this);
}

void RadarReceiver::Start() { StartRoutine(Register()); }

Routine RadarReceiver::Register() {
    co_await WaitFrames(4);
    if (RadarSystem* s = Network()) s->Add(this);
    started = true;
}

void RadarReceiver::OnDisable() {
    if (CannonAI* c = cannonAI) c->externalControlSystem = false;
    // Goes through every slot instead of just Network(), so a gun whose hull changed party since
    // it registered is still taken out.
    for (const auto& s : RadarSystem::radarSystems)
        if (RadarSystem* net = s.get()) net->Remove(this);
}

void RadarReceiver::FixedUpdate() {
    if (!started) return;
    RadarSystem* s = Network();
    CannonAI* c = cannonAI;
    if (s && c) c->SetTarget(s->GetTarget(this));
}
