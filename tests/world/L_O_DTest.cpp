// Distance detail switches: the three distance bands and the strict near test, the close-detail message,
// the renderer switch and its disabled state, and a childs switch whose renderers were all off.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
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
