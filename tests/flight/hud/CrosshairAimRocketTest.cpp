// The rocket lock: a check every 0.5 s of game time, the lock sound only on a new target and at
// most once a second, the close marker under 250, one radar-lock notice per new target, no lock in
// bomb mode and the lock dropped with a change of aircraft; and the gun aim marker's banner.
#include "HudTestSupport.h"
#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "combat/guns/RocketBay.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "flight/CrosshairAim.h"
#include "flight/CrosshairAimRocket.h"
#include "flight/hud/Message.h"
#include "menus/Tutorial.h"

using namespace eng;

namespace {

// Plays the rocket lock frame by frame at 60 frames a second and reads its static target, its four
// markers and the time of its last sound. SetUp makes the camera, the flown aircraft and the lock
// with its markers; Arm then gives the aircraft rockets and Enemy puts a target in front of it.
// Frame counts are chosen around the half second between two checks: 31 or 32 frames contain at
// least one check, and 2 frames can fall between two. The last test turns to the gun's aim marker
// and its banner.
class CrosshairAimRocketTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        MakeCamera();
        plane = Flown();
        GameObject* go = GameObject::Create("RocketLock");
        // The order matters, since the tests address the markers by index: 0 aircraft, 1 close
        // aircraft, 2 ground, 3 ship.
        for (const char* n : {"AA", "AAClose", "Ground", "Ship"}) markers.push_back(GameObject::Create(n, go->transform()));
        lock = go->AddComponent<CrosshairAimRocket>();
        lock->targetAA = Handle<GameObject>(markers[0]);
        lock->targetAA_closeRange = Handle<GameObject>(markers[1]);
        lock->targetGround = Handle<GameObject>(markers[2]);
        lock->targetShip = Handle<GameObject>(markers[3]);
    }
    void TearDown() override {
        // The tutorial step is static and the banner test changes it, so it is put back for the
        // tests that follow.
        Tutorial::step = 0;
        HudTest::TearDown();
    }
    void Arm(eMissileModel m) {
        RocketBay* bay = plane->gameObject()->AddComponent<RocketBay>();
        bay->rocketModel = m;
        bay->rockets = 4;
        // The bay is added to an aircraft that already exists, so its handle is set by hand.
        plane->rocketBay = Handle<RocketBay>(bay);
    }
    /// An enemy aircraft `dist` ahead of the flown one, with flares.
    Hull* Enemy(float dist) {
        Airplane* e = MakePlane(plane->transform()->position() + Vector3(0, 0, dist), {}, false);
        e->GetHull()->party = eParty::enemy;
        e->GetHull()->type = eHull::plane;
        e->gameObject()->AddComponent<FlareDefenseSystem>();
        return e->GetHull();
    }
    Airplane* plane = nullptr;
    CrosshairAimRocket* lock = nullptr;
    std::vector<GameObject*> markers;
};

TEST_F(CrosshairAimRocketTest, WithoutGuidedRocketsNothingIsLocked) {
    Enemy(400);
    // 40 frames are 0.67 s, longer than the interval between checks, so a lock had its chance to
    // form.
    RunFrames(40);
    EXPECT_FALSE(lock->rockets);
    EXPECT_EQ(CrosshairAimRocket::GetTarget(), nullptr);
    for (GameObject* m : markers) EXPECT_FALSE(m->activeSelf());
}

