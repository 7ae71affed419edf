// One loadout entry of an aircraft: bombs and rockets of one model each, and the hard points shown with it.
#pragma once
#include <memory>

#include "combat/projectiles/MissileTypes.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace eng {
class Mesh;
}
class LoadoutSlotsContainer;

struct Loadout {
    eMissileModel bombModel = eMissileModel::none;
    int bombs = 0;
    eMissileModel rocketModel = eMissileModel::none;
    int rockets = 0;
    /// The hard points shown with this entry.
    eng::Handle<LoadoutSlotsContainer> slotsSet;
    // Preview values for the scene editor; the game does not read them.
    eMissileModel gizmoBombModel = eMissileModel::none;
    std::shared_ptr<eng::Mesh> gizmoBombMesh;
    eng::Vector3 gizmoBombPosition, gizmoBombScale;
    eMissileModel gizmoRocketModel = eMissileModel::none;
    std::shared_ptr<eng::Mesh> gizmoRocketMesh;
    eng::Vector3 gizmoRocketPosition, gizmoRocketScale;
};
