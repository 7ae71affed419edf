// A running mission for flight tests: fixed 60 fps frames, the layer masks, a player's steering and
// aircraft built from small templates, so each case shows the behaviour it checks.
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SceneTestSupport.h"
#include "combat/damage/Hull.h"
#include "core/casts/InitiateLayerMasks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/Airplane.h"
#include "flight/aircraft/Helicopter.h"
#include "flight/aircraft/PlaneManager.h"
#include "missions/Mission.h"

class FlightTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
        steering = eng::GameObject::Create("Steering")->AddComponent<PlaneSteering>();
        Mission::on = true;
        PlaneManager::planes.clear();
        // A mission starts well after the game does: the ground probe's first cache window is over.
        RunFrames(10);
    }
    void TearDown() override {
        Mission::on = false;
        PlaneManager::planes.clear();
        SceneTest::TearDown();
    }

    /// An aircraft object from a template node: {"components": [{"type": "Airplane", ...}], ...}.
    static eng::GameObject* Build(const nlohmann::json& node) { return eng::TemplateLoader::Build(node, nullptr, "test"); }

    /// A fixed-wing aircraft at `pos` heading along +z, with a hull of the given side.
    static Airplane* MakePlane(eng::Vector3 pos, nlohmann::json fields = nlohmann::json::object(), bool playerTeam = true) {
        nlohmann::json body = {{"type", "Airplane"}};
        if (fields.is_object()) body.update(fields);
        eng::GameObject* go = Build({{"name", "plane"},
                                     {"layer", eng::Layers::Hull},
                                     {"position", {pos.x, pos.y, pos.z}},
                                     {"components", {body, {{"type", "Hull"}}}}});
        if (playerTeam) go->GetComponent<Hull>()->isPlayerTeam = true;
        return go->GetComponent<Airplane>();
    }

    static Helicopter* MakeHeli(eng::Vector3 pos, nlohmann::json fields = nlohmann::json::object()) {
        nlohmann::json body = {{"type", "Helicopter"}};
        if (fields.is_object()) body.update(fields);
        eng::GameObject* go = Build({{"name", "heli"},
                                     {"layer", eng::Layers::Hull},
                                     {"position", {pos.x, pos.y, pos.z}},
                                     {"components", {body, {{"type", "Hull"}}}}});
        return go->GetComponent<Helicopter>();
    }

    /// A flat ground square of `size` metres at height y on the layer "Ground".
    static eng::GameObject* Ground(float y, float size = 4000) {
        eng::GameObject* go = eng::GameObject::Create("ground");
        go->SetLayer(eng::Layers::Ground);
        go->transform()->SetPosition({0, y - 5, 0});
        go->AddComponent<eng::BoxCollider>()->SetSize({size, 10, size});
        return go;
    }

    /// Runs frames, writing the player's stick before each one as the steering does late in a frame.
    template <class Stick>
    static void Fly(PlaneBody* p, int frames, Stick stick) {
        for (int i = 0; i < frames; ++i) {
            p->SetJoystickPlayer(stick(i));
            RunFrames(1);
        }
    }

    PlaneSteering* steering = nullptr;
};