TEST_F(CrosshairAimRocketTest, TheLockIsCheckedTwiceASecondAndNamesANewTargetOnce) {
    Arm(eMissileModel::rocket_guided_air_AIM_9_Sidewinder);
    RunFrames(60);  // the first sound waits a second into the game
    Hull* far = Enemy(600);
    // 32 frames are 0.53 s, just over one interval, so a check has certainly seen the new enemy.
    RunFrames(32);
    ASSERT_TRUE(lock->rocketsAA);
    ASSERT_EQ(CrosshairAimRocket::GetTarget(), far);
    EXPECT_TRUE(markers[0]->activeSelf());
    EXPECT_FALSE(markers[1]->activeSelf()) << "not close";
    EXPECT_FALSE(markers[2]->activeSelf() || markers[3]->activeSelf());
    // Kept for comparison: the two later checks of this value show that no further sound was
    // played.
    const float firstSound = lock->lastTargetedTime;
    EXPECT_GT(firstSound, 0) << "the lock sound played";
    auto* flares = far->gameObject()->GetComponent<FlareDefenseSystem>();
    EXPECT_TRUE(flares->IsRadarLock()) << "the locked aircraft is told";
    // The lock stores the game time of its next check. More than 0.44 s left means that the last
    // check ran less than four frames ago, so the steps below know where they are in the interval.
    const float next = lock->time;
    EXPECT_GT(next - Time::time(), 0.44f);
    EXPECT_LE(next - Time::time(), 0.5f);

    // A nearer target in front takes the lock at the next check, not before.
    Hull* near = Enemy(200);
    // At least 0.44 s, or 26 frames, remain until the next check, so two frames must not change
    // the target.
    RunFrames(2);
    EXPECT_EQ(CrosshairAimRocket::GetTarget(), far);
    while (Time::time() < next) RunFrames(1);
    // One frame beyond the due time makes sure that the check itself has run.
    RunFrames(1);
    ASSERT_EQ(CrosshairAimRocket::GetTarget(), near);
    EXPECT_TRUE(markers[1]->activeSelf()) << "close marker under 250";
    EXPECT_EQ(lock->lastTargetedTime, firstSound) << "a second new target within a second plays no sound";

    // Holding the same target: no sound however long.
    RunFrames(120);
    EXPECT_EQ(CrosshairAimRocket::GetTarget(), near);
    // 120 frames are 2 s, longer than the one second limit on sounds. An unchanged time shows that
    // holding a target stays silent even when the limit would allow a sound.
    EXPECT_EQ(lock->lastTargetedTime, firstSound);
}

TEST_F(CrosshairAimRocketTest, BombModeAndAChangeOfAircraftDropTheLock) {
    Arm(eMissileModel::rocket_guided_air_AIM_9_Sidewinder);
    Enemy(500);
    // Three frames are enough here: the first lock doesn't have to wait for a full interval.
    RunFrames(3);
    ASSERT_TRUE(CrosshairAimRocket::GetTarget());
    steering->bomb = true;
    // 31 frames are 0.52 s, enough to include the next check, which is where the lock is given up.
    RunFrames(31);
    EXPECT_EQ(CrosshairAimRocket::GetTarget(), nullptr);
    EXPECT_FALSE(markers[0]->activeSelf()) << "hidden in the frame the lock is lost";
    steering->bomb = false;
    RunFrames(31);
    ASSERT_TRUE(CrosshairAimRocket::GetTarget());

    // This aircraft gets no rocket bay, so the lock has to follow the steering to it and also
    // forget that rockets were there.
    Airplane* other = MakePlane({0, 1000, -300});
    RunFrames(2);
    steering->SetPlane(other);
    RunFrames(31);
    EXPECT_EQ(lock->body.get(), other);
    EXPECT_FALSE(lock->rockets) << "the new aircraft has no guided rockets";
    EXPECT_EQ(CrosshairAimRocket::GetTarget(), nullptr);
}

TEST_F(CrosshairAimRocketTest, TheGunAimMarkerNamesANewlyAimedAircraftOnlyAfterTheTutorialsStart) {
    GameObject* bannerGo = GameObject::Create("Banner");
    GameObject::Create("Text", bannerGo->transform())->AddComponent<TextMesh>();
    Message* banner = bannerGo->AddComponent<Message>();
    banner->text = Handle<TextMesh>(bannerGo->transform()->GetChild(0)->gameObject()->GetComponent<TextMesh>());
    Message::Hide();
    GameObject* aim = GameObject::Create("Aim");
    GameObject::Create("Marker", aim->transform())->AddComponent<MeshRenderer>();
    aim->AddComponent<CrosshairAim>();
    RunFrames(1);
    Hull* target = Enemy(300);

    struct Case {
        int step;
        // 4 and 5 lie on either side of the limit. The marker is drawn in both cases, and only the
        // banner depends on the step.
        bool banner;
    } cases[] = {{4, false}, {5, true}};
    for (const Case& c : cases) {
        Tutorial::step = c.step;
        Message::Hide();
        PlaneSteering::aimTarget = Handle<Hull>(target);
        RunFrames(1);
        Renderer* r = aim->GetComponentInChildren<Renderer>();
        EXPECT_TRUE(r->enabled());
        EXPECT_EQ(Message::IsVisible(), c.banner) << c.step;
        if (c.banner) { EXPECT_NE(banner->text->text().find('\n'), std::string::npos); }
        EXPECT_NEAR(Vector3::Distance(aim->transform()->position(), PlaneCamera::t->position()), 50, 1e-3f);
        // Clearing the target hides the marker and makes the same hull count as newly aimed at in
        // the next case, which the banner needs.
        PlaneSteering::aimTarget = {};
        RunFrames(1);
        EXPECT_FALSE(r->enabled());
    }
}

}  // namespace
