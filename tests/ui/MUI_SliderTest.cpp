// Sliders: value to knob and finger to value, option-bound and custom, horizontal and vertical.
#include "UiTestSupport.h"

#include "ui/controls/MUI_Slider.h"
#include "ui/controls/MUI_SliderVertical.h"

using namespace eng;

namespace {

// Builds a slider of either kind on a bar four units long and checks both directions of its
// mapping, from stored value to knob position and from hit point to value. The Slider helper
// assembles bar, knob and option while the bar is inactive and then activates it, so a test starts
// with a bound slider. Horizontal sliders are moved by the MoveSlider message or by a mouse drag,
// vertical ones by press, release and click. In the bar's local units a margin of 0.1 is kept at
// both ends, so the knob travels from -0.4 to 0.4.
class MUI_SliderTest : public UiTest {
protected:
    // A bar 4 wide at the origin; its knob starts elsewhere and is taken as a child when enabled.
    template <class S>
    S* Slider(eSlider option, bool vertical = false) {
        auto* knob = GameObject::Create("Knob");
        knob->transform()->SetPosition({7, 3, 0});
        auto* bar = Panel("Bar", {0, 0, 0}, 1, 1);
        bar->transform()->SetLocalScale(vertical ? Vector3(1, 4, 1) : Vector3(4, 1, 1));
        // Enabling is what takes the knob as a child, so the bar stays inactive until square and
        // val are set.
        bar->SetActive(false);
        S* s = bar->AddComponent<S>();
        s->square = knob->transform();
        s->val = option;
        // Awake has already made the still unbound slider custom. The flag is cleared and Awake
        // runs again with the option in place; for eSlider::num that second run sets the flag
        // again.
        if constexpr (std::is_same_v<S, MUI_Slider>) {
            s->isCustom = false;  // creation ran before the binding was set, as scene data would not
            s->Awake();
        }
        bar->SetActive(true);
        return s;
    }
};

TEST_F(MUI_SliderTest, TheKnobShowsTheValueInsideTheMarginsAndTheFingerSetsIt) {
    MUI_data::SetFloat(eSlider::volumeMusic, 0.25f);
    auto* s = Slider<MUI_Slider>(eSlider::volumeMusic);
    EXPECT_EQ(s->square->parent(), s->transform());
    // 0.1 - 0.5 + 0.2 puts the knob at -0.2; nothing remains of the position (7, 3) it was created
    // at.
    EXPECT_EQ(s->square->localPosition(), Vector3(0.1f - 0.5f + 0.25f * 0.8f, 0, -0.01f));
    std::vector<float> reported;
    s->SetValChangedCallback([&](MUI_Slider*, float v) { reported.push_back(v); });
    struct Case {
        float worldX, value;
    } cases[] = {{0, 0.5f}, {-1.6f, 0}, {1.6f, 1}, {-5, 0}, {5, 1}, {0.8f, 0.75f}};
    // World x is divided by the bar's length before the margin is taken off: 0.8 / 4 = 0.2, and
    // (0.2 + 0.4) / 0.8 = 0.75. Points past the margins, such as 5, clamp to 0 or 1.
    for (const Case& c : cases) {
        MUI_Input::hitPointMUI = Vector3(c.worldX, 0, 0);
        s->gameObject()->SendMessage("MoveSlider");
        EXPECT_NEAR(MUI_data::GetFloat(eSlider::volumeMusic), c.value, 1e-5f) << c.worldX;
        EXPECT_NEAR(s->square->localPosition().x, -0.4f + c.value * 0.8f, 1e-5f);
    }
    EXPECT_EQ(reported.size(), 6u);
}

TEST_F(MUI_SliderTest, CustomValuesAreStoredUnclampedAndOptionsClamped) {
    auto* custom = Slider<MUI_Slider>(eSlider::num);
    EXPECT_TRUE(custom->isCustom);  // an unbound slider becomes custom
    custom->SetVal(1.5f);
    EXPECT_FLOAT_EQ(custom->GetVal(), 1.5f);
    EXPECT_FLOAT_EQ(custom->square->localPosition().x, -0.4f + 1.5f * 0.8f);  // beyond the bar's end
    auto* option = Slider<MUI_Slider>(eSlider::volumeBattle);
    option->SetVal(1.5f);
    EXPECT_FLOAT_EQ(option->GetVal(), 1);
    // Writing a custom value turns a slider that was bound to an option into a custom one.
    option->SetCustomVal(0.3f);
    EXPECT_TRUE(option->isCustom);
    EXPECT_FLOAT_EQ(option->GetCustomVal(), 0.3f);
}

TEST_F(MUI_SliderTest, ADragMovesAHorizontalSliderEveryFrame) {
    auto* s = Slider<MUI_Slider>(eSlider::volumeEditorMusic);
    MouseDown(ScreenOf({-1, 0, 0}));
    RunFrames(1);
    // Read before the pointer moves, so it shows that the press alone sets the value: x = -1 is
    // -0.25 on the bar, and (-0.25 + 0.4) / 0.8 = 0.1875.
    const float atPress = s->GetVal();
    MouseAt(ScreenOf({0, 0, 0}));
    RunFrames(1);
    MouseAt(ScreenOf({1, 0, 0}));
    RunFrames(1);
    EXPECT_NEAR(atPress, 0.1875f, 1e-3f);
    EXPECT_NEAR(s->GetVal(), 0.8125f, 1e-3f);
    MouseUp();
    RunFrames(1);
}

TEST_F(MUI_SliderTest, AVerticalSliderTakesPressAndReleaseAndTellsItsReceiver) {
    auto* s = Slider<MUI_SliderVertical>(eSlider::UItransparency, true);
    auto* receiver = GameObject::Create("Receiver");
    receiver->AddComponent<UiRecorder>();
    s->objectToCall = receiver;
    s->functionToCall = "Changed";
    std::vector<std::pair<float, float>> changes;
    s->SetValChangedCallback([&](MUI_SliderVertical*, float o, float n) { changes.emplace_back(o, n); });
    MouseDown(ScreenOf({0, 1.6f, 0}));
    RunFrames(1);
    // This point is beside the bar at the height of value 0, so a slider that followed drags would
    // leave 1 here.
    MouseAt(ScreenOf({3, -1.6f, 0}));
    RunFrames(1);
    EXPECT_NEAR(MUI_data::GetFloat(eSlider::UItransparency), 1, 1e-5f);  // no drag moves
    MouseUp();
    RunFrames(1);
    EXPECT_EQ(changes.size(), 1u);  // released beside it: no click
    ClickAt(ScreenOf({0, 0, 0}));
    // The click adds two changes to the one from the first press, one for its press and one for
    // its release.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[1].first, 1, 1e-5f);
    EXPECT_NEAR(changes[2].second, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(UiRecorder::lastValue, 0.5f);
}

TEST_F(MUI_SliderTest, AVerticalSliderThatFollowsItsOptionPlacesTheKnobForTheStoredValue) {
    auto* s = Slider<MUI_SliderVertical>(eSlider::accelerometerSensitivity, true);
    s->update = true;
    // Read as a finger position this would give 0, so a knob at 0.2 can only come from the stored
    // 0.75.
    MUI_Input::hitPointMUI = Vector3(0, -1.6f, 0);  // a stale tap far from the new value
    MUI_data::SetFloat(eSlider::accelerometerSensitivity, 0.75f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(MUI_data::GetFloat(eSlider::accelerometerSensitivity), 0.75f);
    EXPECT_FLOAT_EQ(s->newVal, 0.75f);
    EXPECT_NEAR(s->square->localPosition().y, -0.4f + 0.75f * 0.8f, 1e-5f);
}

}  // namespace
