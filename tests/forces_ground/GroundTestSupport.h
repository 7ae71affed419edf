// A fixture for turret, artillery and radar tests: the projectile fixture's real templates and pools,
// and builders for a turret gun made like scene data and for aircraft hulls.
#pragma once
#include <nlohmann/json.hpp>

#include "combat/MissileTestSupport.h"
#include "combat/guns/Cannon.h"
#include "engine/scene/Template.h"
#include "forces/ground/CannonAI.h"

class GroundTest : public MissileTest {
protected:
    /// A gun turret on a hull of `party`: "Turret" turns, "Turret/Barrel" elevates, its muzzle 2 m ahead.
    /// `ai` holds scene-data fields of the turret AI, read before its creation step.
    static CannonAI* Turret(eng::Vector3 pos, eParty party, nlohmann::json ai = nlohmann::json::object(),
                            nlohmann::json more = nlohmann::json::array()) {
        ai["type"] = "CannonAI";
        ai["turret"] = "Turret";
        ai["barrel"] = "Turret/Barrel";
        nlohmann::json comps = nlohmann::json::array(
            {{{"type", "Hull"}, {"party", static_cast<int>(party)}, {"hullType", 0}, {"maxHP", 500}, {"HP", 500}},
             {{"type", "Cannon"}, {"missileModel", 3}, {"shotsInSeries", 0}, {"barrel", {"Turret/Barrel/Muzzle"}}},
             ai});
        for (const auto& c : more) comps.push_back(c);
        nlohmann::json muzzle = {{"name", "Muzzle"}, {"position", {0, 0, 2}}};
        nlohmann::json barrel = {{"name", "Barrel"}, {"position", {0, 1, 0}}, {"children", {muzzle}}};
        nlohmann::json turret = {{"name", "Turret"}, {"children", {barrel}}};
        nlohmann::json node = {{"name", "gun"}, {"position", {pos.x, pos.y, pos.z}}, {"components", comps},
                               {"children", {turret}}};
        return eng::TemplateLoader::Build(node, nullptr, "test")->GetComponent<CannonAI>();
    }
    /// An aircraft hull (no body) of `party` flying along +z.
    static Hull* Aircraft(eng::Vector3 pos, eParty party = eParty::friend_, eHull type = eHull::plane) {
        return BoxHull("aircraft", pos, {10, 3, 8}, party, type, 100000);
    }
};
