// Keeps world-space particles with an emitter that jumps (more than 100 in one frame), such as one
// carried by a teleported object; smaller moves leave the particles where they are.
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

class ParticleMover : public eng::Component {
    ZEL_COMPONENT(ParticleMover, eng::Component)
public:
    std::vector<eng::Handle<eng::ParticleSystem>> particle;
    eng::Vector3 lastPos;
    /// Read buffer, grown to the largest system met.
    std::vector<eng::Particle> m_Particles;

    void Awake() override;
    void LateUpdate() override;
};
