// The clipped scroll area: measuring the content, the scroll margin, thumbs, drags and the wheel,
// material clip values and collider trimming, and fitting the area to its content and the screen.
#include "UiTestSupport.h"

#include "engine/base/Log.h"
#include "engine/physics/SphereCollider.h"
#include "ui/controls/MUI_click_Effect.h"
#include "ui/scroll/MUI_ClippedScroll_Bar.h"
#include "ui/scroll/MUI_ClippedScroll_DontClip.h"

using namespace eng;

namespace {

// A 4 × 4 clip area whose top edge is at y = 2: x -2..2, y -2..2. Rows 1 high and 3 wide hang from
// the container's origin downwards; the vertical thumb is 0.2 wide beside the clip area.
class MUI_ClippedScrollTest : public UiTest {
protected:
    void Build(int rows, bool thumb = true) {
        root = GameObject::Create("List");
        root->transform()->SetPosition({0, 2, 0});
        area = root->AddComponent<MUI_ClippedScroll>();
        container = GameObject::Create("Container", root->transform());
        for (int i = 0; i < rows; ++i) {
            GameObject* row = Panel("Row" + std::to_string(i), {0, -0.5f - i, 0}, 1, 1, container->transform());
            Quad(row, 3, 1);
        }
        thumbV = nullptr;
        if (thumb) {
            thumbV = Panel("ThumbV", {2.2f, 0, 0}, 1, 1, root->transform());
            thumbV->transform()->SetLocalScale({0.2f, 4, 1});
            thumbV->AddComponent<MUI_ClippedScroll_Bar>();
        }
        // Scene data sets the fields before creation; here creation runs again once they are set.
        area->container = container;
        area->scrollbarVert = thumbV;
        area->scrollSize = {4, 4};
        area->Awake();
        RunFrames(1);
    }
    GameObject* Row(int i) const { return container->transform()->GetChild(i)->gameObject(); }
    BoxCollider* Box(int i) const { return Row(i)->GetComponent<BoxCollider>(); }
    float ContainerY() const { return container->transform()->localPosition().y; }

