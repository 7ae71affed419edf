// An icon placed beside its text once the frame's layout is done.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/TextMesh.h"
#include "ui/layout/AdjustIconToText.h"

using namespace eng;

// Checks where an icon lands after AdjustToText, called directly or sent as a message, and one
// more frame.
class AdjustIconToTextTest : public UiTest {};

TEST_F(AdjustIconToTextTest, TheIconGoesLeftOrRightOfTheRenderedTextWithItsScaledMargin) {
    MUI_data::scale = 2;
    auto* text = GameObject::Create("label");
    text->AddComponent<TextMesh>()->SetText("Gold");
    auto* iconGo = GameObject::Create("coin", text->transform());
    auto* iconR = Quad(iconGo, 0.2f, 0.2f);
    iconGo->transform()->SetLocalPosition({0, 0.3f, 0});
    auto* adjust = iconGo->AddComponent<AdjustIconToText>();
    adjust->margin = 0.1f;
    adjust->AdjustToText();
    RunFrames(1);
    const Bounds tb = text->GetComponent<Renderer>()->bounds();
    // The margin 0.1 times the scale 2 gives the 0.2. On the right the icon's full width is added
    // to it; on the left, further down, the distance is half the text's width plus the 0.2 alone.
    EXPECT_NEAR(iconGo->transform()->position().x, tb.max().x + iconR->bounds().size().x + 0.2f, 1e-4f);
    EXPECT_NEAR(iconGo->transform()->position().y, 0.3f, 1e-5f);
    adjust->toLeft = true;
    iconGo->SendMessage("AdjustToText");
    RunFrames(1);
    EXPECT_NEAR(iconGo->transform()->position().x, -tb.extents.x - 0.2f, 1e-4f);
}
