// The unit catalogue holds together: every pair the missions ask for has a list, and every template of
// every list places without an error and carries what its equipment type needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "combat/damage/Hull.h"
#include "combat/guns/Cannon.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/army/ArmyManager.h"
#include "forces/army/EquipmentList.h"
#include "forces/army/Squadron.h"
#include "forces/army/VehiclesGroup.h"
#include "forces/ground/Artillery.h"
#include "forces/ground/CannonAI.h"
#include "forces/radar/RadarReceiver.h"
#include "forces/radar/RadarUnit.h"
#include "forces/vehicles/ConvoySetup.h"
#include "forces/vehicles/TrainSetup.h"

using namespace eng;

namespace {
// The nations and types asked for are crossed and looked up in the army catalogue, then the
// catalogue itself is walked list by list. A template there is a single unit or a set-up holding
// several; either way its units reach CheckUnit, which places them, tests them against the list's
// type and adds to turret and artillery counters. Those counters are judged once per list, after
// its last template.
const eNation kNations[] = {eNation::us, eNation::en, eNation::rus, eNation::ger, eNation::jap};
// What squadrons, placeholders and the secondary fighters ask of each nation.
const eqType kAsked[] = {eqType::jetFighter, eqType::lightFighter, eqType::attackPlane, eqType::bomber,
                         eqType::attackHeli, eqType::transportHeli, eqType::defenseHeli, eqType::attackDrone,
                         eqType::observerDrone, eqType::tank, eqType::static_aa, eqType::vehicle_aa, eqType::truck,
                         eqType::artillery, eqType::vehicle_aa_small};

// Reads the template's data without instantiating it, and only the root's own components: one on a
// child is not found. A template with no component list counts as not carrying the type.
bool Carries(const Template& t, const char* type) {
    for (const auto& c : t.data().value("components", nlohmann::json::array()))
        if (c.is_object() && c.value("type", "") == type) return true;
    return false;
}
bool IsGroup(const Template& t) { return Carries(t, "VehiclesGroup"); }

class UnitsContentTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        // The aircraft's pilots cast while they are placed.
        PhysicsAsync::Initialize();
    }
    void TearDown() override {
        // Undone in reverse order of set-up: casting is disposed of while the scene still exists.
        PhysicsAsync::Dispose();
        SceneTest::TearDown();
    }
    // Places one unit and checks it by its type; its kinds of turret are counted into `air`, `ground`.
    static void CheckUnit(const std::shared_ptr<Template>& t, eqType type, int& air, int& ground, int& artillery) {
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(ResourcePathOf(t.get()));
        // Created before the unit is placed, so that errors logged during placing are counted.
        LogCapture log;
        GameObject* go = t->Instantiate({0, 0, 0}, Quaternion::identity);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(log.ErrorCount(), 0);
        Hull* h = go->GetComponent<Hull>();
        ASSERT_NE(h, nullptr);
        EXPECT_GT(h->maxHP, 0);
        // Relies on the numbering of eqType: values below 20 are aircraft, so 19 would be expected
        // to fly and 20 would not. A new type must be numbered on the right side of that border.
        const bool flying = static_cast<int>(type) < 20;
        EXPECT_EQ(h->IsFlying(), flying);
        if (flying) {
            PlaneBody* body = go->GetComponent<PlaneBody>();
            ASSERT_NE(body, nullptr);
            const bool heli = type == eqType::attackHeli || type == eqType::transportHeli || type == eqType::defenseHeli;
            // Checked both ways: the three helicopter types must report true, and any other flying
            // type must report false.
            EXPECT_EQ(body->IsHelicopter(), heli);
        }
        for (CannonAI* ai : go->GetComponentsInChildren<CannonAI>(true)) {
            EXPECT_TRUE(ai->turret && ai->barrel && ai->cannon);
            EXPECT_TRUE(ai->barrel->IsChildOf(ai->turret));
            // Strictly greater, so that some band of distance is left in which the turret can hit.
            EXPECT_GT(ai->hitRange, ai->minRange);
            EXPECT_FALSE(ai->cannon->barrel.empty());
            // The two flags are counted apart, so a turret that takes both kinds of target adds
            // one to each counter.
            if (ai->airTargets) ++air;
            if (ai->groundTargets) ++ground;
        }
        for (RadarReceiver* r : go->GetComponentsInChildren<RadarReceiver>(true)) {
            EXPECT_TRUE(r->cannonAI && r->hull);
            EXPECT_GT(r->range, r->SelfRange());
        }
        for (RadarUnit* r : go->GetComponentsInChildren<RadarUnit>(true)) EXPECT_TRUE(r->hull);
        for (Artillery* a : go->GetComponentsInChildren<Artillery>(true)) {
            EXPECT_FALSE(a->shootPos.empty());
            for (const auto& p : a->shootPos) EXPECT_TRUE(p);
            EXPECT_NE(a->missileModel, eMissileModel::none);
            ++artillery;
        }
        Object::Destroy(go);
    }
};
}  // namespace

