// The bridge, town and first-location resources: every template builds with its meshes, materials
// and pictures, and the first location built as a mission gives its roads, one bridge over the river
// and a merged town with its target.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SceneTestSupport.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/AIPilot.h"
#include "forces/vehicles/Factory.h"
#include "missions/MissionGenerator.h"
#include "world/merge/MergeMesh.h"
#include "world/roads/Bridge.h"
#include "world/roads/Road.h"
#include "world/roads/RoadManager.h"
#include "world/town/HouseGen.h"
#include "world/town/TownGenerator.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Two checks share one fixture. The first walks the template folders on disk and instantiates what
// it finds one at a time, while the second builds a whole location, lets it run for some frames
// and then inspects the scene. Roads, town settings and the ground mask are static and outlive a
// test, so the fixture prepares them once the base set-up has run and puts them back before the
// base tears down.
class RoadsAndTownsContent : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});
        RoadManager::roads = {};
    }
    void TearDown() override {
        MissionGenerator::townType = 0;
        MissionGenerator::townParty = eParty::none;
        RoadManager::roads = {};
        TownGenerator::area = Vector4(20000, 20000, 20000, 20000);
        AIPilot::groundLayerMask = 0;
        SceneTest::TearDown();
    }
};

TEST_F(RoadsAndTownsContent, EveryTemplateBuildsWithItsMeshesMaterialsAndPictures) {
    int templates = 0;
    for (const char* dir : {"BRIDGES", "TOWN"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(ZEL_RESOURCE_DIR) / dir)) {
            if (e.path().extension() != ".json") continue;
            // Template names are relative to the resource root and carry no extension, so a file
            // TOWN/A/B.json is asked for as TOWN/A/B.
            const std::string rel = fs::relative(e.path(), ZEL_RESOURCE_DIR).replace_extension().string();
            GameObject* go = Template::Instantiate(rel);
            ASSERT_NE(go, nullptr) << rel;
            ++templates;
            for (auto* f : go->GetComponentsInChildren<MeshFilter>(true)) {
                // Row houses and the town's merge build their meshes themselves.
                if (f->GetComponent<HouseGen>() || f->GetComponent<MergeMesh>()) continue;
                EXPECT_NE(f->sharedMesh(), nullptr) << rel << " " << f->gameObject()->name();
            }
            for (auto* r : go->GetComponentsInChildren<MeshRenderer>(true))
                for (const auto& m : r->sharedMaterials()) {
                    // Fatal, unlike the checks after it, because they dereference the material.
                    ASSERT_NE(m, nullptr) << rel << " " << r->gameObject()->name();
                    EXPECT_NE(m->shader(), nullptr) << rel;
                    EXPECT_NE(m->GetTexture("_MainTex"), nullptr) << rel << " " << r->gameObject()->name();
                }
            // Destroyed at once, so that the scene holds a single template at a time and not the
            // whole catalogue.
            Object::DestroyImmediate(go);
        }
    // A lower bound of 21: more templates may be added freely, but a walk that finds too few files
    // fails instead of passing with nothing checked.
    EXPECT_GE(templates, 4 + 2 + 8 + 7);
    for (const char* bridge : {"BRIDGES/Bridge_steel_train", "BRIDGES/Bridge_stone_road", "BRIDGES/Bridge_0",
                               "BRIDGES/Bridge_1"}) {
        GameObject* go = Template::Instantiate(bridge);
        ASSERT_NE(go, nullptr) << bridge;
        auto* b = go->GetComponent<Bridge>();
        ASSERT_NE(b, nullptr) << bridge;
        EXPECT_TRUE(b->prefab.get() && b->prefabEnd.get()) << bridge;
        // The Hull is looked for on the root of the section template itself, not among its
        // children.
        EXPECT_NE(b->prefab->GetComponent<Hull>(), nullptr) << bridge;
    }
}

TEST_F(RoadsAndTownsContent, TheFirstLocationHasRoadsABridgeOverTheRiverAndATown) {
    // Town type and party are set before the location is instantiated, so they are already in
    // place when its components start.
    MissionGenerator::townType = 105;
    MissionGenerator::townParty = eParty::enemy;
    // A fixed seed makes draws from Random repeat, so a failure can be reproduced.
    Random::InitState(3);
    ASSERT_NE(Template::Instantiate("MISSIONS/LOCATION_0"), nullptr);
    RunFrames(16);
    EXPECT_NE(RoadManager::roads[0].get(), nullptr);
    EXPECT_NE(RoadManager::roads[1].get(), nullptr);
    for (int i = 0; i < 2; ++i) EXPECT_GT(RoadManager::roads[i]->trianglesCount, 0);
    EXPECT_EQ(GameObject::FindObjectsOfType<Bridge>().size(), 1u);
    // The static counter has to agree with the number of bridges found in the scene.
    EXPECT_EQ(Bridge::count, 1);
    auto* town = GameObject::FindObjectOfType<TownGenerator>();
    ASSERT_NE(town, nullptr);
    ASSERT_TRUE(town->target.get());
    EXPECT_NE(town->target->GetComponentInChildren<Factory>(), nullptr);
    auto* mf = town->GetComponent<MeshFilter>();
    ASSERT_NE(mf, nullptr);
    ASSERT_NE(mf->sharedMesh(), nullptr);
    // Three border blocks and the inner block: their row houses (30 vertices a row) and sheds.
    EXPECT_GT(mf->sharedMesh()->vertexCount(), 400);
    for (auto* h : GameObject::FindObjectsOfType<HouseGen>()) {
        // Houses under the target are left out; the others must have their own renderer off, since
        // the town's merged mesh draws them and they would otherwise show twice.
        if (h->transform()->IsChildOf(town->target->transform())) continue;
        EXPECT_FALSE(h->GetComponent<MeshRenderer>()->enabled());
    }
    // The road finder answers at the town.
    EXPECT_NE(RoadManager::FindRoad(town->transform()->position()), nullptr);
}

}  // namespace
