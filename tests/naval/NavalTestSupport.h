// A fixture for the ship, boat, drone, fire and wake tests: the game's own resources (formations, ring
// track, fire, projectiles), hulls on the hull layer and sea tracks built from corner lists.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/damage/SinkingShip.h"
#include "combat/projectiles/MissileManager.h"
#include "core/casts/InitiateLayerMasks.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include <nlohmann/json.hpp>
#include "forces/naval/Ship.h"
#include "forces/naval/TrackBoat.h"
#include "missions/Mission.h"

class NavalTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        HullManager::ResetForTests();
        SinkingShip::fires.clear();
        eng::GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
        Mission::on = false;
    }
    void TearDown() override {
        SinkingShip::fires.clear();
        SceneTest::TearDown();
        HullManager::ResetForTests();
    }

    /// A sea track through the given points, marked for a side or common, built like location data.
    static TrackBoat* MakeTrack(const std::vector<eng::Vector3>& pts, bool ours = false, bool enemy = false,
                                const std::string& name = "track") {
        nlohmann::json children = nlohmann::json::array(), refs = nlohmann::json::array();
        // The track object stands at its first point, as in a location.
        const eng::Vector3 at = pts.empty() ? eng::Vector3::zero : pts[0];
        for (size_t i = 0; i < pts.size(); ++i) {
            const std::string n = "P" + std::to_string(i);
            const eng::Vector3 p = pts[i] - at;
            children.push_back({{"name", n}, {"position", {p.x, p.y, p.z}}});
            refs.push_back(n);
        }
        nlohmann::json node = {
            {"name", name},
            {"position", {at.x, at.y, at.z}},
            {"components", {{{"type", "TrackBoat"}, {"ourShip", ours}, {"enemyShip", enemy}, {"point", refs}}}},
            {"children", children}};
        return eng::TemplateLoader::Build(node, nullptr, "test")->GetComponent<TrackBoat>();
    }

    /// A ship hull with a box collider; `boat` ships stay out of formations.
    template <class S = Ship>
    static S* MakeShip(const std::string& name, const eng::Vector3& pos, eParty party, bool boat = false,
                       eHull type = eHull::ship) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetLayer(eng::Layers::Hull);
        go->transform()->SetPosition(pos);
        auto* h = go->AddComponent<Hull>();
        h->party = party;
        h->type = type;
        h->maxHP = h->HP = 1000;
        go->AddComponent<eng::BoxCollider>()->size = eng::Vector3(10, 6, 40);
        S* s = go->AddComponent<S>();
        s->boat = boat;
        return s;
    }

    static std::vector<eng::Vector3> Square(float half) {
        return {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    }
};
