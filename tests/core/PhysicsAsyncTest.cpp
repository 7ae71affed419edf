// The cast service on a real collision world: limits, delivery timing, callers that go away, batches
// that stay in flight, stopping with a batch out, casts from callbacks and pooled callers' tokens.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PhysicsScenes.h"
#include "SceneTestSupport.h"
#include "core/casts/InitiateLayerMasks.h"
#include "core/casts/PhysicsAsync.h"
#include "core/casts/PhysicsAsyncEarlyMono.h"
#include "core/casts/PhysicsAsyncLateMono.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WorkerPool.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Reflect.h"
#include "forces/AIPilot.h"
#include "menus/BaseMenu.h"
#include "missions/Mission.h"

using namespace eng;
using namespace phystest;

namespace {

struct Answer {
    std::string who;
    int frame;
    bool isHit;
    GameObject* hitObject;
    Vector3 point;
    uint32_t token;
    bool afterOwnUpdate;
};
std::vector<Answer> answers;

// A caller: keeps one callback for its life, records every answer, and may cast from its steps.
class CastCaller : public Component {
    ZEL_COMPONENT(CastCaller, Component)
public:
    std::string who = "caller";
    int updatedFrame = -1;
    std::function<void(CastCaller&)> onUpdate;
    std::function<void(CastCaller&)> onAnswer;
    HitCallback callback;

    CastCaller() {
        callback = HitCallback([this](bool isHit, const RaycastHit& h, uint32_t token) {
            answers.push_back({who, Time::frameCount(), isHit, h.gameObject(), h.point, token,
                               updatedFrame == Time::frameCount()});
            if (onAnswer) onAnswer(*this);
        });
    }
    void Update() override {
        updatedFrame = Time::frameCount();
        if (onUpdate) onUpdate(*this);
    }
};

// A pooled projectile: every launch gets a new token, and answers for older launches are dropped.
class PooledShot : public Component {
    ZEL_COMPONENT(PooledShot, Component)
public:
    uint32_t launch = 0;
    bool pending = false;
    std::vector<uint32_t> taken;
    HitCallback callback;

    PooledShot() {
        callback = HitCallback([this](bool, const RaycastHit&, uint32_t token) {
            if (token != launch) return;
            pending = false;
            taken.push_back(token);
        });
    }
    void Launch(const Vector3& from) {
        ++launch;
        pending = PhysicsAsync::Raycast(from, Vector3::down, 100, AIPilot::groundLayerMask, this, callback, launch);
    }
};

}  // namespace

ZEL_REGISTER(CastCaller) {}
ZEL_REGISTER(PooledShot) {}

