// The banner's time-out and sizing, the compass tape, the on-screen stick's deflection, good position,
// finger rules and hint, and the speed streaks.
#include <cmath>

#include "HudTestSupport.h"
#include "core/config/MUI_data.h"
#include "core/platform/Platform.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "flight/hud/CompassGauge.h"
#include "flight/hud/Message.h"
#include "flight/hud/Speed.h"
#include "flight/hud/VirtualJoystick.h"

using namespace eng;

namespace {

// Counts the sliced background's rebuilds.
class CalculateCounter : public Component {
    ZEL_COMPONENT(CalculateCounter, Component)
public:
    int count = 0;
    void Calculate() { ++count; }
};

}  // namespace

// The background is told to rebuild by message name, so registering this name is all the counter
// needs to stand in for it.
ZEL_REGISTER(CalculateCounter) { r.Message("Calculate", &CalculateCounter::Calculate); }

namespace {

// Builds a banner by hand for the gauge tests, with a text and a background that counts its
// rebuilds. The flown aircraft, the camera and the frame clock come from the base fixture.
class HudGaugesTest : public HudTest {
protected:
    Message* Banner() {
        GameObject* go = GameObject::Create("Banner");
        GameObject* text = GameObject::Create("Text", go->transform());
        text->AddComponent<TextMesh>();
        GameObject* bkg = GameObject::Create("Bkg", go->transform());
        counter = bkg->AddComponent<CalculateCounter>();
        // The banner stays inactive until both handles are set, so it never becomes active without
        // its text and background.
        go->SetActive(false);
        Message* m = go->AddComponent<Message>();
        m->text = Handle<TextMesh>(text->GetComponent<TextMesh>());
        m->bkg = Handle<GameObject>(bkg);
        go->SetActive(true);
        Message::Hide();
        return m;
    }
    CalculateCounter* counter = nullptr;
};

TEST_F(HudGaugesTest, TheBannerTimesOutInGameTimeAndAShowWithoutDelayStays) {
    Message* m = Banner();
    EXPECT_FALSE(Message::IsVisible());
    Message::Show("first", 2);
    EXPECT_TRUE(Message::IsVisible());
    EXPECT_EQ(m->text->text(), "first");
    // 119 frames are 1.98 s, just short of the 2 s asked for; three more bring it to 2.03 s.
    RunFrames(119);
    EXPECT_TRUE(Message::IsVisible());
    RunFrames(3);
    EXPECT_FALSE(Message::IsVisible()) << "gone after 2 s";
    EXPECT_FALSE(m->bkg->activeSelf());

    Message::Show("timed", 2);
    // The second call must also cancel the time-out of the first. 300 frames are 5 s, well past
    // the 2 s that would otherwise hide the banner.
    Message::Show("stays");
    RunFrames(300);
    EXPECT_TRUE(Message::IsVisible()) << "no practical time-out";
    // At time scale 0 the frames go on but game time stands still, so the half second never runs
    // out in 120 frames.
    Time::SetTimeScale(0);
    Message::Show("paused", 0.5f);
    RunFrames(120);
    EXPECT_TRUE(Message::IsVisible()) << "a paused game keeps the banner";
    // The scale is global and would stop the clock for everything that follows.
    Time::SetTimeScale(1);
    Message::Hide();
    EXPECT_FALSE(Message::IsVisible());
}

TEST_F(HudGaugesTest, TheBackgroundFitsTheTextAndGrowsDownOncePerFrame) {
    Message* m = Banner();
    // Lets any sizing left over from making the banner finish, so the count below starts clean.
    RunFrames(1);
    const int before = counter->count;
    MUI_data::scale = 2;
    Message::Show("A longer banner line");
    Message::Show("A longer banner line\nand a second one");
    EXPECT_EQ(counter->count, before) << "sized in the late step, not at once";
    RunFrames(1);
    EXPECT_EQ(counter->count, before + 1) << "shown twice, sized once";
    const Vector3 e = m->text->bounds().extents;
    const Vector3 s = m->bkg->transform()->localScale();
    // Extents are half sizes, hence the factor 2. The margins are 0.9 across and 0.2 down, and the
    // sum is divided by the interface scale: an extent of 3 would give (6 + 0.9) / 2 = 3.45.
    EXPECT_NEAR(s.x, (2 * e.x + 0.9f) / 2, 1e-4f);
    EXPECT_NEAR(s.y, (2 * e.y + 0.2f) / 2, 1e-4f);
    EXPECT_GT(e.y, 0) << "the text has a height";
    // The centre moves down by half the height. The top edge therefore stays where it is and a
    // second line extends the banner downwards.
    EXPECT_NEAR(m->bkg->transform()->localPosition().y, -0.5f * s.y, 1e-4f);
    EXPECT_NEAR(m->text->transform()->localPosition().y, -0.5f * s.y, 1e-4f);
    MUI_data::scale = 1;
}

TEST_F(HudGaugesTest, TheCompassScrollsOneTextureWidthPerTurn) {
    struct Case {
        float yaw, value;
    } cases[] = {{0, 0}, {90, Mathf::PI / 2}, {180, Mathf::PI}, {270, 1.5f * Mathf::PI}, {-45, 1.75f * Mathf::PI}};
    for (const Case& c : cases) {
        const float v = CompassGauge::EulerY(Quaternion::Euler(0, c.yaw, 0));
        // EulerY may return a negative angle, so a full turn is added before comparing. A yaw of
        // 270 can come back as -PI / 2 and then counts as 1.5 PI.
        EXPECT_NEAR(v < 0 ? v + 2 * Mathf::PI : v, c.value, 1e-4f) << c.yaw;
    }
    EXPECT_NEAR(CompassGauge::EulerY(Quaternion::Euler(20, 90, 30)), Mathf::PI / 2, 1e-4f) << "pitch and roll ignored";

    Airplane* a = Flown();
    GameObject* go = GameObject::Create("Compass");
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(Material::Create("Unlit"));
    // A start offset other than zero shows that the gauge scrolls from the material's own offset
    // and leaves y alone.
    r->material()->SetTextureOffset("_MaskTex", Vector2(0.1f, 0.3f));
    auto* g = go->AddComponent<CompassGauge>();
    g->rend = Handle<Renderer>(r);
    Fly(a, 60, [](int) { return Vector2(1, 0); });  // a left turn
    float heading = CompassGauge::EulerY(a->transform()->rotation());
    if (heading < 0) heading += 2 * Mathf::PI;
    // Without a real turn the offset check below would also pass for a tape that doesn't move.
    ASSERT_GT(heading, 0.1f);
    EXPECT_NEAR(g->GetValue(), heading, 1e-4f);
    const Vector2 o = r->material()->GetTextureOffset("_MaskTex");
    // One full turn is one texture width, taken off the start offset. A heading of PI / 2 would
    // move x from 0.1 to 0.1 - 0.25 = -0.15.
    EXPECT_NEAR(o.x, 0.1f - heading / (2 * Mathf::PI), 1e-4f);
    EXPECT_NEAR(o.y, 0.3f, 1e-6f);
}

// Sets up the on-screen stick as on a phone: a mobile profile, fresh settings with the stick
// switched on, and a screen of 1000 by 500 on which the pixel values of the tests are based. The
// profile has to be in place before the settings are initialised, and the values the tests need
// are written after that. Pivot, ring and knob are plain objects, so their transforms show what
// the stick does.
class VirtualJoystickTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        InputSystem::Init();
        InputSystem::Reset();
        PlatformProfile phone;
        phone.mobile = true;
        phone.android = true;
        // The steering read the desktop profile when it was made.
        Platform::ResetForTests(phone);
        MUI_data::ResetForTests();
        MUI_data::Init();
        MUI_data::Set(eCheck::useVirtualJoystick, true);
        MUI_data::SetFloat(eSlider::virtualJoystickSize, 0);
        Screen::SetSize(1000, 500);
        steering->ingameUI = Handle<GameObject>(GameObject::Create("HUD"));
        GameObject* go = GameObject::Create("Stick");
        GameObject* pivot = GameObject::Create("Pivot", go->transform());
        GameObject* bkg = GameObject::Create("Ring", pivot->transform());
        GameObject* knob = GameObject::Create("Knob", pivot->transform());
        vj = go->AddComponent<VirtualJoystick>();
        vj->pivot = Handle<Transform>(pivot->transform());
        vj->bkg = Handle<Transform>(bkg->transform());
        vj->stick = Handle<Transform>(knob->transform());
        // The deflection is static and may still hold the value of an earlier test.
        VirtualJoystick::axis = Vector3::zero;
    }
    void TearDown() override {
        InputSystem::Reset();
        HudTest::TearDown();
    }
    // Looks at the pivot, because the stick hides that child while its own object stays active and
    // keeps reading touches.
    bool Shown() const { return vj->pivot->gameObject()->activeSelf(); }
    VirtualJoystick* vj = nullptr;
};

