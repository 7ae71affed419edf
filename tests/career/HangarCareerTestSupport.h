// A fresh advanced-mode career of the US with no planes or pilots, past the tutorial, and the hangar's
// plane screen on an object named "Hangar" with a shop list of the test's choosing.
#pragma once
#include <string>
#include <vector>

#include "CareerTestSupport.h"
#include "career/PlayerPlanes.h"
#include "engine/scene/GameObject.h"

class HangarCareerTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        SetMode(true);
        Player::ResetValues();
        Player::nation = eNation::us;
        Player::planes.clear();
        Player::pilots.clear();
        Tutorial::SetStep(100);
    }
    void TearDown() override {
        PlayerPlanes::playerPlane = nullptr;
        PlayerPlanes::plane.clear();
        Tutorial::SetStep(0);
        CareerTest::TearDown();
    }
    /// The plane screen offering the US planes `shop` in that order ("" leaves a gap).
    PlayerPlanes* MakePlaneScreen(std::vector<std::string> shop) {
        screen_ = eng::GameObject::Create("Hangar")->AddComponent<PlayerPlanes>();
        screen_->planeUS = std::move(shop);
        return screen_;
    }

    PlayerPlanes* screen_ = nullptr;
};
