// Templates placed with internal references, read as data, cloned live; refused and missing paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// Covers several kinds of field a template can fill: plain numbers, handles to an object and to
// components, lists, a colour and records. awokeWithBarrel is left out of the registration below,
// so it is set by Awake and not by the data.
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
    // Either a barrel or a damage of exactly 1 sets the flag. The second test serves a Gunner that
    // has no barrel of its own: damage starts at 0, so a 1 seen here must have been filled in
    // before Awake ran.
    void Awake() override { awokeWithBarrel = static_cast<bool>(barrel) || damage == 1; }
};

class Periscope : public Component {
    ZEL_COMPONENT(Periscope, Component)
};


// Stance has int underneath and Tiny a uint8_t, so their limits differ: 300 is too large for Tiny
// but would fit Stance.
enum class Stance { Low, High };
enum class Tiny : uint8_t { A, B };

// The number fields start at values other than zero, so a default that was kept can be told from a
// zero written by a failed read. list is the exception and starts empty.
class Numbers : public Component {
    ZEL_COMPONENT(Numbers, Component)
public:
    int count = 3;
    short small = 4;
    uint8_t byte = 5;
    Stance stance = Stance::High;
    Tiny tiny = Tiny::B;
    float speed = 6;
    Vector3 where = Vector3(1, 2, 3);
    Vector2Int cell = Vector2Int(7, 8);
    std::vector<int> list;
};

}  // namespace

// The strings are the keys looked up in the JSON, so renaming one breaks the templates that use
// it.
ZEL_RECORD(Ammo) {
    r.Field("name", &Ammo::name);
    r.Field("count", &Ammo::count);
}

ZEL_REGISTER(Numbers) {
    r.Field("count", &Numbers::count);
    r.Field("small", &Numbers::small);
    r.Field("byte", &Numbers::byte);
    r.Field("stance", &Numbers::stance);
    r.Field("tiny", &Numbers::tiny);
    r.Field("speed", &Numbers::speed);
    r.Field("where", &Numbers::where);
    r.Field("cell", &Numbers::cell);
    r.Field("list", &Numbers::list);
}

ZEL_REGISTER(Periscope) {}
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
    // The third muzzle is an empty handle that still takes its slot, so the list has three entries
    // and the indices keep matching the data.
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
    // Awake has run here although the barrel is inactive in the hierarchy, since nothing else sets
    // this flag.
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
    // Counted before the read so that a temporary object left in the scene would show up at the
    // end.
    const size_t before = GameObject::All().size();
    auto g = Template::ReadAs<Gunner>("templates/Turret");
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->damage, 12.5f);
    EXPECT_EQ(g->ammo.size(), 2u);
    EXPECT_FALSE(g->barrel);  // nothing was placed, so references read none
    EXPECT_EQ(GameObject::All().size(), before);
}

TEST_F(TemplateTest, AskingForAComponentIsNoErrorReadingAMissingOneIs) {
    auto t = Template::Load("templates/Turret");
    ASSERT_NE(t, nullptr);
    // Capture starts after Load, so the counts cover Has and Read alone: two Has calls leave it at
    // 0, then the failed Read adds exactly 1.
    LogCapture cap;
    EXPECT_TRUE(t->Has<Gunner>());
    EXPECT_FALSE(t->Has<Periscope>());
    EXPECT_EQ(cap.ErrorCount(), 0);
    EXPECT_EQ(t->Read<Periscope>(), nullptr);
    EXPECT_EQ(cap.ErrorCount(), 1);
}

TEST_F(TemplateTest, CloneKeepsReferencesInsideTheClone) {
    GameObject* original = Template::Instantiate("templates/Turret");
    GameObject* copy = GameObject::Instantiate(original);
    auto* g = copy->GetComponent<Gunner>();
    EXPECT_EQ(g->barrel.get(), copy->transform()->Find("Base/Barrel")->gameObject());
    // Copying the handle unchanged would leave the clone aiming at the original's barrel, so the
    // two must differ.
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
    // The refused paths leave the resource root: by a leading parent step, by being absolute, or
    // further in, where templates/.. is back at the root and the next .. steps out of it. The last
    // path stays inside and has a different error.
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
    // The JSON names one component and it is dropped, so the one counted here is what the object
    // has without any entry.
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
        // A null result is acceptable as long as an error was logged; a tree that was built goes
        // on to the checks on its defaults.
        if (!go) {
            EXPECT_GT(cap.ErrorCount(), 0);
            continue;
        }
        // These hold for wrong types, a malformed colour and unresolvable paths alike, as Gunner's
        // own defaults are 0, white and an empty handle.
        if (auto* g = go->GetComponent<Gunner>()) {
            EXPECT_FLOAT_EQ(g->damage, 0);
            EXPECT_EQ(g->tint, Color::white);
            EXPECT_FALSE(g->barrel);
        }
        // One frame is run over the partly filled tree, since trouble from bad data may surface in
        // an update and not while building.
        Engine::RunFrame();
    }
}

