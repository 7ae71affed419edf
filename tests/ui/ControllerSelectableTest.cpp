// Action glyphs beside controls: the glyph of each gamepad family, its place and its flips at the
// view's edges, the refresh when gamepad input starts and stops, and clicks by a control's own action.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/input/ControllerInput.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Gamepad.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "ui/navigation/ControllerSelectable.h"
#include "ui/navigation/ControllerSelectionWindow.h"

using namespace eng;
using L = ControllerSelectable::eIconLocation;
using A = ControllerInput::eAction;

namespace {

// Attaches a scripted gamepad and checks the glyphs that CreateActionIcon returns or that a
// control makes for itself. Each test first calls Pad(), which makes the gamepad the current input
// and keeps its id in `pad` for later button presses or removal. Controls then come from
// Control(), glyphs are measured with GlyphAt() and GlyphBox(), and clicks are read from Log().
// Input and layout react while frames run, so the tests run a frame or two between a change and
// its check.
class ControllerSelectableTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ActionMap::SetPersistBindings(false);
        MUI_data::Init();
    }
    // The action map is process-wide, so it is cleared for the next test, after the base fixture
    // has taken down its scene.
    void TearDown() override {
        UiTest::TearDown();
        ActionMap::Clear();
    }
    // The input object is created and runs a few frames first, so the gamepad arrives as a change
    // while it is already watching.
    void Pad(GamepadKind kind) {
        ControllerInput::ForceCreate();
        RunFrames(3);
        pad = ScriptedInput::AddGamepad(kind);  // attaching counts as gamepad use
        RunFrames(1);
        ASSERT_TRUE(ControllerInput::HaveUIInputFromJoystick());
    }
    /// A control with a 1 x 1 quad at a world point.
    static GameObject* Control(const std::string& name, Vector3 p, Transform* parent = nullptr) {
        // Panel and quad are both 1 x 1, so the control's box reaches 0.5 from its centre. The
        // placement test builds its expected positions on that half.
        GameObject* go = Panel(name, p, 1, 1, parent);
        Quad(go, 1, 1);
        go->AddComponent<ControllerSelectable>();
        return go;
    }
    static Vector3 GlyphAt(GameObject* g) { return g->transform()->position(); }
    static Bounds GlyphBox(GameObject* g) { return g->GetComponentInChildren<TextMesh>()->bounds(); }
    int pad = 0;
};

TEST_F(ControllerSelectableTest, AGamepadBindingGivesAGlyphAndAKeyOnlyItsName) {
    Pad(GamepadKind::Xbox);
    GameObject* c = Control("C", {0, 0, 0});
    GameObject* g = ControllerSelectable::CreateActionIcon(c, A::UI_Action_OK, L::Top, nullptr, false, 0);
    ASSERT_TRUE(g);
    auto* tm = g->GetComponentInChildren<TextMesh>();
    std::shared_ptr<Font> font;
    std::string text;
    // The expected text and font are asked from ControllerInput, so the test holds for whichever
    // character the glyph font uses.
    ASSERT_TRUE(ControllerInput::GetActionControlText(A::UI_Action_OK, font, text));
    EXPECT_EQ(tm->text(), text);
    EXPECT_EQ(tm->font(), font.get());
    EXPECT_NE(tm->font(), Font::Default().get());
    EXPECT_EQ(g->GetComponentInChildren<Renderer>()->sharedMaterial(), font->material().get());
    // Reused when asked again with it.
    EXPECT_EQ(ControllerSelectable::CreateActionIcon(c, A::UI_Action_OK, L::Top, g, false, 0), g);
    // Without a gamepad OK is the Return key: a key name without a glyph font, so no glyph.
    ScriptedInput::RemoveGamepad(pad);
    // The removal is noticed while frames run; only then does the action resolve to its key.
    RunFrames(2);
    EXPECT_EQ(ControllerSelectable::CreateActionIcon(c, A::UI_Action_OK, L::Top, nullptr, false, 0), nullptr);
}

