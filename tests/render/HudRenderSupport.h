// A flight drawn offscreen with its HUD: the flown aircraft over flat ground, two enemy aircraft and a
// ground unit with their markers, a banner, and the edge arrow towards the enemy behind; for the
// desktop and the phone layouts' reference images.
#pragma once
#include "render/RenderFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"

#include "combat/damage/Hull.h"
#include "core/casts/InitiateLayerMasks.h"
#include "engine/math/Random.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Template.h"
#include "flight/Crosshair.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/Radar.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/hud/Message.h"
#include "missions/Mission.h"

class HudRenderTest : public RenderTest {
protected:
    static constexpr int kW = 640, kH = 360;
    void SetUp() override {
        RenderTest::SetUp();
        eng::RenderSystem::SetScreenSize(kW, kH);
        eng::Screen::SetSize(kW, kH);
        eng::Random::InitState(7);
        Mission::on = true;
        Radar::radarOff = false;
    }
    void TearDown() override {
        Mission::on = false;
        eng::RenderSystem::SetScreenSize(kSize, kSize);
        RenderTest::TearDown();
    }

    static PlaneBody* Aircraft(const std::string& tpl, eng::Vector3 pos, eParty party, float yaw = 0) {
        eng::GameObject* go = eng::Template::Instantiate("PLANES/" + tpl);
        EXPECT_NE(go, nullptr) << tpl;
        if (!go) return nullptr;
        go->transform()->SetPositionAndRotation(pos, eng::Quaternion::Euler(0, yaw, 0));
        if (Hull* h = go->GetComponent<Hull>()) h->party = party;
        return go->GetComponent<PlaneBody>();
    }

    /// The mission scene's steering with its flight camera and HUD (both layouts, the counters, gauges
    /// and the flight HUD pieces), as the committed scene holds them; returns the HUD root "IngameUI".
    eng::GameObject* MissionHud() {
        std::ifstream f(ZEL_RESOURCE_DIR "/scenes/mission.json");
        const nlohmann::json scene = nlohmann::json::parse(f);
        nlohmann::json root = {{"name", "Mission"}, {"components", nlohmann::json::array()},
                               {"children", nlohmann::json::array()}};
        for (const auto& o : scene["objects"]) {
            if (o.value("name", "") != "Mission") continue;
            for (const auto& c : o["components"])
                if (c.value("type", "") == "PlaneSteering") root["components"].push_back(c);
            for (const auto& c : o["children"])
                if (c.value("name", "") == "IngameUI" || c.value("name", "") == "FlightCamera") root["children"].push_back(c);
        }
        eng::GameObject* go = eng::TemplateLoader::Build(root, nullptr, "mission");
        if (!go) return nullptr;
        steering = go->GetComponent<PlaneSteering>();
        eng::Transform* ui = go->transform()->Find("IngameUI");
        return ui ? ui->gameObject() : nullptr;
    }

    /// Builds the flight and runs it a few frames; the HUD then shows markers, sight and banner.
    eng::GameObject* BuildFlight(bool missionHud = false) {
        eng::GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
        auto* sun = eng::GameObject::Create("Sun")->AddComponent<eng::Light>();
        sun->transform()->SetRotation(eng::Quaternion::Euler(50, -30, 0));
        eng::RenderSettings::ambientLight = eng::Color(0.45f, 0.45f, 0.5f, 1);
        auto ground = Colored("Unlit", eng::Color(0.33f, 0.47f, 0.27f, 1));
        auto quad = eng::Resources::Load<eng::Mesh>("MUI/Quad");
        eng::MeshRenderer* g = MakeMesh("Ground", quad, ground, {0, 0, 0});
        g->transform()->SetRotation(eng::Quaternion::Euler(90, 0, 0));
        g->transform()->SetLocalScale({40000, 40000, 1});
        eng::GameObject* hud = nullptr;
        if (!missionHud) { EXPECT_NE(eng::Template::Instantiate("HUD/FlightCamera"), nullptr); }
        if (missionHud) {
            hud = MissionHud();
        } else {
            hud = eng::Template::Instantiate("HUD/FlightHud");
            steering = eng::GameObject::Create("Steering")->AddComponent<PlaneSteering>();
        }
        EXPECT_NE(hud, nullptr);
        EXPECT_NE(steering, nullptr);
        if (!hud || !steering) return hud;
        PlaneBody* me = Aircraft("en_attackPlane_1", {0, 400, 0}, eParty::friend_);
        // Off the view centre but on screen, so the edge arrow is not suppressed.
        PlaneBody* ahead = Aircraft("en_attackPlane_2", {260, 460, 330}, eParty::enemy, 30);
        PlaneBody* behind = Aircraft("en_attackPlane_2", {-300, 450, -500}, eParty::enemy);
        if (!me || !ahead || !behind) return hud;
        for (int i = 0; i < 2; ++i) eng::Engine::RunFrame();
        steering->SetPlane(me);
        PlaneSteering::planes = {eng::Handle<PlaneBody>(me)};
        PlaneCamera::SetTarget(me->GetRollNode(), me->zoom, me);
        Crosshair::Setup(me, eCrosshairType::forward);
        eng::GameObject* unit = eng::GameObject::Create("Unit");
        unit->transform()->SetPosition({-700, 2, 1200});
        Hull* h = unit->AddComponent<Hull>();
        h->party = eParty::enemy;
        h->radarType = eRadarType::diamond;
        Message::Show("Target\nFighter", 30);
        return hud;
    }
    PlaneSteering* steering = nullptr;
};
