// A sky dome: on creation, puts a dome mesh on the object's mesh filter (made if missing). The dome
// is a unit hemisphere seen from inside, with a skirt below the horizon so that no gap shows under
// it when the viewer climbs; scale the object to its radius and give it a sky material.
#pragma once
#include <memory>

#include "engine/scene/Component.h"

namespace eng {

class Mesh;

class SkyDome : public Component {
    ZEL_COMPONENT(SkyDome, Component)
public:
    /// Steps around the horizon.
    int segments = 32;
    /// Rings from the horizon to the top.
    int rings = 10;

    /// The dome mesh: rings + 2 rows of segments + 1 vertices (the last row is the skirt 25 degrees
    /// below the horizon), triangles facing inwards, uv = (turn / 360, height).
    static std::shared_ptr<Mesh> Build(int segments, int rings);

    void Awake() override;
};

}  // namespace eng
