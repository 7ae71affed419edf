// Shows one pooled effect at its own place when it starts.
#pragma once
#include "combat/effects/eFX.h"
#include "engine/scene/Component.h"

class FX_Effect;

class FX_Spawner : public eng::Component {
    ZEL_COMPONENT(FX_Spawner, eng::Component)
public:
    eFX fx = eFX::vechicleExplosion;
    eng::Handle<FX_Effect> fxe;

    /// Moves the shown effect to the spawner's position.
    void UpdateStickPosition();
    void Start() override;
};
