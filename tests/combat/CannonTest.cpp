// Guns: series timing, the camera distance rule, aim points, the 20 mm gun's ammunition, the shared
// flash angle table and the rocket-bay gun.
#include <vector>

#include "MissileTestSupport.h"
#include "combat/guns/BarrelFireRotator.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/guns/Cannon20mm.h"
#include "combat/guns/CannonRocketBay.h"
#include "combat/guns/RocketBay.h"
#include "core/config/MUI_data.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "flight/PlaneCamera.h"

using namespace eng;

namespace {
class CannonTest : public MissileTest {
protected:
    // A gun at `pos` with one barrel 2 m ahead carrying two flash sprites.
    template <class T>
    T* Gun(Vector3 pos) {
        GameObject* go = GameObject::Create("gun");
        go->transform()->SetPosition(pos);
        GameObject* barrel = GameObject::Create("barrel", go->transform());
        barrel->transform()->SetLocalPosition({0, 0, 2});
        GameObject::Create("fire1", barrel->transform());
        GameObject::Create("fire2", barrel->transform());
        T* gun = go->AddComponent<T>();
        if constexpr (std::is_same_v<T, Cannon>) gun->barrel = {barrel->transform()};
        else gun->barrel = barrel->transform();
        gun->missileModel = eMissileModel::bullet_med_20mm;
        // Scene data is read before the creation step; here the fields come after it, so run it again.
        gun->Awake();
        return gun;
    }
    // Fires every frame for `seconds` and returns the times of the shots that left.
    template <class F>
    static std::vector<float> FireFor(float seconds, F shoot) {
        std::vector<float> times;
        const float start = Time::time();
        while (Time::time() - start < seconds) {
            if (shoot()) times.push_back(Time::time() - start);
            Frame();
        }
        return times;
    }
    static int ShotsInFlight() {
        int n = 0;
        if (MissileManager* pool = MissileManager::instance)
            for (const auto& m : pool->data)
                if (m && !m->Hidden()) ++n;
        return n;
    }
};
}  // namespace

TEST_F(CannonTest, SeriesTiming) {
    // The gaps between shots; each may run over by a frame, as a frame seldom falls exactly on a shot.
    struct Case {
        int shotsInSeries;
        std::vector<float> gaps;
    };
    const Case cases[] = {
        {3, {0.8f, 0.8f, 2.5f, 0.8f}},
        {1, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f}},
    };
    for (const Case& c : cases) {
        Cannon* gun = Gun<Cannon>({0, 100, 0});
        gun->shotsInSeries = c.shotsInSeries;
        Frame();
        const std::vector<float> t = FireFor(5.05f, [&] { return gun->Shoot(); });
        ASSERT_EQ(t.size(), c.gaps.size() + 1) << c.shotsInSeries;
        EXPECT_FLOAT_EQ(t[0], 0);
        for (size_t i = 0; i < c.gaps.size(); ++i) {
            EXPECT_GE(t[i + 1] - t[i], c.gaps[i] - 1e-4f) << i;
            EXPECT_LE(t[i + 1] - t[i], c.gaps[i] + 1.1f / 60) << i;
        }
        Object::Destroy(gun->gameObject());
    }
}

TEST_F(CannonTest, AShotLeavesFromTheBarrelAlongItOrTowardTheAimPointWithTheFlashShownBriefly) {
    Cannon* gun = Gun<Cannon>({0, 100, 0});
    Frame();
    Transform* barrel = gun->barrel[0];
    EXPECT_FALSE(barrel->gameObject()->activeSelf());
    ASSERT_TRUE(gun->Shoot(Vector3(0, -100, 0), 1));
    EXPECT_TRUE(barrel->gameObject()->activeSelf());
    Missile* m = MissileManager::instance->data[0];
    ASSERT_NE(m, nullptr);
    // 7 to 10 m ahead of the barrel, along it.
    const float ahead = m->transform()->position().z - barrel->position().z;
    EXPECT_GE(ahead, 7 - 0.01f);
    EXPECT_LE(ahead + 0, 10 + 0.01f);
    EXPECT_NEAR(Vector3::Dot(m->transform()->forward(), Vector3::forward), 1, 1e-4f);
    EXPECT_EQ(m->overrideDamage, -1);
    Frame(6);
    EXPECT_FALSE(barrel->gameObject()->activeSelf());

    // An aim point above −10 m turns the shot toward it; a damage factor scales the damage.
    gun->time = 0;
    ASSERT_TRUE(gun->Shoot(Vector3(100, 100, 2), 2));
    Missile* n = MissileManager::instance->data[1];
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(Vector3::Dot(n->transform()->forward(), Vector3::right), 1, 1e-3f);
    EXPECT_FLOAT_EQ(n->GetDamage(), 2 * n->damage);
}

TEST_F(CannonTest, AGunFarFromTheCameraFiresNothingButKeepsItsSpacing) {
    GameObject* cam = GameObject::Create("camera");
    cam->AddComponent<PlaneCamera>();
    cam->transform()->SetPosition({0, 100, -1600});
    Cannon* gun = Gun<Cannon>({0, 100, 0});
    Frame();
    EXPECT_FALSE(gun->Shoot());
    EXPECT_EQ(gun->shots, 1);
    EXPECT_NEAR(gun->time, Time::time() + gun->shootDelay, 1e-4f);
    EXPECT_EQ(ShotsInFlight(), 0);
    cam->transform()->SetPosition({0, 100, -1400});
    gun->time = 0;
    EXPECT_TRUE(gun->Shoot());
    EXPECT_EQ(ShotsInFlight(), 1);
}

