// Screen-size scaling, the zoomable view, the orientation lock and the pulse effect.
#include "UiTestSupport.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "ui/effects/MUI_effect_Pulse.h"
#include "ui/layout/MUI_AutoRotation1.h"
#include "ui/layout/MUI_setup_Scaler.h"
#include "ui/layout/MUI_zoom.h"

using namespace eng;

namespace {

// Checks layout behaviour by changing the screen, input and time, running frames and reading back
// transforms and renderers. Time scale and dpi are global, so they are restored before the base
// fixture is torn down. The scaling formula needs no scene and is tested without this fixture.
class MUI_LayoutTest : public UiTest {
protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        Screen::SetDpi(0);
        UiTest::TearDown();
    }
};

// The expected factors follow from the physical height, h * 25.4 / dpi in millimetres: 90 divided
// by it, capped at 1, then times 0.75 when the width does not exceed the height. For the portrait
// phone, 2340 * 25.4 / 400 = 148.6 mm, and 90 / 148.6 * 0.75 is about 0.454. The square case shows
// the order: 90 / 89.9 is capped to 1 before the 0.75 applies.
TEST(MUI_setup_ScalerFormula, PhysicalHeightClampsDpiZeroAndPortrait) {
    struct Case {
        int w, h;
        // Several rows derive the dpi from a wanted height in millimetres, dpi = h * 25.4 / mm, so
        // the division in the formula gives that height back.
        float dpi, scale;
    } cases[] = {
        {2340, 1080, 400, 1},                           // 68.6 mm phone in landscape
        {1080, 2340, 400, 90 / (2340 * 25.4f / 400) * 0.75f},  // the same phone in portrait: about 0.454
        {1920, 1080, 0, 0.6f},                          // no dpi counts as 150 mm
        {1080, 1920, 0, 0.45f},                         // the smallest factor
        {2048, 1536, 2048.0f * 25.4f / 120 * 0.75f, 0.75f},  // 120 mm tablet in landscape
        {1536, 2048, 2048 * 25.4f / 120, 0.5625f},      // and in portrait
        {1920, 1080, 1080 * 25.4f / 200, 0.6f},         // beyond 150 mm: clamped
        {800, 480, 480 * 25.4f / 30, 1},                // below 40 mm: clamped, still 1
        {1000, 1000, 1000 * 25.4f / 89.9f, 0.75f},      // square counts as portrait
        {1000, 900, 900 * 25.4f / 90, 1},               // exactly 90 mm: 90 / 90
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MUI_setup_Scaler::ScaleFor(c.w, c.h, c.dpi), c.scale, 1e-4f) << c.w << "x" << c.h << " " << c.dpi;
}

