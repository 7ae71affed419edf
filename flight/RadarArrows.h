// The arrow at the edge of the view that points towards the nearest marked enemy outside the central
// view cone; an enemy near the view centre suppresses it for the frame.
#pragma once
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}
class RadarSymbol;

class RadarArrows : public eng::Component {
    ZEL_COMPONENT(RadarArrows, eng::Component)
public:
    /// The arrow's candidate for this frame.
    static inline eng::Handle<RadarSymbol> nearest;
    /// Side of the last shown arrow: −1 or +1 (0 before any).
    static inline int direction = 0;
    /// False once a marker near the view centre asked for no arrow this frame.
    static inline bool show = true;
    eng::Handle<eng::GameObject> arrow;

    /// Offers `n`; the nearest offer of the frame wins, a later one on equal distance.
    static void AddNearest(RadarSymbol* n);
    static void Hide() { show = false; }
    /// Turns the arrow towards the candidate.
    void Show();
    /// The arrow's z angle for the unit at `target` seen from a camera at `cam`.
    static float ArrowAngle(const eng::Transform* cam, const eng::Vector3& target, bool bombMode, int& side);

    void Update() override;
    void LateUpdate() override;
};
