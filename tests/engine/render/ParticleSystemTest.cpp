// CPU particles, trails and sprites with the null backend.
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using namespace eng;

// Runs particle systems, a trail and a sprite on the CPU and checks counts, positions, sizes and
// mesh buffers. The fixture starts the engine before a test and shuts it down afterwards. Particle
// tests get a system from Make, change its settings, then either advance time by hand with
// Simulate or add particles directly with Emit. The trail test moves its object and runs whole
// engine frames instead, because its points are gathered as frames pass. Mesh checks call
// PrepareDraw first, as that call rebuilds the mesh they read.
class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init({});
        Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    void TearDown() override { Engine::Shutdown(); }
    static ParticleSystem* Make(bool playOnAwake = false) {
        auto* go = GameObject::Create("FX");
        // The object is off while the component is added, so playOnAwake is already set when
        // activation runs the enable steps. On an active object those steps would run inside
        // AddComponent, before the assignment below.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, EmitsOverTimeAndInBurstsAndDies) {
    auto* ps = Make();
    ps->rateOverTime = 20;
    ps->startLifetime = MinMaxFloat(1.0f);
    ps->bursts = {{0.5f, 7}};
    // A looping system would start over after two seconds, and the count could not fall to zero at
    // the end.
    ps->loop = false;
    ps->duration = 2;
    ps->Play();
    ps->Simulate(0.45f);
    EXPECT_EQ(ps->particleCount(), 9);  // 20/s for 0.45 s, no burst yet
    // Time is now 0.55 s: 20/s has given 11 particles, and the burst of 7 at 0.5 s has fired once.
    // With a lifetime of 1 s none has died yet.
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 9 + 2 + 7);
    ps->Simulate(3.0f);  // past the duration and every lifetime
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleTest, StopWithAndWithoutClearAndEmittingSwitch) {
    auto* ps = Make();
    ps->rateOverTime = 100;
    // The test simulates 2 s before the clear, less than this lifetime, so no particle dies of age
    // and a change in the count can come just from emission or clearing.
    ps->startLifetime = MinMaxFloat(5.0f);
    ps->Play();
    ps->Simulate(0.5f);
    int live = ps->particleCount();
    EXPECT_EQ(live, 50);
    ps->Stop();  // emitting stops, live particles fade on their own
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), live);
    EXPECT_FALSE(ps->isEmitting());
    ps->Play();
    // The system is playing again here, so an unchanged count shows that this switch alone holds
    // back emission.
    ps->emissionEnabled = false;
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), live);
    ps->emissionEnabled = true;
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    // Rewound to time 0 and played again.
    ps->SetTime(0);
    ps->Play();
    // Play itself does not advance the clock; the first Simulate does.
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleTest, StartRangesAndOverLifetime) {
    auto* ps = Make();
    ps->startSize = MinMaxFloat(1.0f, 2.0f);
    ps->startSpeed = MinMaxFloat(3.0f);
    ps->startLifetime = MinMaxFloat(2.0f, 4.0f);
    // A zero angle leaves one direction, so the whole speed of 3 ends up in velocity.z.
    ps->shapeAngle = 0;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetimeStart = Color(1, 1, 1, 1);
    ps->colorOverLifetimeEnd = Color(1, 0, 0, 0);
    ps->sizeOverLifetime = AnimationCurve({Keyframe(0, 1), Keyframe(1, 0)});
    // Emit draws random sizes and lifetimes, so comparing the state before and after shows that
    // those draws come from some other generator.
    RandomState before = Random::state();
    ps->Emit(200);
    EXPECT_EQ(Random::state(), before);  // the game's generator is left alone
    // Both start outside the range 1 to 2, so the first particle replaces them.
    float lo = 10, hi = 0;
    for (const auto& p : ps->particles()) {
        lo = std::min(lo, p.startSize);
        hi = std::max(hi, p.startSize);
        EXPECT_GE(p.startLifetime, 2.0f);
        EXPECT_LE(p.startLifetime, 4.0f);
        EXPECT_NEAR(p.velocity.magnitude(), 3.0f, 1e-4);
        EXPECT_NEAR(p.velocity.z, 3.0f, 1e-4);  // straight along +z
    }
    // With 200 sizes spread evenly over 1 to 2, the chance that none is below 1.2 is 0.8 to the
    // power 200, practically zero.
    EXPECT_LT(lo, 1.2f);
    EXPECT_GT(hi, 1.8f);
    // This is a copy, so ageing it below leaves the system's own particle as it was.
    Particle p = ps->particles()[0];
    // Half the life is left, so the colour is halfway from (1, 1, 1, 1) to (1, 0, 0, 0), and the
    // size curve from 1 to 0 gives about half the start size.
    p.remainingLifetime = p.startLifetime * 0.5f;
    EXPECT_NEAR(ps->CurrentColor(p).g, 0.5f, 1e-4);
    EXPECT_NEAR(ps->CurrentColor(p).a, 0.5f, 1e-4);
    EXPECT_NEAR(ps->CurrentSize(p), p.startSize * 0.5f, 0.05f);
}

