/*
 * During a mission Start counts the object and destroys it if it exceeds the owned number; the
 * others are added to BaseStructures.
 */
#include "career/BaseStructure.h"

#include "career/BaseStructures.h"
#include "career/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "missions/Mission.h"

// "type" names the component in scene data.
ZEL_REGISTER(BaseStructure) { r.Field("buildingType", &BaseStructure::type); }

bool BaseStructure::CanDestroy(eBuilding kind) {
    const size_t k = static_cast<size_t>(kind);
    if (k >= data.size()) return false;
    ++data[k];
    // With 2 owned, counts 1 and 2 keep their objects and count 3 destroys its own.
    return Player::GetBuildingsCount(kind) < data[k];
}

void BaseStructure::Start() {
    if (Mission::on && CanDestroy(type)) {
        eng::Object::Destroy(gameObject());
        return;
    }
    BaseStructures::Add(type, gameObject());
}