TEST_F(CannonTest, The20mmGunFiresItsAmmunitionThenNeedsAReload) {
    Cannon20mm* gun = Gun<Cannon20mm>({0, 100, 0});
    gun->ammo = 1;
    gun->maxAmmo = 1;
    Frame(20);
    EXPECT_TRUE(gun->Shoot());
    EXPECT_EQ(ShotsInFlight(), 1);
    Frame(20);
    EXPECT_FALSE(gun->Shoot());
    EXPECT_TRUE(gun->NeedReload());
    gun->Reload();
    EXPECT_TRUE(gun->HasAmmo());
    EXPECT_TRUE(gun->Shoot());
}

TEST_F(CannonTest, FlashesTakeSuccessiveAnglesAndTheTableRestartsWhenTooFewRemain) {
    Cannon* gun = Gun<Cannon>({0, 100, 0});
    Frame();
    Transform* barrel = gun->barrel[0];
    auto* flash = barrel->GetComponent<BarrelFireRotator>();
    ASSERT_NE(flash, nullptr);
    ASSERT_EQ(flash->fires.size(), 2u);
    BarrelFireRotator::index = 4;
    barrel->gameObject()->SetActive(true);
    EXPECT_NEAR(flash->fires[0]->localEulerAngles().z, 44, 0.01f);
    EXPECT_NEAR(flash->fires[1]->localEulerAngles().z, 72, 0.01f);
    EXPECT_EQ(BarrelFireRotator::index, 6);
    barrel->gameObject()->SetActive(false);
    // 17 ≥ 18 − 2: back to the start.
    BarrelFireRotator::index = 17;
    barrel->gameObject()->SetActive(true);
    EXPECT_NEAR(flash->fires[0]->localEulerAngles().z, 0, 0.01f);
    EXPECT_NEAR(flash->fires[1]->localEulerAngles().z, 127, 0.01f);
    // While shown the sprites grow.
    const float before = flash->fires[0]->localScale().x;
    Frame(3);
    EXPECT_GT(flash->fires[0]->localScale().x, before);
}

TEST_F(CannonTest, ARocketBayGunFiresTheBaysRocketsAtItsTargetWithTheGunsSpacing) {
    Hull* launcher = BoxHull("launcher", {0, 0, 0}, {3, 3, 3}, eParty::enemy);
    Hull* plane = BoxHull("plane", {0, 800, 2000}, {10, 3, 8}, eParty::friend_, eHull::plane);
    Loadout e;
    e.rocketModel = eMissileModel::rocket_guided_air_Pantsir;
    e.rockets = 4;
    launcher->gameObject()->AddComponent<AmmoLoadout>()->loadout = {e};
    launcher->gameObject()->AddComponent<RocketBay>();
    auto* gun = launcher->gameObject()->AddComponent<CannonRocketBay>();
    gun->shootDelay = 2;
    Frame(5);  // the bay loads its entry
    gun->SetTarget(plane->transform());
    ASSERT_TRUE(gun->Shoot(plane->transform()->position(), 1));
    Missile* m = MissileManager::instance->data[0];
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetTarget(), plane->transform());
    EXPECT_FALSE(gun->Shoot(plane->transform()->position(), 1));
    EXPECT_EQ(launcher->GetComponent<RocketBay>()->rockets, 3);

    // Without a rocket bay the gun never fires, but its spacing still runs.
    auto* bare = GameObject::Create("bare")->AddComponent<CannonRocketBay>();
    EXPECT_FALSE(bare->Shoot(Vector3::zero, 1));
    EXPECT_EQ(bare->shots, 1);
    EXPECT_GT(bare->time, Time::time());
}

TEST_F(CannonTest, AnAircraftPlaysAtMostTwoGunSoundsAFrameAndOnlyNearThePlayer) {
    const float volume = MUI_data::GetFloat(eSlider::volumeBattle);
    MUI_data::SetFloat(eSlider::volumeBattle, 1);
    TestPlane* p = Plane("flown", {0, 100, 0}, eParty::friend_, 100, true);
    std::vector<Cannon*> guns;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("gun" + std::to_string(i), p->transform());
        go->AddComponent<AudioSource>()->volume = 0.5f;
        guns.push_back(go->AddComponent<Cannon>());
        guns.back()->missileModel = eMissileModel::bullet_light_7_64mm;
    }
    Frame(2);  // the guns take their sources at start; the aircraft clears its count late in each frame
    for (Cannon* g : guns) EXPECT_TRUE(g->Shoot());
    EXPECT_GT(guns[0]->audioTime, 0);
    EXPECT_GT(guns[1]->audioTime, 0);
    EXPECT_EQ(guns[2]->audioTime, -1);
    EXPECT_FLOAT_EQ(guns[0]->audios->volume, 0.5f);

    // The next frame the count starts again; a gun 400 m or more from the player's aircraft stays silent.
    Frame();
    guns[2]->time = 0;
    guns[2]->transform()->SetPosition({0, 100, 450});
    EXPECT_TRUE(guns[2]->Shoot());
    EXPECT_EQ(guns[2]->audioTime, -1);
    guns[2]->time = 0;
    guns[2]->transform()->SetPosition({0, 100, 50});
    EXPECT_TRUE(guns[2]->Shoot());
    EXPECT_GT(guns[2]->audioTime, 0);
    MUI_data::SetFloat(eSlider::volumeBattle, volume);
}
