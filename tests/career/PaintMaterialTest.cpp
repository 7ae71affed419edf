// The paint-material service: scheme choice by nation and biome, shared materials per scheme,
// custom materials tracked and released, and the content every aircraft template paints from.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "CareerTestSupport.h"
#include "career/AirplaneMaterialManager.h"
#include "career/ChangeMaterial.h"
#include "career/PlaneColorSetup.h"
#include "career/PlaneStand.h"
#include "career/PlayerPlane.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/ColorsList.h"
#include "missions/MissionGenerator.h"

using namespace eng;

namespace {

// Each test starts with the paint service alive and england as the biome. The biome and the
// paint-shop size are statics that outlive a test, so both are put back at the end. A test that
// changes another static has to restore it itself.
class PaintMaterialTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        MissionGenerator::areaBiome = eBiome::england;
        AirplaneMaterialManager::CreateInstance();
        // A fatal failure here makes gtest skip the test body, so the tests can use the instance
        // without checking it first.
        ASSERT_NE(AirplaneMaterialManager::instance, nullptr);
    }
    void TearDown() override {
        MissionGenerator::areaBiome = eBiome::england;
        // The custom-scheme test lowers this size to 256. Left like that, later tests that
        // generate with size 0 would get smaller textures.
        ColorsList::res = 1024;
        CareerTest::TearDown();
    }
    // A null material and a released one both give 0, so a check for a real size also proves that
    // the texture is still there.
    static int SizeOf(const std::shared_ptr<Material>& m) {
        auto t = m ? m->GetTexture("_ColorTex") : nullptr;
        return t ? t->width() : 0;
    }
    /// The materials on the model's slots, split into paint slots and the others.
    static void Slots(GameObject* go, std::set<Material*>& paint, std::set<Material*>& other) {
        // The shared materials are read, not copies, because the tests compare them by pointer.
        // Both sets are added to and never cleared, so a test that wants only the current state
        // passes fresh sets. A slot without a material is not handled: each pointer is used at
        // once.
        for (Renderer* r : go->GetComponentsInChildren<Renderer>(true))
            for (const auto& m : r->sharedMaterials()) (m->GetTexture("_ColorTex") ? paint : other).insert(m.get());
    }
};

TEST_F(PaintMaterialTest, EveryNationAndBiomeHasASchemeInsideTheTable) {
    struct Case {
        int nation, biome, scheme;
    };
    // The known pairs fit a base per nation plus ten per biome: nation 3 in biome 4 gives 100 + 40
    // = 140, nation 2 in biome 3 gives 200 + 30 = 230. Out-of-range input must still give a usable
    // scheme, so each index falls back on its own: biome 7 of nation 2 reads as biome 0 and gives
    // 200.
    const Case cases[] = {
        {0, 0, 0},   {1, 1, 10},  {2, 3, 230}, {5, 3, 30},  // us, en, rus in winter, no nation in winter
        {3, 0, 100}, {3, 4, 140}, {4, 2, 320}, {4, 4, 340},  // the German and Japanese rows
        {9, 2, 20},  {-1, 0, 0},                             // unknown nations take the us row
        {2, 7, 200},                                         // an unknown biome reads england
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeMaterial::GetNationAreaColor(c.nation, c.biome), c.scheme) << c.nation << "/" << c.biome;
    // GetNationColor takes no biome and reads the mission's static instead. The results must match
    // the two winter rows above, where the biome was passed as 3.
    MissionGenerator::areaBiome = eBiome::winter;
    EXPECT_EQ(ChangeMaterial::GetNationColor(2), 230);
    EXPECT_EQ(ChangeMaterial::GetNationColor(5), 30);
}

