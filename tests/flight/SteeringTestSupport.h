// A flight scene for the player's steering: planes that record the stick the steering hands them,
// AI pilots that can be made unplayable, the shipped action map and a fixed 60 fps clock.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "FlightTestSupport.h"
#include "core/config/MUI_data.h"
#include "core/input/ControllerInput.h"
#include "core/platform/Platform.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Resources.h"
#include "forces/AIPilot.h"
#include "support/InputTestSupport.h"
#include "support/TempDataFolder.h"
#include "ui/input/MUI_Input.h"

/// An AI pilot whose answer to "may the player take this plane" is set by the test.
class OrderablePilot : public AIPilot {
    ZEL_COMPONENT(OrderablePilot, AIPilot)
public:
    bool playable = true;
    bool CanBePlayedByPlayer(bool) override { return playable; }
};

/// An aircraft that holds still and records every stick the player's steering hands it.
class StickPlane : public PlaneBody {
    ZEL_COMPONENT(StickPlane, PlaneBody)
public:
    float pitch = 0;
    float speed = 100;
    std::vector<eng::Vector2> sticks;
    float GetPitch() override { return pitch; }
    void SetPitch(float p) override { pitch = p; }
    float GetSpeed() override { return speed; }
    void SetJoystickPlayer(const eng::Vector2& j) override {
        sticks.push_back(j);
        StoreJoystick(j);
    }
    eng::Vector2 last() const { return sticks.empty() ? eng::Vector2(99, 99) : sticks.back(); }
};

class SteeringTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        data_ = zeltest::StartInputServices(1280, 720);
        ControllerInput::ForceCreate();
        RunFrames(3);
    }
    void TearDown() override {
        eng::InputSystem::Reset();
        FlightTest::TearDown();
        eng::ActionMap::Clear();
        data_.reset();
        Platform::ResetForTests();
    }

    /// A plane of the player's group at `pos`, heading +z; not yet flown.
    StickPlane* GroupPlane(eng::Vector3 pos, bool add = true) {
        eng::GameObject* go = eng::GameObject::Create("groupPlane");
        go->SetLayer(eng::Layers::Hull);
        go->transform()->SetPosition(pos);
        Hull* h = go->AddComponent<Hull>();
        h->isPlayerTeam = true;
        h->party = eParty::friend_;
        h->type = eHull::plane;
        go->AddComponent<OrderablePilot>();
        auto* p = go->AddComponent<StickPlane>();
        if (add) PlaneSteering::AddPlane(p);
        return p;
    }
    /// A plane at `pos` that the player flies, with steering on.
    StickPlane* Flown(eng::Vector3 pos = {0, 500, 0}) {
        StickPlane* p = GroupPlane(pos);
        steering->SetPlane(p);
        PlaneSteering::steeringEnabled = true;
        steering->startTime = 1;
        return p;
    }
    /// Runs frames past the HUD's freshness window, so controller actions are read.
    static void Frames(int n) { RunFrames(n); }

    std::unique_ptr<zeltest::TempDataFolder> data_;
};