    GameObject* root = nullptr;
    GameObject* container = nullptr;
    GameObject* thumbV = nullptr;
    MUI_ClippedScroll* area = nullptr;
};

TEST_F(MUI_ClippedScrollTest, ALongListScrollsByItsOverhangAndSizesTheThumbToTheVisibleShare) {
    Build(8);
    EXPECT_EQ(area->clipArea.center, Vector3(0, 0, 0));
    EXPECT_EQ(area->clipArea.extents, Vector3(2, 2, 0));
    // Content y -6..2, less 0.1 of margin below: it can move up by 4.1.
    EXPECT_NEAR(area->scrollMargin.min().y, 0, 1e-5f);
    EXPECT_NEAR(area->scrollMargin.max().y, 4.1f, 1e-4f);
    EXPECT_FALSE(area->HaveClippedContentsX());
    EXPECT_TRUE(area->HaveClippedContentsY());
    const float r = 4 / 8.1f;
    EXPECT_NEAR(thumbV->transform()->localScale().y, 4 * r, 1e-4f);
    EXPECT_TRUE(thumbV->activeSelf());
    EXPECT_NEAR(thumbV->transform()->localPosition().y, -4 * r / 2, 1e-4f);  // touching the top
    area->ScrollToBottom();
    EXPECT_NEAR(ContainerY(), 4.1f, 1e-4f);
    EXPECT_TRUE(area->IsScrolledToBottom());
    EXPECT_NEAR(thumbV->transform()->localPosition().y, -4 + 4 * r / 2, 1e-4f);  // touching the bottom
    area->ScrollTo(0.0f, 0.0f);
    EXPECT_NEAR(ContainerY(), 0, 1e-5f);
    area->Scroll(0, 10);
    EXPECT_NEAR(ContainerY(), 4.1f, 1e-4f);  // hard stop
    EXPECT_TRUE(area->IsScrolledToY(4.1f, 0));
    EXPECT_TRUE(area->ScrollTo(3));
    EXPECT_NEAR(ContainerY(), 1.5f, 1e-4f);  // -(-3.5) - 2
    EXPECT_FALSE(area->ScrollTo(8));
}

TEST_F(MUI_ClippedScrollTest, AListThatFitsOrAnEmptyOneHasNoRangeAndHidesItsThumb) {
    for (int rows : {0, 3}) {
        SCOPED_TRACE(rows);
        Build(rows);
        EXPECT_FALSE(area->HaveClippedContents());
        EXPECT_FALSE(thumbV->activeSelf());
        EXPECT_EQ(MUI_ClippedScroll::GetActiveScroll(ScreenOf({0, 0, 0})), nullptr);
        area->Scroll(0, 3);
        EXPECT_EQ(ContainerY(), 0);
        Object::DestroyImmediate(root);
    }
}

TEST_F(MUI_ClippedScrollTest, MaterialsGetTheClipRectangleAndTheKeyword) {
    Build(6);
    LogCapture log;
    area->ContentsChanged();
    RunFrames(1);
    for (int i = 0; i < 6; ++i) {
        Material* m = Row(i)->GetComponent<Renderer>()->material();
        EXPECT_TRUE(m->IsKeywordEnabled("CLIPPING"));
        EXPECT_EQ(m->GetFloat("_ClipMinX"), -2);
        EXPECT_EQ(m->GetFloat("_ClipMaxX"), 2);
        EXPECT_EQ(m->GetFloat("_ClipMinY"), -2);
        EXPECT_EQ(m->GetFloat("_ClipMaxY"), 2);
    }
    EXPECT_EQ(log.ErrorCount(), 0);
    // A marked object keeps its material; a material that cannot clip is named in the log.
    Row(0)->AddComponent<MUI_ClippedScroll_DontClip>();
    auto plain = Material::Create("Unlit");
    plain->SetName("Plain");
    Row(0)->GetComponent<Renderer>()->SetSharedMaterial(plain);
    Row(1)->GetComponent<Renderer>()->SetSharedMaterial(Material::Create("Unlit"));
    Row(1)->GetComponent<Renderer>()->sharedMaterial()->SetName("Plain");
    area->ContentsChanged();
    RunFrames(1);
    EXPECT_FALSE(Row(0)->GetComponent<Renderer>()->sharedMaterial()->IsKeywordEnabled("CLIPPING"));
    EXPECT_TRUE(log.ContainsError("Row1 - material Plain (Instance) not contains _ClipMinX"));
    EXPECT_FALSE(log.ContainsError("Row0 - material"));
    EXPECT_TRUE(Row(1)->GetComponent<Renderer>()->material()->IsKeywordEnabled("CLIPPING"));
}

TEST_F(MUI_ClippedScrollTest, CollidersAreTrimmedToTheVisiblePartOrSwitchedOff) {
    Build(8);
    area->Scroll(0, 0.5f);  // rows now span y 2.5 - i .. 1.5 - i
    struct Case {
        int row;
        bool on;
        float centreY, sizeY;
    } cases[] = {
        {0, true, -0.25f, 0.5f},  // its top half sticks out above
        {1, true, 0, 1},          // wholly inside: its own size
        {4, true, 0.25f, 0.5f},   // half inside at the bottom
        {5, false, 0, 1},         // wholly below
        {7, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        BoxCollider* b = Box(c.row);
        EXPECT_EQ(b->enabled(), c.on);
        EXPECT_EQ(area->IsClippedOutChild(Row(c.row)), !c.on);
        if (!c.on) continue;
        EXPECT_NEAR(b->center.y, c.centreY, 1e-4f);
        EXPECT_NEAR(b->size.y, c.sizeY, 1e-4f);
        EXPECT_NEAR(b->size.x, 1, 1e-4f);
    }
    // A tap on the hidden part of a half-visible row hits nothing.
    ClickAt(ScreenOf({0, -2.25f, 0}));
    EXPECT_TRUE(Log().empty());
    ClickAt(ScreenOf({0, -1.75f, 0}));
    EXPECT_EQ(Log(), (std::vector<std::string>{"Row4:Down", "Row4:Up", "Row4:Click"}));
    // Scrolling back restores the first-seen size.
    area->ScrollTo(0.0f, 0.0f);
    EXPECT_NEAR(Box(0)->size.y, 1, 1e-5f);
    EXPECT_NEAR(Box(0)->center.y, 0, 1e-5f);
}

TEST_F(MUI_ClippedScrollTest, ADisabledButtonKeepsItsColliderOffAndOtherCollidersAreReported) {
    LogCapture log;
    Build(8);
    auto* fx = Row(2)->AddComponent<MUI_click_Effect>();
    fx->Disable();
    area->Scroll(0, 0.1f);
    EXPECT_FALSE(Box(2)->enabled());
    EXPECT_FALSE(area->IsClippedOutChild(Row(2)));
    Row(3)->AddComponent<SphereCollider>();
    area->UpdateScroll();
    EXPECT_TRUE(log.ContainsError("Row3 - colliders inside MUI_ClippedScroll must be box colliders"));
    area->ignoreCollidersOfSubobjects.emplace_back(Row(6));
    area->ScrollTo(0.0f, 0.0f);
    EXPECT_TRUE(Box(7)->enabled() == false);
    Box(6)->SetEnabled(true);
    area->UpdateScroll();
    EXPECT_TRUE(Box(6)->enabled());  // left alone although it is wholly outside
}

TEST_F(MUI_ClippedScrollTest, TheContentFollowsADragAndTheThumbMapsBackToTheContainer) {
    Build(8);
    const float unitsPerPixel = 10.0f / kH;
    const Vector2 start = ScreenOf({0, 0, 0});
    MouseDown(start);
    RunFrames(1);
    MouseAt(start + Vector2(0, 10));  // starts the drag
    RunFrames(1);
    MouseAt(start + Vector2(0, 10 + 72));
    RunFrames(1);
    EXPECT_NEAR(ContainerY(), 72 * unitsPerPixel, 1e-4f);
    EXPECT_TRUE(MUI_ClippedScroll::IsAnyScrollingInBoundary());
    EXPECT_TRUE(MUI_Input::IsDraggingItem());
    MouseUp();
    RunFrames(2);
    EXPECT_FALSE(MUI_ClippedScroll::IsAnyScrollingInBoundary());
    EXPECT_FALSE(area->dragging);

    // Dragging the thumb down by its free length scrolls to the end.
    area->ResetPosition();
    const float r = 4 / 8.1f;
    const Vector2 onThumb = ScreenOf(thumbV->transform()->position());
    MouseDown(onThumb);
    RunFrames(1);
    EXPECT_TRUE(area->scrollbarVertDown);
    EXPECT_TRUE(MUI_Input::moveScrollbar);
    MouseAt(onThumb + Vector2(0, -1));
    RunFrames(1);
    MouseAt(onThumb + Vector2(0, -1 - 4 * (1 - r) / 2 / unitsPerPixel));
    RunFrames(1);
    EXPECT_TRUE(area->dragScrollbarVert);
    EXPECT_NEAR(ContainerY(), 4.1f * 0.5f, 0.02f);
    MouseAt(onThumb + Vector2(0, -400));
    RunFrames(1);
    EXPECT_NEAR(ContainerY(), 4.1f, 1e-3f);
    MouseUp();
    RunFrames(1);
    EXPECT_FALSE(area->scrollbarVertDown);
}

TEST_F(MUI_ClippedScrollTest, TheWheelScrollsByFiveUnitsPerWheelUnitInsideItsBoundary) {
    Build(8);
    area->useBoundary = true;
    MouseAt(ScreenOf({0, 0, 0}));
    ScriptedInput::Scroll({0, -2});  // towards the user: down the list
    RunFrames(1);
    EXPECT_NEAR(ContainerY(), 1, 1e-4f);
    EXPECT_FALSE(MUI_Input::zoom);
    MouseAt(ScreenOf({5, 0, 0}));
    ScriptedInput::Scroll({0, -2});
    RunFrames(1);
    EXPECT_NEAR(ContainerY(), 1, 1e-4f);
    area->FreezeScroll(true);
    MouseAt(ScreenOf({0, 0, 0}));
    ScriptedInput::Scroll({0, -2});
    RunFrames(1);
    EXPECT_NEAR(ContainerY(), 1, 1e-4f);
}

TEST_F(MUI_ClippedScrollTest, ADragThatStartsOutsideTheClipAreaIsIgnoredUntilItEnds) {
    Build(8);
    area->useBoundary = true;
    const Vector2 outside = ScreenOf({5, 0, 0});
    MouseDown(outside);
    RunFrames(1);
    MouseAt(outside + Vector2(0, 5));
    RunFrames(1);
    MouseAt(ScreenOf({0, 0, 0}));
    RunFrames(2);
    EXPECT_EQ(ContainerY(), 0);
    EXPECT_TRUE(area->blockDragOutsideBounds);
    MouseUp();
    RunFrames(1);
    EXPECT_FALSE(area->blockDragOutsideBounds);
}

TEST_F(MUI_ClippedScrollTest, TheLaterEnabledOfTwoOverlappingAreasIsTheActiveOne) {
    Build(8);
    MUI_ClippedScroll* first = area;
    GameObject* firstRoot = root;
    Build(8);
    EXPECT_EQ(MUI_ClippedScroll::GetActiveScroll(ScreenOf({0, 0, 0})), area);
    root->SetActive(false);
    EXPECT_EQ(MUI_ClippedScroll::GetActiveScroll(ScreenOf({0, 0, 0})), first);
    first->useBoundary = true;
    EXPECT_EQ(MUI_ClippedScroll::GetActiveScroll(ScreenOf({6, 0, 0})), nullptr);
    EXPECT_TRUE(first->IsScreenPointInClipArea(ScreenOf({1.99f, -1.99f, 0})));
    EXPECT_FALSE(first->IsScreenPointInClipArea(ScreenOf({2.01f, -1.99f, 0})));
    (void)firstRoot;
}

TEST_F(MUI_ClippedScrollTest, EnsureVisibleBringsAPointIntoTheClipArea) {
    Build(8);
    area->EnsureVisible({0, -3, 0});
    EXPECT_NEAR(ContainerY(), 1, 1e-4f);
    area->EnsureVisible({0, 3, 0});
    EXPECT_NEAR(ContainerY(), 0, 1e-4f);
}

TEST_F(MUI_ClippedScrollTest, ContentBelowTheOriginIsMeasuredFromTheOrigin) {
    Build(0);
    GameObject* low = Panel("Low", {0, -5, 0}, 1, 1, container->transform());
    Quad(low, 3, 1);  // y -5.5..-4.5 local, world -3.5..-2.5
    area->ContentsChanged();
    RunFrames(1);
    // Measured from the container's origin (world 2) down to -3.6: 5.6 high.
    EXPECT_NEAR(area->scrollMargin.max().y, 1.6f, 1e-4f);
    EXPECT_NEAR(thumbV->transform()->localScale().y, 4 * (4 / 5.6f), 1e-4f);
}

class MUI_ClippedScrollFitTest : public MUI_ClippedScrollTest {
protected:
    GameObject* Background() {
        auto* bkg = GameObject::Create("Bkg", root->transform());
        Quad(bkg, 4, 4);
        bkg->transform()->SetLocalPosition({0, -2, 0.1f});
        area->clipBkgToScreen = bkg;
        return bkg;
    }
};

TEST_F(MUI_ClippedScrollFitTest, AShortListShrinksTheAreaAndItsBackground) {
    Build(2);
    GameObject* bkg = Background();
    area->AutoAdjustToContents(true);
    RunFrames(1);
    // Two rows and the margin: 2.1 high.
    EXPECT_NEAR(area->scrollSize.y, 2.1f, 1e-4f);
    EXPECT_NEAR(bkg->transform()->localScale().y, 2.1f, 1e-4f);
    EXPECT_NEAR(bkg->transform()->localPosition().y, -2 + (4 - 2.1f) / 2, 1e-4f);
    EXPECT_NEAR(area->clipArea.min().y, 2 - 2.1f, 1e-4f);
    // Never below the size it was made with, when asked.
    area->SetKeepMinOrgScrollSize(true);
    area->AutoAdjustToContents(true);
    RunFrames(1);
    EXPECT_NEAR(area->scrollSize.y, 4, 1e-4f);
    // With no rows at all it keeps one unit.
    area->SetKeepMinOrgScrollSize(false);
    Object::DestroyImmediate(Row(1));
    Object::DestroyImmediate(Row(0));
    area->ContentsChanged();
    RunFrames(1);
    EXPECT_NEAR(area->scrollSize.y, 1, 1e-4f);
}

TEST_F(MUI_ClippedScrollFitTest, TheBackgroundEndsAboveTheScreenBottomButNeverGrowsPastItsSize) {
    Build(20);
    root->transform()->SetPosition({0, -1, 0});  // clip area -5..-1: its bottom is on the screen's edge
    GameObject* bkg = Background();
    bkg->transform()->SetLocalScale({4, 4.5f, 1});  // reaches below the screen
    bkg->transform()->SetLocalPosition({0, -2.25f, 0.1f});
    RenderSystem::SetScreenSize(kW, kH + 2);  // a size change asks for the fit
    RunFrames(1);
    const Bounds b = bkg->GetComponent<Renderer>()->bounds();
    EXPECT_NEAR(b.min().y, -5 + 0.2f, 1e-3f);
    EXPECT_NEAR(b.max().y, -1, 1e-3f);
    EXPECT_NEAR(area->scrollSize.y, 4 * (4 - 0.7f) / 4, 1e-3f);
    // Taller again: back up to its first size, not beyond.
    cam->orthographicSize = 8;
    RenderSystem::SetScreenSize(kW, kH);
    RunFrames(1);
    EXPECT_NEAR(bkg->transform()->localScale().y, 4.5f, 1e-3f);
}

}  // namespace
