/*
 * Checks when a placeholder becomes a vehicle, and with which nation, type and side. The fixture
 * replaces the static catalogue with a function that notes each request and returns a simple
 * template, so a test can read the choice directly. Placeholders consult static mission and player
 * state while frames run, so tests set that state, run a few frames and then look for Hull
 * components, which stand for the spawned units.
 */
#include <vector>

#include "VehiclesTestSupport.h"
#include "career/Player.h"
#include "forces/vehicles/BaseVehicle.h"
#include "forces/vehicles/Factory.h"
#include "forces/vehicles/TownVehicle.h"
#include "forces/vehicles/Track.h"
#include "forces/vehicles/TrackVehicle.h"
#include "forces/vehicles/VehiclePlaceholder.h"
#include "engine/io/Resources.h"
#include "missions/MissionGenerator.h"

using eng::GameObject;
using eng::Vector3;

namespace {

class PlaceholderTest : public VehiclesTest {
protected:
    struct Ask { eNation nation; eqType type; bool fullRandom; };
    std::vector<Ask> asked;

    void SetUp() override {
        VehiclesTest::SetUp();
        VehiclePlaceholder::catalogue = [this](eNation n, eqType type, bool full) {
            asked.push_back({n, type, full});
            return UnitTemplate("unit" + std::to_string(static_cast<int>(type)), nlohmann::json::array());
        };
        // The two sides get different nations, so the nation in a request reveals which side was
        // chosen.
        Player::nation = eNation::en;
        MissionGenerator::enemyNation = eNation::ger;
    }
    // All of this state is static; a leftover night, town or mission setting would change what
    // later placeholders do.
    void TearDown() override {
        MissionGenerator::nightMission = false;
        MissionGenerator::townType = 0;
        MissionGenerator::townParty = eParty::none;
        Mission::on = false;
        Player::nation = eNation::num;
        VehiclesTest::TearDown();
    }
    // The fields are filled in before any frame runs, as the placeholder acts on them in the
    // following frames. The position is away from the origin so that a unit spawned without it
    // would be noticed.
    static GameObject* Town(eqType type, bool nightOnly = false, bool factory = false) {
        GameObject* go = GameObject::Create("placeholder");
        go->transform()->SetPosition(Vector3(10, 0, 20));
        auto* tv = go->AddComponent<TownVehicle>();
        tv->type = type;
        tv->spawnAtNightOnly = nightOnly;
        tv->addFactory = factory;
        return go;
    }
    static std::vector<Hull*> Units() { return GameObject::FindObjectsOfType<Hull>(); }
};

// The placeholder asks for the small variant when its type is vehicle_aa, so the request differs
// from the field that was set.
TEST_F(PlaceholderTest, AnEnemyTownsAAPlaceholderSpawnsTheEnemyNationsSmallAAVehicle) {
    MissionGenerator::townType = 105;
    MissionGenerator::townParty = eParty::enemy;
    // The handle becomes empty once its object is destroyed, which a raw pointer could not show.
    eng::Handle<GameObject> p(Town(eqType::vehicle_aa, false, true));
    RunFrames(5);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].nation, eNation::ger);
    EXPECT_EQ(asked[0].type, eqType::vehicle_aa_small);
    EXPECT_TRUE(asked[0].fullRandom);
    auto units = Units();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->party, eParty::enemy);
    EXPECT_FALSE(units[0]->isObjective);
    EXPECT_EQ(units[0]->transform()->position(), Vector3(10, 0, 20));
    // The factory comes from the addFactory flag and ends up on the spawned unit, since the
    // placeholder itself is gone.
    EXPECT_NE(units[0]->GetComponent<Factory>(), nullptr);
    EXPECT_FALSE(p);
}

TEST_F(PlaceholderTest, AFriendlyTownSpawnsThePlayersNation) {
    MissionGenerator::townType = 105;
    MissionGenerator::townParty = eParty::friend_;
    Town(eqType::tank);
    RunFrames(5);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].nation, eNation::en);
    ASSERT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0]->party, eParty::friend_);
}

