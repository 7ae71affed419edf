// The gun and bomb sight of the HUD: its static sight transform and the gliding bomb's nominal
// flight direction, which the gliding bomb reads.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Transform;
}
class PlaneBody;

class Crosshair : public eng::Component {
    ZEL_COMPONENT(Crosshair, eng::Component)
public:
    static inline eng::Handle<Crosshair> instance;
    /// The sight's transform; none while no sight exists.
    static inline eng::Handle<eng::Transform> t;

    /// (cos a × f.x, sin a, cos a × f.z) for angle a in degrees, f being p's forward axis with its
    /// vertical part set to 0 (not renormalised); along the world forward axis without an aircraft.
    static eng::Vector3 GetGlideBombDir(PlaneBody* p, float angle);

    void Awake() override;
    void OnDestroy() override;
};