TEST_F(TemplateTest, NumbersAFieldCannotHoldAreErrorsAndTheDefaultStands) {
    // Out of range for each kind of number field.
    const char* text = R"({"components": [{"type": "Numbers", "count": 2E10, "small": 40000, "byte": -1,
        "stance": 1e19, "tiny": 300, "speed": 1e300, "where": [1, 1e39, 0], "cell": [3e9, 0],
        "list": [1, 1e10, 2]}], "layer": 4294967296, "scale": 1e300, "position": [0, 0, -1e39]})";
    LogCapture cap;
    GameObject* go = TemplateLoader::Build(nlohmann::json::parse(text), nullptr, "numbers");
    ASSERT_TRUE(go);
    auto* n = go->GetComponent<Numbers>();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->count, 3);
    EXPECT_EQ(n->small, 4);
    EXPECT_EQ(n->byte, 5);
    EXPECT_EQ(n->stance, Stance::High);
    EXPECT_EQ(n->tiny, Tiny::B);
    EXPECT_EQ(n->speed, 6);
    EXPECT_EQ(n->where, Vector3(1, 2, 3));
    EXPECT_EQ(n->cell, Vector2Int(7, 8));
    EXPECT_TRUE(n->list.empty());  // one element in error fails the whole list
    // 2^32 cut to 32 bits would be 0 as well, so this value alone does not show a refusal; the
    // error count below does.
    EXPECT_EQ(go->layer(), 0);
    EXPECT_EQ(go->transform()->localScale(), Vector3::one);
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero);
    EXPECT_TRUE(cap.ContainsError("Template numbers: field count: 20000000000.0 is not a number the field can hold"));
    // Nine fields of Numbers plus layer, scale and position make 12. where, cell and list give one
    // error apiece, not one per element.
    EXPECT_EQ(cap.Count("is not a number the field can hold"), 12);
    // In range they read as before, fractions cut toward zero.
    go = TemplateLoader::Build(nlohmann::json::parse(R"({"components": [{"type": "Numbers", "count": -2.7,
        "small": -32768, "byte": 255, "stance": 0, "tiny": 0, "speed": -3.5, "cell": [2, -3]}]})"), nullptr, "ok");
    n = go->GetComponent<Numbers>();
    // Cut toward zero, -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(n->count, -2);
    // -32768 and the 255 below are the exact ends of their types, so the range check has to
    // include its bounds.
    EXPECT_EQ(n->small, -32768);
    EXPECT_EQ(n->byte, 255);
    EXPECT_EQ(n->stance, Stance::Low);
    EXPECT_EQ(n->tiny, Tiny::A);
    EXPECT_EQ(n->speed, -3.5f);
    EXPECT_EQ(n->cell, Vector2Int(2, -3));
}

TEST_F(TemplateTest, ATemplateThatNestsItselfIsRefused) {
    Resources::SetRoot(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs");
    // A holds itself twice, B once: each would repeat until the depth limit, A 2^64 times over.
    for (const char* path : {"templates/A", "templates/B"}) {
        LogCapture cap;
        GameObject* go = Template::Instantiate(path);
        ASSERT_TRUE(go) << path;
        EXPECT_EQ(go->transform()->childCount(), 0) << path;
        EXPECT_TRUE(cap.ContainsError(std::string("template \"") + path + "\" nests itself")) << path;
    }
}

TEST_F(TemplateTest, OneBuildMakesAtMostItsObjectBudget) {
    // Twenty templates, each holding the next twice: a million objects without the budget. The budget
    // stops the build, which still places what it made.
    const std::string root = testing::TempDir() + "zel-budget";
    std::filesystem::create_directories(root + "/t");
    for (int i = 0; i < 20; ++i) {
        nlohmann::json node = {{"name", "T" + std::to_string(i)}};
        // The leaf T19 gets no children. The nested braces make nlohmann build an array of two
        // one-key objects, and the full tree would come to 2^20 - 1 = 1,048,575 objects.
        if (i < 19) node["children"] = {{{"template", "t/T" + std::to_string(i + 1)}}, {{"template", "t/T" + std::to_string(i + 1)}}};
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the template is read.
        std::ofstream(root + "/t/T" + std::to_string(i) + ".json") << node.dump();
    }
    Resources::SetRoot(root);
    LogCapture cap;
    GameObject* go = Template::Instantiate("t/T0");
    ASSERT_TRUE(go);
    EXPECT_TRUE(cap.ContainsError("more than 50000 objects; the rest of the tree is left out"));
    // Many branches are cut off, yet the message must appear once rather than for each of them.
    EXPECT_EQ(cap.Count("more than 50000 objects"), 1);
    EXPECT_EQ(static_cast<int>(GameObject::All().size()), 50000);
    std::filesystem::remove_all(root);
}
