// A closed patrol loop of points (child objects placed in the template) that track vehicles drive.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class Track : public eng::Component {
    ZEL_COMPONENT(Track, eng::Component)
public:
    /// The loop's points in order; the last one connects back to the first.
    std::vector<eng::Handle<eng::Transform>> point;

    /// The point nearest to t (3D), within 1000 m; none otherwise.
    eng::Transform* FindNearestNode(const eng::Transform* t) const;
    /// The point after p, wrapping from the last to the first; none when p is not on the track.
    eng::Transform* GetNextNode(const eng::Transform* p) const;

    void Start() override;
};
