// Restarts a particle effect each time its object is shown. Without a system set, it takes the object's
// own on the first enabling and restarts it from the second on.
#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

class ResetParticleOnShow : public eng::Component {
    ZEL_COMPONENT(ResetParticleOnShow, eng::Component)
public:
    eng::Handle<eng::ParticleSystem> particle;
    void OnEnable() override;
};
