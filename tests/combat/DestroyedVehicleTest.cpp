// Burn and damage looks: a burning vehicle's phases on one shared material, the damage look of a hull,
// and the tank wrecks' shared sequence of prepared arrangements.
#include <gtest/gtest.h>

#include "HullTestSupport.h"
#include "combat/damage/DamageMaterial.h"
#include "combat/damage/DestroyedTankTower.h"
#include "combat/damage/DestroyedVehicle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;

namespace {

// Runs wrecks and damaged hulls through simulated frames and reads back their materials, phases
// and active children. The burn test builds its object from a JSON template and follows one
// component until it removes itself, while the damage test changes hit points and waits for the
// next periodic check. The wreck test depends on a static index shared by all wrecks, so it sets
// that index itself before creating the first one. Frame counts stand for time at 60 frames a
// second.
class DestroyedVehicleTest : public HullTest {
protected:
    static MeshRenderer* Renderer(Transform* parent, const char* name) {
        GameObject* go = GameObject::Create(name, parent);
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = Material::Create("Unlit");
        m->SetColor("_Color1", Color(1, 0.5f, 0, 1));
        m->SetColor("_Color2", Color(0.2f, 0.2f, 0.2f, 1));
        r->SetSharedMaterial(m);
        return r;
    }
};

TEST_F(DestroyedVehicleTest, AVehicleBurnsOnOneMaterialAndGoesOutAfterAboutAMinute) {
    const nlohmann::json renderer = {{"type", "MeshRenderer"}, {"materials", {"FX/Materials/Fire"}}};
    nlohmann::json node = {
        {"name", "burnt truck"},
        {"components", {{{"type", "DestroyedVehicle"}, {"rend", {"A#MeshRenderer", "B#MeshRenderer"}}}}},
        {"children", {{{"name", "A"}, {"components", {renderer}}}, {{"name", "B"}, {"components", {renderer}}}}}};
    GameObject* go = TemplateLoader::Build(node, nullptr, "test");
    auto* v = go->GetComponent<DestroyedVehicle>();
    auto* a = go->transform()->Find("A")->gameObject()->GetComponent<MeshRenderer>();
    auto* b = go->transform()->Find("B")->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_TRUE(v->material);
    EXPECT_EQ(a->sharedMaterial(), v->material.get());
    EXPECT_EQ(b->sharedMaterial(), v->material.get()) << "all renderers burn together";
    // The handle turns false once the component is destroyed, so it can be tested when the raw
    // pointer v may no longer be read.
    Handle<DestroyedVehicle> alive(v);
    RunFrames(60 * 16);
    EXPECT_EQ(v->phase, 0) << "the fire grows for about 16.5 s";
    EXPECT_GT(v->material->GetColor("_Color1").a, 0.9f);
    // The waits add up: 16 s so far, then 18, 58, 64 and 66 s. Changing one of them shifts all the
    // later checks.
    RunFrames(60 * 2);
    EXPECT_EQ(v->phase, 1);
    RunFrames(60 * 40);
    EXPECT_EQ(v->phase, 2);
    RunFrames(60 * 6);
    EXPECT_TRUE(alive);
    RunFrames(60 * 2);
    EXPECT_FALSE(alive) << "burnt out: the component goes, the wreck stays";
    EXPECT_NE(GameObject::Find("burnt truck"), nullptr);
    // Read through the renderer because v is gone by now; the material outlives the component that
    // animated it.
    EXPECT_EQ(a->sharedMaterial()->GetColor("_Color2").a, 1);
}

TEST_F(DestroyedVehicleTest, TheDamageLookIsFullAtTwoThirdsLost) {
    struct Case {
        int hp;
        float look;
    };
    // The look is the lost share times 1.5, capped at 1: with 40 of 100 left, 0.6 × 1.5 = 0.9;
    // with 30 left, 1.05 becomes 1.
    const Case cases[] = {{40, 0.9f}, {30, 1.0f}, {100, 0.0f}};
    for (const Case& c : cases) {
        Hull* h = MakeHull();
        MeshRenderer* r = Renderer(h->transform(), "body");
        r->gameObject()->AddComponent<DamageMaterial>();
        RunFrames(2);
        h->HP = c.hp;
        // 80 frames are 1.33 s, enough for at least one check after the change.
        RunFrames(80);  // the look is checked every 1.21 s
        EXPECT_NEAR(r->material()->GetFloat("_Damage"), c.look, 1e-4) << c.hp;
    }
}

TEST_F(DestroyedVehicleTest, TankWrecksTakeConsecutiveArrangementsAndTheIndexCyclesAfter60) {
    auto make = [] {
        nlohmann::json node = {{"name", "tank wreck"},
                               {"children", {{{"name", "Tower"}}, {{"name", "S0"}}, {{"name", "S1"}}, {{"name", "S2"}}}}};
        GameObject* go = TemplateLoader::Build(node, nullptr, "test");
        auto* t = go->AddComponent<DestroyedTankTower>();
        t->tower = go->transform()->Find("Tower");
        for (const char* s : {"S0", "S1", "S2"}) t->scenes.emplace_back(go->transform()->Find(s));
        return t;
    };
    DestroyedTankTower::sceneIndex = 59;
    int shown = 0;
    std::vector<int> indices;
    // Whether a wreck shows an arrangement is random, and a moved index is the sign that it did.
    // With even odds, 40 tries yield fewer than three less than once in a billion runs.
    for (int i = 0; i < 40 && shown < 3; ++i) {
        const int before = DestroyedTankTower::sceneIndex;
        DestroyedTankTower* t = make();
        RunFrames(1);
        if (DestroyedTankTower::sceneIndex != before) {
            ++shown;
            indices.push_back(before);
            EXPECT_FALSE(t->tower->gameObject()->activeSelf());
            int active = 0;
            for (auto& s : t->scenes) active += s->gameObject()->activeSelf() ? 1 : 0;
            EXPECT_EQ(active, 1);
            // The index modulo the three scenes picks the child: 59 gives S2, while 60 and 0 both
            // give S0.
            EXPECT_TRUE(t->scenes[static_cast<size_t>(before % 3)]->gameObject()->activeSelf());
        }
    }
    ASSERT_EQ(indices.size(), 3u) << "half the wrecks show an arrangement";
    EXPECT_EQ(indices, (std::vector<int>{59, 60, 0}));
}

}  // namespace
