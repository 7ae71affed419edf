// A fixture for projectile, gun and bay tests: the game's real templates and effects, the cast service on
// a live collision world, and small builders for target hulls and shooters.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "SceneTestSupport.h"
#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/effects/FX_Effect.h"
#include "combat/effects/FX_Manager.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "core/casts/InitiateLayerMasks.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"

/// An aircraft body at a set speed and pitch, for shooters and targets.
class TestPlane : public PlaneBody {
    ZEL_COMPONENT(TestPlane, PlaneBody)
public:
    float speed = 0;
    float pitch = 0;
    float GetSpeed() override { return speed; }
    float GetPitch() override { return pitch; }
};

class MissileTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        eng::GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
        PhysicsAsync::Initialize();
    }
    void TearDown() override {
        PhysicsAsync::Dispose();
        SceneTest::TearDown();
    }
    /// One frame, then the cast workers are let finish, as rendering would.
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            eng::Engine::RunFrame();
            eng::PhysicsWorld::Instance().WaitForJobs();
        }
    }
    /// A box hull on the hull layer.
    static Hull* BoxHull(const std::string& name, eng::Vector3 pos, eng::Vector3 size, eParty party,
                         eHull type = eHull::vehicle, int hp = 1000) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetLayer(eng::Layers::Hull);
        go->transform()->SetPosition(pos);
        go->AddComponent<eng::BoxCollider>()->SetSize(size);
        Hull* h = go->AddComponent<Hull>();
        h->party = party;
        h->type = type;
        h->maxHP = hp;
        h->HP = hp;
        return h;
    }
    /// An aircraft of `party` at `pos` with its hull; `flown` makes it the one the player flies.
    static TestPlane* Plane(const std::string& name, eng::Vector3 pos, eParty party, float speed, bool flown = false) {
        Hull* h = BoxHull(name, pos, {10, 3, 8}, party, eHull::plane);
        auto* p = h->gameObject()->AddComponent<TestPlane>();
        p->speed = speed;
        if (flown) {
            if (!PlaneSteering::instance) eng::GameObject::Create("steering")->AddComponent<PlaneSteering>();
            PlaneSteering::instance->plane = p;
        }
        return p;
    }
    /// Effects of a type that are shown now.
    static int ShownEffects(eFX type) {
        FX_Manager* fm = FX_Manager::instance;
        if (!fm) return 0;
        int n = 0;
        const size_t first = static_cast<size_t>(static_cast<int>(type) - 1) * fm->arraySize;
        for (size_t i = first; i < first + fm->arraySize && i < fm->data.size(); ++i)
            if (FX_Effect* fx = fm->data[i]; fx && !fx->Hidden()) ++n;
        return n;
    }
};
