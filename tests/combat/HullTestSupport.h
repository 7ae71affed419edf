// A fixture for the damage, wreck, effect and flare tests: a fresh engine with the game's resources,
// an empty hull registry, and helpers that build hulls and count shown effects.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "career/Achievements.h"
#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/effects/FX_Effect.h"
#include "combat/effects/FX_Manager.h"
#include "core/localization/Trl.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "menus/Tutorial.h"
#include "missions/Mission.h"

class HullTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        HullManager::ResetForTests();
        Hull::radioTime1 = Hull::radioTime2 = 0;
        Achievements::destroyedFighters = Achievements::destroyedBombers = Achievements::destroyedOtherAirplanes = 0;
        Achievements::destroyedShips = Achievements::destroyedVechicles = Achievements::destroyedStructures = 0;
        Tutorial::destroyedEnemyPlanesCount = 0;
        Mission::on = false;
    }
    void TearDown() override {
        Mission::on = false;
        Trl::ResetForTests();
        SceneTest::TearDown();
        HullManager::ResetForTests();
    }

    /// A hull on a new object at `pos`, built like scene data: `fields` (scene-data values of the hull) and
    /// `children` (nodes) are read before its creation step; `setup` runs after it.
    static Hull* MakeHull(eng::Vector3 pos = {}, eParty party = eParty::enemy, eHull type = eHull::vehicle,
                          const std::function<void(Hull&)>& setup = {}, const char* name = "hull",
                          nlohmann::json fields = nlohmann::json::object(),
                          nlohmann::json children = nlohmann::json::array(),
                          nlohmann::json moreComponents = nlohmann::json::array()) {
        fields["type"] = "Hull";
        fields["party"] = static_cast<int>(party);
        fields["hullType"] = static_cast<int>(type);
        nlohmann::json node = {{"name", name},
                               {"position", {pos.x, pos.y, pos.z}},
                               {"components", nlohmann::json::array({fields})},
                               {"layer", 8},
                               {"children", children}};
        for (const auto& c : moreComponents) node["components"].push_back(c);
        eng::GameObject* go = eng::TemplateLoader::Build(node, nullptr, "test");
        Hull* h = go->GetComponent<Hull>();
        if (setup) setup(*h);
        return h;
    }

    /// Effects of a type that are shown now.
    static int Shown(eFX type) {
        int n = 0;
        for (FX_Effect* e : eng::GameObject::FindObjectsOfType<FX_Effect>(true))
            if (!e->Hidden() && e->gameObject()->name().find("FX_" + std::to_string(static_cast<int>(type)) + "_") == 0) ++n;
        return n;
    }
};
