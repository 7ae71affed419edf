/*
 * Each LateUpdate measures the move since the previous one and, after a jump, shifts the live
 * particles of the listed systems by the same offset.
 */
#include "core/motion/ParticleMover.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

ZEL_REGISTER(ParticleMover) { r.Field("particle", &ParticleMover::particle); }

void ParticleMover::Awake() { lastPos = transform()->position(); }

void ParticleMover::LateUpdate() {
    const eng::Vector3 pos = transform()->position();
    const eng::Vector3 offset = pos - lastPos;
    // Compares squares: 10000 is 100 squared, and a move of exactly 100 does not count.
    if (offset.sqrMagnitude() > 10000) {
        for (auto& h : particle) {
            eng::ParticleSystem* ps = h.get();
            if (!ps) continue;
            if (static_cast<int>(m_Particles.size()) < ps->maxParticles) m_Particles.resize(ps->maxParticles);
            // Only the first n entries belong to this system; the rest may be left from a larger
            // one.
            const int n = ps->GetParticles(m_Particles);
            for (int i = 0; i < n; ++i) m_Particles[i].position += offset;
            ps->SetParticles(m_Particles, n);
        }
    }
    lastPos = pos;
}
