// The muzzle flash of a barrel: each time it shows, its sprites take the next angles of a table shared by
// every gun and then grow while visible.
#pragma once
#include <array>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Transform;
}

class BarrelFireRotator : public eng::Component {
    ZEL_COMPONENT(BarrelFireRotator, eng::Component)
public:
    static constexpr std::array<int, 18> angle = {0,  127, 66, 85, 44, 72,  83,  185, 243,
                                                  135, 83, 12, 77, 139, 170, 320, 47, 310};
    /// Next entry of `angle`, shared by all flashes.
    static inline int index = 0;

    /// The flash sprites: the children of its object.
    std::vector<eng::Handle<eng::Transform>> fires;
    /// Growth rate, also the starting scale.
    eng::Vector3 scale;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
