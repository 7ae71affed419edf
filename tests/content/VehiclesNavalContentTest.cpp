// The road vehicle, train and naval resources: every template builds with its models, every convoy and
// train set-up names cars and wagons that can drive, every ship carries what sails, burns and leaves a
// wake, the formations and the ring track resolve, and the ship names parse.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SceneTestSupport.h"
#include "combat/damage/Hull.h"
#include "combat/damage/SinkingShip.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/naval/Killwater.h"
#include "forces/naval/NameGenerator.h"
#include "forces/naval/Ship.h"
#include "forces/naval/ShipFireSpawner.h"
#include "forces/naval/ShipFormation.h"
#include "forces/naval/ShipNavalDrone.h"
#include "forces/naval/TrackBoat.h"
#include "forces/naval/TrackVehicleBoat.h"
#include "forces/vehicles/ConvoySetup.h"
#include "forces/vehicles/RoadVehicle.h"
#include "forces/vehicles/Train.h"
#include "forces/vehicles/TrainSetup.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Every name passed to Template or Resources in these tests is a path below the resource root, so
// the fixture sets that root before a test body runs.
class VehiclesNavalContent : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    // Gives each .json file below the folder as its path from the resource root without the
    // extension, so SHIPS/Boat.json comes out as "SHIPS/Boat", the form that Template::Instantiate
    // takes. The directory iterator throws if the folder does not exist, which fails the calling
    // test.
    static std::vector<std::string> Templates(const char* dir) {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(fs::path(ZEL_RESOURCE_DIR) / dir))
            if (e.path().extension() == ".json")
                out.push_back(fs::relative(e.path(), ZEL_RESOURCE_DIR).replace_extension().string());
        return out;
    }
};

TEST_F(VehiclesNavalContent, EveryTemplateBuildsWithItsModels) {
    int n = 0;
    for (const char* dir : {"VEHICLES", "SHIPS"})
        for (const std::string& rel : Templates(dir)) {
            GameObject* go = Template::Instantiate(rel);
            // An ASSERT ends the whole test, so the first template that cannot be built hides the
            // results of those after it. The EXPECT checks below let the walk go on.
            ASSERT_NE(go, nullptr) << rel;
            for (auto* f : go->GetComponentsInChildren<MeshFilter>(true)) EXPECT_TRUE(f->sharedMesh()) << rel;
            // The mesh loop above passes when there is no MeshFilter at all. A template with a
            // Hull on its root object must therefore also show that it has at least one.
            if (Hull* h = go->GetComponent<Hull>()) {
                EXPECT_GT(h->maxHP, 0) << rel;
                EXPECT_FALSE(go->GetComponentsInChildren<MeshFilter>(true).empty()) << rel;
            }
            // Each object is destroyed before the next template is built, so the instances do not
            // pile up over the walk.
            Object::DestroyImmediate(go);
            ++n;
        }
    // Keeps the test from passing on empty folders: without files the loops above check nothing.
    // At least 31 templates must have been built.
    EXPECT_GT(n, 30);
}

TEST_F(VehiclesNavalContent, ConvoysAndTrainsNameUnitsThatDrive) {
    // The set-ups and their cars are read through ReadAs and Read, so this test instantiates no
    // vehicle.
    for (const char* name : {"Convoy_ammo", "Convoy_fuel", "Convoy_tanks"}) {
        auto setup = Template::ReadAs<ConvoySetup>(std::string("VEHICLES/") + name);
        ASSERT_TRUE(setup) << name;
        // An empty car list would skip the loop below and pass, so the size is asserted first.
        ASSERT_GE(setup->cars.size(), 4u) << name;
        for (const auto& car : setup->cars) {
            // Guards the dereferences that follow: an entry that names no template ends the test
            // here instead of crashing.
            ASSERT_TRUE(car) << name;
            EXPECT_TRUE(car->Read<Hull>()) << car->path;
            EXPECT_TRUE(car->Read<RoadVehicle>()) << car->path;
        }
    }
    for (const char* name : {"Train_mixed", "Train_fuel", "Train_ammo", "Train_tanks"}) {
        auto setup = Template::ReadAs<TrainSetup>(std::string("VEHICLES/") + name);
        ASSERT_TRUE(setup) << name;
        ASSERT_GE(setup->wagons.size(), 3u) << name;
        // The position in the list decides the role. With three wagons, index 0 must be the
        // locomotive and the one on the radar, and indexes 1 and 2 must be neither.
        for (size_t i = 0; i < setup->wagons.size(); ++i) {
            auto train = setup->wagons[i]->Read<Train>();
            ASSERT_TRUE(train) << name;
            EXPECT_TRUE(setup->wagons[i]->Read<Hull>()) << name;
            EXPECT_EQ(train->locomotive, i == 0) << name << " " << i;
            EXPECT_EQ(train->showOnRadar, i == 0) << name << " " << i;
        }
    }
}

