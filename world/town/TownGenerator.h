// The town block generator. For now the static town area that it publishes: the terrain levels the
// ground inside it and the forest plants no trees there.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"

class TownGenerator : public eng::Component {
    ZEL_COMPONENT(TownGenerator, eng::Component)
public:
    /// (min x, min z, max x, max z); a point far outside every location while no town is set.
    static inline eng::Vector4 area{20000, 20000, 20000, 20000};

    /// Inside the town area widened by margin on every side (the bounds count as inside).
    static bool InsideTown(const eng::Vector3& p, float margin);
    static bool InsideTown(const eng::Vector3& p) { return InsideTown(p, 100); }
    /// 19.5 inside the town area, else the given height.
    static float GetH(const eng::Vector3& p, float h) { return InsideTown(p, 0) ? 19.5f : h; }
};
