// Check boxes bound to option switches, the radio pair, and the sliding switch.
#include "UiTestSupport.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "ui/controls/MUI_Checkbox.h"
#include "ui/controls/MUI_CheckboxOn.h"
#include "ui/controls/SlideSwitchPosition.h"

using namespace eng;
using Msgs = std::vector<std::string>;

namespace {

// Clicks check boxes through screen positions and checks three things together: the option in
// MUI_data, the material shown and the message to the receiver. A second fixture drives the
// sliding switch, whose state follows its target's position between two markers. Boxes need a
// frame after creation before they are clicked, and the switch needs its markers before it wakes.
// The recorder's log and last flag are static, so counts are taken after clearing the log.
class MUI_CheckboxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        on = Material::Create("Transparent");
        off = Material::Create("Transparent");
        receiver = GameObject::Create("Receiver");
        receiver->AddComponent<UiRecorder>();
    }
    template <class C>
    C* Box(const std::string& name, eCheck option, Vector3 pos, bool invert = false) {
        // The option is switched off before the box exists, so the test starts from a known state
        // whatever ran earlier.
        MUI_data::Set(option, false);
        auto* go = Panel(name, pos);
        // Only materialOff is assigned below; the box has to pick up its "on" look from this
        // renderer when it starts.
        Quad(go, 1, 1)->SetSharedMaterial(on);  // the panel's own look is the "on" look
        auto* c = go->template AddComponent<C>();
        c->stateNum = option;
        c->materialOff = off;
        c->objectToCall = receiver;
        c->functionToCall = "Toggled";
        // Only MUI_CheckboxOn gets the flag; the compile-time test keeps the line out for a box
        // type without such a field.
        if constexpr (std::is_same_v<C, MUI_CheckboxOn>) c->invert = invert;
        return c;
    }
    static std::shared_ptr<Material> Shown(Component* c) { return c->GetComponent<Renderer>()->sharedMaterials().front(); }

    std::shared_ptr<Material> on, off;
    GameObject* receiver = nullptr;
};

