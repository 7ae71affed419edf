/*
 * Draws a vehicle template from a replaceable catalogue and sets it up as a standing or patrolling
 * unit. Get resolves a group to one of its members, and Spawn instantiates the result and
 * configures it by messages and added components. The catalogue is shared static state, which a
 * test reset puts back to the army's.
 */
#include "forces/vehicles/VehiclePlaceholder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/TestReset.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/army/ArmyManager.h"
#include "forces/army/VehiclesGroup.h"
#include "forces/vehicles/Factory.h"
#include "forces/vehicles/Track.h"
#include "forces/vehicles/TrackVehicle.h"

namespace {
std::shared_ptr<eng::Template> FromArmy(eNation n, eqType t, bool fullRandom) { return ArmyManager::Get(n, t, fullRandom); }
const bool kReset = eng::TestReset::Register(50, [] { VehiclePlaceholder::catalogue = FromArmy; });
// Inspects the raw JSON, so only templates that list a VehiclesGroup component are read as one.
// The is_object tests matter because value() throws on other JSON types.
bool IsGroup(const eng::Template& t) {
    const nlohmann::json& d = t.data();
    if (!d.is_object()) return false;
    const auto comps = d.find("components");
    return comps != d.end() && comps->is_array() &&
           std::any_of(comps->begin(), comps->end(),
                       [](const nlohmann::json& c) { return c.is_object() && c.value("type", "") == "VehiclesGroup"; });
}
}  // namespace

VehiclePlaceholder::Catalogue VehiclePlaceholder::catalogue = FromArmy;

std::shared_ptr<eng::Template> VehiclePlaceholder::Get(eNation nation, eqType type, bool fullRandom) {
    std::shared_ptr<eng::Template> t = catalogue ? catalogue(nation, type, fullRandom) : nullptr;
    // A mixed group stands for its members: one of them at random.
    if (t && IsGroup(*t))
        if (auto g = t->Read<VehiclesGroup>(); g && !g->vehicles.empty())
            t = g->vehicles[eng::Random::Range(0, static_cast<int>(g->vehicles.size()))];
    // A group that is empty or cannot be read is returned as it is. The result may be null, so
    // callers must test it before Spawn.
    return t;
}

eng::GameObject* VehiclePlaceholder::Spawn(const eng::Template& t, const eng::Transform* at, eParty party,
                                           bool addFactory, Track* track) {
    eng::GameObject* v = t.Instantiate(at->position(), at->rotation());
    if (!v) return nullptr;
    v->SendMessage("SetParty", static_cast<int>(party));
    if (addFactory) v->AddComponent<Factory>();
    v->SendMessage("SetObjective", false);
    // Sent before TrackVehicle is added, so a road-driving component that handles it has stopped
    // by the time the patrol loop takes over.
    v->SendMessage("DestroyRoadVechicle");
    // The track is assigned straight away because TrackVehicle::Start picks whatever Track it
    // finds when the field is empty.
    if (track) v->AddComponent<TrackVehicle>()->track = track;
    return v;
}
