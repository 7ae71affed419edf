// The order of component steps, deferred destroy, scene loads and routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// Checks the order in which the engine calls component steps, and when creation, destruction,
// scene loads, messages and physics steps take effect. Probe components add "label.Step" entries
// to this shared list, a test runs frames, and the list is compared with the expected order.
// FrameContract empties it before a test, and many tests empty it again once their objects exist,
// so that just the steps in question remain. Physics steps are counted by Stepper and not listed
// here.
std::vector<std::string> trace;

// Records the steps it overrides under the label held at that moment. Awake and OnEnable run
// inside AddComponent on an active object, so they appear as "probe" even if the test sets another
// label right after.
class Probe : public Component {
    ZEL_COMPONENT(Probe, Component)
public:
    std::string label = "probe";
    int hits = 0;
    float lastDamage = 0;
    void Awake() override { trace.push_back(label + ".Awake"); }
    void OnEnable() override { trace.push_back(label + ".OnEnable"); }
    void Start() override { trace.push_back(label + ".Start"); }
    void Update() override { trace.push_back(label + ".Update"); }
    void LateUpdate() override { trace.push_back(label + ".LateUpdate"); }
    void OnDisable() override { trace.push_back(label + ".OnDisable"); }
    void OnDestroy() override { trace.push_back(label + ".OnDestroy"); }
    // Reached by name through SendMessage, BroadcastMessage and CallMethod. The count and the last
    // value let tests check delivery without reading the trace.
    void Hit(float damage) {
        ++hits;
        lastDamage = damage;
        trace.push_back(label + ".Hit");
    }
};

// Has no steps of its own. It differs from Probe in its registered order, and it also shows that
// inherited steps are found.
class EarlyProbe : public Probe {
    ZEL_COMPONENT(EarlyProbe, Probe)
};

// Creates another object from its frame step, once.
class Stepper : public Component {
    ZEL_COMPONENT(Stepper, Component)
public:
    // Physics steps run so far. Tests compare this count before and after a stretch of frames.
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

// Creates one Probe in the middle of the frame step, to show which steps a newcomer still gets in
// that same frame. The flag stops a second one in the next frame.
class Spawner : public Component {
    ZEL_COMPONENT(Spawner, Component)
public:
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        auto* p = GameObject::Create("spawned")->AddComponent<Probe>();
        p->label = "spawned";  // set after Awake/OnEnable, which ran inside AddComponent
        trace.push_back("spawner.Update");
    }
};

// Keeps the frame step and the physics step as the base has them.
class LateOnly : public Component {
    ZEL_COMPONENT(LateOnly, Component)
public:
    // Uses a fixed name, as this type has no label.
    void LateUpdate() override { trace.push_back("late.LateUpdate"); }
};

}  // namespace

ZEL_REGISTER(LateOnly) {}
ZEL_REGISTER(Probe) {
    r.Field("label", &Probe::label);
    // Callers look the method up by this string, so it has to match the name they send.
    r.Message("Hit", &Probe::Hit);
}
// Lower values run earlier, so this type goes ahead of Probe, which sets no order.
ZEL_REGISTER(EarlyProbe) { r.Order(-999); }
ZEL_REGISTER(Spawner) {}
ZEL_REGISTER(Stepper) {}

class FrameContract : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The list is a global and outlives a test. Clearing it after the base set-up also drops
        // anything recorded there.
        trace.clear();
    }
    // Returns the entries that start with the prefix, in their recorded order. The search is
    // pinned to position 0, so a match further along a name does not count.
    static std::vector<std::string> Only(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& t : trace)
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }
};

TEST_F(FrameContract, StepsOfAnObjectCreatedInCode) {
    auto* p = GameObject::Create("a")->AddComponent<Probe>();
    p->SendMessage("Hit", 3);  // reaches it before its start step; an int reaches a float parameter
    EXPECT_EQ(trace, (std::vector<std::string>{"probe.Awake", "probe.OnEnable", "probe.Hit"}));
    EXPECT_FLOAT_EQ(p->lastDamage, 3.0f);
    Engine::RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"probe.Awake", "probe.OnEnable", "probe.Hit", "probe.Start",
                                               "probe.Update", "probe.LateUpdate"}));
}

