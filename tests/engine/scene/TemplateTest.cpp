// Templates placed with internal references, read as data, cloned live; refused and missing paths.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

struct Ammo {
    std::string name;
    int count = 0;
};

class Gunner : public Component {
    ZEL_COMPONENT(Gunner, Component)
public:
    float damage = 0;
    int rounds = 0;
    Handle<GameObject> barrel;
    Handle<Gunner> barrelProbe;
    std::vector<Handle<Transform>> muzzles;
    Color tint = Color::white;
    std::vector<Vector3> offsets;
    std::vector<Ammo> ammo;
    bool awokeWithBarrel = false;
    void Awake() override { awokeWithBarrel = static_cast<bool>(barrel) || damage == 1; }
};

}  // namespace

ZEL_RECORD(Ammo) {
    r.Field("name", &Ammo::name);
    r.Field("count", &Ammo::count);
}

ZEL_REGISTER(Gunner) {
    r.Field("damage", &Gunner::damage);
    r.Field("rounds", &Gunner::rounds);
    r.Field("barrel", &Gunner::barrel);
    r.Field("barrelProbe", &Gunner::barrelProbe);
    r.Field("muzzles", &Gunner::muzzles);
    r.Field("tint", &Gunner::tint);
    r.Field("offsets", &Gunner::offsets);
    r.Field("ammo", &Gunner::ammo);
}

class TemplateTest : public SceneTest {};

TEST_F(TemplateTest, PlacedWithReferencesArraysAndRecords) {
    GameObject* go = Template::Instantiate("templates/Turret");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Turret");
    EXPECT_EQ(go->layer(), 8);
    EXPECT_EQ(go->tag(), "Enemy");
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
    auto* g = go->GetComponent<Gunner>();
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->damage, 12.5f);
    EXPECT_EQ(g->rounds, 40);
    EXPECT_TRUE(g->awokeWithBarrel);  // fields are set before the creation step
    Transform* barrel = go->transform()->Find("Base/Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(g->barrel.get(), barrel->gameObject());
    EXPECT_EQ(g->barrelProbe.get(), barrel->gameObject()->GetComponent<Gunner>());
    ASSERT_EQ(g->muzzles.size(), 3u);
    EXPECT_EQ(g->muzzles[0]->gameObject()->name(), "MuzzleL");
    EXPECT_EQ(g->muzzles[1]->gameObject()->name(), "MuzzleR");
    EXPECT_FALSE(g->muzzles[2]);
    EXPECT_NEAR(g->tint.g, 128 / 255.0f, 1e-4);
    ASSERT_EQ(g->offsets.size(), 2u);
    EXPECT_EQ(g->offsets[1], Vector3(0, 2, 0));
    ASSERT_EQ(g->ammo.size(), 2u);
    EXPECT_EQ(g->ammo[1].name, "HE");
    EXPECT_EQ(g->ammo[1].count, 5);
    // Base turned 90° about y: the barrel 2 m ahead of it sits 2 m to the right of the root.
    EXPECT_EQ(barrel->position(), Vector3(3, 2, 3));
    EXPECT_FALSE(barrel->gameObject()->activeInHierarchy());
    EXPECT_TRUE(barrel->gameObject()->GetComponent<Gunner>()->awokeWithBarrel);
}

TEST_F(TemplateTest, NestedTemplateWithOverrides) {
    GameObject* go = Template::Instantiate("templates/Wrapper");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "WrappedTurret");
    EXPECT_EQ(go->transform()->position(), Vector3(5, 0, 0));
    EXPECT_NE(go->GetComponent<Gunner>()->barrel.get(), nullptr);
}

TEST_F(TemplateTest, ReadAsDataWithoutPlacing) {
    const size_t before = GameObject::All().size();
    auto g = Template::ReadAs<Gunner>("templates/Turret");
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->damage, 12.5f);
    EXPECT_EQ(g->ammo.size(), 2u);
    EXPECT_FALSE(g->barrel);  // nothing was placed, so references read none
    EXPECT_EQ(GameObject::All().size(), before);
}

TEST_F(TemplateTest, CloneKeepsReferencesInsideTheClone) {
    GameObject* original = Template::Instantiate("templates/Turret");
    GameObject* copy = GameObject::Instantiate(original);
    auto* g = copy->GetComponent<Gunner>();
    EXPECT_EQ(g->barrel.get(), copy->transform()->Find("Base/Barrel")->gameObject());
    EXPECT_NE(g->barrel.get(), original->GetComponent<Gunner>()->barrel.get());
    EXPECT_EQ(g->muzzles[1]->gameObject(), copy->transform()->Find("Base/Barrel/MuzzleR")->gameObject());
    EXPECT_EQ(g->ammo[0].name, "AP");
    EXPECT_FALSE(copy->transform()->Find("Base/Barrel")->gameObject()->activeSelf());
}

TEST_F(TemplateTest, RefusedAndMissingPaths) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"../secrets", "refused"},
        {"/etc/passwd", "refused"},
        {"templates/../../x", "refused"},
        {"templates/NoSuchTurret", "missing"},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        EXPECT_EQ(Template::Instantiate(c.path), nullptr) << c.path;
        EXPECT_TRUE(cap.ContainsError(c.error)) << c.path;
        EXPECT_FALSE(Resources::LoadText(c.path).has_value()) << c.path;
    }
}

TEST_F(TemplateTest, UnknownComponentTypeIsLoggedAndSkipped) {
    LogCapture cap;
    GameObject* go = TemplateLoader::Build(nlohmann::json::parse(R"({"name":"x","components":[{"type":"Nope"}]})"),
                                           nullptr, "inline");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(cap.ContainsError("Nope"));
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(TemplateTest, MalformedDataNeverCrashesAndKeepsDefaults) {
    const char* cases[] = {
        R"([1, 2, 3])",
        R"({"name": 5, "components": "Gunner", "children": 7, "position": "here"})",
        R"({"components": [{"type": "Gunner", "damage": "lots", "rounds": [1], "muzzles": {"a": 1},
                             "tint": "#XYZ", "offsets": 3, "ammo": [5, {"count": "x"}], "barrel": 12}]})",
        R"({"components": [{"type": "Gunner", "barrel": "No/Such/Path", "barrelProbe": "#NoType"}]})",
        R"({"template": "templates/Missing", "children": [{"template": "../escape"}]})",
        R"({"children": [{"children": [{"children": [null, "text", {"layer": 99}]}]}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        LogCapture cap;
        GameObject* go = TemplateLoader::Build(nlohmann::json::parse(text), nullptr, "bad");
        if (!go) {
            EXPECT_GT(cap.ErrorCount(), 0);
            continue;
        }
        if (auto* g = go->GetComponent<Gunner>()) {
            EXPECT_FLOAT_EQ(g->damage, 0);
            EXPECT_EQ(g->tint, Color::white);
            EXPECT_FALSE(g->barrel);
        }
        Engine::RunFrame();
    }
}