TEST_F(ControllerSelectableTest, PlacesBesideTheBoxAndFlipsAtTheViewsEdges) {
    Pad(GamepadKind::Xbox);
    // The view is 1280 x 720 pixels: 17.78 x 10 units around the camera.
    struct Case {
        const char* name;
        Vector3 at;
        // `asked` is the location passed in and `placed` the one expected. They differ where the
        // glyph would leave the view: a control at x = -8.6 has its left edge at -9.1, already
        // past the view's edge at -8.89, so a glyph on the left moves to the right.
        L asked;
        L placed;
    } cases[] = {
        {"middle, top left", {0, 0, 0}, L::TopLeft, L::TopLeft},
        {"left edge, top left", {-8.6f, 0, 0}, L::TopLeft, L::TopRight},
        {"left edge, left", {-8.6f, 0, 0}, L::Left, L::Right},
        {"right edge, top right", {8.6f, 0, 0}, L::TopRight, L::TopLeft},
        {"bottom edge, bottom", {0, -4.7f, 0}, L::Bottom, L::Top},
        {"top edge, top right", {0, 4.7f, 0}, L::TopRight, L::BottomRight},
        {"top edge, bottom stays", {0, 4.7f, 0}, L::Bottom, L::Bottom},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* c = Control("C", k.at);
        GameObject* g = ControllerSelectable::CreateActionIcon(c, A::UI_Action_OK, k.asked, nullptr, true, 0.2f);
        ASSERT_TRUE(g);
        const Bounds gb = GlyphBox(g);
        const float gx = gb.extents.x, gy = gb.extents.y;
        // The glyph's centre lies a fifth of the glyph's size beyond the box. A glyph 0.5 wide on
        // the right of a control at x = 0 is centred at 0.5 + 0.5 * 0.2 = 0.6.
        const float off = 0.2f;  // corner offset; sides use the spacing factor 0.2 beside a panel
        Vector3 want = k.at;
        switch (k.placed) {
            case L::TopLeft: want += Vector3(-0.5f - 2 * gx * off, 0.5f + 2 * gy * off, 0); break;
            case L::TopRight: want += Vector3(0.5f + 2 * gx * off, 0.5f + 2 * gy * off, 0); break;
            case L::BottomRight: want += Vector3(0.5f + 2 * gx * off, -0.5f - 2 * gy * off, 0); break;
            case L::Right: want += Vector3(0.5f + 2 * gx * 0.2f, 0, 0); break;
            case L::Top: want += Vector3(0, 0.5f + 2 * gy * 0.2f, 0); break;
            case L::Bottom: want += Vector3(0, -0.5f - 2 * gy * 0.2f, 0); break;
            // A location that no case above expects ends the test, so a new table row may need a
            // formula here too.
            default: FAIL();
        }
        EXPECT_NEAR(GlyphAt(g).x, want.x, 1e-4f);
        EXPECT_NEAR(GlyphAt(g).y, want.y, 1e-4f);
        // The glyph has a smaller z than its control, which puts it nearer the camera.
        EXPECT_NEAR(GlyphAt(g).z, k.at.z - 0.2f, 1e-4f);
        EXPECT_EQ(g->transform()->parent(), c->transform());
        // The frame after Destroy lets the control and its glyph go before the next case builds
        // another "C".
        Object::Destroy(c);
        RunFrames(1);
    }
}

// This label has a text but no panel. The glyph's centre then lies half a glyph width from the
// box, where the test above expects a fifth of the width beside a panel.
TEST_F(ControllerSelectableTest, BesideATextTheGlyphJustTouchesIt) {
    Pad(GamepadKind::Xbox);
    GameObject* label = GameObject::Create("Label");
    auto* tm = label->AddComponent<TextMesh>();
    tm->SetText("Options");
    label->AddComponent<ControllerSelectable>();
    const Bounds tb = ControllerSelectionWindow::GetBounds(label, false);
    GameObject* g = ControllerSelectable::CreateActionIcon(label, A::UI_Action_OK, L::Right, nullptr, false, 0);
    ASSERT_TRUE(g);
    const Bounds gb = GlyphBox(g);
    EXPECT_NEAR(gb.min().x, tb.max().x, 1e-3f);  // its centre lies half its width beyond the box
}

// Follows a control that makes its own glyph: it appears within two frames of setting `action`,
// the callback is raised once for it, the X button clicks the control, and a screen click takes
// the glyph away again.
TEST_F(ControllerSelectableTest, OwnGlyphComesWithGamepadInputAndItsActionClicks) {
    Pad(GamepadKind::Xbox);
    GameObject* win = GameObject::Create("Win");
    win->AddComponent<ControllerSelectionWindow>();
    GameObject* c = Control("Fire", {0, 0, 0}, win->transform());
    auto* sel = c->GetComponent<ControllerSelectable>();
    sel->action = A::UI_Action_Context1;
    int raised = 0;
    // The callback refers to the local `raised`, so it is removed by its id before the test ends.
    const int id = sel->AddActionIconCreated([&](GameObject*) { ++raised; });
    RunFrames(2);
    ASSERT_TRUE(sel->GetIconSubobject());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sel->GetIconSubobject()->transform()->parent(), c->transform());
    // The glyph does not count for the control's own box (the selection frame does, a little).
    EXPECT_LT(ControllerSelectionWindow::GetBounds(c, false).extents.x, 0.53f);
    // Press and release each get a frame, and the log must hold a single click for the pair.
    ScriptedInput::GamepadButtonState(pad, GamepadButton::X, true);
    RunFrames(1);
    ScriptedInput::GamepadButtonState(pad, GamepadButton::X, false);
    RunFrames(1);
    EXPECT_EQ(Log(), std::vector<std::string>{"Fire:Click"});
    // Touch input: the glyph goes.
    MUI_Input::lastMUIClickTimeUnscaled = Time::unscaledTime() + 0.001f;
    RunFrames(1);
    EXPECT_FALSE(sel->GetIconSubobject());
    sel->RemoveActionIconCreated(id);
}

// A control needs a ControllerSelectionWindow above it for its action to work. Without one it logs
// an error, gets no glyph, and the A button does not click it.
TEST_F(ControllerSelectableTest, AControlOutsideEveryWindowLogsAndNeverClicks) {
    Pad(GamepadKind::Xbox);
    // The capture has to exist before the frames in which the control reports the error.
    LogCapture log;
    GameObject* c = Control("Lonely", {0, 0, 0});
    c->GetComponent<ControllerSelectable>()->action = A::UI_Action_OK;
    RunFrames(2);
    EXPECT_TRUE(log.ContainsError("no parent window"));
    ScriptedInput::GamepadButtonState(pad, GamepadButton::A, true);
    RunFrames(1);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(c->GetComponent<ControllerSelectable>()->GetIconSubobject());
}

}  // namespace
