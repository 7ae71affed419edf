// A fixture for the road vehicle, train and placeholder tests: synthetic straight road strips along +z,
// unit templates built from data, and hulls on the hull layer that the forward probes see.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "SceneTestSupport.h"
#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/AIPilot.h"
#include "missions/Mission.h"
#include "world/roads/Road.h"
#include "world/roads/RoadManager.h"
#include "world/roads/SplineCurve.h"

class VehiclesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        HullManager::ResetForTests();
        RoadManager::roads = {};
        AIPilot::hullLayerMask = 1 << eng::Layers::Hull;
        Mission::on = false;
    }
    void TearDown() override {
        AIPilot::hullLayerMask = 0;
        RoadManager::roads = {};
        SceneTest::TearDown();
        HullManager::ResetForTests();
    }

    /// A straight road of `rows` rows 10 m apart along +z from z0, its carriageway from x = −5 to 5 and
    /// verges out to ±10; registered with the road manager after one frame.
    static Road* MakeRoad(int rows, float z0 = 0) {
        eng::GameObject* go = eng::GameObject::Create("road");
        auto* spline = go->AddComponent<SplineCurve>();
        spline->CalculateSpline(std::vector<eng::Vector3>{{0, 0, z0}, {0, 0, z0 + 10.0f * (rows - 1)}});
        Road* road = go->AddComponent<Road>();
        for (int k = 0; k < rows; ++k)
            for (float x : {10.0f, 5.0f, -5.0f, -10.0f}) road->vertices.emplace_back(x, 0, z0 + 10.0f * k);
        RunFrames(1);
        return road;
    }

    /// A template of a unit: a hull on the hull layer with a 4 m box, plus the given components.
    static std::shared_ptr<eng::Template> UnitTemplate(const std::string& name, nlohmann::json components) {
        components.push_back({{"type", "Hull"}, {"party", 2}, {"maxHP", 100}, {"HP", 100}});
        components.push_back({{"type", "BoxCollider"}, {"size", {3, 3, 4}}, {"center", {0, 1.5, 0}}});
        auto t = std::make_shared<eng::Template>();
        t->SetData({{"name", name}, {"layer", eng::Layers::Hull}, {"components", components}});
        return t;
    }

    /// A still hull (a parked truck) at p.
    static Hull* Obstacle(const eng::Vector3& p) {
        eng::GameObject* go = UnitTemplate("truck", nlohmann::json::array())->Instantiate(p, eng::Quaternion::identity);
        eng::Physics::SyncTransforms();
        return go->GetComponent<Hull>();
    }

    /// Seeds the global generator so that the next Range(0, 2) gives r.
    static void NextCoin(int r) {
        for (int seed = 1;; ++seed) {
            eng::Random::InitState(seed);
            if (eng::Random::Range(0, 2) == r) {
                eng::Random::InitState(seed);
                return;
            }
        }
    }

    static float FlatDist(const eng::Vector3& a, const eng::Vector3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }
};
