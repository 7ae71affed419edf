// The visibility condition: hiding and showing colliders and renderers by a receiver's answer, the
// periodic check, deletion at creation, nested conditions and hide-at-start anchors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "career/Player.h"
#include "core/conditions/ShowWhenScriptCondition.h"
#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "missions/Mission.h"
#include "support/SceneTestSupport.h"
#include "ui/layout/MUI_setup_Anchor.h"

using namespace eng;

namespace {

// Tests a component that hides or shows an object's colliders and renderers by asking a receiver
// through a named message. This receiver answers with a settable flag and keeps the parameter it
// was sent. The fixture holds one such receiver, builds shapes with one collider and one renderer,
// and attaches the condition. A test then changes the flag and runs enough frames for the next
// periodic check to pick it up.
class FlagCondition : public Component {
    ZEL_COMPONENT(FlagCondition, Component)
public:
    bool value = false;
    std::string lastParam;
    void Condition_Flag(ShowWhenScriptConditionResult& r) {
        lastParam = r.param;
        r.ret = value;
    }
};

}  // namespace

// The condition knows its callback by name, so the method has to be registered as a message under
// the same string. Registering the field lets template data set the answer before the object's
// first check.
ZEL_REGISTER(FlagCondition) {
    r.Field("value", &FlagCondition::value);
    r.Message("Condition_Flag", &FlagCondition::Condition_Flag);
}

namespace {

class ShowWhenScriptConditionTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        flag = GameObject::Create("flag")->AddComponent<FlagCondition>();
    }
    // An object with a box collider and a mesh renderer, as scene data would give it.
    static GameObject* Shape(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<BoxCollider>();
        go->AddComponent<MeshRenderer>();
        return go;
    }
    // Shown and Hidden are not opposites: each needs both parts to agree, so an object with one
    // part on and the other off is neither. Tests with such mixed states check the parts one by
    // one.
    static bool Shown(GameObject* go) {
        return go->GetComponent<BoxCollider>()->enabled() && go->GetComponent<MeshRenderer>()->enabled();
    }
    static bool Hidden(GameObject* go) {
        return !go->GetComponent<BoxCollider>()->enabled() && !go->GetComponent<MeshRenderer>()->enabled();
    }
    // Fields are set while the object is inactive, then it is activated: its creation steps run then.
    ShowWhenScriptCondition* Condition(GameObject* go, bool withReceiver, float delay = 0, bool destroy = false) {
        go->SetActive(false);
        auto* c = go->AddComponent<ShowWhenScriptCondition>();
        // Without a receiver the callback name and parameter are still filled in, so the missing
        // object is the one difference from the normal setup.
        if (withReceiver) c->callbackObject = Handle<GameObject>(flag->gameObject());
        c->callbackFunction = "Condition_Flag";
        c->callbackParam = "p1";
        c->checkDelaySec = delay;
        c->destroyIfNotShow = destroy;
        go->SetActive(true);
        return c;
    }
    // Adding 0.5 rounds to the nearest frame, so a product that falls just below a whole number in
    // float does not lose a frame. For example 0.3 s gives 18 frames.
    static void Seconds(float s) { RunFrames(static_cast<int>(s * 60 + 0.5f)); }
    FlagCondition* flag = nullptr;
};

TEST_F(ShowWhenScriptConditionTest, WithoutAReceiverObjectItHidesAtEnableAndNeverShows) {
    GameObject* go = Shape("thing");
    GameObject* child = Shape("child", go->transform());
    child->SetActive(false);  // inactive children are hidden too
    Condition(go, false);
    EXPECT_TRUE(Hidden(go));
    EXPECT_TRUE(Hidden(child));
    flag->value = true;
    Seconds(1);
    EXPECT_TRUE(Hidden(go));
}

TEST_F(ShowWhenScriptConditionTest, FollowsTheAnswerAfterTheDelayAndEvery02Seconds) {
    GameObject* go = Shape("thing");
    Condition(go, true, 0.5f);
    EXPECT_TRUE(Hidden(go));
    // No frame has run yet, so the receiver was asked during activation; the 0.5 s delay holds
    // back the periodic checks, not this first one.
    EXPECT_EQ(flag->lastParam, "p1");
    flag->value = true;
    Seconds(0.6f);  // first periodic check comes 0.5 + 0.2 s after start
    EXPECT_TRUE(Hidden(go));
    // 0.8 s in total, past the first periodic check at 0.7 s.
    Seconds(0.2f);
    EXPECT_TRUE(Shown(go));
    flag->value = false;
    // Longer than the 0.2 s between checks, so at least one falls inside the wait wherever the
    // last one was.
    Seconds(0.3f);
    EXPECT_TRUE(Hidden(go));
    // Switched off and on again: what it hid comes back before it decides afresh.
    flag->value = true;
    go->SetActive(false);
    go->SetActive(true);
    // Passes without running a frame: activation asks the receiver again at once, without waiting
    // for the delay.
    EXPECT_TRUE(Shown(go));
}

