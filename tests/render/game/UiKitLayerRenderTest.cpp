// The UI kit's templates under an interface camera that draws only the interface layer, as the
// mission's and the editor's do: every drawn part of a template (the slider's knob, the switch's
// knob and arrows, the button's panel) is on that layer, so none goes missing.
#include "render/RenderFixture.h"

#include "engine/scene/Template.h"

using namespace eng;

namespace {

constexpr int kUiLayer = 12;

class UiKitLayerRenderTest : public RenderTest {
protected:
    static constexpr int kW = 320, kH = 180;
    void SetUp() override {
        RenderTest::SetUp();
        RenderSystem::SetScreenSize(kW, kH);
    }
    void TearDown() override {
        RenderSystem::SetScreenSize(kSize, kSize);
        RenderTest::TearDown();
    }
    static GameObject* Place(const char* path, Vector3 at) {
        GameObject* go = Template::Instantiate(path);
        EXPECT_TRUE(go) << path;
        if (go) go->transform()->SetPosition(at);
        return go;
    }
};

TEST_F(UiKitLayerRenderTest, EveryDrawnPartOfTheKitsControlsIsOnTheInterfaceLayer) {
    Camera* cam = MakeCamera(Vector3(0, 0, -10), Color(0.1f, 0.1f, 0.1f, 1));
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->farClipPlane = 50;
    cam->cullingMask = 1 << kUiLayer;
    Place("MUI/Slider", Vector3(0, 2.5f, 0));
    Place("MUI/SlideSwitch", Vector3(0, 0, 0));
    Place("MUI/Button", Vector3(0, -2.5f, 0));
    for (int i = 0; i < 2; ++i) Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    const Color knob = Html("#E8B23A"), track = Html("#0E141C");
    struct Case {
        const char* what;
        float x, y;
        Color want;
    };
    const Case cases[] = {
        {"the slider's knob in the middle of its bar", 0, 2.5f, knob},
        {"the slider's bar beside the knob", 1.2f, 2.5f, track},
        {"the switch's knob at its first position", -0.5f, 0, knob},
        {"the switch's track at its second position", 0.5f, 0, track},
        {"the button's panel", 0.8f, -2.5f, Html("#2F6FB5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Near(UiPixel(*shot, c.x, c.y), c.want, 0.05f));
    }
    ExpectMatchesReference(*shot, "ui_kit_interface_layer");
}

}  // namespace
