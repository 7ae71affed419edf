/*
 * Enabling either rewinds and plays the held system or looks for one on this object; while none is
 * found, the search repeats at each enabling.
 */
#include "core/motion/ResetParticleOnShow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ResetParticleOnShow) { r.Field("particle", &ResetParticleOnShow::particle); }

void ResetParticleOnShow::OnEnable() {
    if (eng::ParticleSystem* ps = particle.get()) {
        ps->Simulate(0, true);
        ps->Play();
    } else {
        particle = eng::Handle<eng::ParticleSystem>(GetComponent<eng::ParticleSystem>());
    }
}