// What the scene had switched off stays off when the condition shows the object again.
TEST_F(ShowWhenScriptConditionTest, ShowingAgainSwitchesOnOnlyWhatItSwitchedOff) {
    GameObject* go = Shape("thing");
    GameObject* child = Shape("child", go->transform());
    // One part is switched off on each object, a different kind on each, so the checks below cover
    // both kinds on both the object and its child.
    child->GetComponent<MeshRenderer>()->SetEnabled(false);
    go->GetComponent<BoxCollider>()->SetEnabled(false);
    flag->value = false;
    Condition(go, true);
    EXPECT_TRUE(Hidden(go));
    EXPECT_TRUE(Hidden(child));
    flag->value = true;
    Seconds(0.3f);
    EXPECT_FALSE(go->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(go->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(child->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(child->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(ShowWhenScriptConditionTest, AFailingConditionWithDeleteRemovesTheObjectBeforeItsFirstFrame) {
    // As scene data places it: the receiver is a child, answering from its own data.
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        GameObject* go = TemplateLoader::Build(
            {{"name", "thing"},
             {"components",
              {{{"type", "ShowWhenScriptCondition"}, {"callbackObject", "flag"}, {"callbackFunction", "Condition_Flag"},
                {"destroyIfNotShow", true}}}},
             {"children", {{{"name", "flag"}, {"components", {{{"type", "FlagCondition"}, {"value", answer}}}}}}}},
            nullptr, "test");
        Handle<GameObject> alive(go);
        // The decision falls inside Build, so the child's value must be loaded by then. The
        // fixture's own receiver is also named "flag" and answers false; the object surviving for
        // true shows that the child was the one asked.
        EXPECT_EQ(go->IsDestroyPending(), !answer);
        RunFrames(1);
        EXPECT_EQ(!alive, !answer);
    }
}

TEST_F(ShowWhenScriptConditionTest, ANestedConditionKeepsItsSubtree) {
    GameObject* outer = Shape("outer");
    GameObject* inner = Shape("inner", outer->transform());
    GameObject* innerChild = Shape("innerChild", inner->transform());
    GameObject* plain = Shape("plain", outer->transform());
    // The inner one has no receiver: it keeps its subtree hidden whatever the outer one says.
    Condition(inner, false);
    // Set before the outer condition is attached, so its first decision is to show; the inner
    // subtree must stay hidden even then.
    flag->value = true;
    Condition(outer, true);
    EXPECT_TRUE(Shown(outer));
    EXPECT_TRUE(Shown(plain));
    EXPECT_TRUE(Hidden(inner));
    EXPECT_TRUE(Hidden(innerChild));
    // Hides the outer part first so that the next change makes it restore what it switched off,
    // which is when it could wrongly switch on the inner subtree.
    flag->value = false;
    Seconds(0.3f);
    EXPECT_TRUE(Hidden(outer));
    EXPECT_TRUE(Hidden(plain));
    flag->value = true;
    Seconds(0.3f);
    EXPECT_TRUE(Shown(plain));
    EXPECT_TRUE(Hidden(inner)) << "the outer condition must not restore the inner one's subtree";
    EXPECT_TRUE(Hidden(innerChild));
}

TEST_F(ShowWhenScriptConditionTest, ARendererMarkedHideOnStartStaysOffWhenShown) {
    GameObject* go = Shape("thing");
    GameObject* marker = Shape("marker", go->transform());
    marker->AddComponent<MUI_setup_Anchor>()->hideOnStart = true;
    Condition(go, true);
    // Both parts are off while the condition fails. Once it holds, the collider comes back and the
    // marked renderer does not, so the two are checked separately below.
    EXPECT_TRUE(Hidden(marker));
    flag->value = true;
    Seconds(0.3f);
    EXPECT_TRUE(Shown(go));
    EXPECT_TRUE(marker->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(marker->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(ShowWhenScriptConditionTest, MissionAnswersTheCommunityModeConditions) {
    GameObject* missionObject = GameObject::Create("mission");
    missionObject->AddComponent<Mission>();
    struct Case {
        const char* fn;
        bool community;
        bool shown;
    };
    const Case cases[] = {{"Condition_IsCommunityMode", true, true},
                          {"Condition_IsCommunityMode", false, false},
                          {"Condition_IsNotCommunityMode", true, false},
                          {"Condition_IsNotCommunityMode", false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.fn) + (k.community ? " community" : " career"));
        // Must be set before the object is activated, because the result is read right after
        // activation with no frame in between.
        Player::communityMode = k.community;
        GameObject* go = Shape("thing");
        go->SetActive(false);
        auto* c = go->AddComponent<ShowWhenScriptCondition>();
        c->callbackObject = Handle<GameObject>(missionObject);
        c->callbackFunction = k.fn;
        go->SetActive(true);
        EXPECT_EQ(Shown(go), k.shown);
        Object::Destroy(go);
    }
    // The mode is static and outlives this test, so it is put back for the tests that follow.
    Player::communityMode = false;
    Object::Destroy(missionObject);
    RunFrames(1);
}

}  // namespace
