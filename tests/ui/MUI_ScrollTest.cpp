// The unclipped scroll area: its range, drags, the wheel, the automatic size and the count the
// dispatcher reads.
#include "UiTestSupport.h"

#include "engine/base/Log.h"

using namespace eng;

namespace {

class MUI_ScrollTest : public UiTest {
protected:
    MUI_Scroll* Area(Vector2 size = {0, 6}, Vector2 offset = {0, 3}) {
        auto* go = GameObject::Create("Content");
        auto* s = go->AddComponent<MUI_Scroll>();
        s->SetSize(size.x, size.y);
        s->SetOffset(offset.x, offset.y);
        s->ResetScroll();
        return s;
    }
    float Y(const MUI_Scroll* s) const { return s->transform()->localPosition().y; }
};

TEST_F(MUI_ScrollTest, TheDefaultRangeGoesUpSixUnitsFromRestAndNeverBelowIt) {
    auto* go = GameObject::Create("Content");
    auto* s = go->AddComponent<MUI_Scroll>();
    EXPECT_EQ(s->size, Vector2(0, 3));  // halved at creation
    EXPECT_EQ(MUI_Scroll::activeScrollsCnt, 1);
    RunFrames(1);
    s->ScrollOffset(0, 10);
    EXPECT_FLOAT_EQ(Y(s), 6);
    EXPECT_FLOAT_EQ(s->GetScrollPosY(), -6);
    EXPECT_TRUE(s->IsScrolledToBottom());
    s->ScrollOffset(0, -20);
    EXPECT_FLOAT_EQ(Y(s), 0);
    s->ScrollTo(0, -2.5f);
    EXPECT_FLOAT_EQ(Y(s), 2.5f);
    s->ScrollToBottom();
    EXPECT_FLOAT_EQ(Y(s), 6);
    s->ResetScroll();
    EXPECT_FLOAT_EQ(Y(s), 0);
}

TEST_F(MUI_ScrollTest, DragsMoveBySpeedPerScreenHeightAndTheWheelNeedsMoreThanATenth) {
    auto* s = Area();
    const Vector2 start(600, 300);
    MouseDown(start);
    RunFrames(1);
    MouseAt(start + Vector2(0, 40));  // past the 36-pixel threshold: the drag starts, nothing moves
    RunFrames(1);
    EXPECT_FLOAT_EQ(Y(s), 0);
    MouseAt(start + Vector2(0, 40 + 72));
    RunFrames(1);
    EXPECT_NEAR(Y(s), 72 * 10.0f / 720, 1e-4f);
    MouseUp();
    RunFrames(1);

    s->ScrollOffset(0, 2);  // at 3
    struct Case {
        float notches;
        float y;
    } cases[] = {{1, 3}, {-1, 3}, {2, 1}, {-3, 4}};
    for (const Case& c : cases) {
        ScriptedInput::Scroll({0, c.notches});
        RunFrames(1);
        EXPECT_NEAR(Y(s), c.y, 1e-4f) << c.notches;
    }
}

TEST_F(MUI_ScrollTest, AnAreaWithoutSizeIsNotCountedAndIgnoresTheWheel) {
    auto* s = Area({0, 0}, {0, 0});
    s->OnDisable();
    s->OnEnable();
    EXPECT_FALSE(MUI_Scroll::IsAnyScrollActive());
    ScriptedInput::Scroll({0, 5});
    RunFrames(1);
    EXPECT_FLOAT_EQ(Y(s), 0);
    MouseDown({600, 300});
    RunFrames(1);
    MouseAt({600, 400});
    RunFrames(2);
    EXPECT_FLOAT_EQ(Y(s), 0);  // kept at its centre
}

TEST_F(MUI_ScrollTest, ADragOutsideTheBoundaryMovesNothingAndSkipsTheWheel) {
    auto* s = Area();
    s->useBoundary = true;
    s->boundary = Vector4(0.5f, 0, 1, 1);  // right half of the screen
    s->ScrollOffset(0, 3);
    MouseDown({100, 300});
    RunFrames(1);
    MouseAt({100, 400});
    RunFrames(1);
    MouseAt({100, 500});
    ScriptedInput::Scroll({0, 2});
    RunFrames(1);
    EXPECT_FLOAT_EQ(Y(s), 3);
    EXPECT_FALSE(MUI_Scroll::IsAnyScrollingInBoundary());
    MouseAt({1000, 500});
    RunFrames(1);
    EXPECT_TRUE(MUI_Scroll::IsAnyScrollingInBoundary());
    MouseUp();
    RunFrames(2);
    EXPECT_FALSE(MUI_Scroll::IsAnyScrollingInBoundary());
}

TEST_F(MUI_ScrollTest, AutomaticSizeFitsTheContentToTheScreenAndKeepsThePosition) {
    auto* go = GameObject::Create("Content");
    auto* s = go->AddComponent<MUI_Scroll>();
    s->autoCalcSize = true;
    auto* tall = GameObject::Create("Tall", go->transform());
    Quad(tall, 4, 10);
    tall->transform()->SetLocalPosition({0, -3, 0});  // y -8..2 against a screen of -5..5
    RunFrames(2);
    EXPECT_FLOAT_EQ(s->sizeMin.y, 0);
    EXPECT_FLOAT_EQ(s->sizeMax.y, 3 + 1);  // the overflow plus one UI-scale unit
    EXPECT_EQ(s->size, Vector2(0, 4));
    EXPECT_EQ(MUI_Scroll::activeScrollsCnt, 1);
    s->ScrollOffset(0, 10);
    EXPECT_FLOAT_EQ(Y(s), 4);

    // A taller screen shows more: the range shrinks in the next frame and the position is clamped to it.
    cam->orthographicSize = 6;
    RenderSystem::SetScreenSize(kW + 2, kH);
    RunFrames(1);
    EXPECT_FLOAT_EQ(s->sizeMax.y, 2 + 1);
    EXPECT_FLOAT_EQ(Y(s), 3);

    // Content that fits gives no range, and the area is no longer counted.
    tall->transform()->SetLocalScale({4, 2, 1});
    s->AutoCalculateSize();
    EXPECT_EQ(s->size, Vector2(0, 0));
    EXPECT_EQ(MUI_Scroll::activeScrollsCnt, 0);
    EXPECT_FLOAT_EQ(Y(s), 0);
}

TEST_F(MUI_ScrollTest, SmallOverflowGetsNoExtraRoomAndExcludedRenderersDoNotCount) {
    auto* go = GameObject::Create("Content");
    auto* s = go->AddComponent<MUI_Scroll>();
    auto* a = GameObject::Create("A", go->transform());
    Quad(a, 1, 10.6f);  // 0.3 beyond each edge: less than half a unit
    auto* big = GameObject::Create("Big", go->transform());
    Quad(big, 1, 30);
    s->excludeFromAutoCalcSize = big;
    s->AutoCalculateSize();
    EXPECT_NEAR(s->sizeMin.y, 0.3f, 1e-4f);
    EXPECT_NEAR(s->sizeMax.y, 0.3f, 1e-4f);
}

TEST_F(MUI_ScrollTest, EnsureVisibleScrollsTheLeastAmount) {
    auto* s = Area({0, 20}, {0, 10});  // y 0..20
    s->EnsureVisible({0, -7, 0});      // 2 below the screen bottom
    EXPECT_FLOAT_EQ(Y(s), 2);
    s->EnsureVisible({0, 1, 0});  // on screen
    EXPECT_FLOAT_EQ(Y(s), 2);
    s->EnsureVisible({0, 6, 0});  // 1 above the top, ends less than 2 above the lowest: all the way down
    EXPECT_FLOAT_EQ(Y(s), 0);
}

TEST_F(MUI_ScrollTest, AnUnbalancedCountIsLogged) {
    LogCapture log;
    auto* s = Area();
    MUI_Scroll::activeScrollsCnt = 0;
    s->gameObject()->SetActive(false);
    EXPECT_TRUE(log.ContainsError("wrong count of MUI_Scroll"));
    EXPECT_FALSE(s->activeScrollSet);
}

TEST_F(MUI_ScrollTest, AFrustumIsMeasuredEvenOnAPerspectiveCamera) {
    LogCapture log;
    EXPECT_EQ(MUI_Scroll::GetFrustrumSizeAt(cam), Vector2(10 * 1280.0f / 720, 10));
    cam->orthographic = false;
    EXPECT_EQ(MUI_Scroll::GetFrustrumSizeAt(cam), Vector2(10 * 1280.0f / 720, 10));
    EXPECT_TRUE(log.ContainsError("Cam not orthographic"));
}

}  // namespace