TEST_F(PaintMaterialTest, EveryTableSchemeAndTheKamikazePaintLoadWithTheirMask) {
    // A set, so that an id standing in several cells of the table is loaded and checked once.
    std::set<int32_t> ids(ChangeMaterial::col.begin(), ChangeMaterial::col.end());
    ids.insert(ChangeMaterial::kKamikazeScheme);
    for (int32_t id : ids) {
        // The file is looked for before the scheme is loaded. GetColorSetupByID answers a missing
        // id with scheme 0, so a non-null result alone would not show that this id has a file of
        // its own.
        ASSERT_TRUE(Resources::Exists("COLOR_PLANE/PColor_" + std::to_string(id))) << id;
        auto s = AirplaneMaterialManager::GetColorSetupByID(id);
        ASSERT_TRUE(s) << id;
        EXPECT_EQ(s->colors.size(), 6u) << id;
        EXPECT_EQ(s->decals.size(), 6u) << id;
        EXPECT_GT(s->texBid, 0) << id;
        // texBid is a number inside a file name: a scheme with 2 needs PlaneMapB_2.png. The check
        // on the line before keeps 0 and negative numbers out.
        EXPECT_TRUE(Resources::Exists("PLANE_TEXTURES/PlaneMapB_" + std::to_string(s->texBid), {".png"})) << id;
    }
    // A missing scheme falls back to scheme 0.
    auto zero = AirplaneMaterialManager::GetColorSetupByID(0);
    auto missing = AirplaneMaterialManager::GetColorSetupByID(77);
    ASSERT_TRUE(missing);
    // The two setups are compared by their save text, that is by content, so the test does not
    // care whether the fallback returns the same object or another one.
    EXPECT_EQ(missing->GetSaveString(), zero->GetSaveString());
}

TEST_F(PaintMaterialTest, EveryAircraftTemplateCarriesItsNationsPaint) {
    // The two folders name nations differently: player templates by their first letter, the others
    // by the text before the first underscore, so "ger_lightFighter_1" gives "ger" and nation 3.
    // Lookups use at(), which throws on an unknown prefix, so a template with a new prefix fails
    // the test until it is added here.
    const std::map<char, int> nationOfPrefix = {{'A', 0}, {'E', 1}, {'R', 2}, {'G', 3}, {'J', 4}};
    const std::map<std::string, int> nationOfAiPrefix = {{"us", 0}, {"en", 1}, {"rus", 2}, {"ger", 3}, {"jap", 4}};
    int checked = 0;
    for (const char* folder : {"PLAYER_PLANES", "PLANES"}) {
        for (const auto& f : std::filesystem::directory_iterator(std::string(ZEL_RESOURCE_DIR) + "/" + folder)) {
            if (f.path().extension() != ".json") continue;
            const std::string name = f.path().stem().string();
            auto t = Template::Load(std::string(folder) + "/" + name);
            ASSERT_TRUE(t) << name;
            ASSERT_TRUE(t->Has<ChangeMaterial>()) << name;
            auto cm = t->Read<ChangeMaterial>();
            const bool player = std::string(folder) == "PLAYER_PLANES";
            const int nation = player ? nationOfPrefix.at(name[0]) : nationOfAiPrefix.at(name.substr(0, name.find('_')));
            EXPECT_EQ(cm->nation, nation) << name;
            EXPECT_EQ(cm->id, -1) << name << ": the nation's scheme for the biome";
            if (player) {
                ASSERT_TRUE(t->Has<PlaneStand>()) << name;
                EXPECT_GT(t->Read<PlaneStand>()->y, 0.0f) << name;
            }
            ++checked;
        }
    }
    // Without a lower bound, an empty folder would let the loops pass with nothing checked.
    EXPECT_GT(checked, 60);
}

