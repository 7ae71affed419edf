// Missile warnings: one sound per half second however many rockets come, markers pinned to rockets and
// freed when they hide, at most eight, and nothing pinned (and nothing broken) while markers are off.
#include <vector>

#include "MissileTestSupport.h"
#include "combat/warnings/FakeMissile.h"
#include "combat/warnings/MissileTargetNotify.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "flight/Radar.h"
#include "flight/RadarSymbol.h"

using namespace eng;

namespace {
class MissileTargetNotifyTest : public MissileTest {
protected:
    void SetUp() override {
        MissileTest::SetUp();
        // The notifier's state is static and outlives a test. A leftover play time could mute the
        // first sound here, and leftover markers or map entries would point at objects of an
        // earlier scene.
        MissileTargetNotify::lastPlayTime = 0;
        MissileTargetNotify::symbolCache = {};
        MissileTargetNotify::missileSymbol.clear();
        MissileTargetNotify::incommingMissile = [this](Missile* m) { sounds.push_back(m); };
    }
    void TearDown() override {
        // The callback captures this fixture, so it must be gone before the fixture is destroyed.
        // Resetting radarOff here rather than in the test body also covers a test that stops early
        // on a failed assertion.
        MissileTargetNotify::incommingMissile = nullptr;
        Radar::radarOff = false;
        MissileTest::TearDown();
    }
    static Missile* Rocket(float x) {
        Missile* m = MissileManager::Get(eMissileModel::rocket_guided_air_AIM_9_Sidewinder);
        m->Setup({x, 500, 0}, Quaternion::identity, Vector3::zero, eParty::enemy, nullptr, -1);
        return m;
    }
    // Warning markers as the HUD's marker factory makes them: hidden, without a unit.
    static void Markers() {
        // Iterates by reference so that the cache slots themselves are filled; a copy would leave
        // the cache empty and no rocket would get a marker.
        for (auto& s : MissileTargetNotify::symbolCache) {
            GameObject* go = GameObject::Create("warning");
            s = go->AddComponent<RadarSymbol>();
            go->SetActive(false);
        }
    }
    std::vector<Missile*> sounds;
};
}  // namespace

TEST_F(MissileTargetNotifyTest, WithMarkersOffRocketsGetAWarningSoundButNoMarker) {
    Radar::radarOff = true;
    Missile* a = Rocket(0);
    Missile* b = Rocket(10);
    MissileTargetNotify::HandleIncomingMissile(a);
    MissileTargetNotify::HandleIncomingMissile(b);
    EXPECT_EQ(sounds, std::vector<Missile*>{a});
    EXPECT_TRUE(MissileTargetNotify::missileSymbol.empty());
    EXPECT_TRUE(a->onHide.empty());
    // At 60 frames a second, 31 frames are about 0.52 s, just past the half second between sounds.
    Frame(31);
    MissileTargetNotify::HandleIncomingMissile(b);
    EXPECT_EQ(sounds, (std::vector<Missile*>{a, b}));

    // Bullets are not warned of.
    Missile* bullet = MissileManager::Get(eMissileModel::bullet_med_20mm);
    bullet->Setup({0, 0, 0}, Quaternion::identity, Vector3::zero, eParty::enemy, nullptr, -1);
    // Lets the half second pass again, so the silence that follows comes from the projectile being
    // a bullet and not from the sound interval.
    Frame(31);
    MissileTargetNotify::HandleIncomingMissile(bullet);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(MissileTargetNotifyTest, MarkersArePinnedToRocketsAtMostEightAndFreedWhenTheyHide) {
    Markers();
    std::vector<Missile*> rockets;
    // Nine rockets compete for eight markers, so the last one, rockets[8], goes without. All are
    // announced without a frame in between, which is why only one sound is counted.
    for (int i = 0; i < 9; ++i) {
        rockets.push_back(Rocket(i * 20.0f));
        MissileTargetNotify::HandleIncomingMissile(rockets.back());
    }
    MissileTargetNotify::HandleIncomingMissile(rockets[0]);  // warned again: no second marker
    ASSERT_EQ(MissileTargetNotify::missileSymbol.size(), 8u);
    EXPECT_FALSE(MissileTargetNotify::missileSymbol.count(rockets[8]));
    EXPECT_EQ(sounds.size(), 1u);
    // operator[] would insert an empty entry for a missing rocket, so the size is checked before
    // this lookup.
    RadarSymbol* s0 = MissileTargetNotify::missileSymbol[rockets[0]];
    ASSERT_NE(s0, nullptr);
    EXPECT_EQ(s0->transform()->parent(), rockets[0]->transform());
    EXPECT_TRUE(s0->gameObject()->activeSelf());
    EXPECT_EQ(s0->transform()->position(), rockets[0]->transform()->position());

    // Hiding must undo the pinning completely: the map entry goes, and the marker is switched off
    // and detached. A marker left as a child would travel with the pooled rocket into its next
    // launch.
    rockets[0]->Hide();
    EXPECT_EQ(MissileTargetNotify::missileSymbol.size(), 7u);
    EXPECT_FALSE(s0->gameObject()->activeSelf());
    EXPECT_EQ(s0->transform()->parent(), nullptr);
    // The freed marker goes to the next rocket.
    MissileTargetNotify::HandleIncomingMissile(rockets[8]);
    EXPECT_EQ(MissileTargetNotify::missileSymbol[rockets[8]].get(), s0);
}

TEST(FakeMissileTest, StreaksInTowardItsParentAndVanishesNearIt) {
    eng::EngineOptions o;
    o.headless = true;
    o.fixedFrameLength = 1.0f / 60.0f;
    Engine::Init(o);
    GameObject* parent = GameObject::Create("plane");
    GameObject* go = GameObject::Create("fake", parent->transform());
    go->SetActive(false);
    auto* r = go->AddComponent<MeshRenderer>();
    go->AddComponent<FakeMissile>();
    // Activated last, so that the renderer and the fake missile are both in place when the run
    // starts from z = 140.
    go->SetActive(true);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().z, 140);
    EXPECT_TRUE(r->enabled());
    int frames = 0;
    while (r->enabled() && frames < 60) {
        Engine::RunFrame();
        ++frames;
    }
    // (140 − 38) / 700 s at 60 frames a second.
    EXPECT_EQ(frames, 9);
    // Each frame covers 700 / 60, about 11.7 units: after eight frames z is about 46.7, still
    // outside 38, and after nine it is 35.
    EXPECT_LT(go->transform()->localPosition().z, 38);
    Engine::Shutdown();
}