TEST_F(FrameContract, EveryStepATypeHasRunsEveryFrameWhateverStepsItLeavesOut) {
    GameObject* go = GameObject::Create("mixed");
    go->AddComponent<LateOnly>();
    auto* stepper = go->AddComponent<Stepper>();
    GameObject::Create("early")->AddComponent<EarlyProbe>()->label = "early";  // Probe's steps, inherited
    // Also matches "LateUpdate", but leaves out Start and the enable and disable steps, which do
    // not occur in each frame.
    auto frameSteps = [] {
        std::vector<std::string> out;
        for (auto& t : trace)
            if (t.find("Update") != std::string::npos) out.push_back(t);
        return out;
    };
    // The early object was created last but comes first because of its order. LateOnly has no
    // frame step, and Stepper writes nothing to the trace.
    const std::vector<std::string> each = {"early.Update", "early.LateUpdate", "late.LateUpdate"};
    int fixedAtSwitch = 0;
    // The later frames come after the loop has learnt which steps each type leaves out, and after
    // the object was switched off and on again.
    for (int f = 0; f < 8; ++f) {
        // Frames 0 to 3 run before the switch and frames 4 to 7 after it.
        if (f == 4) {
            go->SetActive(false);
            go->SetActive(true);
            fixedAtSwitch = stepper->fixed;
        }
        trace.clear();
        Engine::RunFrame();
        EXPECT_EQ(frameSteps(), each) << "frame " << f;
    }
    // Four 1/60 s frames hold three or four 0.02 s physics steps, before the switch and after it.
    EXPECT_GE(fixedAtSwitch, 2);
    EXPECT_GE(stepper->fixed - fixedAtSwitch, 2);
}

