// Particles that follow a jumping emitter, and restarting an effect when it is shown.
#include <gtest/gtest.h>

#include "core/motion/ParticleMover.h"
#include "core/motion/ResetParticleOnShow.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "support/SceneTestSupport.h"

using namespace eng;

namespace {

class ParticleMoverTest : public SceneTest {};

// The two jumps sit on either side of the limit of 100, and each case builds its own emitter.
TEST_F(ParticleMoverTest, ParticlesFollowOnlyAJumpOfMoreThan100) {
    struct Case {
        float jump;
        bool follow;
    };
    const Case cases[] = {{99, false}, {101, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.jump);
        GameObject* emitter = GameObject::Create("emitter");
        auto* ps = emitter->AddComponent<ParticleSystem>();
        ps->maxParticles = 50;
        ps->Emit(5);
        auto* mover = emitter->AddComponent<ParticleMover>();
        mover->particle = {Handle<ParticleSystem>(ps)};
        // Positions are read after this frame, so the difference below covers just the frame with
        // the jump.
        RunFrames(1);
        std::vector<Particle> before;
        const int n = ps->GetParticles(before);
        ASSERT_GT(n, 0);
        emitter->transform()->SetPosition({k.jump, 0, 0});
        RunFrames(1);
        std::vector<Particle> after;
        // An unchanged count keeps index i valid in both lists when they are compared.
        ASSERT_EQ(ps->GetParticles(after), n);
        for (int i = 0; i < n; ++i) {
            const float dx = after[i].position.x - before[i].position.x;
            EXPECT_NEAR(dx, k.follow ? k.jump : 0, 1.0) << i;  // plus a frame of the particles' own motion
        }
        // Once particles are moved, the buffer holds room for maxParticles, 50, and not just for
        // the few alive.
        EXPECT_GE(static_cast<int>(mover->m_Particles.size()), k.follow ? 50 : 0);
        Object::Destroy(emitter);
    }
}

// The component is given no system and works on the one beside it. The first show leaves the
// effect running: after 30 frames its time is well above zero.
TEST_F(ParticleMoverTest, ResetParticleOnShowWithoutASystemRestartsFromTheSecondShow) {
    GameObject* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    go->AddComponent<ResetParticleOnShow>();
    RunFrames(30);
    const float t = ps->time();
    ASSERT_GT(t, 0.2f);
    go->SetActive(false);
    go->SetActive(true);  // second enabling: rewound to 0 and playing
    // No frame runs after the second show, so the rewind must happen while the object is being
    // enabled.
    EXPECT_LT(ps->time(), t);
    EXPECT_NEAR(ps->time(), 0, 1e-4);
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