namespace {

// Occupies every physics worker, so a scheduled batch stays unfinished until released.
class WorkerBlock {
public:
    WorkerBlock() {
        auto& pool = phys::WorkerPool::Instance();
        const int n = pool.threads();
        job_ = pool.Run(n, 1, [this](size_t, size_t) {
            started_.fetch_add(1);
            while (!release_.load()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
        while (started_.load() < n) std::this_thread::yield();
    }
    ~WorkerBlock() { Release(); }
    void Release() {
        release_.store(true);
        job_->Wait();
    }

private:
    std::atomic<bool> release_{false};
    std::atomic<int> started_{0};
    std::shared_ptr<phys::ParallelJob> job_;
};

class PhysicsAsyncTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        answers.clear();
        GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
        terrain = MeshObject("terrain", TerrainMesh(100, 10));
        hull = Box("hull", {50, 40, 50}, {10, 10, 10}, Layers::Hull);
        PhysicsAsync::Initialize();
    }
    void TearDown() override {
        PhysicsAsync::Dispose();
        SceneTest::TearDown();
    }
    CastCaller* Caller(const std::string& who) {
        auto* c = GameObject::Create(who)->AddComponent<CastCaller>();
        c->who = who;
        return c;
    }
    // One frame, then the batch's worker part is let finish (as rendering would), so timing tests
    // do not depend on how fast the workers get scheduled.
    static void Frame() {
        Engine::RunFrame();
        PhysicsWorld::Instance().WaitForJobs();
    }
    static bool Ray(const Vector3& from, CastCaller* c, uint32_t token = 0) {
        return PhysicsAsync::Raycast(from, Vector3::down, 1000, AIPilot::groundLayerMask, c, c ? c->callback : HitCallback(),
                                     token);
    }
    static bool Sphere(const Vector3& from, CastCaller* c, uint32_t token = 0) {
        return PhysicsAsync::SphereCast(from, 2, Vector3::down, 1000, AIPilot::hullGroundBuildingLayerMask, c,
                                        c->callback, token);
    }
    GameObject* terrain = nullptr;
    GameObject* hull = nullptr;
};

TEST_F(PhysicsAsyncTest, LayerMasksComeFromTheLayerNames) {
    const int g = 1 << LayerMask::NameToLayer("Ground"), h = 1 << LayerMask::NameToLayer("Hull"),
              b = 1 << LayerMask::NameToLayer("Building");
    EXPECT_EQ(AIPilot::groundLayerMask, g);
    EXPECT_EQ(AIPilot::hullLayerMask, h);
    EXPECT_EQ(AIPilot::hullGroundLayerMask, h | g);
    EXPECT_EQ(AIPilot::hullGroundBuildingLayerMask, h | g | b);
    EXPECT_EQ(AIPilot::groundBuildingLayerMask, g | b);
    EXPECT_EQ(AIPilot::buildingLayerIndex, LayerMask::NameToLayer("Building"));
    EXPECT_EQ(h, 1 << 8);
}

TEST_F(PhysicsAsyncTest, EachKindHolds499AndRefusesTheRestWithoutOverrun) {
    CastCaller* c = Caller("c");
    // Both kinds fill up at once: the limits are separate.
    for (uint32_t i = 0; i < 499; ++i) {
        const Vector3 at(-400.0f + i * 1.6f, 200, 37);
        ASSERT_TRUE(Ray(at, c, i)) << i;
        ASSERT_TRUE(Sphere(at, c, 1000 + i)) << i;
    }
    EXPECT_EQ(PhysicsAsync::raycast->queued(), 499);
    {
        LogCapture log;
        const bool echo = Log::Echo();
        Log::SetEcho(false);
        // Far past the pool's end: a refused ray must not take a pool command.
        for (int i = 0; i < 700; ++i) {
            EXPECT_FALSE(Ray({0, 200, 0}, c));
            EXPECT_FALSE(Sphere({0, 200, 0}, c));
        }
        Log::SetEcho(echo);
        EXPECT_EQ(log.Count("PhysicsAsync: Exceeded current batch query count"), 1400);
        EXPECT_EQ(log.ErrorCount(), 1400);
    }
    EXPECT_EQ(PhysicsAsync::raycast->queued(), 499);
    EXPECT_EQ(PhysicsAsync::sphere->queued(), 499);
    Frame();  // scheduled late in this frame
    EXPECT_TRUE(answers.empty());
    Frame();
    ASSERT_EQ(answers.size(), 998u);
    // Spheres first, each kind in queue order, and each ray as an immediate cast answers it.
    for (uint32_t i = 0; i < 499; ++i) {
        EXPECT_EQ(answers[i].token, 1000 + i);
        const Answer& a = answers[499 + i];
        ASSERT_EQ(a.token, i);
        RaycastHit h;
        const Vector3 at(-400.0f + i * 1.6f, 200, 37);
        ASSERT_TRUE(Physics::Raycast(at, Vector3::down, h, 1000, AIPilot::groundLayerMask));
        EXPECT_TRUE(a.isHit);
        EXPECT_EQ(a.hitObject, terrain);
        EXPECT_LT((a.point - h.point).magnitude(), 1e-3f);
    }
    // The queue is open again after the scheduling.
    EXPECT_TRUE(Ray({0, 200, 0}, c));
}

TEST_F(PhysicsAsyncTest, AnswersComeEarlyInALaterFrameNeverInTheSameOne) {
    CastCaller* c = Caller("c");
    int castFrame = -1;
    c->onUpdate = [&](CastCaller& self) {
        if (castFrame >= 0) return;
        castFrame = Time::frameCount();
        Ray({50, 200, 50}, &self);  // the ground mask passes through the hull
        PhysicsAsync::Raycast({50, 200, 50}, Vector3::down, 1000, AIPilot::hullLayerMask, &self, self.callback, 7);
        PhysicsAsync::Raycast({50, 200, 50}, Vector3::up, 1000, AIPilot::hullLayerMask, &self, self.callback, 8);
    };
    Frame();
    EXPECT_TRUE(answers.empty());
    Frame();
    ASSERT_EQ(answers.size(), 3u);
    for (const Answer& a : answers) {
        EXPECT_EQ(a.frame, castFrame + 1);
        EXPECT_FALSE(a.afterOwnUpdate) << "delivered before the ordinary frame steps";
    }
    EXPECT_EQ(answers[0].hitObject, terrain);
    EXPECT_EQ(answers[1].hitObject, hull);
    EXPECT_NEAR(answers[1].point.y, 45, 1e-3);
    // A miss names no collider.
    EXPECT_FALSE(answers[2].isHit);
    EXPECT_EQ(answers[2].hitObject, nullptr);
    // Idle frames deliver nothing more.
    Frame();
    Frame();
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(PhysicsAsyncTest, DestroyedOrMissingCallersAreSkippedOthersKeepTheirOrder) {
    CastCaller* a = Caller("a");
    CastCaller* b = Caller("b");
    CastCaller* d = Caller("d");
    Ray({0, 200, 0}, a, 1);
    Ray({0, 200, 0}, b, 2);
    Ray({0, 200, 0}, nullptr, 3);  // no caller: never answered
    Ray({0, 200, 0}, d, 4);
    Sphere({0, 200, 0}, b, 5);
    Object::Destroy(b->gameObject());  // gone at the end of this frame, before delivery
    Frame();
    Frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].who, "a");
    EXPECT_EQ(answers[1].who, "d");
}

TEST_F(PhysicsAsyncTest, ABatchInFlightHoldsTheNextOneAndTheLimitCountsEveryWaitingCast) {
    CastCaller* c = Caller("c");
    // Paused: a physics step would wait for the batch (the world is about to change).
    Time::SetTimeScale(0);
    auto block = std::make_unique<WorkerBlock>();
    Ray({0, 200, 0}, c, 1);
    Engine::RunFrame();  // scheduled; the workers cannot run it
    ASSERT_TRUE(PhysicsAsync::raycast->inFlight());
    for (uint32_t i = 0; i < 300; ++i) ASSERT_TRUE(Ray({0, 200, 0}, c, 100 + i));
    Engine::RunFrame();  // not finished: nothing delivered, nothing new scheduled
    Engine::RunFrame();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(PhysicsAsync::raycast->queued(), 300);
    for (uint32_t i = 300; i < 499; ++i) ASSERT_TRUE(Ray({0, 200, 0}, c, 100 + i));
    {
        LogCapture log;
        EXPECT_FALSE(Ray({0, 200, 0}, c, 9999));
        EXPECT_TRUE(log.ContainsError("PhysicsAsync: Exceeded current batch query count"));
    }
    block->Release();
    PhysicsWorld::Instance().WaitForJobs();
    Frame();  // the first batch is delivered, the waiting 499 go out together
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].token, 1u);
    Frame();
    ASSERT_EQ(answers.size(), 500u);
    for (uint32_t i = 0; i < 499; ++i) ASSERT_EQ(answers[1 + i].token, 100 + i);
}

