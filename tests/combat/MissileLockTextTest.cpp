// The HUD's lock warning: missile lock while rockets come (kept at least 0.8 s), radar lock otherwise,
// and it follows the player's switch to another aircraft.
#include "MissileTestSupport.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "combat/warnings/MissileLockText.h"
#include "engine/base/Time.h"

using namespace eng;

namespace {
// Keeps the component on the parent "hud" and the two texts as its children, so switching either
// text off never deactivates the component that has to switch it on again.
class MissileLockTextTest : public MissileTest {
protected:
    void SetUp() override {
        MissileTest::SetUp();
        GameObject* hud = GameObject::Create("hud");
        missileLock = GameObject::Create("missileLock", hud->transform());
        radarLock = GameObject::Create("radarLock", hud->transform());
        text = hud->AddComponent<MissileLockText>();
        text->missileLock = missileLock;
        text->radarLock = radarLock;
    }
    FlareDefenseSystem* Flares(TestPlane* p) { return p->gameObject()->AddComponent<FlareDefenseSystem>(); }
    Missile* Rocket() {
        Missile* m = MissileManager::Get(eMissileModel::rocket_guided_air_AIM_9_Sidewinder);
        m->Setup({0, 0, 0}, Quaternion::identity, Vector3::zero, eParty::enemy, nullptr, -1);
        return m;
    }
    // Seconds of frames.
    static void Wait(float s) {
        // Measures engine time and runs whole frames, so it can overshoot by up to one frame. It
        // returns only while Time::time() advances; at time scale 0 it would loop forever.
        const float until = Time::time() + s;
        while (Time::time() < until) Frame();
    }
    MissileLockText* text = nullptr;
    GameObject* missileLock = nullptr;
    GameObject* radarLock = nullptr;
};
}  // namespace

TEST_F(MissileLockTextTest, AMissileLockShowsAtLeast800msThenARadarLockOrNothing) {
    TestPlane* p = Plane("flown", {0, 500, 0}, eParty::friend_, 100, true);
    FlareDefenseSystem* fds = Flares(p);
    Wait(1.1f);  // the first check comes a second after start
    EXPECT_FALSE(missileLock->activeSelf());
    EXPECT_FALSE(radarLock->activeSelf());

    fds->incomingMissiles.push_back(Rocket());
    MissileLockText::MissileLaunchedAtPlayer();
    Frame();
    EXPECT_TRUE(missileLock->activeSelf());
    // Decoyed away within 0.1 s: the text stays for 0.8 s.
    Wait(0.1f);
    // Timeline from the launch: the list empties and the radar lock starts at about 0.1 s. The
    // check at 0.55 s is still inside the 0.8 s hold. The one at 1.05 s is past it, but before the
    // radar lock runs out at 1.1 s.
    fds->incomingMissiles.clear();
    fds->RadarLock();
    Wait(0.45f);
    EXPECT_TRUE(missileLock->activeSelf());
    EXPECT_FALSE(radarLock->activeSelf());
    Wait(0.5f);
    EXPECT_FALSE(missileLock->activeSelf());
    EXPECT_TRUE(radarLock->activeSelf());
    Wait(1.2f);  // the radar lock lasts a second
    EXPECT_FALSE(radarLock->activeSelf());
}

TEST_F(MissileLockTextTest, SwitchingAircraftMovesTheWarningToTheNewOnesFlares) {
    TestPlane* a = Plane("a", {0, 500, 0}, eParty::friend_, 100, true);
    TestPlane* b = Plane("b", {50, 500, 0}, eParty::friend_, 100);
    FlareDefenseSystem* fa = Flares(a);
    Flares(b)->RadarLock();
    fa->incomingMissiles.push_back(Rocket());
    Wait(1.1f);
    EXPECT_TRUE(missileLock->activeSelf());
    PlaneSteering::instance->plane = b;
    Wait(1.05f);
    // The radar lock given to b at the start lasted one second and is over by now, about 2.15 s
    // later, so it is renewed. The test never takes the rocket off a's list, so the missile text
    // can only go out because the text now follows b.
    b->GetComponent<FlareDefenseSystem>()->RadarLock();
    Wait(0.25f);
    EXPECT_EQ(text->plane.get(), b);
    EXPECT_FALSE(missileLock->activeSelf());
    EXPECT_TRUE(radarLock->activeSelf());
}