// The first placeholder meets a town without a party. The second has a party but is meant for the
// night only, so daylight is the one reason left to drop it.
TEST_F(PlaceholderTest, NoSideOrADayMissionForANightPlaceholderSpawnsNothing) {
    eng::Handle<GameObject> noSide(Town(eqType::tank));
    MissionGenerator::townType = 105;
    RunFrames(5);
    EXPECT_FALSE(noSide);
    MissionGenerator::townParty = eParty::enemy;
    eng::Handle<GameObject> night(Town(eqType::tank, true));
    RunFrames(1);
    EXPECT_FALSE(night);
    // Both are dropped before the catalogue is even asked.
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(Units().empty());
    // At night it is used.
    MissionGenerator::nightMission = true;
    // The same settings at night do spawn a unit, which shows that the flag alone was in the way.
    Town(eqType::tank, true);
    RunFrames(5);
    EXPECT_EQ(Units().size(), 1u);
}

TEST_F(PlaceholderTest, ABasePlaceholderSpawnsOnceAFriendlyPatrolOfThePlayersNation) {
    GameObject* loop = GameObject::Create("track");
    auto* track = loop->AddComponent<Track>();
    for (const Vector3& c : {Vector3(0, 0, 0), Vector3(50, 0, 0), Vector3(50, 0, 50)}) {
        GameObject* pt = GameObject::Create("p", loop->transform());
        pt->transform()->SetPosition(c);
        track->point.emplace_back(pt->transform());
    }
    GameObject* go = GameObject::Create("base placeholder");
    // The object is inactive while type and track are set, so the component cannot start with its
    // default values.
    go->SetActive(false);
    auto* bv = go->AddComponent<BaseVehicle>();
    bv->type = eqType::truck;
    bv->track = track;
    go->SetActive(true);
    RunFrames(6);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].nation, eNation::en);
    // Base placeholders ask without full randomness, whereas town placeholders ask with it.
    EXPECT_FALSE(asked[0].fullRandom);
    ASSERT_EQ(Units().size(), 1u);
    Hull* unit = Units()[0];
    EXPECT_EQ(unit->party, eParty::friend_);
    // The placeholder's track is handed to the unit's own TrackVehicle, so the unit does not have
    // to search for one.
    EXPECT_EQ(unit->GetComponent<TrackVehicle>()->track.get(), track);
    // Outside a mission the vehicle stays with its placeholder, which only hides.
    EXPECT_EQ(unit->transform()->parent(), go->transform());
    // Hiding and showing the placeholder again, as a menu might do, must not ask the catalogue a
    // second time or add a second unit.
    go->SetActive(false);
    go->SetActive(true);
    RunFrames(6);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Units().size(), 1u);
}

// The placeholder is destroyed during a mission, so the unit must be detached from it; as a child
// it would be destroyed as well.
TEST_F(PlaceholderTest, InAMissionTheBasePlaceholderGoesAway) {
    Mission::on = true;
    GameObject* go = GameObject::Create("base placeholder");
    go->AddComponent<BaseVehicle>()->type = eqType::truck;
    eng::Handle<GameObject> p(go);
    RunFrames(6);
    EXPECT_FALSE(p);
    ASSERT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0]->transform()->parent(), nullptr);
}

TEST_F(PlaceholderTest, AGroupStandsForOneOfItsMembersAndNoTemplateSpawnsNothing) {
    Mission::on = true;
    // The catalogue now returns a template that only lists other templates. The placeholder has to
    // pick one of the two names and spawn that vehicle.
    VehiclePlaceholder::catalogue = [](eNation, eqType, bool) {
        auto g = std::make_shared<eng::Template>();
        g->SetData({{"name", "group"},
                    {"components", {{{"type", "VehiclesGroup"}, {"vehicles", {"VEHICLES/Truck_ammo", "VEHICLES/Truck_fuel"}}}}}});
        return g;
    };
    // The members are named by resource path, so the real resource folder is needed to load them.
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    GameObject::Create("a")->AddComponent<BaseVehicle>()->type = eqType::truck;
    RunFrames(6);
    auto units = Units();
    ASSERT_EQ(units.size(), 1u);
    const std::string name = units[0]->gameObject()->name();
    // The pick may be either member, so both are accepted. Calling rfind with position 0 tests for
    // a prefix, which allows for a suffix in the object's name.
    EXPECT_TRUE(name.rfind("Truck_ammo", 0) == 0 || name.rfind("Truck_fuel", 0) == 0) << name;
    // Without a catalogue the placeholder still removes itself and spawns nothing, so the one unit
    // counted at the end is that of the first half.
    VehiclePlaceholder::catalogue = nullptr;
    eng::Handle<GameObject> p(GameObject::Create("b"));
    p->AddComponent<BaseVehicle>()->type = eqType::truck;
    RunFrames(6);
    EXPECT_FALSE(p);
    EXPECT_EQ(Units().size(), 1u);
}

}  // namespace
