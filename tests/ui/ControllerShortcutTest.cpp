// Shortcut hints of the flight screens: the key name or the gamepad glyph of the bound action, only
// while the flight screen allows hints and the option is on, refreshed when a gamepad comes or goes.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/input/ControllerInput.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Gamepad.h"
#include "engine/render/TextMesh.h"
#include "flight/PlaneSteering.h"
#include "ui/ControllerShortcut.h"

using namespace eng;

class LayoutProbe : public Component {
    ZEL_COMPONENT(LayoutProbe, Component)
public:
    int changed = 0;
    void ChangedContents() { ++changed; }
};
ZEL_REGISTER(LayoutProbe) { r.Message("ChangedContents", &LayoutProbe::ChangedContents); }

namespace {

class ControllerShortcutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ActionMap::SetPersistBindings(false);
        MUI_data::Init();
        MUI_data::Set(eCheck::showControlsHelpers, true);
        ControllerInput::ForceCreate();
        RunFrames(3);
    }
    void TearDown() override {
        UiTest::TearDown();
        ActionMap::Clear();
    }
    ControllerShortcut* Hint(bool forSwitchedSide = false) {
        auto* go = GameObject::Create("Hint");
        go->AddComponent<TextMesh>()->SetText("placeholder");
        probe = go->AddComponent<LayoutProbe>();
        auto* s = go->AddComponent<ControllerShortcut>();
        s->action = ControllerInput::eAction::ShootPrimary;
        s->forSwitchedSide = forSwitchedSide;
        return s;
    }
    static GameObject* Glyph(ControllerShortcut* s) { return s->glyphSubobject.get(); }
    static bool GlyphShown(ControllerShortcut* s) { return Glyph(s) && Glyph(s)->activeSelf(); }
    LayoutProbe* probe = nullptr;
};

TEST_F(ControllerShortcutTest, OutsideAFlightNoHintShows) {
    ControllerShortcut* s = Hint();
    EXPECT_EQ(s->tm->text(), "");  // emptied at creation
    RunFrames(2);
    EXPECT_FALSE(s->rendererEnabled);
    EXPECT_FALSE(s->r->enabled());
    EXPECT_FALSE(GlyphShown(s));
}

TEST_F(ControllerShortcutTest, AKeyNameThenTheGlyphOnceAGamepadIsPluggedIn) {
    GameObject::Create("Steering")->AddComponent<PlaneSteering>();
    ControllerShortcut* s = Hint();
    RunFrames(2);
    ASSERT_TRUE(s->canShowControlsHelpers);
    EXPECT_FALSE(s->tm->text().empty());  // the key's name in the hint's own text
    EXPECT_TRUE(s->rendererEnabled);
    EXPECT_TRUE(s->r->enabled());
    EXPECT_FALSE(Glyph(s));
    RunFrames(60);  // past the first check, a second after creation
    ScriptedInput::AddGamepad(GamepadKind::Xbox);
    int frames = 0;
    while (!GlyphShown(s) && frames < 60) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_LE(frames, 30 + 2);  // within half a second and two frames
    ASSERT_TRUE(GlyphShown(s));
    EXPECT_EQ(s->tm->text(), "");
    EXPECT_FALSE(s->r->enabled());
    EXPECT_TRUE(s->rendererEnabled);
    EXPECT_FALSE(Glyph(s)->GetComponentInChildren<TextMesh>()->text().empty());
    EXPECT_EQ(Glyph(s)->transform()->parent(), s->transform());
    EXPECT_EQ(probe->changed, 1);
    // A collider next to the hint follows it.
    auto* col = s->gameObject()->AddComponent<BoxCollider>();
    s->UpdateVisibleItem(col);
    EXPECT_TRUE(col->enabled());
}

TEST_F(ControllerShortcutTest, TheOptionAndTheLayoutSideHideIt) {
    GameObject::Create("Steering")->AddComponent<PlaneSteering>();
    ControllerShortcut* mirrored = Hint(true);
    RunFrames(2);
    EXPECT_FALSE(mirrored->tm->text().empty());
    EXPECT_FALSE(mirrored->rendererEnabled);  // made for the mirrored layout, which is off
    auto* col = mirrored->gameObject()->AddComponent<BoxCollider>();
    mirrored->UpdateVisibleItem(col);
    EXPECT_FALSE(col->enabled());
    ControllerShortcut* s = Hint();
    MUI_data::Set(eCheck::showControlsHelpers, false);
    RunFrames(2);
    EXPECT_EQ(s->tm->text(), "");
    EXPECT_FALSE(s->rendererEnabled);
}

}  // namespace
