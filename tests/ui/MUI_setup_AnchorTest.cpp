// Edge anchors per aspect ratio and safe area, their delayed re-layout, and mirroring.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/layout/MUI_setup_Anchor.h"

using namespace eng;

// Checks where an anchored object ends up along x for a given screen shape and safe area, when a
// later screen change reaches it, and how its side is swapped. The layout is worked out as the
// anchor is created, so a test sets the screen first and then calls Anchor. ContentsListener sits
// on a child and counts the messages that announce a finished re-layout.
class ContentsListener : public Component {
    ZEL_COMPONENT(ContentsListener, Component)
public:
    int count = 0;
    void ContentsChanged() { ++count; }
};
ZEL_REGISTER(ContentsListener) { r.Message("ContentsChanged", &ContentsListener::ContentsChanged); }

class MUI_setup_AnchorTest : public UiTest {
protected:
    void Screen(int w, int h) {
        // The renderer and eng::Screen each hold a size, and both must agree. The class needs its
        // namespace here because this method hides its name.
        RenderSystem::SetScreenSize(w, h);
        eng::Screen::SetSize(w, h);
    }
    MUI_setup_Anchor* Anchor(float x) {
        auto* go = GameObject::Create("anchor", cam->transform());
        go->transform()->SetLocalPosition({x, 1, 10});
        return go->AddComponent<MUI_setup_Anchor>();
    }
    void TearDown() override {
        // The safe area is static and would shift the anchors of later tests.
        eng::Screen::ClearSafeArea();
        UiTest::TearDown();
    }
};

TEST_F(MUI_setup_AnchorTest, PositionsFollowTheAspectAndEdgesTheSafeArea) {
    // Camera ortho size 5: the 4:3 frame's sides are at x = ±6.667.
    struct Case { int w, h; float x, safeMin, safeWidth, expect; int side; };
    // Aspect is measured against 4:3: (16/9) / (4/3) = 4/3, so x = 3 moves to 4. An object at 6.6,
    // close to the side at 6.667, follows the safe edge instead. That edge lies 900 of 1000 pixels
    // from the centre, giving 6.6 * 0.9 = 5.94.
    const Case cases[] = {
        {1200, 900, 3, 0, 1200, 3, 0},            // 4:3, no insets: design position
        {1600, 900, 3, 0, 1600, 4, 0},            // 16:9 is ratio 4/3
        {2000, 1500, 6.6f, 0, 1900, 6.6f * 0.9f, 1},  // right safe edge 100 px short of 2000
        {2000, 1500, -6.6f, 100, 1900, -6.6f * 0.9f, -1},
    };
    for (const Case& c : cases) {
        Screen(c.w, c.h);
        eng::Screen::SetSafeArea(Rect(c.safeMin, 0, c.safeWidth, static_cast<float>(c.h)));
        MUI_setup_Anchor* a = Anchor(c.x);
        EXPECT_EQ(a->anchorX, c.side) << c.w << "x" << c.h << " at " << c.x;
        EXPECT_NEAR(a->transform()->localPosition().x, c.expect, 1e-4f) << c.w << "x" << c.h << " at " << c.x;
        EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 1);
    }
}

TEST_F(MUI_setup_AnchorTest, AScreenChangeIsAppliedOnceStableThirtyToSixtyFramesLaterWithContentsChanged) {
    Screen(1200, 900);
    MUI_setup_Anchor* a = Anchor(3);
    auto* listener = GameObject::Create("child", a->transform())->AddComponent<ContentsListener>();
    Screen(1600, 900);
    RunFrames(30);
    // Still at the old place after 30 frames; the new one is due by frame 60.
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 3);
    RunFrames(30);
    EXPECT_NEAR(a->transform()->localPosition().x, 4, 1e-4f);
    // One screen change gives one message, and creating the anchor is not counted because the
    // listener came later.
    EXPECT_EQ(listener->count, 1);
}

TEST_F(MUI_setup_AnchorTest, MirroringSwapsTheSideAndTheChildren) {
    Screen(1200, 900);
    MUI_setup_Anchor* a = Anchor(-6.6f);
    auto* child = GameObject::Create("icon", a->transform());
    child->transform()->SetLocalPosition({0.5f, 0, 0});
    a->SwitchInterfaceSides();
    EXPECT_EQ(a->anchorX, 1);
    EXPECT_NEAR(a->transform()->localPosition().x, 6.6f, 1e-4f);
    // Children are mirrored about the anchor itself, so only the sign of their local x changes.
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, -0.5f);
    EXPECT_EQ(MUI_setup_Anchor::FullObjectPath(child), "UICamera/anchor/icon");
}
