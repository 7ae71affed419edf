// The curve that turns a helicopter's sideslip into a yaw command. One instance lives for the whole
// process; a second copy removes itself.
#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"

class FlyCurves : public eng::Component {
    ZEL_COMPONENT(FlyCurves, eng::Component)
public:
    /// Template holding the curve, placed on first use when no scene brought one.
    static constexpr const char* kTemplate = "_PARAMETERS/FlyCurves";
    static inline eng::Handle<FlyCurves> instance;

    /// Sine of the sideslip angle to a yaw command.
    eng::AnimationCurve turnFromSinAoA;

    /// The curve of the kept instance at y; 0 when none could be made.
    static float GetTurnFromSinAoA(float y);

    void Awake() override;
    void OnDestroy() override;
};