TEST_F(VirtualJoystickTest, GoodPositionsKeepAFifthOfTheHeightFromBottomAndSides) {
    struct Case {
        Vector2 p;
        // A fifth of the height is 100 pixels and the limit itself is allowed: 100 passes and 99
        // fails, at the right edge 900 passes and 901 fails. The top has no margin, so 499 is
        // good.
        bool good;
    } cases[] = {{{500, 250}, true}, {{500, 99}, false}, {{500, 100}, true}, {{99, 250}, false},
                 {{100, 250}, true}, {{900, 250}, true}, {{901, 250}, false}, {{500, 499}, true}};
    for (const Case& c : cases) EXPECT_EQ(VirtualJoystick::IsGoodPosition(c.p), c.good) << c.p.x << ", " << c.p.y;
    // The centre of the screen is the origin and half the height is 5 units, which makes 50 pixels
    // a unit here. The upper right corner becomes (10, 5); z is fixed at 5.
    EXPECT_EQ(VirtualJoystick::Screen2MUI({500, 250}), Vector3(0, 0, 5));
    EXPECT_EQ(VirtualJoystick::Screen2MUI({1000, 500}), Vector3(10, 5, 5));
}

TEST_F(VirtualJoystickTest, TheDeflectionGrowsWithTheDragAndSaturatesAtUnitLength) {
    vj->startPos = {500, 250};
    // At scale 1 full deflection takes 50 pixels, so 25 give 0.5 and 100 still give 1. A drag of
    // 100 both ways is cut to unit length, 0.7071 on each axis, and keeps its direction. z is 0.1
    // even without a drag.
    struct Case {
        Vector2 p;
        Vector3 axis;
    } cases[] = {{{500, 250}, {0, 0, 0.1f}}, {{525, 250}, {0.5f, 0, 0.1f}}, {{500, 200}, {0, -1, 0.1f}},
                 {{600, 250}, {1, 0, 0.1f}}, {{600, 350}, {0.70710678f, 0.70710678f, 0.1f}}};
    for (const Case& c : cases) {
        const Vector3 d = vj->Delta(c.p);
        EXPECT_NEAR(d.x, c.axis.x, 1e-4f) << c.p.x << ", " << c.p.y;
        EXPECT_NEAR(d.y, c.axis.y, 1e-4f) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(d.z, 0.1f);
    }
    vj->scale = 2;
    EXPECT_NEAR(vj->Delta({600, 250}).x, 1, 1e-4f) << "a bigger stick needs a longer drag";
    // With scale 2 full deflection takes 100 pixels, so a drag of 50 is only half.
    EXPECT_NEAR(vj->Delta({550, 250}).x, 0.5f, 1e-4f);
}

