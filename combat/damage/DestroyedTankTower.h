// A tank wreck with a loose turret: either a prepared wreck arrangement (taken in turn by every tank
// wreck of the run) or the turret turned and its barrel dropped.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

class DestroyedTankTower : public eng::Component {
    ZEL_COMPONENT(DestroyedTankTower, eng::Component)
public:
    eng::Handle<eng::Transform> tower, barrel, barrelLOD, towerLOD;
    /// Prepared wreck arrangements.
    std::vector<eng::Handle<eng::Transform>> scenes;
    /// Shared by every tank wreck of the process; cycles 0 … 60.
    static inline int32_t sceneIndex = 0;

    void Start() override;

private:
    void ShowScene();
    void TurnTurret();
};