TEST_F(PhysicsAsyncTest, DisposeWithABatchInFlightDropsItAndTheServiceStartsAgain) {
    CastCaller* c = Caller("c");
    {
        WorkerBlock block;
        Ray({0, 200, 0}, c, 1);
        Sphere({0, 200, 0}, c, 2);
        Engine::RunFrame();
        ASSERT_TRUE(PhysicsAsync::raycast->inFlight());
        Ray({0, 200, 0}, c, 3);  // waiting: dropped too
        PhysicsAsync::Dispose();  // waits for the job (running it on this thread)
        EXPECT_FALSE(PhysicsAsync::running());
    }
    Frame();
    Frame();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(GameObject::Find("Physics.Mono.Early"), nullptr);
    {
        LogCapture log;
        EXPECT_FALSE(Ray({0, 200, 0}, c, 4));
        EXPECT_TRUE(log.ContainsError("PhysicsAsync: "));
    }
    PhysicsAsync::Initialize();
    EXPECT_TRUE(Ray({0, 200, 0}, c, 5));
    Frame();
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].token, 5u);
}

TEST_F(PhysicsAsyncTest, ACastQueuedFromACallbackGoesOutInTheSameFrameAndComesBackLater) {
    CastCaller* c = Caller("c");
    c->onAnswer = [](CastCaller& self) {
        if (answers.size() == 1) Ray({10, 200, 10}, &self, 2);
    };
    Ray({0, 200, 0}, c, 1);
    Frame();
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(PhysicsAsync::raycast->queued(), 0) << "scheduled late in the frame of the callback";
    EXPECT_TRUE(PhysicsAsync::raycast->inFlight());
    Frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].token, 2u);
    EXPECT_EQ(answers[1].frame, answers[0].frame + 1);
}

