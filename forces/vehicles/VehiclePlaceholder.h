// What the base and town placeholders share: the unit catalogue they draw from, and placing the drawn
// vehicle on the placeholder with its side, its town-target mark, no driving and its patrol loop.
#pragma once
#include <functional>
#include <memory>

#include "career/eNation.h"
#include "combat/damage/Hull.h"
#include "forces/army/eqType.h"

namespace eng {
class GameObject;
class Template;
class Transform;
}  // namespace eng
class Track;

class VehiclePlaceholder {
public:
    /// Where the templates come from: the unit catalogue (ArmyManager.Get); tests give their own.
    using Catalogue = std::function<std::shared_ptr<eng::Template>(eNation, eqType, bool)>;
    static Catalogue catalogue;

    /// The template for the nation and type, or none.
    static std::shared_ptr<eng::Template> Get(eNation nation, eqType type, bool fullRandom);
    /// Places t at `at` for `party`: "SetParty", a Factory with `addFactory`, "SetObjective" off,
    /// "DestroyRoadVechicle", and a TrackVehicle on `track` when set.
    static eng::GameObject* Spawn(const eng::Template& t, const eng::Transform* at, eParty party, bool addFactory,
                                  Track* track);
};
