// The tutorial pointers: one step or a list of steps, a condition answer, hiding below a step, and a
// blinking gamepad glyph; switching drawing and clicking while the objects stay active.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "menus/AnimateActionIconWhenTutorials.h"
#include "menus/HideWhenTutorialBelow.h"
#include "menus/ShowWhenTutorial.h"
#include "menus/ShowWhenTutorials.h"
#include "menus/ShowWhenTutorialsWithCondition.h"
#include "menus/Tutorial.h"
#include "support/SceneTestSupport.h"
#include "ui/dialogs/MessageBox.h"

using namespace eng;

namespace {

class PointerAnswer : public Component {
    ZEL_COMPONENT(PointerAnswer, Component)
public:
    bool value = false;
    std::string lastParam;
    void Condition_Pointer(ShowWhenScriptConditionResult& r) {
        lastParam = r.param;
        r.ret = value;
    }
};

}  // namespace

ZEL_REGISTER(PointerAnswer) { r.Message("Condition_Pointer", &PointerAnswer::Condition_Pointer); }

namespace {

class TutorialPointersTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Tutorial::step = 0;
    }
    void TearDown() override {
        Tutorial::step = 0;
        SceneTest::TearDown();
    }
    // A pointer: a renderer and a box collider on the object, a child with a renderer and a mesh
    // collider, and an inactive grandchild with a renderer and a box collider.
    struct Pointer {
        GameObject* root;
        GameObject* child;
        GameObject* grandchild;
    };
    static Pointer MakePointer() {
        Pointer p;
        p.root = GameObject::Create("pointer");
        p.root->AddComponent<MeshRenderer>();
        p.root->AddComponent<BoxCollider>();
        p.child = GameObject::Create("child", p.root->transform());
        p.child->AddComponent<MeshRenderer>();
        p.child->AddComponent<MeshCollider>();
        p.grandchild = GameObject::Create("grandchild", p.child->transform());
        p.grandchild->AddComponent<MeshRenderer>();
        p.grandchild->AddComponent<BoxCollider>();
        p.grandchild->SetActive(false);
        return p;
    }
    static bool Drawn(const Pointer& p) {
        return p.root->GetComponent<MeshRenderer>()->enabled() && p.child->GetComponent<MeshRenderer>()->enabled() &&
               p.root->GetComponent<BoxCollider>()->enabled() && p.child->GetComponent<MeshCollider>()->enabled() &&
               p.grandchild->GetComponent<BoxCollider>()->enabled();
    }
    static bool Off(const Pointer& p) {
        return !p.root->GetComponent<MeshRenderer>()->enabled() && !p.child->GetComponent<MeshRenderer>()->enabled() &&
               !p.root->GetComponent<BoxCollider>()->enabled() && !p.child->GetComponent<MeshCollider>()->enabled() &&
               !p.grandchild->GetComponent<BoxCollider>()->enabled();
    }
    static void Seconds(float s) { RunFrames(static_cast<int>(std::lround(s * 60))); }
    static GameObject* MakeMessageBox() {
        GameObject* go = GameObject::Create("box");
        go->AddComponent<MessageBox>();  // hides itself at creation
        return go;
    }
};