TEST_F(ParticleTest, LiveParticlesReadAndWrittenAndWorldSpace) {
    auto* ps = Make();
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    // With no speed of their own, particles can change position here just by following the emitter
    // or by being written back.
    ps->startSpeed = MinMaxFloat(0.0f);
    ps->maxParticles = 5;
    ps->transform()->SetPosition({100, 0, 0});
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 5);  // capped
    EXPECT_NEAR(ps->particles()[0].position.x, 100.0f, 1e-3);
    // Moving the emitter leaves world-space particles where they are...
    ps->transform()->SetPosition({300, 0, 0});
    ps->Simulate(0.1f);
    EXPECT_NEAR(ps->particles()[0].position.x, 100.0f, 1e-3);
    // ...until they are shifted by hand (read, offset, write back with the same count).
    std::vector<Particle> buf;
    int n = ps->GetParticles(buf);
    ASSERT_EQ(n, 5);
    for (int i = 0; i < n; ++i) buf[static_cast<size_t>(i)].position += Vector3(200, 0, 0);
    // Growing the buffer adds three default particles at the end. Passing n = 5 must keep them
    // out.
    buf.resize(8);  // a longer buffer: only the count given is taken
    ps->SetParticles(buf, n);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_NEAR(ps->particles()[4].position.x, 300.0f, 1e-3);
    ps->PrepareDraw();
    EXPECT_TRUE(ps->bounds().Contains({300, 0, 0}));
    // Four corners for each of 5 particles.
    EXPECT_EQ(ps->drawMesh()->vertexCount(), 20);
    // Rebuilt for every camera in the same two buffers, taking turns, without allocating.
    ps->PrepareDraw();
    // Taken after one rebuild and compared after two more. With two buffers taking turns, an even
    // number of rebuilds comes back to the same one; after an odd number the pointers would
    // differ.
    const Vector3* buffer = ps->drawMesh()->vertices().data();
    const uint32_t* indices = ps->drawMesh()->GetTriangles(0).data();
    ps->PrepareDraw();
    ps->PrepareDraw();
    EXPECT_EQ(ps->drawMesh()->vertices().data(), buffer);
    EXPECT_EQ(ps->drawMesh()->GetTriangles(0).data(), indices);
    EXPECT_EQ(ps->drawMesh()->vertexCount(), 20);
    // Two triangles for each of 5 quads: 5 * 6 = 30 indices.
    EXPECT_EQ(ps->drawMesh()->GetTriangles(0).size(), 30u);
    EXPECT_EQ(ps->drawMesh()->uv2().size(), 20u);
}

TEST_F(ParticleTest, TrailKeepsRecentPointsAndSpriteSizesToTexture) {
    auto* go = GameObject::Create("Trail");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    // The object moves 1 unit a frame, beyond this distance, so each frame's move is long enough
    // to leave a point.
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 12; ++i) {
        go->transform()->SetPosition({static_cast<float>(i), 0, 0});
        Engine::RunFrame();  // 1/60 s frames
    }
    // 0.1 s at 60 frames per second: about six points, the newest at the object.
    EXPECT_GE(trail->positionCount(), 5);
    EXPECT_LE(trail->positionCount(), 7);
    // Points run from oldest to newest, and the last position set in the loop is x = 11.
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(11, 0, 0));
    trail->PrepareDraw();
    // Each point gives two vertices, one for each edge of the ribbon.
    EXPECT_EQ(trail->drawMesh()->vertexCount(), trail->positionCount() * 2);
    // Rebuilt every frame in the same two buffers, taking turns, without allocating.
    trail->PrepareDraw();
    const Vector3* buffer = trail->drawMesh()->vertices().data();
    const uint32_t* indices = trail->drawMesh()->GetTriangles(0).data();
    trail->PrepareDraw();
    trail->PrepareDraw();
    EXPECT_EQ(trail->drawMesh()->vertices().data(), buffer);
    EXPECT_EQ(trail->drawMesh()->GetTriangles(0).data(), indices);
    EXPECT_EQ(trail->drawMesh()->vertexCount(), trail->positionCount() * 2);
    // A ribbon of n points has n - 1 segments of two triangles: six points make 12 vertices and 30
    // indices.
    EXPECT_EQ(trail->drawMesh()->GetTriangles(0).size(), static_cast<size_t>(trail->positionCount() - 1) * 6);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);

    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->texture = Object::New<Texture2D>(200, 100);
    sprite->pixelsPerUnit = 100;
    // 200 by 100 texels at 100 per unit make 2 by 1 units, flat in z.
    EXPECT_EQ(sprite->drawMesh()->bounds().size(), Vector3(2, 1, 0));
    // No material was assigned above, so the renderer has to provide one itself.
    EXPECT_TRUE(sprite->sharedMaterial());
}
