/*
 * Swaps the placeholder for a vehicle chosen by the player's nation and the equipment type, a few
 * frames after it is enabled. In a mission the placeholder then destroys itself; in the base it
 * stays as the vehicle's parent with its own renderer switched off.
 */
#include "forces/vehicles/BaseVehicle.h"

#include "career/Player.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "forces/vehicles/Track.h"
#include "forces/vehicles/VehiclePlaceholder.h"
#include "missions/Mission.h"

ZEL_REGISTER(BaseVehicle) {
    r.Field("eqType", &BaseVehicle::type);
    r.Field("track", &BaseVehicle::track);
    r.Field("addFactory", &BaseVehicle::addFactory);
}

void BaseVehicle::OnEnable() { StartRoutine(SpawnYielded()); }

eng::Routine BaseVehicle::SpawnYielded() {
    co_await eng::WaitFrames(4);
    // Each enabling starts another routine, so the flag is tested after the wait: the first to
    // resume spawns and later ones leave.
    if (initialized) co_return;
    initialized = true;
    transform()->SetLocalScale(eng::Vector3::one);
    auto t = VehiclePlaceholder::Get(Player::nation, type, false);
    if (t) {
        eng::GameObject* v = VehiclePlaceholder::Spawn(*t, transform(), eParty::friend_, addFactory, track.get());
        // In the base scene the vehicle stays with its placeholder.
        if (v && !Mission::on) v->transform()->SetParent(transform(), true);
    }
    if (Mission::on) {
        eng::Object::Destroy(gameObject());
    } else if (auto* r = GetComponent<eng::Renderer>()) {
        r->SetEnabled(false);
    }
}
