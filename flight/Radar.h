// The factory of unit markers: the switches that say whether markers are made. Without a marker
// template, Add makes none.
#pragma once
#include "engine/scene/Component.h"
#include "flight/eRadarType.h"

namespace eng {
class Transform;
}
class RadarSymbol;

class Radar : public eng::Component {
    ZEL_COMPONENT(Radar, eng::Component)
public:
    /// Markers are wanted in this scene.
    bool on = false;
    /// No markers are made.
    static inline bool radarOff = false;

    /// A marker for the unit at `t`, coloured by side and objective flag; none while no marker can be made.
    static RadarSymbol* Add(eng::Transform* t, int party, eRadarType type, bool isObjective);

    void Awake() override { radarOff = !on; }
};