TEST_F(TutorialPointersTest, OneStepPointerShowsAtItsStepHidesUnderABoxAndGoesFiveStepsLater) {
    GameObject* box = MakeMessageBox();
    Pointer p = MakePointer();
    p.root->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto* c = p.root->AddComponent<ShowWhenTutorial>();
    c->step = 33;
    Tutorial::step = 32;
    Seconds(0.3f);
    EXPECT_TRUE(Off(p));
    EXPECT_TRUE(c->hidden);
    // A grandchild's renderer is not the pointer's: only the object's and its direct children's switch.
    EXPECT_TRUE(p.grandchild->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(p.root->activeSelf() && p.child->activeSelf());

    Tutorial::step = 33;
    Seconds(0.2f);
    EXPECT_TRUE(Drawn(p));
    // Pulsing about the scale it had at its first run.
    const float sx = p.root->transform()->localScale().x;
    EXPECT_NEAR(sx, 2 * (1 + 0.2f * std::sin(3 * Time::time())), 1e-3f);
    EXPECT_NE(sx, 2.0f);

    box->SetActive(true);
    Seconds(0.2f);
    EXPECT_TRUE(Off(p));
    box->SetActive(false);
    Seconds(0.2f);
    EXPECT_TRUE(Drawn(p));

    Tutorial::step = 38;
    Seconds(0.2f);
    EXPECT_TRUE(Off(p));
    EXPECT_FALSE(p.root->IsDestroyPending());
    // With a box open even a step far past it only hides the pointer.
    Tutorial::step = 39;
    box->SetActive(true);
    Seconds(0.2f);
    EXPECT_FALSE(p.root->IsDestroyPending());
    box->SetActive(false);
    Seconds(0.2f);
    // Destroyed by now, so only a lookup by name may touch it.
    EXPECT_EQ(GameObject::Find("pointer"), nullptr);
}

TEST_F(TutorialPointersTest, NoPulseKeepsTheScaleAndTheCheckWaitsATenthOfASecond) {
    Pointer p = MakePointer();
    auto* c = p.root->AddComponent<ShowWhenTutorial>();
    c->step = 10;
    c->pulse = false;
    Tutorial::step = 10;
    RunFrames(1);
    EXPECT_TRUE(Drawn(p));  // the first check is due at once
    Tutorial::step = 11;
    RunFrames(3);  // 0.05 s: not checked yet
    EXPECT_TRUE(Drawn(p));
    Seconds(0.1f);
    EXPECT_TRUE(Off(p));
    EXPECT_EQ(p.root->transform()->localScale(), Vector3::one);
}

TEST_F(TutorialPointersTest, StepListPointerShowsAtItsStepsAndIsRemovedAtTheDeleteStep) {
    struct Case {
        std::vector<int32_t> steps;
        int32_t step;
        bool shown;
    } cases[] = {
        {{}, 0, false}, {{}, 34, false}, {{34, 36}, 34, true}, {{34, 36}, 35, false}, {{34, 36}, 36, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "steps " << k.steps.size() << " at step " << k.step);
        Pointer p = MakePointer();
        auto* c = p.root->AddComponent<ShowWhenTutorials>();
        c->steps = k.steps;
        c->deleteStep = 40;
        Tutorial::step = k.step;
        Seconds(0.3f);
        EXPECT_EQ(Drawn(p), k.shown);
        EXPECT_EQ(Off(p), !k.shown);
        Tutorial::step = 40;
        Seconds(0.3f);
        EXPECT_FALSE(GameObject::Find("pointer"));
    }
}

TEST_F(TutorialPointersTest, StepListPointerHidesWhileAListedWindowIsActiveAndStopsWhilePaused) {
    Pointer p = MakePointer();
    GameObject* window = GameObject::Create("window");
    window->SetActive(false);
    auto* c = p.root->AddComponent<ShowWhenTutorials>();
    c->steps = {51};
    c->hideIfObjectActive = {Handle<GameObject>(), Handle<GameObject>(window)};  // an empty entry is skipped
    c->pulse = true;
    c->useUnscaledTime = true;
    Tutorial::step = 51;
    Seconds(0.3f);
    EXPECT_TRUE(Drawn(p));
    window->SetActive(true);
    Seconds(0.3f);
    EXPECT_TRUE(Off(p));
    window->SetActive(false);
    Seconds(0.3f);
    EXPECT_TRUE(Drawn(p));

    // Paused: no check runs, while the unscaled pulse goes on.
    Time::SetTimeScale(0);
    Tutorial::step = 52;
    const Vector3 before = p.root->transform()->localScale();
    Seconds(0.5f);
    EXPECT_TRUE(Drawn(p));
    EXPECT_NE(p.root->transform()->localScale(), before);
    Time::SetTimeScale(1);
    Seconds(0.3f);
    EXPECT_TRUE(Off(p));
}

TEST_F(TutorialPointersTest, ConditionPointerCombinesItsStepsWithTheAnswer) {
    auto* answer = GameObject::Create("tutorial")->AddComponent<PointerAnswer>();
    struct Case {
        std::vector<int32_t> steps;
        std::string function;
        bool value;
        bool shown;
    } cases[] = {
        {{}, "Condition_Pointer", true, true},    // no steps: the answer alone
        {{}, "Condition_Pointer", false, false},
        {{36}, "Condition_Pointer", true, true},
        {{37}, "Condition_Pointer", true, false},  // the step answer still counts
        {{}, "Condition_Missing", true, false},    // no such method: the answer stays false
        {{36}, "", false, true},                   // no method named: steps only
    };
    Tutorial::step = 36;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.function + (k.value ? " true" : " false"));
        answer->value = k.value;
        Pointer p = MakePointer();
        auto* c = p.root->AddComponent<ShowWhenTutorialsWithCondition>();
        c->steps = k.steps;
        c->callbackObject = Handle<GameObject>(answer->gameObject());
        c->callbackFunction = k.function;
        c->callbackParam = "1";
        Seconds(0.3f);
        EXPECT_EQ(Drawn(p), k.shown);
        EXPECT_EQ(Off(p), !k.shown);
        Object::Destroy(p.root);
        RunFrames(1);
    }
    EXPECT_EQ(answer->lastParam, "1");
}