TEST_F(FrameContract, ExecutionOrderThenCreationOrder) {
    auto* a = GameObject::Create("a")->AddComponent<Probe>();
    a->label = "a";
    auto* b = GameObject::Create("b")->AddComponent<EarlyProbe>();
    b->label = "b";
    auto* c = GameObject::Create("c")->AddComponent<Probe>();
    c->label = "c";
    // Drops the Awake and OnEnable entries from creation, leaving just the frame's own steps.
    trace.clear();
    Engine::RunFrame();
    // Each phase finishes for all objects before the next begins. Within a phase b comes first by
    // its order, then a and c as they were created.
    EXPECT_EQ(trace, (std::vector<std::string>{"b.Start", "a.Start", "c.Start", "b.Update", "a.Update", "c.Update",
                                               "b.LateUpdate", "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(FrameContract, ObjectCreatedDuringFrameStartsInTheNextPhase) {
    GameObject::Create("s")->AddComponent<Spawner>();
    Engine::RunFrame();
    // Created in the frame step: no frame step this frame; its start comes before its late step.
    auto spawned = Only("spawned.");
    // Awake and OnEnable are missing from this list because they were recorded as "probe", before
    // the label was set.
    EXPECT_EQ(spawned, (std::vector<std::string>{"spawned.Start", "spawned.LateUpdate"}));
    trace.clear();
    Engine::RunFrame();
    EXPECT_EQ(Only("spawned."), (std::vector<std::string>{"spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(FrameContract, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("victim");
    auto* child = GameObject::Create("child", go->transform())->AddComponent<Probe>();
    child->label = "child";
    auto* p = go->AddComponent<Probe>();
    p->label = "parent";
    // A handle turns false once its object is gone; the raw pointer cannot be tested for that.
    Handle<GameObject> h(go);
    Handle<Probe> hp(p);
    Engine::RunFrame();
    trace.clear();
    Object::Destroy(go);
    EXPECT_TRUE(h);  // still readable for the rest of the frame
    EXPECT_EQ(h->name(), "victim");
    Engine::RunFrame();
    EXPECT_FALSE(h);
    EXPECT_FALSE(hp);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
    // Only the parent was destroyed by the test; the child has to go with it and still get both of
    // its removal steps.
    EXPECT_EQ(Only("child.On"), (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
    auto it = std::find(trace.begin(), trace.end(), "child.OnDestroy");
    auto it2 = std::find(trace.begin(), trace.end(), "parent.OnDestroy");
    EXPECT_LT(it, it2);  // children first
}

// Destroyed during the frame step: the object's own steps of that frame still run, and it is gone
// (removal steps done) by the time the frame is drawn.
TEST_F(FrameContract, DestroyedObjectIsRemovedAfterTheLateStepsAndBeforeDrawing) {
    auto* victim = GameObject::Create("victim")->AddComponent<Probe>();
    victim->label = "victim";
    Handle<Probe> hv(victim);
    Engine::RunFrame();
    trace.clear();
    std::vector<std::string> atDraw;
    bool readableAtDraw = true;
    // Copies the trace at the moment of drawing. Looking after the frame would not show whether
    // removal came before drawing or after it.
    const int hook = Engine::AddHook(FramePhase::Render, [&] {
        readableAtDraw = static_cast<bool>(hv);
        atDraw = trace;
    });
    Object::Destroy(victim->gameObject());
    Engine::RunFrame();
    // The hook refers to locals of this test, so it has to be removed before they go out of scope.
    Engine::RemoveHook(hook);
    EXPECT_FALSE(readableAtDraw);
    EXPECT_EQ(atDraw, (std::vector<std::string>{"victim.Update", "victim.LateUpdate", "victim.OnDisable",
                                                "victim.OnDestroy"}));
}

TEST_F(FrameContract, DestroyAfterADelayCountsGameTime) {
    GameObject* go = GameObject::Create("later");
    Handle<GameObject> h(go);
    // The delay equals six frames at 60 fps. Three frames before the pause leave it half used.
    Object::Destroy(go, 0.1f);
    RunFrames(3);  // 0.05 s at 60 fps
    EXPECT_TRUE(h);
    Time::SetTimeScale(0);
    RunFrames(20);
    EXPECT_TRUE(h);  // paused game time does not count
    Time::SetTimeScale(1);
    // Three and four frames make 7/60 = 0.117 s of game time, past the 0.1 s delay. The 20 paused
    // frames must have added nothing.
    RunFrames(4);
    EXPECT_FALSE(h);
}

TEST_F(FrameContract, SceneLoadRemovesOldSceneBeforeCreatingTheNew) {
    auto* kept = GameObject::Create("kept")->AddComponent<Probe>();
    kept->label = "kept";
    // Marks the object to survive the load, so its Probe must see no OnDestroy.
    GameObject::DontDestroyOnLoad(kept->gameObject());
    auto* old = GameObject::Create("old")->AddComponent<Probe>();
    old->label = "old";
    std::string loadedName;
    int id = SceneManager::AddSceneLoaded([&](const std::string& n) {
        loadedName = n;
        trace.push_back("sceneLoaded");
    });
    Engine::RunFrame();
    trace.clear();
    SceneManager::LoadScene("test_scene_a");
    Engine::RunFrame();
    // The callback writes to a local of this test, so it must not stay registered after the test
    // ends.
    SceneManager::RemoveSceneLoaded(id);
    EXPECT_EQ(loadedName, "test_scene_a");
    auto destroyOld = std::find(trace.begin(), trace.end(), "old.OnDestroy");
    auto newAwake = std::find(trace.begin(), trace.end(), "scene_a.Awake");
    auto loaded = std::find(trace.begin(), trace.end(), "sceneLoaded");
    // Both entries have to exist before their order means anything: a missing "scene_a.Awake"
    // would be end(), and the check that the old object went first would pass by accident.
    ASSERT_NE(destroyOld, trace.end());
    ASSERT_NE(newAwake, trace.end());
    EXPECT_LT(destroyOld, newAwake);
    EXPECT_LT(newAwake, loaded);
    EXPECT_EQ(std::find(trace.begin(), trace.end(), "kept.OnDestroy"), trace.end());
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(GameObject::Find("old"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "test_scene_a");
}

TEST_F(FrameContract, UnknownSceneKeepsTheLoadedOne) {
    GameObject::Create("stay");
    LogCapture cap;
    SceneManager::LoadScene("no_such_scene");
    Engine::RunFrame();
    // The error has to name the scene that was asked for.
    EXPECT_TRUE(cap.ContainsError("no_such_scene"));
    EXPECT_NE(GameObject::Find("stay"), nullptr);
}

TEST_F(FrameContract, DeactivationRunsDisableAndReactivationEnable) {
    GameObject* parent = GameObject::Create("p");
    auto* p = GameObject::Create("c", parent->transform())->AddComponent<Probe>();
    // Gets Start out of the way, so the list below also proves that switching on again does not
    // run it a second time.
    Engine::RunFrame();
    trace.clear();
    parent->SetActive(false);
    EXPECT_FALSE(p->gameObject()->activeInHierarchy());
    Engine::RunFrame();
    parent->SetActive(true);
    Engine::RunFrame();
    // Two frames ran but there is one Update: the frame spent switched off gave none. The child
    // reacts although just its parent was switched.
    EXPECT_EQ(trace, (std::vector<std::string>{"probe.OnDisable", "probe.OnEnable", "probe.Update", "probe.LateUpdate"}));
}

/// Switches its own object off again as soon as it is enabled.
class SwitchOffOnEnable : public Component {
    ZEL_COMPONENT(SwitchOffOnEnable, Component)
public:
    // Runs inside the SetActive(true) call that enabled it, so the object is switched off while
    // that call is still at work.
    void OnEnable() override { gameObject()->SetActive(false); }
};
ZEL_REGISTER(SwitchOffOnEnable) {}

TEST_F(FrameContract, AnObjectSwitchedOffWhileItIsEnabledKeepsItsChildrenOff) {
    GameObject* window = GameObject::Create("window");
    // Off before the component is added, so that its OnEnable first runs at the SetActive(true)
    // below, with the child already in place.
    window->SetActive(false);
    auto* child = GameObject::Create("c", window->transform())->AddComponent<Probe>();
    window->AddComponent<SwitchOffOnEnable>();
    Engine::RunFrame();
    trace.clear();
    window->SetActive(true);
    EXPECT_FALSE(window->activeInHierarchy());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    Engine::RunFrame();
    // The child must not even get an OnEnable and OnDisable pair. The message is built just on
    // failure, so front() is not called on an empty list.
    EXPECT_TRUE(trace.empty()) << trace.front();
}

TEST_F(FrameContract, RequiredReceiverLogsWhenNobodyAnswers) {
    GameObject* go = GameObject::Create("quiet");
    LogCapture cap;
    // By default a message that nobody handles is no error.
    go->SendMessage("Nobody");
    EXPECT_EQ(cap.ErrorCount(), 0);
    go->SendMessage("Nobody", {}, SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(cap.ContainsError("Nobody"));
}

TEST_F(FrameContract, MessagesUpwardsAndToDescendants) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    GameObject* off = GameObject::Create("off", mid->transform());
    auto* pr = root->AddComponent<Probe>();
    auto* pl = leaf->AddComponent<Probe>();
    auto* po = off->AddComponent<Probe>();
    // Its Probe was added while the object was on, so being inactive is the one reason for it to
    // miss the broadcast.
    off->SetActive(false);
    // Goes to the sender's own object too, and passes mid, which has no Probe, on the way to root.
    leaf->SendMessageUpwards("Hit", 1.5f);
    EXPECT_EQ(pr->hits, 1);
    EXPECT_EQ(pl->hits, 1);
    // Starts with root itself and reaches leaf two levels down. The int is converted to the float
    // parameter.
    root->BroadcastMessage("Hit", 2);
    EXPECT_EQ(pr->hits, 2);
    EXPECT_EQ(pl->hits, 2);
    EXPECT_EQ(po->hits, 0);  // inactive objects are skipped
}

TEST_F(FrameContract, PhysicsStepsFollowGameTime) {
    auto* s = GameObject::Create("s")->AddComponent<Stepper>();
    RunFrames(60);  // one second at 60 fps, 0.02 s steps
    // One second holds 1 / 0.02 = 50 steps; rounding may shift the last one into or out of the
    // final frame.
    EXPECT_NEAR(s->fixed, 50, 1);
    const int before = s->fixed;
    Time::SetTimeScale(0);
    RunFrames(30);
    EXPECT_EQ(s->fixed, before);
    Time::SetTimeScale(2);
    RunFrames(30);  // half a real second, one second of game time
    // 30 frames at double speed are 30 / 60 * 2 = 1 s of game time, so 50 more steps.
    EXPECT_NEAR(s->fixed - before, 50, 1);
}

TEST_F(FrameContract, MethodsCalledByName) {
    auto* p = GameObject::Create("a")->AddComponent<Probe>();
    EXPECT_TRUE(p->CallMethod("Hit", 2.5f));
    EXPECT_FLOAT_EQ(p->lastDamage, 2.5f);
    LogCapture cap;
    // A string cannot become a float, so the method is not called and hits stays at 1 from the
    // first call.
    EXPECT_FALSE(p->CallMethod("Hit", std::string("not a number")));
    EXPECT_FALSE(p->CallMethod("Missing"));
    // One error for the wrong argument and one for the unknown name.
    EXPECT_EQ(cap.ErrorCount(), 2);
    EXPECT_EQ(p->hits, 1);
}

TEST_F(FrameContract, FindingComponentsOfAType) {
    GameObject* on = GameObject::Create("on");
    auto* a = on->AddComponent<Probe>();
    auto* b = GameObject::Create("disabled")->AddComponent<Probe>();
    b->SetEnabled(false);
    GameObject* off = GameObject::Create("off");
    auto* c = off->AddComponent<Probe>();
    off->SetActive(false);
    // A disabled component on an active object is still found; one on an inactive object is not,
    // unless the argument is true as below.
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(), (std::vector<Probe*>{a, b}));
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(true), (std::vector<Probe*>{a, b, c}));
    on->SetActive(false);
    // With the first object off, the search goes on to b, although b is disabled.
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), b);
    // Probe objects are not matches for the derived type, even with inactive ones included.
    EXPECT_EQ(GameObject::FindObjectOfType<EarlyProbe>(true), nullptr);
}