TEST_F(VirtualJoystickTest, AFingerTouchingDownAwayFromTheEdgesHoldsTheStick) {
    // The largest size setting gives the scale of 2 that the checks below rely on.
    MUI_data::SetFloat(eSlider::virtualJoystickSize, 1);
    ScriptedInput::TouchBegin(3, {500, 50});
    RunFrames(1);
    EXPECT_EQ(vj->fingerID, -1) << "too low on the screen";
    // Lifts the refused finger, so the next touch is the only one on the screen.
    ScriptedInput::TouchEnd(3);
    RunFrames(1);

    ScriptedInput::TouchBegin(0, {500, 250});
    RunFrames(1);
    ASSERT_EQ(vj->fingerID, 0);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(vj->waitingForFirstShow);
    ScriptedInput::TouchMove(0, {700, 250});  // twice the full-deflection distance of a size-2 stick
    // The second finger also lands on a good position. It is ignored because the stick is already
    // held, not because of where it is.
    ScriptedInput::TouchBegin(1, {700, 300});
    RunFrames(1);
    EXPECT_EQ(vj->fingerID, 0) << "a second finger is ignored";
    EXPECT_FLOAT_EQ(vj->scale, 2);
    EXPECT_NEAR(VirtualJoystick::axis.x, 1, 1e-4f);
    EXPECT_NEAR(vj->stick->localPosition().x, 2, 1e-4f) << "the knob moves scale times as far";
    // The ring is drawn at twice the scale: 2 * 2 = 4.
    EXPECT_NEAR(vj->bkg->localScale().x, 4, 1e-4f);

    ScriptedInput::TouchEnd(0);
    ScriptedInput::TouchEnd(1);
    RunFrames(2);
    EXPECT_EQ(VirtualJoystick::axis, Vector3::zero) << "back to zero at once";
    EXPECT_FALSE(Shown());
    EXPECT_EQ(vj->fingerID, -1);
}