TEST_F(UnitsContentTest, EveryNationHasEveryListTheMissionsAskFor) {
    // Five nations by fifteen types give 75 pairs, and a missing one doesn't stop the others from
    // being reported.
    for (eNation n : kNations)
        for (eqType t : kAsked) EXPECT_TRUE(ArmyManager::Has(n, t)) << EquipmentList::NationName(n) << " " << eqType_Name(t);
}

TEST_F(UnitsContentTest, EveryTemplateOfEveryListCarriesWhatItsTypeNeeds) {
    ArmyManager::Init();
    ArmyManager* am = ArmyManager::instance;
    ASSERT_NE(am, nullptr);
    // Without this an empty catalogue would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(am->data.empty());
    for (const auto& list : am->data) {
        SCOPED_TRACE(list->gameObject()->name());
        // The object's name must be built from the same nation and type as its fields, joined by
        // two underscores.
        EXPECT_EQ(list->gameObject()->name(), EquipmentList::NationName(list->nation) + "__" + eqType_Name(list->type));
        ASSERT_FALSE(list->prefab.empty());
        // Started afresh for each list, so one list's turrets can't satisfy another's requirement.
        int air = 0, ground = 0, artillery = 0;
        for (const auto& t : list->prefab) {
            ASSERT_NE(t, nullptr);
            // Set-ups are recognised first and opened up; only a template that is none of the
            // three kinds is placed as a unit itself.
            if (IsGroup(*t)) {
                auto group = t->Read<VehiclesGroup>();
                ASSERT_TRUE(group && !group->vehicles.empty());
                // Members are held to the list's type, so a vehicle group in a tank list may not
                // contain anything that flies.
                for (const auto& m : group->vehicles) CheckUnit(m, list->type, air, ground, artillery);
            } else if (Carries(*t, "ConvoySetup")) {
                // Convoys and trains are set-ups: their cars and wagons are the units.
                auto convoy = t->Read<ConvoySetup>();
                ASSERT_TRUE(convoy && !convoy->cars.empty());
                for (const auto& m : convoy->cars) CheckUnit(m, list->type, air, ground, artillery);
            } else if (Carries(*t, "TrainSetup")) {
                auto train = t->Read<TrainSetup>();
                ASSERT_TRUE(train && !train->wagons.empty());
                for (const auto& m : train->wagons) CheckUnit(m, list->type, air, ground, artillery);
            } else {
                CheckUnit(t, list->type, air, ground, artillery);
            }
            // Runs once per template, after its units were placed and handed to Destroy; a group
            // of four goes through CheckUnit four times before this frame.
            RunFrames(1);
        }
        // The requirement is on the list as a whole: in a tank list of three templates, one turret
        // with ground targets is enough. Types not named here need no particular weapon.
        switch (list->type) {
            case eqType::tank: EXPECT_GT(ground, 0); break;
            case eqType::static_aa:
            case eqType::vehicle_aa:
            case eqType::vehicle_aa_small: EXPECT_GT(air, 0); break;
            case eqType::artillery: EXPECT_GT(artillery, 0); break;
            default: break;
        }
    }
}

TEST_F(UnitsContentTest, SecondaryObjectiveSquadronIsAnEnemyFighterSquadron) {
    GameObject* go = Template::Instantiate("PLANES/UTILS/SecondaryObjectiveSquadron");
    ASSERT_NE(go, nullptr);
    Squadron* s = go->GetComponent<Squadron>();
    ASSERT_NE(s, nullptr);
    // Party and formation are read straight after instantiating, with no frame run, so they must
    // come from the template.
    EXPECT_EQ(s->party, eParty::enemy);
    EXPECT_EQ(s->formation, eFormation::v);
}