// As scene data places it: the fields are read before the component's creation step.
GameObject* HideBelow(const nlohmann::json& fields, const nlohmann::json& children = nlohmann::json::array()) {
    nlohmann::json c = {{"type", "HideWhenTutorialBelow"}};
    c.update(fields);
    return TemplateLoader::Build({{"name", "holder"},
                                  {"components", {c, {{"type", "MeshRenderer"}}, {{"type", "BoxCollider"}}}},
                                  {"children", children}},
                                 nullptr, "test");
}

TEST_F(TutorialPointersTest, HideBelowStepHidesOrRemovesItsTargetUntilTheStep) {
    // Another object as target: deactivated, then activated at the step.
    Tutorial::step = 30;
    GameObject* holder = HideBelow({{"step", 33}, {"target", "target"}}, {{{"name", "target"}}});
    auto* h = holder->GetComponent<HideWhenTutorialBelow>();
    GameObject* target = holder->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(h->enabled());
    Tutorial::step = 32;
    RunFrames(2);
    EXPECT_EQ(h->lastStep, 32);
    EXPECT_FALSE(target->activeSelf());
    Tutorial::step = 33;
    RunFrames(1);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(h->enabled());
    Object::Destroy(holder);
    RunFrames(1);

    // Its own object (no target): switched off, not deactivated, so it still comes back.
    Tutorial::step = 30;
    GameObject* own = HideBelow({{"step", 31}});
    RunFrames(1);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_FALSE(own->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(own->GetComponent<BoxCollider>()->enabled());
    Tutorial::step = 31;
    RunFrames(1);
    EXPECT_TRUE(own->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(own->GetComponent<BoxCollider>()->enabled());
    Object::Destroy(own);
    RunFrames(1);

    // Removal below the step.
    GameObject* withDoomed = HideBelow({{"step", 40}, {"destroy", true}, {"target", "doomed"}}, {{{"name", "doomed"}}});
    RunFrames(1);
    EXPECT_EQ(withDoomed->transform()->childCount(), 0);
    EXPECT_FALSE(withDoomed->GetComponent<HideWhenTutorialBelow>()->enabled());
}

TEST_F(TutorialPointersTest, HideBelowStepCreatedAtAReachedStepLeavesItsTargetAlone) {
    Tutorial::step = 50;
    // The scene's own choice for the target stays.
    GameObject* holder =
        HideBelow({{"step", 43}, {"destroy", true}, {"target", "target"}}, {{{"name", "target"}, {"active", false}}});
    RunFrames(2);
    auto* h = holder->GetComponent<HideWhenTutorialBelow>();
    EXPECT_FALSE(h->enabled());
    EXPECT_EQ(h->lastStep, 50);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    GameObject* target = holder->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(target->IsDestroyPending());
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(holder->GetComponent<MeshRenderer>()->enabled());
}

class AnimateIconTest : public TutorialPointersTest {
protected:
    void SetUp() override {
        TutorialPointersTest::SetUp();
        glyph = GameObject::Create("glyph");
        text = GameObject::Create("text", glyph->transform())->AddComponent<TextMesh>();
        text->SetColor(Color(0, 0, 0, 1));
        text->transform()->SetLocalScale(Vector3(1, 1, 1));
        anim = GameObject::Create("anim")->AddComponent<AnimateActionIconWhenTutorials>();
        anim->steps = {44};
        anim->blinkColor = Color(1, 0, 0, 1);
        anim->blinkScale = Vector3(2, 2, 2);
        anim->OnActionIconCreated(glyph);
    }
    bool AtOriginal() const {
        return text->color() == Color(0, 0, 0, 1) && text->transform()->localScale() == Vector3::one;
    }
    GameObject* glyph = nullptr;
    TextMesh* text = nullptr;
    AnimateActionIconWhenTutorials* anim = nullptr;
};

TEST_F(AnimateIconTest, BlinksAtItsStepsByTheSineAndIsPutBackWhenTheStepChanges) {
    Tutorial::step = 44;
    RunFrames(20);
    ASSERT_TRUE(anim->animating);
    const float t = std::min(1.0f, std::fabs(std::sin(Time::time() * 3)));
    EXPECT_NEAR(text->color().r, t, 1e-4f);
    EXPECT_NEAR(text->transform()->localScale().y, 1 + t, 1e-4f);
    EXPECT_FALSE(AtOriginal());

    Tutorial::step = 45;
    RunFrames(1);
    EXPECT_FALSE(anim->animating);
    EXPECT_TRUE(AtOriginal());

    // A listed object that is active stops the blink too.
    GameObject* stop = GameObject::Create("stop");
    anim->stopIfObjectActive = {Handle<GameObject>(stop)};
    Tutorial::step = 44;
    RunFrames(5);
    EXPECT_FALSE(anim->animating);
    EXPECT_TRUE(AtOriginal());
}

TEST_F(AnimateIconTest, TheTutorialsEndPutsTheGlyphBackAndSwitchesItOff) {
    Tutorial::step = 44;
    RunFrames(20);
    ASSERT_FALSE(AtOriginal());
    Tutorial::step = 100;
    RunFrames(1);
    EXPECT_FALSE(anim->enabled());
    EXPECT_TRUE(AtOriginal());
}

}  // namespace

namespace {

TEST_F(TutorialPointersTest, SceneDataSetsTheFieldsOfEveryLevelOfAPointer) {
    Tutorial::step = 44;
    GameObject* go = TemplateLoader::Build(
        {{"name", "pointer"},
         {"components",
          {{{"type", "MeshRenderer"}},
           {{"type", "ShowWhenTutorialsWithCondition"}, {"pulse", true}, {"steps", {44, 45}}, {"deleteStep", 50},
            {"callbackFunction", "Condition_Pointer"}, {"callbackParam", "2"}, {"callbackObject", "answer"}}}},
         {"children", {{{"name", "answer"}, {"components", {{{"type", "PointerAnswer"}}}}}}}},
        nullptr, "test");
    auto* c = go->GetComponent<ShowWhenTutorialsWithCondition>();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->pulse);
    EXPECT_EQ(c->steps, (std::vector<int32_t>{44, 45}));
    EXPECT_EQ(c->deleteStep, 50);
    EXPECT_EQ(c->callbackParam, "2");
    auto* answer = go->transform()->GetChild(0)->gameObject()->GetComponent<PointerAnswer>();
    answer->value = true;
    Seconds(0.3f);
    EXPECT_TRUE(go->GetComponent<MeshRenderer>()->enabled());
    EXPECT_EQ(answer->lastParam, "2");
}

}  // namespace
