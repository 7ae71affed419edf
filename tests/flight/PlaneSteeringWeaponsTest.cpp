// The player's weapon modes and the aim step.
#include <cmath>
#include <string>

#include "SteeringTestSupport.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/RocketBay.h"
#include "combat/projectiles/MissileTypes.h"
#include "flight/CrosshairAimRocket.h"
#include "flight/PlaneCamera.h"

namespace {

using eng::Vector3;

// Exercises the weapon side of the player's steering: the aim step, the two exclusive weapon
// modes, the switch between gun and bombs, and the launch of a guided rocket. A test flies a plane
// through the base fixture, puts a bare enemy hull somewhere in front of it and forces one aim
// step on that hull. The aim target and aim position are static in PlaneSteering, so they outlive
// a single step and a case sets the target it needs before it acts.
class WeaponsTest : public SteeringTest {
protected:
    /// An enemy box hull at `pos`.
    static Hull* Enemy(Vector3 pos) {
        eng::GameObject* go = eng::GameObject::Create("enemy");
        go->transform()->SetPosition(pos);
        Hull* h = go->AddComponent<Hull>();
        h->party = eParty::enemy;
        return h;
    }
    /// Holds the aim on `h` (no new choice) and runs one aim step.
    void AimAt(Hull* h) {
        // The target is static and the mode belongs to the steering object, and both are written
        // before each step. A step leaves the mode at 2, so without writing 1 again a second call
        // would start from another state.
        PlaneSteering::aimTarget = eng::Handle<Hull>(h);
        steering->aimMode = 1;
        steering->Aim();
    }
};

TEST_F(WeaponsTest, TheAimStepKeepsShowsOrDropsTheTargetByTheCone) {
    Flown({0, 500, 0});
    // c is the cosine of the angle between the nose and the target. 0.97 is about 14 degrees:
    // target kept, point shown. 0.9 is about 26 degrees: kept, but no point. 0.79 is about 38
    // degrees: dropped.
    struct Case {
        float c;
        bool target, point;
    } cases[] = {{0.97f, true, true}, {0.9f, true, false}, {0.79f, false, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.c));
        const float a = std::acos(k.c);
        // Puts the hull 300 away at the plane's own height, turned to the right of its +z heading.
        // For c = 0.9 that is x = 131 and z = 270.
        Hull* h = Enemy({300 * std::sin(a), 500, 300 * std::cos(a)});
        AimAt(h);
        EXPECT_EQ(PlaneSteering::aimTarget.get() == h, k.target);
        EXPECT_EQ(PlaneSteering::aimPos.y >= PlaneSteering::aimPosYmin, k.point);
        EXPECT_EQ(steering->aimMode, 2);
        if (k.target) {
            EXPECT_LT(steering->aimJoystick.x, 0) << "a target to the right rolls right";
            EXPECT_GT(steering->aimMul, 0);
        }
    }
}

TEST_F(WeaponsTest, AimingAtAnAircraftNarrowsTheViewByDistanceAndAutoFireShoots) {
    eng::GameObject* rig = eng::GameObject::Create("rig");
    PlaneCamera* cam = rig->AddComponent<PlaneCamera>();
    Flown({0, 500, 0});
    struct Case {
        float dist, fov;
    } cases[] = {{1200, 15}, {400, 17}};
    for (const auto& k : cases) {
        // The false keeps this plane out of the player's group. GroupPlane still marks its hull as
        // friendly, so the party has to be changed afterwards.
        StickPlane* enemy = GroupPlane({0, 500, k.dist}, false);
        enemy->GetHull()->party = eParty::enemy;
        // Mode, target and view angle go back to the same start, so the second distance doesn't
        // profit from the view the first one narrowed. One step has to bring 65 down to the
        // expected angle.
        steering->aimMode = 0;
        PlaneSteering::aimTarget = {};
        cam->fov = 65;
        // A fresh choice would need the view; hold the target instead.
        steering->aimTargetPlane = eng::Handle<PlaneBody>(enemy);
        AimAt(enemy->GetHull());
        EXPECT_NEAR(cam->fov, k.fov, 0.01f) << k.dist;
    }
    MUI_data::Set(eCheck::autoFire, true);
    const float a = std::acos(0.85f);
    AimAt(Enemy({300 * std::sin(a), 500, 300 * std::cos(a)}));
    EXPECT_TRUE(steering->lastAimAutoFire);
}