TEST_F(VirtualJoystickTest, AFingerIdPastTheTouchCountReleasesTheStick) {
    ScriptedInput::TouchBegin(5, {500, 250});
    RunFrames(1);
    // The touch is accepted in spite of its identifier. The release comes only in the next frame,
    // when the held identifier 5 meets a touch count of 1.
    ASSERT_EQ(vj->fingerID, 5);
    ScriptedInput::TouchMove(5, {510, 250});
    RunFrames(1);
    EXPECT_EQ(vj->fingerID, -1) << "identifier 5 with one touch";
    EXPECT_FALSE(Shown());
}

TEST_F(VirtualJoystickTest, TheStickHintBlinksUntilTheFirstTouchAndTheStickHidesWithTheHud) {
    // 305 frames are 5.08 s: the hint comes on about 5 s after the start, so this looks just after
    // it has appeared.
    RunFrames(5 * 60 + 5);
    EXPECT_TRUE(vj->waitingBlinkOn);
    EXPECT_TRUE(Shown());
    // With no finger to follow, the hint shows the stick at a fixed place.
    EXPECT_EQ(vj->pivot->localPosition(), Vector3(3, -1, 0));
    // Another 50 frames bring the time to 5.92 s, past the 0.8 s for which the hint stays lit.
    RunFrames(50);
    EXPECT_FALSE(vj->waitingBlinkOn) << "off after 0.8 s";
    ScriptedInput::TouchBegin(0, {500, 250});
    RunFrames(1);
    EXPECT_FALSE(vj->waitingForFirstShow);
    ScriptedInput::TouchEnd(0);
    RunFrames(120);
    EXPECT_FALSE(vj->waitingBlinkOn) << "no hint after the first touch";

    // This finger stays down to the end of the test. What hides the stick below is therefore the
    // HUD or the controller, and not a release.
    ScriptedInput::TouchBegin(1, {500, 250});
    RunFrames(1);
    ASSERT_TRUE(Shown());
    steering->ingameUI->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(Shown()) << "hidden with the HUD outside missile view";
    // The HUD is shown again in the same step, which leaves the controller as the only reason for
    // the stick to stay hidden.
    steering->inputFromController = true;
    steering->ingameUI->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(Shown()) << "hidden while a controller steers";
}