TEST_F(PaintMaterialTest, AircraftOfEveryNationArePaintedInEveryBiomeWithoutAnError) {
    const char* kNations[] = {"us", "en", "rus", "ger", "jap"};
    // Capturing starts before the first model is built, so errors from loading, painting and
    // destroying all count. The lines are judged once, after the last biome.
    LogCapture log;
    for (int biome = 0; biome < ChangeMaterial::kBiomes; ++biome) {
        // The biome has to be set before the model is instantiated, because the paint is chosen
        // from it when the aircraft comes up. The slots are read only after one frame has run.
        MissionGenerator::areaBiome = static_cast<eBiome>(biome);
        for (int n = 0; n < ChangeMaterial::kNationRows; ++n) {
            GameObject* go = Template::Instantiate(std::string("PLANES/") + kNations[n] + "_bomber_1");
            ASSERT_TRUE(go) << kNations[n];
            RunFrames(1);
            std::set<Material*> paint, other;
            Slots(go, paint, other);
            // The table is flat, with one row of kBiomes entries per nation. For nation 3 and
            // biome 4 the index is 3 * kBiomes + 4, the cell that holds 140.
            const int32_t scheme = ChangeMaterial::col[static_cast<size_t>(n * ChangeMaterial::kBiomes + biome)];
            // Comparing whole sets proves two things at once: the model uses a single paint
            // material, and it is the very object in the cache, not an equal copy.
            EXPECT_EQ(paint, std::set<Material*>{AirplaneMaterialManager::CachedMaterial(scheme).get()}) << kNations[n] << " " << biome;
            Object::Destroy(go);
        }
    }
    for (const LogLine& l : log.Lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

TEST_F(PaintMaterialTest, ModelsOfOneSchemeShareOneMaterialAndKeepTheirGlass) {
    MissionGenerator::areaBiome = eBiome::desert;
    // The counter is static and keeps running from test to test, so only the difference counts.
    // Three models of two nations must add 2.
    const int64_t before = AirplaneMaterialManager::materialsMade;
    GameObject* a = Template::Instantiate("PLANES/ger_lightFighter_1");
    GameObject* b = Template::Instantiate("PLANES/ger_lightFighter_1");
    GameObject* c = Template::Instantiate("PLANES/rus_lightFighter_1");
    ASSERT_TRUE(a && b && c);
    RunFrames(1);
    EXPECT_EQ(AirplaneMaterialManager::materialsMade - before, 2) << "one for the German scheme, one for the Russian";
    std::set<Material*> pa, oa, pb, ob, pc, oc;
    Slots(a, pa, oa);
    Slots(b, pb, ob);
    Slots(c, pc, oc);
    ASSERT_EQ(pa.size(), 1u);
    EXPECT_EQ(pa, pb);
    EXPECT_NE(pa, pc);
    EXPECT_EQ(*pa.begin(), AirplaneMaterialManager::CachedMaterial(140).get());
    EXPECT_FALSE(oa.empty()) << "glass, metal and dark parts keep their own materials";
    EXPECT_EQ(SizeOf(AirplaneMaterialManager::CachedMaterial(140)), AirplaneMaterialManager::kDefaultSize);

    // Only this model moves on to another shared material. Changing the material of scheme 140 in
    // place would repaint the second German fighter too, which is checked below.
    a->GetComponent<PlaneBody>()->SetKamikaze();
    std::set<Material*> pk, ok;
    Slots(a, pk, ok);
    ASSERT_EQ(pk.size(), 1u);
    EXPECT_EQ(*pk.begin(), AirplaneMaterialManager::CachedMaterial(450).get());
    Slots(b, pb, ob);
    EXPECT_EQ(*pb.begin(), AirplaneMaterialManager::CachedMaterial(140).get()) << "the other model keeps its paint";
}

// The cache keeps one material per scheme and the size decides whether it will do: 256 is covered
// by the cached 512, while 1024 is not and forces a new render.
TEST_F(PaintMaterialTest, ALargerSizeRendersAgainAndReleasesTheSmallerMaterial) {
    std::shared_ptr<Material> first, again, big;
    AirplaneMaterialManager::Generate(10, first, nullptr, 512);
    ASSERT_TRUE(first);
    AirplaneMaterialManager::Generate(10, again, nullptr, 256);
    EXPECT_EQ(again, first) << "a large enough cached material is reused";
    AirplaneMaterialManager::Generate(10, big, nullptr, 1024);
    ASSERT_TRUE(big);
    EXPECT_NE(big, first);
    EXPECT_EQ(SizeOf(big), 1024);
    // Releasing takes the texture off the material but does not free the material, which lives on
    // through this pointer. Whoever still holds the old one sees a null texture, so holders must
    // fetch the material again after a larger size was asked for.
    EXPECT_EQ(first->GetTexture("_ColorTex"), nullptr) << "the 512 material was released";
    EXPECT_EQ(AirplaneMaterialManager::CachedMaterial(10), big);
    // Negative ids paint nothing.
    std::shared_ptr<Material> none;
    AirplaneMaterialManager::Generate(-1, none, nullptr, 0);
    EXPECT_FALSE(none);
}

TEST_F(PaintMaterialTest, CustomSchemesTakeThePaintShopSizeAndAreReleasedTogether) {
    ColorsList::res = 256;
    PlaneColorSetup s;
    s.texBid = 2;
    s.colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
    std::shared_ptr<Material> m1, m2, m3;
    AirplaneMaterialManager::GenerateS(s, m1, nullptr, 0);
    // Size 0 means the paint-shop size here, and GenerateS changes the scheme it is given. A
    // caller that needs the scheme unchanged has to pass a copy.
    EXPECT_EQ(s.texSize, 256) << "the size is written into the scheme";
    EXPECT_EQ(SizeOf(m1), 256);
    EXPECT_EQ(s.texAid, 1);
    AirplaneMaterialManager::GenerateS(s, m2, nullptr, 128);
    AirplaneMaterialManager::GenerateS(s, m3, nullptr, 0);
    // Three calls with the same scheme give three tracked materials: custom paint is not shared by
    // content, so each reference has its own to release.
    EXPECT_EQ(AirplaneMaterialManager::instance->trackedCustom.size(), 3u);
    EXPECT_FALSE(AirplaneMaterialManager::IsCached(m1.get()));

    // Rendering into a shared material never overwrites it: the reference gets a material of its own.
    std::shared_ptr<Material> shared;
    AirplaneMaterialManager::Generate(0, shared, nullptr, 0);
    // The reference starts out pointing at the shared material of scheme 0. Rendering into it in
    // place would repaint every model that uses that scheme.
    std::shared_ptr<Material> ref = shared;
    AirplaneMaterialManager::GenerateS(s, ref, nullptr, 0);
    EXPECT_NE(ref, shared);
    EXPECT_NE(shared->GetTexture("_ColorTex"), nullptr);
    EXPECT_EQ(AirplaneMaterialManager::instance->trackedCustom.size(), 4u);

    AirplaneMaterialManager::ReleaseAll();
    EXPECT_TRUE(AirplaneMaterialManager::instance->trackedCustom.empty());
    for (const auto& m : {m1, m2, m3, ref}) EXPECT_EQ(m->GetTexture("_ColorTex"), nullptr);
    EXPECT_NE(shared->GetTexture("_ColorTex"), nullptr) << "shared materials are not custom";
    // A second release finds an empty list and must be harmless.
    AirplaneMaterialManager::ReleaseAll();
    EXPECT_TRUE(AirplaneMaterialManager::instance->trackedCustom.empty());
}

TEST_F(PaintMaterialTest, AnOwnedPlanesCustomPaintIsMadeOnceAndReleasedWithThePlane) {
    auto owned = std::make_shared<PlayerPlane>();
    owned->templateID = kFighter;
    owned->InitUpgrades();
    owned->InitPilots();
    owned->InitHP();
    owned->colorSetup = std::make_shared<PlaneColorSetup>();
    owned->colorSetup->texBid = 1;
    owned->colorSetup->colors = {Color(0.2f, 0.3f, 0.4f, 1), Color(0.9f, 0.9f, 0.9f, 1)};
    GameObject* go = Template::Instantiate(std::string("PLAYER_PLANES/") + kFighter);
    ASSERT_TRUE(go);
    auto* body = go->GetComponent<PlaneBody>();
    // The body must know its owned plane before painting, since the custom scheme is read from
    // that plane and the finished material is stored in its decalMaterial.
    body->SetPlayerPlane(owned);
    // Counted only after the model exists, so materials made while it was instantiated do not blur
    // the result.
    const int64_t before = AirplaneMaterialManager::materialsMade;
    body->ApplyPainting(0);
    ASSERT_TRUE(owned->decalMaterial);
    body->ApplyPainting(0);
    EXPECT_EQ(AirplaneMaterialManager::materialsMade - before, 1) << "a second paint passes the same material back";
    std::set<Material*> paint, other;
    Slots(go, paint, other);
    EXPECT_EQ(paint, std::set<Material*>{owned->decalMaterial.get()});
    // This second pointer keeps the material alive after Dispose has cleared the plane's own, so
    // the test can still see that its texture is gone. Dispose also takes the material off the
    // tracked list.
    auto m = owned->decalMaterial;
    AirplaneMaterialManager::Dispose(*owned);
    EXPECT_FALSE(owned->decalMaterial);
    EXPECT_EQ(m->GetTexture("_ColorTex"), nullptr);
    EXPECT_TRUE(AirplaneMaterialManager::instance->trackedCustom.empty());
}

TEST_F(PaintMaterialTest, MaterialsWaitForTheirObjectsAndGoOneAFrame) {
    std::shared_ptr<Material> a, b;
    PlaneColorSetup s;
    s.colors = {Color(1, 1, 1, 1)};
    AirplaneMaterialManager::GenerateS(s, a, nullptr, 64);
    AirplaneMaterialManager::GenerateS(s, b, nullptr, 64);
    GameObject* holderA = GameObject::Create("A");
    GameObject* holderB = GameObject::Create("B");
    AirplaneMaterialManager::DisposeAfterObjectsDestroyed(a, {Handle<GameObject>(holderA)});
    AirplaneMaterialManager::DisposeAfterObjectsDestroyed(b, {Handle<GameObject>(holderB)});
    RunFrames(2);
    EXPECT_NE(a->GetTexture("_ColorTex"), nullptr) << "kept while its object lives";
    // Both holders go in the same frame, so only the limit of one release a frame can separate the
    // two materials. After two frames a is released and b is not, and the third frame takes b, in
    // the order they were queued.
    Object::Destroy(holderA);
    Object::Destroy(holderB);
    RunFrames(2);
    EXPECT_EQ(a->GetTexture("_ColorTex"), nullptr);
    EXPECT_NE(b->GetTexture("_ColorTex"), nullptr) << "one material a frame";
    RunFrames(1);
    EXPECT_EQ(b->GetTexture("_ColorTex"), nullptr);
    EXPECT_TRUE(AirplaneMaterialManager::instance->disposeAfterDestroyed.empty());
}

TEST_F(PaintMaterialTest, WithoutTheServicePaintingIsRefusedWithAnError) {
    // Destroyed immediately, so the instance is null without running a frame. Capturing begins
    // afterwards, which keeps messages from the destruction out of the count.
    Object::DestroyImmediate(AirplaneMaterialManager::instance->gameObject());
    ASSERT_EQ(AirplaneMaterialManager::instance, nullptr);
    LogCapture log;
    std::shared_ptr<Material> m;
    PlaneColorSetup s;
    AirplaneMaterialManager::Generate(0, m, nullptr, 0);
    AirplaneMaterialManager::GenerateS(s, m, nullptr, 0);
    AirplaneMaterialManager::DisposeAfterObjectsDestroyed(m, {});
    AirplaneMaterialManager::ReleaseAll();
    EXPECT_FALSE(m);
    int errors = 0;
    for (const LogLine& l : log.Lines())
        if (l.level == LogLevel::Error && l.text == "No instance of AirplaneMaterialManager") ++errors;
    // The count is exact: the four calls above produce three of these messages between them.
    EXPECT_EQ(errors, 3);
}

TEST_F(PaintMaterialTest, ASecondServiceRemovesItself) {
    AirplaneMaterialManager* first = AirplaneMaterialManager::instance;
    GameObject* go = GameObject::Create("Second");
    go->AddComponent<AirplaneMaterialManager>();
    // The handle turns false once its object is destroyed, which a raw pointer could not show.
    Handle<GameObject> second(go);
    RunFrames(1);
    EXPECT_EQ(AirplaneMaterialManager::instance, first);
    EXPECT_FALSE(second);
}

TEST_F(PaintMaterialTest, AStandLiftsAndPitchesAModelOutsideAMission) {
    GameObject* go = Template::Instantiate(std::string("PLAYER_PLANES/") + kFighter);
    ASSERT_TRUE(go);
    // The height is set before the first frame, because the stand adds its offset to the position
    // the model already has: a y of 1.84 would lift it from 21 to 22.84.
    go->transform()->SetPosition(Vector3(0, 21, 0));
    RunFrames(1);
    auto* stand = go->GetComponent<PlaneStand>();
    EXPECT_NEAR(go->transform()->position().y, 21 + stand->y, 1e-4);
    stand->UpdateData();
    EXPECT_NEAR(stand->y, 1.84f, 1e-4);
    EXPECT_NEAR(stand->angle, -15.68f, 1e-3);
}

}  // namespace
