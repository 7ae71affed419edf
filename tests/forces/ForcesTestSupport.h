// A running mission for the AI pilot tests: the game's resources, fixed 60 fps frames, the layer masks,
// the cast service with its workers let finish each frame, and builders for aircraft, hulls and ground.
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "combat/MissileTestSupport.h"
#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/guns/BombBay.h"
#include "core/casts/InitiateLayerMasks.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneManager.h"
#include "forces/pilots/AIPilotAirplane.h"
#include "missions/Mission.h"

class ForcesTest : public MissileTest {
protected:
    void SetUp() override {
        MissileTest::SetUp();
        HullManager::ResetForTests();
        PlaneManager::planes.clear();
        Player::pilots.clear();
        // Bombs are loaded once the first mission is done.
        Player::finishedMissions = 2;
        steering = eng::GameObject::Create("Steering")->AddComponent<PlaneSteering>();
        mission = eng::GameObject::Create("Mission")->AddComponent<Mission>();
        Mission::on = true;
        Frame(10);
    }
    void TearDown() override {
        Mission::on = false;
        PlaneManager::planes.clear();
        Player::pilots.clear();
        Player::finishedMissions = 0;
        MissileTest::TearDown();
        HullManager::ResetForTests();
    }

    /// Runs frames until `done` holds or `seconds` of game time have passed; whether it held.
    template <class F>
    static bool RunUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    static eng::GameObject* Build(const nlohmann::json& node) { return eng::TemplateLoader::Build(node, nullptr, "test"); }

    /// An aircraft object: `body` is its flight model ("Airplane" or "Helicopter") with fields, `pilot` the
    /// pilot component with fields; a gun with one muzzle 4 m ahead when `gun`.
    static eng::GameObject* Aircraft(const std::string& name, eng::Vector3 pos, eParty party, nlohmann::json body,
                                     nlohmann::json pilot, bool gun = true, eHull kind = eHull::plane) {
        nlohmann::json comps = nlohmann::json::array();
        if (gun) body["cannon"] = "Gun#Cannon";
        comps.push_back(body);
        comps.push_back({{"type", "Hull"}, {"party", static_cast<int>(party)}, {"hullType", static_cast<int>(kind)},
                         {"maxHP", 100}, {"HP", 100}});
        comps.push_back({{"type", "BoxCollider"}, {"size", {8, 2, 8}}});
        comps.push_back(pilot);
        nlohmann::json children = nlohmann::json::array();
        if (gun)
            children.push_back({{"name", "Gun"},
                                {"components", {{{"type", "Cannon"}, {"missileModel", 2}, {"barrel", {"Gun/Muzzle"}}}}},
                                {"children", {{{"name", "Muzzle"}, {"position", {0, 0, 4}}}}}});
        return Build({{"name", name},
                      {"layer", eng::Layers::Hull},
                      {"position", {pos.x, pos.y, pos.z}},
                      {"components", comps},
                      {"children", children}});
    }

    /// A fighter: a fixed-wing body of about 140 m/s with a gun, at `pos` heading `yaw`, flown by `pilot`.
    template <class P = AIPilotAirplane>
    static P* Fighter(const std::string& name, eng::Vector3 pos, eParty party, float yaw,
                      nlohmann::json pilot = {{"type", "AIPilotAirplane"}}) {
        nlohmann::json body = {{"type", "Airplane"}, {"maxSpeedKMH", 500}, {"turnSpeed", 3}, {"maxRoll", 60},
                               {"rollSpeed", 1.6}, {"climbAngle", 30}};
        eng::GameObject* go = Aircraft(name, pos, party, body, pilot);
        go->GetComponent<PlaneBody>()->Teleport(pos, eng::Quaternion::Euler(0, yaw, 0));
        return go->GetComponent<P>();
    }
    /// Gravity bombs in a bay on the pilot's aircraft, loaded.
    static BombBay* Bombs(AIPilot* p, int n) {
        auto* ammo = p->gameObject()->AddComponent<AmmoLoadout>();
        Loadout e;
        e.bombModel = eMissileModel::bomb_gravity_GBU_12_Paveway;
        e.bombs = n;
        ammo->loadout = {e};
        BombBay* bay = p->gameObject()->AddComponent<BombBay>();
        p->bombBay = eng::Handle<BombBay>(bay);
        Frame(4);
        bay->LoadAmmo(0);
        return bay;
    }

    /// A box hull of the kind, 6 x 4 x 6 m.
    static Hull* Target(const std::string& name, eng::Vector3 pos, eParty party, eHull type, int hp = 100) {
        return BoxHull(name, pos, {6, 4, 6}, party, type, hp);
    }

    /// A box on the layer (ground by default), centred at `centre`.
    static eng::GameObject* Box(eng::Vector3 centre, eng::Vector3 size, int layer = eng::Layers::Ground) {
        eng::GameObject* go = eng::GameObject::Create("box");
        go->SetLayer(layer);
        go->transform()->SetPosition(centre);
        go->AddComponent<eng::BoxCollider>()->SetSize(size);
        return go;
    }
    /// Flat ground with its top at height y.
    static eng::GameObject* Ground(float y = 0, float size = 30000) { return Box({0, y - 5, 0}, {size, 10, size}); }

    PlaneSteering* steering = nullptr;
    Mission* mission = nullptr;
};