TEST_F(PhysicsAsyncTest, APooledCallerDropsTheAnswerOfAnEarlierLaunch) {
    auto* shot = GameObject::Create("shot")->AddComponent<PooledShot>();
    shot->Launch({0, 200, 0});
    ASSERT_TRUE(shot->pending);
    // Reused before the first answer: the first launch's answer must not end the second.
    Frame();
    shot->Launch({5, 200, 5});
    Frame();
    EXPECT_TRUE(shot->pending);
    EXPECT_TRUE(shot->taken.empty());
    Frame();
    EXPECT_FALSE(shot->pending);
    EXPECT_EQ(shot->taken, std::vector<uint32_t>{2});
}

TEST_F(PhysicsAsyncTest, MissionAndBaseMenuRunTheServiceWhileTheyExist) {
    PhysicsAsync::Dispose();
    Frame();
    struct Case {
        const char* name;
        std::function<Component*(GameObject*)> add;
    };
    const Case cases[] = {
        {"Mission", [](GameObject* go) -> Component* { return go->AddComponent<Mission>(); }},
        {"BaseMenu", [](GameObject* go) -> Component* { return go->AddComponent<BaseMenu>(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* go = GameObject::Create(k.name);
        k.add(go);
        ASSERT_TRUE(PhysicsAsync::running());
        Frame();
        GameObject* early = GameObject::Find("Physics.Mono.Early");
        ASSERT_NE(early, nullptr);
        EXPECT_TRUE(early->keptAlive());
        EXPECT_NE(GameObject::Find("Physics.Mono.Late"), nullptr);
        Object::Destroy(go);
        Frame();
        EXPECT_FALSE(PhysicsAsync::running());
        Frame();
        EXPECT_EQ(GameObject::Find("Physics.Mono.Early"), nullptr);
        EXPECT_EQ(GameObject::Find("Physics.Mono.Late"), nullptr);
    }
}

TEST_F(PhysicsAsyncTest, ASecondStartWithoutAStopWaitsForTheOldBatch) {
    CastCaller* c = Caller("c");
    {
        WorkerBlock block;
        Ray({0, 200, 0}, c, 1);
        Engine::RunFrame();
        PhysicsAsync::Initialize();
    }
    EXPECT_EQ(GameObject::FindObjectsOfType<PhysicsAsyncEarlyMono>().size(), 1u);
    Ray({0, 200, 0}, c, 2);
    Frame();
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].token, 2u);
}

}  // namespace