TEST_F(WeaponsTest, BombAndBackCannonModesExcludeEachOther) {
    Flown();
    // Back cannons, bombs and back cannons again cover both directions: each mode has to clear the
    // other when it is switched on.
    steering->SetBackCannonsMode(true);
    steering->SetBombMode(true);
    EXPECT_TRUE(PlaneSteering::IsBombMode());
    EXPECT_FALSE(PlaneSteering::IsInBackCannonsMode());
    steering->SetBackCannonsMode(true);
    EXPECT_FALSE(PlaneSteering::IsBombMode());
    EXPECT_TRUE(PlaneSteering::IsInBackCannonsMode());
    // Taking another plane over leaves both.
    steering->SetPlane(GroupPlane({50, 500, 0}));
    EXPECT_FALSE(PlaneSteering::IsBombMode() || PlaneSteering::IsInBackCannonsMode());
}

TEST_F(WeaponsTest, SwitchGunBombNeedsBombsAndHidesTheSwitchOfABayNeverArmed) {
    eng::GameObject* go = eng::GameObject::Create("bomber");
    go->transform()->SetPosition({0, 500, 0});
    go->AddComponent<Hull>();
    go->AddComponent<OrderablePilot>();
    BombBay* bay = go->AddComponent<BombBay>();
    auto* p = go->AddComponent<StickPlane>();
    RunFrames(2);
    eng::GameObject* button = eng::GameObject::Create("bombMode");
    // Every slot refers to the same object, so its active state alone tells whether the switch was
    // hidden.
    for (auto& b : steering->bombModeButtons) b = eng::Handle<eng::GameObject>(button);
    steering->SetPlane(p);
    // A capacity of 2 with no bombs left is a bay that has been emptied. The last part of the test
    // sets the capacity to 0 as well, and only then does the button go.
    bay->maxBombs = 2;
    bay->bombs = 0;
    button->SetActive(true);
    steering->SwitchGunBomb();
    EXPECT_FALSE(steering->bomb) << "armed but empty: gun mode";
    EXPECT_TRUE(button->activeSelf());
    bay->bombs = 2;
    steering->SwitchGunBomb();
    EXPECT_TRUE(steering->bomb);
    steering->SwitchGunBomb();
    EXPECT_FALSE(steering->bomb) << "a second switch goes back to the gun";
    bay->maxBombs = 0;
    bay->bombs = 0;
    steering->SwitchGunBomb();
    EXPECT_FALSE(button->activeSelf()) << "never armed: the switch goes";
}

TEST_F(WeaponsTest, AGuidedRocketNeedsTheSightsLock) {
    eng::GameObject* go = eng::GameObject::Create("striker");
    go->transform()->SetPosition({0, 500, 0});
    go->AddComponent<Hull>();
    go->AddComponent<OrderablePilot>();
    RocketBay* bay = go->AddComponent<RocketBay>();
    auto* p = go->AddComponent<StickPlane>();
    RunFrames(2);
    steering->SetPlane(p);
    bay->rocketModel = eMissileModel::rocket_guided_air_AIM_9_Sidewinder;
    bay->maxRockets = 2;
    bay->rockets = 2;
    ASSERT_TRUE(p->HasGuidedRockets());
    // The rocket lock is empty while the gun aims at an enemy 300 straight ahead. If the launch
    // took the gun's target instead, the count would fall from 2 to 1.
    CrosshairAimRocket::aimTarget = {};
    PlaneSteering::aimTarget = eng::Handle<Hull>(Enemy({0, 500, 300}));
    steering->LaunchRocket();
    EXPECT_EQ(bay->rockets, 2) << "the gun's aim target is no lock";
}

}  // namespace