TEST_F(MUI_LayoutTest, TheScalerScalesItsObjectFollowsTheScreenAndPublishesTheUiScale) {
    Screen::SetDpi(0);
    auto* root = GameObject::Create("UIRoot");
    // Set before the scaler is added, because the scaler takes the scale it finds as its base,
    // myScale. Later results are base times factor, here 2 * 0.6 = 1.2, so repeated changes do not
    // accumulate.
    root->transform()->SetLocalScale({2, 2, 2});
    auto* s = root->AddComponent<MUI_setup_Scaler>();
    EXPECT_FLOAT_EQ(MUI_data::scale, 0.6f);  // 1280 × 720 with no dpi
    EXPECT_EQ(s->myScale, Vector3(2, 2, 2));
    EXPECT_EQ(root->transform()->localScale(), Vector3(1.2f, 1.2f, 1.2f));
    RenderSystem::SetScreenSize(720, 1280);  // turned to portrait
    RunFrames(1);
    EXPECT_FLOAT_EQ(MUI_data::scale, 0.45f);
    EXPECT_EQ(root->transform()->localScale(), Vector3(0.9f, 0.9f, 0.9f));
    // The 80 mm is the long side. In landscape the height is 720 * 80 / 1280 = 45 mm, and 90 / 45
    // is capped at 1, so the object returns to its base scale.
    Screen::SetDpi(1280 * 25.4f / 80);  // an 80 mm phone
    RenderSystem::SetScreenSize(1280, 720);
    RunFrames(1);
    EXPECT_FLOAT_EQ(MUI_data::scale, 1);
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(MUI_LayoutTest, AScalerWithASceneScaleWaitsForItsFirstFrame) {
    auto* root = GameObject::Create("UIRoot");
    root->SetActive(false);
    auto* s = root->AddComponent<MUI_setup_Scaler>();
    EXPECT_FLOAT_EQ(MUI_data::scale, 0.6f);
    // The next lines put the scaler in the state of one loaded with its own stored base scale. The
    // remembered screen size of 0 differs from the real one, which makes the first active frame
    // recalculate.
    MUI_data::scale = 1;
    s->myScale = {1, 1, 1};
    s->oldH = s->oldW = 0;
    // This scale must not influence the result: the frame writes myScale times the factor, 1 *
    // 0.6, over the 3.
    root->transform()->SetLocalScale({3, 3, 3});
    root->SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(MUI_data::scale, 0.6f);
    EXPECT_EQ(root->transform()->localScale(), Vector3(0.6f, 0.6f, 0.6f));
}

TEST_F(MUI_LayoutTest, AZoomableViewScalesAboutItsParentBetweenItsLimits) {
    auto* map = GameObject::Create("Map");
    Quad(map, 1, 1);
    map->transform()->SetLocalPosition({2, 1, 0});
    auto* scroll = map->AddComponent<MUI_Scroll>();
    // A zero size and offset leave the area no range, so it pulls the map back to its resting
    // position after each zoom step.
    scroll->SetSize(0, 0);
    scroll->SetOffset(0, 0);
    auto* z = map->AddComponent<MUI_zoom>();
    EXPECT_FALSE(map->GetComponent<Renderer>()->enabled());  // hidden at creation
    EXPECT_EQ(z->scroll.get(), scroll);
    RunFrames(1);
    EXPECT_EQ(map->transform()->localScale(), Vector3(1, 1, 1));  // mid 1 keeps the scene's scale
    ScriptedInput::Scroll({0, 10});  // one wheel unit: + 0.25
    RunFrames(1);
    EXPECT_NEAR(map->transform()->localScale().x, 1.25f, 1e-5f);
    // Five more steps would reach 1.25 + 5 * 0.25 = 2.5, so the result shows the upper limit of
    // 1.5. The ten steps down would likewise pass below zero and stop at 0.5.
    for (int i = 0; i < 5; ++i) {
        ScriptedInput::Scroll({0, 10});
        RunFrames(1);
    }
    EXPECT_NEAR(map->transform()->localScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(map->transform()->localPosition().x, 2, 1e-5f);  // re-clamped by its scroll area: no range
    for (int i = 0; i < 10; ++i) {
        ScriptedInput::Scroll({0, -10});
        RunFrames(1);
    }
    EXPECT_NEAR(map->transform()->localScale().x, 0.5f, 1e-5f);

    auto* other = GameObject::Create("Other");
    other->transform()->SetLocalPosition({2, 2, 0});
    // Inactive while it is set up, so mid is already 3 when the view first starts. It is then
    // clamped to 1.5.
    other->SetActive(false);
    auto* z2 = other->AddComponent<MUI_zoom>();
    z2->mid = 3;
    other->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(other->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    // Without a scroll area the position scales along with the object, 2 * 1.5 = 3, so the view
    // grows about its parent's origin.
    EXPECT_EQ(other->transform()->localPosition(), Vector3(3, 3, 0));
}

TEST_F(MUI_LayoutTest, TheOrientationLockFollowsTheDeviceOnlyIntoAllowedOrientations) {
    // Capturing starts before the component is added, so a message logged at its creation or start
    // is caught.
    LogCapture log;
    auto* ui = GameObject::Create("UI");
    auto* go = GameObject::Create("Rotation", ui->transform());
    go->AddComponent<MUI_AutoRotation1>();
    RunFrames(1);
    EXPECT_TRUE(log.ContainsError("autoRotation on object UI/Rotation"));
    // The component sits on the child, but it is the root that is kept alive.
    EXPECT_TRUE(ui->keptAlive());
    // The steps build on each other: an orientation that is not allowed, or one such as FaceUp
    // that has no screen counterpart, leaves the previous result in place.
    struct Step {
        DeviceOrientation device;
        ScreenOrientation screen;
    } steps[] = {
        {DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
        {DeviceOrientation::Portrait, ScreenOrientation::LandscapeRight},  // not allowed
        {DeviceOrientation::FaceUp, ScreenOrientation::LandscapeRight},
        {DeviceOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
    };
    for (const Step& s : steps) {
        ScriptedInput::SetDeviceOrientation(s.device);
        RunFrames(1);
        EXPECT_EQ(Screen::orientation(), s.screen) << static_cast<int>(s.device);
    }
}

TEST_F(MUI_LayoutTest, APulseFollowsItsCurveAndStopsWhilePausedUnlessAskedNotTo) {
    auto* go = GameObject::Create("Badge");
    Quad(go, 2, 2);
    auto* p = go->AddComponent<MUI_effect_Pulse>();
    p->time = 1;
    // Over the one-second cycle the factor rises evenly from 1 to 2. It multiplies the object's
    // own scale, so after 30 frames, half a second, the x scale is 2 * 1.5 = 3.
    p->scale = AnimationCurve::Linear(0, 1, 1, 2);
    RunFrames(1);  // start, then the first step at time 0
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 1));
    RunFrames(30);
    EXPECT_NEAR(go->transform()->localScale().x, 2 * 1.5f, 0.01f);
    Time::SetTimeScale(0);
    const float at = p->currentTime;
    RunFrames(10);
    EXPECT_FLOAT_EQ(p->currentTime, at);
    p->pulseWhenPaused = true;
    // Six frames of 1/60 s add 0.1 s, although scaled time is still stopped.
    RunFrames(6);
    EXPECT_NEAR(p->currentTime, at + 0.1f, 1e-3f);
    Time::SetTimeScale(1);
    // Stopping restores the original scale at once, without waiting for a frame, and later frames
    // leave it alone.
    p->StopPulse();
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 1));
    RunFrames(5);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 1));
}