TEST_F(HudGaugesTest, StreaksRushPastOnlyAboveCruiseThrottle) {
    MakeCamera();
    Airplane* a = Flown();
    GameObject* go = GameObject::Create("Streaks");
    go->AddComponent<MeshFilter>();
    auto* r = go->AddComponent<MeshRenderer>();
    Speed* s = go->AddComponent<Speed>();
    s->r = Handle<Renderer>(r);
    a->trottle = 1;
    RunFrames(1);
    // 50 streaks of three vertices each. The loop below steps by three: the first vertex of a
    // streak is its far end, at z between 200 and 300, and the next one lies at z = 0.
    ASSERT_EQ(s->vertices.size(), 150u);
    EXPECT_EQ(go->GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 150);
    for (size_t j = 0; j < s->vertices.size(); j += 3) {
        const Vector3 far = s->vertices[j];
        EXPECT_TRUE(far.z >= 200 && far.z <= 300 && std::fabs(far.x) <= 50 && std::fabs(far.y) <= 25);
        EXPECT_EQ(s->vertices[j + 1].z, 0);
    }
    // 3 * 7 is the first vertex of streak 7, taken as a sample of the texture coordinates.
    EXPECT_EQ(s->uv[3 * 7], Vector2(0.333f + 0.15f, 1.4f + 1));
    EXPECT_FALSE(r->enabled()) << "cruise throttle shows none";

    a->trottle = 2;
    // The offset advances by the throttle divided by 60 in each frame, so about 2 / 60 = 0.033
    // here.
    const float before = s->offset;
    RunFrames(1);
    EXPECT_TRUE(r->enabled());
    // The flight model eases the throttle back towards 1 before the streaks read it.
    EXPECT_NEAR(s->offset - before, a->trottle / 60, 1e-4f);
    // The shader gets the throttle above cruise: 0 at throttle 1 and nearly 1 at throttle 2.
    EXPECT_NEAR(Shader::GetGlobalFloat("_SpeedA"), a->trottle - 1, 1e-5f);
    EXPECT_GT(a->trottle, 1.9f);
    EXPECT_EQ(go->transform()->position(), PlaneCamera::t->position());
    // Looking back, the streaks have to run the other way, so the shader gets the offset with its
    // sign turned.
    steering->backCannonsMode = true;
    RunFrames(1);
    EXPECT_NEAR(Shader::GetGlobalFloat("_SpeedY"), -s->offset, 1e-6f);
    // 100 frames at throttle 2 add up to about 3.3, so the offset has to wrap to stay within 2.
    // The throttle is set again in each frame because the flight model pulls it back towards
    // cruise.
    for (int i = 0; i < 100; ++i) {
        a->trottle = 2;
        RunFrames(1);
        EXPECT_LE(s->offset, 2);
    }

    GameObject* bare = GameObject::Create("NoMesh");
    bare->AddComponent<Speed>()->UpdateMesh();  // logs "MeshFilter not found!" and keeps going
}

}  // namespace

namespace {

TEST_F(HudGaugesTest, TheHudTemplatesRunBeforeAndWithoutAFlownAircraft) {
    ASSERT_NE(Template::Instantiate("HUD/FlightCamera"), nullptr);
    GameObject* hud = Template::Instantiate("HUD/FlightHud");
    ASSERT_NE(hud, nullptr);
    // A full second without an aircraft: the camera, banner and stick of the templates must run
    // through their updates with nothing to follow.
    RunFrames(60);
    EXPECT_TRUE(PlaneCamera::instance);
    EXPECT_TRUE(Message::inst);
    EXPECT_FALSE(Message::IsVisible());
    EXPECT_FALSE(hud->transform()->Find("VirtualJoystick/Pivot")->gameObject()->activeSelf());
    // The aircraft arrives when the HUD is already running. The same objects must pick it up, and
    // the sight is expected from here on.
    Airplane* a = Flown();
    a->trottle = 2;
    RunFrames(10);
    EXPECT_TRUE(Crosshair::t);
    Message::Show("x", 1);
    RunFrames(1);
    EXPECT_TRUE(Message::IsVisible());
}

}  // namespace
