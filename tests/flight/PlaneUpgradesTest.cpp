// Upgrades of an owned plane in flight, ammunition, painting and the shop price.
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "FlightTestSupport.h"
#include "career/AirplaneMaterialManager.h"
#include "career/ChangeMaterial.h"
#include "career/PlaneColorSetup.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/Cannon20mm.h"
#include "combat/projectiles/MissileManager.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// Checks what an owned plane's record does to the aircraft that flies with it: upgrade levels turn
// into hit points, ammunition and gun damage, and the colour fields into a painted scheme. A test
// builds an aircraft, hands over a record made by Owned and then reads the aircraft's components.
// In the six levels, index 3 is armour, 4 is ammunition and 5 is gun damage. Prices and weapon
// queries are tested without a record.
class PlaneUpgradesTest : public FlightTest {
protected:
    // A shared pointer is returned so that a test can keep the record and change it after the
    // aircraft has taken it, as the painting test does with the colour id.
    static std::shared_ptr<PlayerPlane> Owned(std::array<int32_t, 6> levels) {
        auto p = std::make_shared<PlayerPlane>();
        p->upgrades = levels;
        return p;
    }
};

TEST_F(PlaneUpgradesTest, ArmourRadarAndHandlingPerLevel) {
    struct Case {
        std::array<int32_t, 6> levels;
        int hp;
        int radar;
        float climb;
        int turn;
    };
    // Each value is linear in its level: hit points 100 + 10 per level, radar 1000 + 200, climb 30
    // + 3, turn 2 + 2. Level 5 thus gives 150, 2000, 45 and 12.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 100, 1000, 30, 2},
        {{1, 1, 1, 1, 0, 0}, 110, 1200, 33, 4},
        {{5, 5, 5, 5, 0, 0}, 150, 2000, 45, 12},  // armour: +10 for each level paid for
    };
    for (const Case& k : cases) {
        Airplane* a = MakePlane({0, 500, 0});
        // The mission hands the record over by message.
        auto owned = Owned(k.levels);
        a->SendMessage("SetPlayerPlane", RecordRef::Of(*owned));
        // Compares addresses: the aircraft must hold this very record. Stopping here keeps a lost
        // message from showing up as four wrong upgrade values.
        ASSERT_EQ(a->GetPlayerPlane(), owned.get());
        Hull* h = a->GetHull();
        EXPECT_EQ(h->maxHP, k.hp);
        EXPECT_EQ(h->HP, k.hp);
        EXPECT_EQ(a->GetRadarRange(), k.radar);
        EXPECT_EQ(a->climbAngle, k.climb);
        EXPECT_EQ(a->turnSpeed, k.turn);
        // Every case builds its aircraft at the same point, so the old one has to be gone at once
        // and not at some later frame.
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(PlaneUpgradesTest, OutsideAMissionOnlyTheAmmunitionIsLoaded) {
    // With the mission on, armour and radar at level 5 would give 150 hit points and a range of
    // 2000. Here both stay at their level 0 values although the record is accepted.
    Mission::on = false;
    Airplane* a = MakePlane({0, 500, 0});
    a->SetPlayerPlane(Owned({5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(a->GetHull()->maxHP, 100);
    EXPECT_EQ(a->GetRadarRange(), 1000);
    EXPECT_TRUE(a->IsPlayerPlane());
}

TEST_F(PlaneUpgradesTest, TwentyMillimetreAmmunitionGrowsByThirtyPercentPerLevel) {
    // The template carries 500 rounds. Level 1 gives 500 * 1.3 = 650 and level 5 gives 500 * 2.5 =
    // 1250, so the 30 percent is taken from the base each time and isn't compounded.
    const std::pair<int, int> cases[] = {{1, 650}, {5, 1250}};
    for (auto [level, ammo] : cases) {
        GameObject* go = Build({{"components",
                                 {{{"type", "Airplane"}}, {{"type", "Hull"}}, {{"type", "Cannon20mm"}, {"ammo", 500}}}}});
        auto* a = go->GetComponent<Airplane>();
        std::array<int32_t, 6> l{};
        l[4] = level;
        a->SetPlayerPlane(Owned(l));
        EXPECT_EQ(go->GetComponent<Cannon20mm>()->ammo, ammo) << "level " << level;
        Object::DestroyImmediate(go);
    }
}

// Templates come from outside: an upgraded value past the int range stays at its edge. One case is
// the regression input (after its three selector bytes: level 5, custom upgrades in a mission).
TEST_F(PlaneUpgradesTest, UpgradedAmmunitionAndArmourStayWithinTheIntRange) {
    std::ifstream in(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/playerplane-upgrade-ammo-overflow", std::ios::binary);
    // Without the file the string would be empty, and cutting three bytes off it further down
    // would throw instead of failing with a clear message.
    ASSERT_TRUE(in);
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int kMax = std::numeric_limits<int32_t>::max();
    // The JSON starts after the three selector bytes. The second of them, input[1], is used below
    // as the ammunition level.
    nlohmann::json fixture = nlohmann::json::parse(input.substr(3));
    // The hull is added because the loop reads its hit points. With armour level 0 it keeps the
    // default of 100.
    fixture["components"].push_back({{"type", "Hull"}});
    // Five armour levels would add 50 to a value only 5 below the limit, so the result has to stop
    // at the limit. The ammunition of the same plane still grows normally, from 500 to 1250.
    nlohmann::json armoured = {{"components",
                                {{{"type", "Airplane"}}, {{"type", "Hull"}, {"HP", kMax - 5}, {"maxHP", kMax - 5}},
                                 {{"type", "Cannon20mm"}, {"ammo", 500}}}}};
    const struct {
        const char* name;
        nlohmann::json node;
        int ammoLevel, armourLevel;
        int ammo, hp;
    } cases[] = {
        {"the regression input", fixture, input[1], 0, kMax, 100},
        {"armour near the limit", armoured, 5, 5, 1250, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Build(c.node);
        auto* a = go->GetComponent<Airplane>();
        std::array<int32_t, 6> l{};
        l[3] = c.armourLevel;
        l[4] = c.ammoLevel;
        a->SetPlayerPlane(Owned(l));
        EXPECT_EQ(go->GetComponent<Cannon20mm>()->ammo, c.ammo);
        EXPECT_EQ(a->GetHull()->maxHP, c.hp);
        Object::DestroyImmediate(go);
    }
}

TEST_F(PlaneUpgradesTest, GunDamageUpgradeAddsOnePointPerLevelToTheShot) {
    // The shot does e + L, e its damage before rounded half to even, whatever the template multiplier.
    GameObject* go = Build({{"components", {{{"type", "Airplane"}, {"cannon", "#Cannon"}}, {{"type", "Hull"}},
                                            {{"type", "Cannon"}, {"missileModel", 3}, {"damageMul", 1.5f}}}}});
    auto* a = go->GetComponent<Airplane>();
    auto* gun = go->GetComponent<Cannon>();
    EXPECT_EQ(gun->shootDelay, 0.15f) << "the body sets its gun's shot delay";
    EXPECT_TRUE(a->HasCannon());
    // The damage comes from the missile table and can be zero, in which case no multiplier could
    // add a point. That is why there are two branches below.
    const float base = MissileManager::GetDamage(gun->missileModel);
    std::array<int32_t, 6> l{};
    l[5] = 3;
    a->SetPlayerPlane(Owned(l));
    if (base > 0) {
        // The upgrade is stored in the multiplier, so the shot's damage is base times multiplier.
        // Were the base 5, the shot did 7.5, rounded to 8; three levels make it 11 and the
        // multiplier becomes 2.2.
        EXPECT_NEAR(base * gun->damageMul, std::nearbyint(base * 1.5f) + 3, 1e-3f);
    } else {
        EXPECT_EQ(gun->damageMul, 1.5f) << "a gun whose shot does no damage is left alone";
    }
}

TEST_F(PlaneUpgradesTest, BasicModePricesRoundDownToTens) {
    struct Case {
        int price;
        int basic;
    };
    // The basic prices fit a factor of 1.5 up to 299, 1.35 at 300 and 400, and 1.2 from 500 on,
    // cut down to a multiple of ten. 299 gives 448.5 and so 440, while 300 gives 405 and so 400:
    // the price drops at the step.
    const Case cases[] = {{250, 370}, {299, 440}, {300, 400}, {400, 540}, {500, 600}, {1000, 1200}};
    Airplane* a = MakePlane({0, 500, 0});
    for (const Case& k : cases) {
        a->price = k.price;
        Player::advancedMode = true;
        Player::basicMode = false;
        EXPECT_EQ(a->GetPrice(), k.price);
        Player::advancedMode = false;
        Player::basicMode = true;
        EXPECT_EQ(a->GetPrice(), k.basic) << k.price;
    }
    // The mode flags are static in Player and would carry over into later tests.
    Player::advancedMode = true;
    Player::basicMode = false;
}

TEST_F(PlaneUpgradesTest, WeaponQueriesWithoutEquipment) {
    // The aircraft has no gun, bay or flares. Each query has to answer false, null or zero, also
    // when the target passed in is null.
    Airplane* a = MakePlane({0, 500, 0});
    EXPECT_FALSE(a->HasCannon());
    EXPECT_FALSE(a->Shoot(Vector3::zero, nullptr));
    EXPECT_FALSE(a->ShootBackCannons(Vector3::zero));
    EXPECT_EQ(a->GetBackCannonAimingAtTarget(nullptr), nullptr);
    EXPECT_FALSE(a->HasAAGuidedRockets());
    EXPECT_FALSE(a->HasGuidedRockets());
    EXPECT_FALSE(a->WasArmedWithBombs());
    EXPECT_FALSE(a->CanReload());
    EXPECT_EQ(a->GetFlaresCount(), 0);
    // Switching must have no effect without flares; a plain toggle would turn the answer to true.
    a->SwitchAutoFlare();
    EXPECT_FALSE(a->GetAutoFlare());
}

TEST_F(PlaneUpgradesTest, PaintingByColourIdOrByTheOwnedScheme) {
    Resources::SetRoot(ZEL_RESOURCE_DIR);  // the schemes
    AirplaneMaterialManager::CreateInstance();
    GameObject* go = Build({{"components", {{{"type", "Airplane"}}, {{"type", "Hull"}}, {{"type", "ChangeMaterial"}, {"id", 7}}}}});
    auto* a = go->GetComponent<Airplane>();
    auto* cm = go->GetComponent<ChangeMaterial>();
    a->ApplyPainting(0);
    EXPECT_EQ(cm->id, 7) << "nothing without an owned plane";
    auto owned = Owned({0, 0, 0, 0, 0, 0});
    a->SetPlayerPlane(owned);
    owned->colorID = -1;
    // The argument is the texture size asked for. The other calls pass 0, and only this one checks
    // the width of the result.
    a->ApplyPainting(256);
    EXPECT_EQ(cm->id, 7) << "-1 keeps the model's own scheme";
    ASSERT_TRUE(cm->material);
    EXPECT_EQ(cm->material->GetTexture("_ColorTex")->width(), 256) << "painted at the asked size";
    owned->colorID = 12;
    a->ApplyPainting(0);
    EXPECT_EQ(cm->id, 12);
    // A scheme without colours falls back to the colour id.
    owned->colorSetup = std::make_shared<PlaneColorSetup>();
    owned->colorID = 3;
    a->ApplyPainting(0);
    EXPECT_EQ(cm->id, 3);
    // The kamikaze scheme replaces the id straight away, with no further painting call and in
    // spite of the owned record.
    a->SetKamikaze();
    EXPECT_EQ(cm->id, 450);
    EXPECT_TRUE(a->IsKamikaze());
}

}  // namespace