TEST_F(MUI_LayoutTest, BlinkingTogglesInRealTimeAndATimedBlinkEndsSwitchedOn) {
    auto* go = GameObject::Create("Badge");
    Renderer* r = Quad(go, 1, 1);
    auto* p = go->AddComponent<MUI_effect_Pulse>();
    // Keeps the scale pulse from starting by itself, so only the blinking is at work.
    p->startPulsing = false;
    // The limit lies just past the second toggle at 1.0 s. After 64 frames, about 1.07 s, the
    // blink has ended and the renderer stays on.
    p->StartBlinkTime(1.05f);
    RunFrames(30);
    EXPECT_FALSE(r->enabled());  // toggled once after 0.5 s
    RunFrames(30);
    EXPECT_TRUE(r->enabled());
    RunFrames(4);
    EXPECT_FALSE(p->blink);  // 1.05 s of game time are over
    EXPECT_TRUE(r->enabled());
    // This blink has no time limit and runs until StopBlink.
    p->StartBlink();
    Time::SetTimeScale(0);
    RunFrames(60);
    EXPECT_TRUE(r->enabled());  // no toggling while paused
    Time::SetTimeScale(1);
    RunFrames(30);
    EXPECT_FALSE(r->enabled());
    // Called while the renderer is off, so this shows that stopping switches it back on and does
    // not freeze it in its current state.
    p->StopBlink();
    EXPECT_TRUE(r->enabled());
}

}  // namespace