TEST_F(MUI_CheckboxTest, AClickTogglesTheOptionInMemoryShowsItAndTellsTheReceiver) {
    auto* box = Box<MUI_Checkbox>("Subtitles", eCheck::showSubtitles, {0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(box->materialOn, on);
    EXPECT_EQ(Shown(box), off);  // the switch starts off
    ClickAt(ScreenOf({0, 0, 0}));
    EXPECT_TRUE(MUI_data::Get(eCheck::showSubtitles));
    EXPECT_EQ(Shown(box), on);
    EXPECT_EQ(UiRecorder::lastFlag, 1);
    ClickAt(ScreenOf({0, 0, 0}));
    EXPECT_FALSE(MUI_data::Get(eCheck::showSubtitles));
    EXPECT_EQ(Shown(box), off);
    EXPECT_EQ(UiRecorder::lastFlag, 0);
}

// Both boxes share one option and the inverted one reads it the other way round: true lights
// "Yes", false lights "No". A click sets the box's own value instead of toggling, so a second
// click on "Yes" changes nothing.
TEST_F(MUI_CheckboxTest, TwoBoxesOnOneSwitchActAsARadioPair) {
    auto* yes = Box<MUI_CheckboxOn>("Yes", eCheck::autoFire, {-2, 0, 0});
    auto* no = Box<MUI_CheckboxOn>("No", eCheck::autoFire, {2, 0, 0}, true);
    RunFrames(1);
    EXPECT_EQ(Shown(yes), off);
    EXPECT_EQ(Shown(no), on);
    ClickAt(ScreenOf({-2, 0, 0}));
    EXPECT_TRUE(MUI_data::Get(eCheck::autoFire));
    EXPECT_EQ(Shown(yes), on);
    // The partner is repainted by an explicit call, so the check does not rest on a click on "Yes"
    // reaching "No".
    no->ChangeMaterial();
    EXPECT_EQ(Shown(no), off);
    // Cleared so that the count of 1 below belongs to the next click alone.
    UiRecorder::log.clear();
    ClickAt(ScreenOf({-2, 0, 0}));  // already on: stays on, still tells the receiver
    EXPECT_TRUE(MUI_data::Get(eCheck::autoFire));
    EXPECT_EQ(UiRecorder::lastFlag, 1);
    EXPECT_EQ(std::count(UiRecorder::log.begin(), UiRecorder::log.end(), "Receiver:Toggled"), 1);
    ClickAt(ScreenOf({2, 0, 0}));
    EXPECT_FALSE(MUI_data::Get(eCheck::autoFire));
    EXPECT_EQ(Shown(no), on);
}

// Enabling paints the "off" look before the start. If the start then took the look on display as
// "on", gold would be lost and the box could never show it.
TEST_F(MUI_CheckboxTest, AnOnLookFromTheSceneSurvivesABoxThatStartsOff) {
    auto* box = Box<MUI_CheckboxOn>("Yes", eCheck::fogOff, {0, 0, 0});
    auto gold = Material::Create("Transparent");
    box->materialOn = gold;
    box->gameObject()->SetActive(false);
    box->gameObject()->SetActive(true);  // enabled with its look set: shows "off" before its start
    RunFrames(1);
    EXPECT_EQ(box->materialOn, gold);
    // Setting the option directly does not go through the box, so the look is refreshed by hand.
    MUI_data::Set(eCheck::fogOff, true);
    box->ChangeMaterial();
    EXPECT_EQ(Shown(box), gold);
}

// The box has to find the scroll area above it in the hierarchy. The flag must be clear after the
// first frame, so that the later true can only come from ChangeMaterial.
TEST_F(MUI_CheckboxTest, ALookChangeInsideAClippedListAsksForAReMeasure) {
    auto* list = GameObject::Create("List");
    auto* area = list->AddComponent<MUI_ClippedScroll>();
    auto* box = Box<MUI_Checkbox>("Box", eCheck::fogOff, {0, 0, 0});
    box->transform()->SetParent(list->transform());
    RunFrames(1);
    EXPECT_FALSE(area->changedContents);
    box->ChangeMaterial();
    EXPECT_TRUE(area->changedContents);
}

// The start position passed to Switch picks the first state: the markers stand at x = 0 and x =
// 10, so 4 begins at the first and 6 at the second.
class SlideSwitchTest : public UiTest {
protected:
    SlideSwitchPosition* Switch(Vector3 start) {
        auto* go = GameObject::Create("Switch");
        // The object stays inactive while its fields are filled in, since a switch added to an
        // active object checks its parameters at once. Awake is then called by hand, before the
        // activation.
        go->SetActive(false);
        auto* s = go->AddComponent<SlideSwitchPosition>();
        target = GameObject::Create("Panel");
        target->transform()->SetPosition(start);
        auto* a = GameObject::Create("First");
        auto* b = GameObject::Create("Second");
        b->transform()->SetPosition({10, 0, 0});
        hide = GameObject::Create("Hide");
        arrowHide = GameObject::Create("ArrowHide");
        arrowShow = GameObject::Create("ArrowShow");
        s->target = target->transform();
        s->firstPosition = a->transform();
        s->secondPosition = b->transform();
        s->speed = 5;
        s->hideObjectOnSecondPosition = hide;
        s->arrowHide = arrowHide;
        s->arrowShow = arrowShow;
        s->Awake();
        go->SetActive(true);
        return s;
    }
    GameObject *target = nullptr, *hide = nullptr, *arrowHide = nullptr, *arrowShow = nullptr;
};

// Follows a full trip there and half a trip back. The arrows and the hidden object are checked at
// the ends of a slide, where the state settles.
TEST_F(SlideSwitchTest, AClickSlidesTheTargetOverAndTheArrowsShowTheNextWay) {
    auto* s = Switch({4, 0, 0});
    EXPECT_EQ(s->state, SlideSwitchPosition::State::first);
    EXPECT_TRUE(arrowHide->activeSelf());
    EXPECT_FALSE(arrowShow->activeSelf());
    s->gameObject()->SendMessage("Click");
    EXPECT_EQ(s->state, SlideSwitchPosition::State::first_to_second);
    RunFrames(1);
    // The distance to go is 6 and one frame covers speed times frame time of it: 6 * 5 / 60 = 0.5,
    // so x moves from 4 to 4.5.
    EXPECT_NEAR(target->transform()->position().x, 4 + 6 * 5.0f / 60, 1e-4f);  // a share of the way
    s->Click();  // ignored while sliding
    EXPECT_EQ(s->state, SlideSwitchPosition::State::first_to_second);
    RunFrames(200);
    EXPECT_EQ(s->state, SlideSwitchPosition::State::second);
    // An exact comparison: the slide must finish on the marker itself, not just near it.
    EXPECT_EQ(target->transform()->position(), Vector3(10, 0, 0));
    EXPECT_FALSE(hide->activeSelf());
    EXPECT_FALSE(arrowHide->activeSelf());
    EXPECT_TRUE(arrowShow->activeSelf());
    s->Click();
    EXPECT_EQ(s->state, SlideSwitchPosition::State::second_to_first);
    // The way back has only begun, so the arrow of the second position is still showing.
    EXPECT_TRUE(arrowShow->activeSelf());
    s->gameObject()->SetActive(false);  // disabled while sliding: jumps to the end
    EXPECT_EQ(s->state, SlideSwitchPosition::State::first);
    EXPECT_EQ(target->transform()->position(), Vector3(0, 0, 0));
    EXPECT_TRUE(hide->activeSelf());
}

// The click is accepted in a pause, but the slide moves by scaled time and so stays at 6. A switch
// without markers reports an error when added, and a click must then leave its state as it was.
TEST_F(SlideSwitchTest, APausedGameHoldsTheSwitchAndMissingMarkersAreLogged) {
    auto* s = Switch({6, 0, 0});
    EXPECT_EQ(s->state, SlideSwitchPosition::State::second);  // nearer to the second marker
    Time::SetTimeScale(0);
    s->Click();
    RunFrames(10);
    EXPECT_EQ(target->transform()->position(), Vector3(6, 0, 0));
    Time::SetTimeScale(1);
    // The capture has to exist before the component is added, because the error is logged during
    // that call.
    LogCapture log;
    auto* bad = GameObject::Create("Bad")->AddComponent<SlideSwitchPosition>();
    EXPECT_TRUE(log.ContainsError("missing parameters"));
    bad->Click();
    EXPECT_EQ(bad->state, SlideSwitchPosition::State::first);
}

}  // namespace
