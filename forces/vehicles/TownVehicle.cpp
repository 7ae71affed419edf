/*
 * Swaps a placeholder object for a real vehicle once the side holding the town is known. Start
 * drops night-only placeholders by day and otherwise starts a routine that waits three frames,
 * picks nation and side, and hands them to VehiclePlaceholder. Each way through ends with the
 * placeholder destroyed.
 */
#include "forces/vehicles/TownVehicle.h"

#include "career/Player.h"
#include "editor/MissionEditor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "forces/vehicles/Track.h"
#include "forces/vehicles/VehiclePlaceholder.h"
#include "missions/MissionGenerator.h"

ZEL_REGISTER(TownVehicle) {
    r.Field("eqType", &TownVehicle::type);
    r.Field("track", &TownVehicle::track);
    r.Field("addFactory", &TownVehicle::addFactory);
    r.Field("spawnAtNightOnly", &TownVehicle::spawnAtNightOnly);
}

void TownVehicle::Start() {
    if (!MissionGenerator::nightMission && spawnAtNightOnly) {
        eng::Object::Destroy(gameObject());
        return;
    }
    StartRoutine(SpawnYielded());
}

eng::Routine TownVehicle::SpawnYielded() {
    co_await eng::WaitFrames(3);
    const eParty side = MissionGenerator::GetTownBridgeParty();
    if (type == eqType::vehicle_aa) type = eqType::vehicle_aa_small;
    if (!MissionEditor::instance) {
        if (side == eParty::none) {
            eng::Object::Destroy(gameObject());
            co_return;
        }
        const bool enemy = side == eParty::enemy;
        const eNation nation = enemy ? MissionGenerator::enemyNation : Player::nation;
        if (auto t = VehiclePlaceholder::Get(nation, type, true))
            VehiclePlaceholder::Spawn(*t, transform(), enemy ? eParty::enemy : eParty::friend_, addFactory,
                                      track.get());
    }
    // Comes last because Spawn reads this object's transform. It also runs when the mission editor
    // exists or the catalogue has no template, and then nothing takes the placeholder's place.
    eng::Object::Destroy(gameObject());
}
