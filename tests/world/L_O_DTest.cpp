// Distance detail switches: the three distance bands and the strict near test, the close-detail message,
// the renderer switch and its disabled state, and a childs switch whose renderers were all off.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "flight/PlaneCamera.h"
#include "world/L_O_D.h"

using namespace eng;

namespace {

class L_O_DTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameObject* cam = GameObject::Create("camera");
        PlaneCamera::t = Handle<Transform>(cam->transform());
    }
    void TearDown() override {
        PlaneCamera::t = {};
        SceneTest::TearDown();
    }
};

TEST_F(L_O_DTest, DistanceBandsShowHighLowOrNothing) {
    GameObject* go = GameObject::Create("house");
    GameObject* hi = GameObject::Create("hi");
    GameObject* lo = GameObject::Create("lo");
    hi->transform()->SetParent(go->transform());
    lo->transform()->SetParent(go->transform());
    auto* l = go->AddComponent<L_O_D>();
    l->hiRes = Handle<GameObject>(hi);
    l->lowRes = Handle<GameObject>(lo);
    RunFrames(1);
    struct Case {
        float d;
        bool hi, lo;
    } cases[] = {{400, true, false}, {500, false, true}, {1000, false, true}, {2500, false, false}};
    for (const Case& c : cases) {
        go->transform()->SetPosition(Vector3(0, 0, c.d));
        l->UpdateNow();
        EXPECT_EQ(hi->activeSelf(), c.hi) << c.d;
        EXPECT_EQ(lo->activeSelf(), c.lo) << c.d;
    }
    go->SendMessage("SetCloseLOD");
    EXPECT_TRUE(hi->activeSelf());
    EXPECT_FALSE(lo->activeSelf());
    // The periodic check comes back within 0.32 s of game time.
    RunFrames(25);
    EXPECT_FALSE(hi->activeSelf());
}

TEST_F(L_O_DTest, RendererSwitchAndItsDisabledState) {
    GameObject* go = GameObject::Create("tank");
    auto* mr = go->AddComponent<MeshRenderer>();
    auto* l = go->AddComponent<L_O_D_r>();
    RunFrames(1);
    go->transform()->SetPosition(Vector3(900, 0, 0));
    l->UpdateNow();
    EXPECT_FALSE(mr->enabled());
    go->transform()->SetPosition(Vector3(700, 0, 0));
    l->UpdateNow();
    EXPECT_TRUE(mr->enabled());
    l->DisableLOD(true);
    l->ChangeLOD(1);
    EXPECT_TRUE(mr->enabled()) << "a disabled switch changes nothing";
    l->DisableLOD(false);
    l->ChangeLOD(1);
    EXPECT_FALSE(mr->enabled());

    // Without a renderer the switch removes itself.
    GameObject* bare = GameObject::Create("bare");
    bare->AddComponent<L_O_D_r>();
    RunFrames(1);
    EXPECT_FALSE(bare->GetComponent<L_O_D_r>());
}

TEST_F(L_O_DTest, ChildsSwitchKeepsOnlyRenderersOnAtStart) {
    GameObject* go = GameObject::Create("block");
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform()->SetParent(go->transform());
    b->transform()->SetParent(go->transform());
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    rb->SetEnabled(false);
    auto* l = go->AddComponent<L_O_D_r_childs>();
    RunFrames(1);
    go->transform()->SetPosition(Vector3(0, 0, 1000));
    l->UpdateNow();
    EXPECT_FALSE(ra->enabled());
    go->transform()->SetPosition(Vector3(0, 0, 10));
    l->UpdateNow();
    EXPECT_TRUE(ra->enabled());
    EXPECT_FALSE(rb->enabled()) << "off at start stays off";

    GameObject* dark = GameObject::Create("dark");
    dark->AddComponent<MeshRenderer>()->SetEnabled(false);
    dark->AddComponent<L_O_D_r_childs>();
    RunFrames(2);
    EXPECT_FALSE(dark->GetComponent<L_O_D_r_childs>());
    EXPECT_FALSE(dark->GetComponent<MeshRenderer>()->enabled());
}

}  // namespace

namespace {

// Switches starting together take first delays spread over 0 to 0.3 s (one frame gone), and their start leaves the
// game's seeded sequence as it was: adding switches to templates changes no seeded run.
TEST_F(L_O_DTest, FirstDelaysSpreadAndLeaveTheSeededSequenceAlone) {
    Random::InitState(42);
    const RandomState before = Random::state();
    std::vector<L_O_D*> all;
    for (int i = 0; i < 16; ++i) {
        auto* l = GameObject::Create("switch")->AddComponent<L_O_D>();
        l->warningOnMissingLOD = false;
        all.push_back(l);
    }
    auto* r = GameObject::Create("lamp");
    r->AddComponent<MeshRenderer>();
    r->AddComponent<L_O_D_r>();
    RunFrames(1);
    EXPECT_EQ(Random::state(), before);
    float lo = 1, hi = -1;
    for (L_O_D* l : all) {
        const float delay = l->nextTime - Time::time();
        lo = std::min(lo, delay);
        hi = std::max(hi, delay);
    }
    EXPECT_GE(lo, -0.02f);
    EXPECT_LE(hi, 0.33f);  // a switch due in its first frame waits the period
    EXPECT_GT(hi - lo, 0.1f) << "the checks spread over frames";
}

}  // namespace
