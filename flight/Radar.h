// The factory of unit markers: `Add` makes a marker over a unit, coloured by side and objective flag.
// A scene whose Radar has `on` false makes none.
#pragma once
#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "flight/eRadarType.h"

namespace eng {
class Template;
class Transform;
}  // namespace eng
class RadarSymbol;

class Radar : public eng::Component {
    ZEL_COMPONENT(Radar, eng::Component)
public:
    /// Markers are wanted in this scene.
    bool on = false;
    /// No markers are made; kept across scene loads until the next Radar starts.
    static inline bool radarOff = false;
    /// Marker colours by party + 4 × objective; the alpha is the marker's own (its health display).
    static inline const std::array<eng::Color, 8> c{
        eng::Color(0.2f, 0.4f, 1.0f, 0), eng::Color(0.1f, 0.6f, 0.1f, 0), eng::Color(0.6f, 0.15f, 0.15f, 0),
        eng::Color(0.1f, 0.1f, 0.1f, 0), eng::Color(1, 1, 1, 1),          eng::Color(0.2f, 0.6f, 1.0f, 0),
        eng::Color(1.0f, 0.6f, 0.0f, 0), eng::Color(0.1f, 0.1f, 0.1f, 0)};

    /// A marker for the unit at `t` (the origin without one); none while markers are off or for
    /// party 0 or below.
    static RadarSymbol* Add(eng::Transform* t, int party, eRadarType type, bool isObjective);
    /// The colour entry `Add` gives: 0 for the player's flight group, else party + 4 × objective.
    static int ColorIndex(eng::Transform* t, int party, bool isObjective);

    void Awake() override { radarOff = !on; }

private:
    static inline std::shared_ptr<eng::Template> template_;
};
