// Small animation components: slide-in, wobble timing, billboard scale and icon hiding, side mirroring.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/config/MUI_data.h"
#include "core/devtools/TestingHelper.h"
#include "core/interface/BillboardIcon.h"
#include "core/interface/MapIcon.h"
#include "core/interface/ShakeIcon.h"
#include "core/interface/ShowMoveAnim.h"
#include "core/interface/SwitchInterfaceSides.h"
#include "core/motion/RotateByAxis.h"
#include "core/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/PlaneCamera.h"
#include "support/SceneTestSupport.h"
#include "ui/ControllerShortcut.h"
#include "ui/layout/MUI_setup_Anchor.h"

using namespace eng;

namespace {

// Drives small interface and motion components frame by frame and compares their transforms,
// enabled states and flags with worked values. Times are turned into frames at 60 a second.
// Components that read their fields when they start are either built inactive and then activated,
// or loaded from template data with the fields in place. The side mirroring and icon hiding also
// depend on the global platform profile, which the tests replace before running the frames that
// read it.
class ShowMoveAnimTest : public SceneTest {
protected:
    void TearDown() override { SceneTest::TearDown(); }
    // Builds the panel inactive so that moveTime, speedPow and startPosition are set before the
    // component is first enabled; activating it begins the slide. The target is the panel's own
    // position, x = 10. The start object sits at world x = -10, which equals the panel's local -10
    // because the panel has no parent.
    ShowMoveAnim* Slide(float moveTime, float speedPow, bool withStart) {
        GameObject* go = GameObject::Create("panel");
        go->transform()->SetLocalPosition({10, 0, 0});
        go->SetActive(false);
        auto* a = go->AddComponent<ShowMoveAnim>();
        a->moveTime = moveTime;
        a->speedPow = speedPow;
        if (withStart) {
            GameObject* s = GameObject::Create("start");
            s->transform()->SetPosition({-10, 0, 0});
            a->startPosition = Handle<GameObject>(s);
        }
        go->SetActive(true);
        return a;
    }
};

TEST_F(ShowMoveAnimTest, SlidesInAndReplaysFromTheSameStart) {
    ShowMoveAnim* a = Slide(1, 2, true);
    Transform* t = a->transform();
    EXPECT_EQ(t->localPosition(), Vector3(-10, 0, 0));
    RunFrames(30);  // half the time: a quarter of the way with speedPow 2
    // Progress 0.5 raised to the power 2 is 0.25, so x is -10 + 20 * 0.25 = -5. The panel moves
    // about 0.33 a frame here, so the 0.05 tolerance still catches a slide that is one frame off.
    EXPECT_NEAR(t->localPosition().x, -10 + 20 * 0.25f, 0.05f);
    // Frame 61 in total, one past the full second, so the end position must be met exactly and not
    // just approached.
    RunFrames(31);
    EXPECT_EQ(t->localPosition(), Vector3(10, 0, 0));
    EXPECT_FALSE(a->moving);
    // Enabled again, from somewhere else: the slide starts where it did the first time.
    t->SetLocalPosition({3, 0, 0});
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(t->localPosition(), Vector3(-10, 0, 0));
    // Without a start object the element never moves.
    ShowMoveAnim* still = Slide(1, 1, false);
    RunFrames(10);
    EXPECT_EQ(still->transform()->localPosition(), Vector3(10, 0, 0));
    // Slide passed a moveTime of 1; the component sets it to 0 itself when it has no start object.
    EXPECT_EQ(still->moveTime, 0);
}

TEST_F(ShowMoveAnimTest, ShakeIconWobblesByItsTimesAndStopsAfterMaxTime) {
    // The cycle is 5 s long with the wobble in its seconds 3 to 5, so 69 s is 4 s into a cycle and
    // wobbles. A maxTime of 5 lets the first wobble through and suppresses the one at 8 s, while 0
    // sets no limit.
    struct Case {
        float maxTime;
        float at;
        bool wobbling;
    };
    // Waits 3 s, wobbles 2 s, rests 3 s, wobbles again at 8 s.
    const Case cases[] = {{0, 2.9f, false}, {0, 4, true}, {0, 6, false}, {0, 9, true}, {0, 69, true},
                          {5, 4, true},     {5, 9, false}, {60, 9, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "maxTime " << k.maxTime << " at " << k.at);
        GameObject* go =
            TemplateLoader::Build({{"name", "icon"}, {"components", {{{"type", "ShakeIcon"}, {"maxTime", k.maxTime}}}}},
                                  nullptr, "test");
        auto* s = go->GetComponent<ShakeIcon>();
        bool moved = false;
        const int frames = static_cast<int>(k.at * 60);
        for (int f = 0; f < frames; ++f) {
            RunFrames(1);
            // Looks at the last 30 frames only, so an earlier wobble does not count: for 6 s that
            // is the stretch from 5.5 to 6 s, after the first wobble has ended.
            if (f >= frames - 30) moved = moved || s->shakingTime > 0;
        }
        EXPECT_EQ(moved, k.wobbling);
        const float z = go->transform()->localEulerAngles().z;
        // Euler angles come back as 0 to 360, so a tilt of -6 degrees reads 354; taking the
        // smaller of z and 360 - z gives the size of the tilt either way.
        EXPECT_LE(std::min(z, 360 - z), 6.01f);
        Object::Destroy(go);
    }
}

TEST_F(ShowMoveAnimTest, BillboardIconScalesWithDistanceAndHidesInTestBuilds) {
    GameObject* cam = GameObject::Create("camera");
    cam->AddComponent<PlaneCamera>();
    GameObject* icon = GameObject::Create("icon");
    icon->transform()->SetPosition({0, 0, 500});
    icon->AddComponent<MeshRenderer>();
    icon->AddComponent<BillboardIcon>();
    RunFrames(1);
    EXPECT_NEAR(icon->transform()->localScale().x, 7, 1e-3);
    // The camera stands at the origin and the icon at z = 500, so facing the camera means a
    // forward vector of -z.
    EXPECT_LT((icon->transform()->forward() - Vector3(0, 0, -1)).magnitude(), 1e-4f);
    auto* th = GameObject::Create("th")->AddComponent<TestingHelper>();
    th->objectsIconsHidden = true;
    RunFrames(1);
    EXPECT_TRUE(icon->GetComponent<MeshRenderer>()->enabled()) << "only test builds hide icons";
    PlatformProfile p = PlatformProfile::LinuxDesktop();
    p.test_build = true;
    // The helper's flag is already set and does not change here; switching the profile alone must
    // make the next frame hide the icon.
    Platform::ResetForTests(p);
    RunFrames(1);
    EXPECT_FALSE(icon->GetComponent<MeshRenderer>()->enabled());
    // MapIcon removes its object at creation.
    Handle<GameObject> map(
        TemplateLoader::Build({{"name", "map"}, {"components", {{{"type", "MapIcon"}}}}}, nullptr, "t"));
    RunFrames(1);
    EXPECT_FALSE(map);
}

// Stands in for the Android device queries, with flags each case can set. A folded keyboard is
// reported as 2 and an open one as 1, while KeyboardConfig stays the same, so folding is the only
// keyboard difference the code under test can see.
class FakeProbe : public DeviceProbe {
public:
    bool chromeOS = false, pcEdition = false, folded = false;
    bool HasSystemFeature(const std::string& f) override {
        return (f == "org.chromium.arc" && chromeOS) || (f.find("HPE_EXPERIENCE") != std::string::npos && pcEdition);
    }
    int KeyboardConfig() override { return 2; }
    int HardKeyboardHidden() override { return folded ? 2 : 1; }
    int AndroidSdkInt() override { return 30; }
};

TEST_F(ShowMoveAnimTest, SwitchInterfaceSidesOnlyMirrorsTouchLayouts) {
    struct Case {
        const char* name;
        bool phone, option, chromeOS, folded, pcEdition;
        bool mirrored;
    };
    // Mirroring needs a phone profile and the option switched on. A PC edition rules it out, and
    // so does ChromeOS unless its keyboard is folded away. The desktop row has the option on to
    // show that the option alone is not enough.
    const Case cases[] = {
        {"desktop", false, true, false, false, false, false},
        {"phone", true, true, false, false, false, true},
        {"phone, option off", true, false, false, false, false, false},
        {"ChromeOS, keyboard out", true, true, true, false, false, false},
        {"ChromeOS, keyboard folded", true, true, true, true, false, true},
        {"PC edition", true, true, false, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Platform::ResetForTests(k.phone ? PlatformProfile::GooglePlayPhone() : PlatformProfile::LinuxDesktop());
        auto probe = std::make_shared<FakeProbe>();
        probe->chromeOS = k.chromeOS;
        probe->folded = k.folded;
        probe->pcEdition = k.pcEdition;
        Platform::SetDeviceProbe(probe);
        MUI_data::ResetForTests();
        MUI_data::Init();
        MUI_data::Set(eCheck::switchInterfaceSides, k.option);
        EXPECT_EQ(SwitchInterfaceSides::IsCheckSwitchSides(), k.mirrored);

        eng::RenderSystem::SetScreenSize(1200, 900);  // 4:3: anchors keep their design x
        GameObject* panel = GameObject::Create("panel");
        panel->transform()->SetLocalPosition({-5, 1, 0});
        auto* anchor = panel->AddComponent<MUI_setup_Anchor>();
        anchor->anchorX = -1;
        GameObject* child = GameObject::Create("hint", panel->transform());
        child->transform()->SetLocalPosition({2, 0, 0});
        auto* hint = child->AddComponent<ControllerShortcut>();
        hint->forSwitchedSide = true;
        GameObject* go = GameObject::Create("sides");
        auto* s = go->AddComponent<SwitchInterfaceSides>();
        s->anchors = {Handle<MUI_setup_Anchor>(anchor)};
        RunFrames(1);
        EXPECT_EQ(panel->transform()->localPosition().x, -5) << "waits a frame";
        RunFrames(1);
        EXPECT_EQ(panel->transform()->localPosition().x, k.mirrored ? 5 : -5);
        // The child's local x flips as well as the panel's, so the hint is mirrored as a whole:
        // its world x goes from -5 + 2 = -3 to 5 - 2 = 3.
        EXPECT_EQ(child->transform()->localPosition().x, k.mirrored ? -2 : 2);
        EXPECT_EQ(anchor->anchorX, k.mirrored ? 1 : -1);
        if (k.mirrored) { EXPECT_TRUE(hint->enabled()); }
        Object::Destroy(panel);
        Object::Destroy(go);
        // Lets the deferred removals happen before the next case builds its own panel.
        RunFrames(1);
    }
}

TEST_F(ShowMoveAnimTest, RotateByAxisTurnsAboutItsAxisAndIgnoresOthers) {
    GameObject* go = GameObject::Create("rotor");
    auto* r = go->AddComponent<RotateByAxis>();
    r->axis = RotateByAxis::Axis::Y;
    r->speed = 60;
    RunFrames(30);
    // 60 degrees a second for 30 frames, half a second, is 30 degrees.
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 30, 1e-2);
    // Forces a value outside the expected axes; the rotation must then stay exactly as it is,
    // hence the comparison without a tolerance.
    r->axis = static_cast<RotateByAxis::Axis>(7);
    const Quaternion q = go->transform()->localRotation();
    RunFrames(5);
    EXPECT_EQ(go->transform()->localRotation(), q);
}

}  // namespace