TEST_F(VehiclesNavalContent, ShipsSailBurnSinkAndLeaveAWake) {
    // These seven are checked as large ships, with the boat flag off. Boat and NavalDrone have
    // other components and are checked after the loop.
    for (const char* name : {"Cutter", "Destroyer", "Cruiser", "Carrier", "ContainerShip", "OilTanker", "GasTanker"}) {
        SCOPED_TRACE(name);
        GameObject* go = Template::Instantiate(std::string("SHIPS/") + name);
        ASSERT_NE(go, nullptr);
        Hull* h = go->GetComponent<Hull>();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->IsShip());
        // Asserted because the next line reads through it. The wreck is a template of its own, and
        // it is that template, not the ship, that must carry SinkingShip.
        ASSERT_TRUE(h->destroyedTemplate);
        EXPECT_TRUE(h->destroyedTemplate->Read<SinkingShip>());
        Ship* s = go->GetComponent<Ship>();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->boat);
        Killwater* w = go->GetComponentInChildren<Killwater>(true);
        ASSERT_NE(w, nullptr);
        // The five wake parts are joined in one condition, so a failure names the ship through the
        // trace but not the missing part.
        EXPECT_TRUE(w->bowRight && w->bowLeft && w->center && w->right && w->rightEnd);
        EXPECT_FALSE(go->GetComponentsInChildren<ShipFireSpawner>(true).empty());
        Object::DestroyImmediate(go);
    }
    // Loaded as a template and not instantiated: Read takes the component's data from the template
    // itself.
    auto boat = Template::Load("SHIPS/Boat");
    ASSERT_TRUE(boat);
    EXPECT_TRUE(boat->Read<Ship>()->boat);
    EXPECT_TRUE(boat->Read<TrackVehicleBoat>());
    auto drone = Template::Load("SHIPS/NavalDrone");
    ASSERT_TRUE(drone);
    auto d = drone->Read<ShipNavalDrone>();
    ASSERT_TRUE(d);
    // The drone's blast is chosen by this model value, so a template that keeps another value
    // would fail here even though it loads.
    EXPECT_EQ(d->misExplode, eMissileModel::explode_NavalDrone);
    EXPECT_TRUE(Template::Load("MISSILES/Missile_70"));
}

TEST_F(VehiclesNavalContent, FormationsRingTrackFireAndNamesResolve) {
    // Both paths come from ShipFormation's own constants, so moving a prefab without updating its
    // constant fails here.
    for (const std::string& path : {ShipFormation::prefabShips, ShipFormation::prefabBoats}) {
        GameObject* go = Template::Instantiate(path);
        ASSERT_NE(go, nullptr) << path;
        ShipFormation* f = go->GetComponent<ShipFormation>();
        ASSERT_NE(f, nullptr) << path;
        // The count is exact: a formation holds four places, and the loop below requires each of
        // them to refer to something.
        ASSERT_EQ(f->pos.size(), 4u) << path;
        for (const auto& p : f->pos) EXPECT_TRUE(p) << path;
    }
    GameObject* ring = Template::Instantiate("SHIPS/TrackBoat_Ring");
    ASSERT_NE(ring, nullptr);
    TrackBoat* t = ring->GetComponent<TrackBoat>();
    ASSERT_NE(t, nullptr);
    // Three points are the fewest that can enclose an area, so a ring with fewer would fold into a
    // line.
    EXPECT_GE(t->GetPointsCount(), 3);
    EXPECT_TRUE(t->IsCommon());
    EXPECT_TRUE(t->commonSpawnpointEnemy && t->commonSpawnpointFriend);
    for (const auto& n : t->nodes) EXPECT_TRUE(n.valid);
    EXPECT_TRUE(ShipFireSpawner::GetPrefab());
    // The reset comes before Init so that the tables checked below are filled by this Init and not
    // left over from an earlier test.
    NameGenerator::ResetForTests();
    NameGenerator::Init();
    EXPECT_GE(NameGenerator::names.size(), 3u);
    // Each structure lists indexes into the names table. With three name lists the valid indexes
    // are 0 to 2, and the list an index points to must hold at least one name to draw from.
    for (const NameStructure& p : NameGenerator::data)
        for (int k : p.index) {
            // Both bounds are asserted, not merely expected, because names[k] below would read
            // outside the vector otherwise.
            ASSERT_GE(k, 0);
            ASSERT_LT(k, static_cast<int>(NameGenerator::names.size()));
            EXPECT_FALSE(NameGenerator::names[k].names.empty());
        }
    // Catches an empty data table, for which the index loop above would have passed without
    // checking anything.
    EXPECT_GE(NameGenerator::data.size(), 3u);
}

}  // namespace
