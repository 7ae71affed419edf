// Gamepad navigation driven by a scripted gamepad through the shipped action map: the focus window,
// the control test, the next control by angle and gap, stick steps, slider and scroll holds, and one
// click per frame across windows and controls.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/scene/Template.h"
#include "core/input/ControllerInput.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Gamepad.h"
#include "ui/controls/MUI_Slider.h"
#include "ui/scroll/MUI_ClippedScroll_Bar.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/navigation/ControllerNextSelection.h"
#include "ui/navigation/ControllerSelectable.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "world/render/ColorSetup.h"

using namespace eng;
using NavWindow = ControllerSelectionWindow;

namespace {

// Plays through gamepad navigation: a window selects one of its controls, directions move that
// selection, and A clicks it. SetUp() attaches a scripted gamepad and makes sure it is the current
// input, since without that nothing is selected. Tests build a window with MakeWindow() and fill
// it with Control(). They then either call the window's selection methods directly or send input
// with Press() and Stick(), which run the frames that handle it. Selected() and Log() show the
// outcome.
class ControllerSelectionWindowTest : public UiTest {
protected:
    // The input object runs a few frames before the gamepad is attached, so that the new gamepad
    // is seen as a change. The final check stops a test early when the gamepad did not become the
    // current input.
    void SetUp() override {
        UiTest::SetUp();
        ActionMap::SetPersistBindings(false);
        MUI_data::Init();
        ControllerInput::ForceCreate();
        RunFrames(3);
        pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);  // attaching counts as gamepad use
        RunFrames(1);
        ASSERT_TRUE(ControllerInput::HaveUIInputFromJoystick());
    }
    // The bindings and the colour style are process-wide and would otherwise carry over into the
    // next test.
    void TearDown() override {
        UiTest::TearDown();
        ActionMap::Clear();
        ColorSetup::colorStyle = 0;
    }
    // A smaller z is nearer the camera, which decides the focus when several windows are open.
    static NavWindow* MakeWindow(const std::string& name, float z) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        return go->AddComponent<NavWindow>();
    }
    /// A selectable control at a point of its window; zero-sized unless it gets a quad.
    static GameObject* Control(NavWindow* w, const std::string& name, Vector3 local, Transform* parent = nullptr) {
        // `local` is relative to `parent` when one is given, otherwise to the window. The panel
        // brings the collider that the control test looks at.
        GameObject* go = Panel(name, local, 1, 1, parent ? parent : w->transform());
        go->AddComponent<ControllerSelectable>();
        return go;
    }
    // The second frame lets the release be seen, so the next Press() of the same button counts as
    // a new press.
    void Press(GamepadButton b) {
        ScriptedInput::GamepadButtonState(pad, b, true);
        RunFrames(1);
        ScriptedInput::GamepadButtonState(pad, b, false);
        RunFrames(1);
    }
    // Both axes are set before a frame runs, so a diagonal arrives as one direction. The stick
    // stays where it was put until the next call.
    void Stick(float x, float y, int frames = 1) {
        ScriptedInput::GamepadAxisValue(pad, GamepadAxis::LeftStickX, x);
        ScriptedInput::GamepadAxisValue(pad, GamepadAxis::LeftStickY, y);
        RunFrames(frames);
    }
    // Gives the text "none" when nothing is selected, so tests can compare names without a null
    // check.
    static std::string Selected(NavWindow* w) { return w->GetSelectedObject() ? w->GetSelectedObject()->name() : "none"; }
    int pad = 0;
};

TEST_F(ControllerSelectionWindowTest, TheNearestWindowHasTheFocusAndOneClickGoesOutPerFrame) {
    NavWindow* back = MakeWindow("Back", 5);
    Control(back, "BackButton", {0, 0, 0});
    NavWindow* front = MakeWindow("Front", 3);
    Control(front, "FrontButton", {0, 1, 0});
    GameObject* direct = Control(front, "Direct", {0, -1, 0});
    direct->GetComponent<ControllerSelectable>()->action = ControllerInput::eAction::UI_Action_OK;
    RunFrames(3);  // each selects its first control two frames after it was enabled
    EXPECT_EQ(NavWindow::GetFocusWindow(), front);
    // A window without the focus still keeps a selection of its own, ready for when the focus
    // comes to it.
    EXPECT_EQ(Selected(back), "BackButton");
    EXPECT_EQ(Selected(front), "FrontButton");  // the highest
    Press(GamepadButton::A);
    // The control bound to OK and the window's click share one time stamp: one click in that frame.
    EXPECT_EQ(Log(), std::vector<std::string>{"Direct:Click"});
    // The log keeps growing, so it is emptied before the next press is checked.
    UiRecorder::log.clear();
    direct->GetComponent<ControllerSelectable>()->action = ControllerInput::eAction::none;
    Press(GamepadButton::A);
    EXPECT_EQ(Log(), std::vector<std::string>{"FrontButton:Click"});
    UiRecorder::log.clear();
    front->gameObject()->SetActive(false);
    // The focus moves on as soon as the front window is inactive, with no frame in between.
    EXPECT_EQ(NavWindow::GetFocusWindow(), back);
    // This holds for the current frame only. Press() runs a new one, so its click still goes out.
    NavWindow::IgnoreActionClickInThisFrame();
    Press(GamepadButton::A);
    EXPECT_EQ(Log(), std::vector<std::string>{"BackButton:Click"});
}

// Each control has one property that decides whether it can be selected. Only "Ok" and "Stays"
// pass: a disabled renderer, a disabled collider, disableSelection, a visible blocking collider,
// being inactive and an inactive parent each rule a control out.
TEST_F(ControllerSelectionWindowTest, TheControlTest) {
    NavWindow* w = MakeWindow("Win", 0);
    GameObject* plain = Panel("Plain", {0, 0, 0}, 1, 1, w->transform());  // no kit control on it
    Control(w, "Ok", {1, 0, 0});
    GameObject* hiddenRenderer = Control(w, "HiddenRenderer", {2, 0, 0});
    Quad(hiddenRenderer, 1, 1)->SetEnabled(false);
    GameObject* stays = Control(w, "Stays", {3, 0, 0});
    Quad(stays, 1, 1)->SetEnabled(false);
    // This flag lifts the renderer rule, which is the only difference from "HiddenRenderer".
    stays->GetComponent<ControllerSelectable>()->SetEnabledIfRendererDisabled(true);
    GameObject* noCollider = Control(w, "NoCollider", {4, 0, 0});
    noCollider->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* never = Control(w, "Never", {5, 0, 0});
    never->GetComponent<ControllerSelectable>()->disableSelection = true;
    GameObject* blocked = Control(w, "Blocked", {6, 0, 0});
    GameObject* popup = Panel("Popup", {0, -3, 0});
    // The popup is not part of the window. Its enabled collider alone blocks the control, and
    // switching that collider off further down makes the control selectable again.
    blocked->GetComponent<ControllerSelectable>()->disableSelectionIfColliderVisible = {popup};
    GameObject* inactive = Control(w, "Inactive", {7, 0, 0});
    inactive->SetActive(false);
    GameObject* group = GameObject::Create("Group", w->transform());
    // The control itself stays active; only the group above it is switched off.
    Control(w, "UnderInactive", {8, 0, 0}, group->transform());
    group->SetActive(false);
    std::vector<std::string> names;
    for (auto& h : w->GetSelectableControls()) names.push_back(h->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Ok", "Stays"}));
    EXPECT_FALSE(NavWindow::IsSelectableObject(plain));
    popup->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(NavWindow::IsSelectableObject(blocked));
}

// One layout around a control "Start" at the origin. `candidates` are the other controls with
// their positions, and `expected` is the name selected after one step in `dir`; "Start" means that
// the selection stays.
struct ScoreCase {
    const char* name;
    Vector2 dir;
    // Points for each unit of gap, added to one point for each degree off the direction; the
    // lowest sum wins.
    int distanceMul;
    // When set, a diagonal direction is treated as a straight one.
    bool rightAngles;
    std::vector<std::pair<const char*, Vector3>> candidates;
    const char* expected;
};

TEST_F(ControllerSelectionWindowTest, TheNextControlByAngleAndGap) {
    // These controls have no quad and so no size, which makes the gap simply the distance between
    // two points.
    const float c30 = std::cos(30 * 3.14159265f / 180), s30 = 0.5f;
    const float c70 = std::cos(70 * 3.14159265f / 180), s70 = std::sin(70 * 3.14159265f / 180);
    // At weight 5 Far costs 0 + 15 and Near 30 + 6, so Far wins. In the 70 degree case Off would
    // cost 70 + 20 = 90 against 200 for Ahead, so it loses by being excluded and not by its sum.
    // For the free diagonal both are 45 degrees off: Right costs 45 + 20 = 65 and Up 45 + 30 = 75.
    const ScoreCase cases[] = {
        // 20 per unit of gap against 1 per degree: 30 + 1.2 * 20 beats 0 + 3 * 20.
        {"gap weighs 20", {1, 0}, 20, false, {{"Far", {3, 0, 0}}, {"Near", {1.2f * c30, 1.2f * s30, 0}}}, "Near"},
        {"gap weighs 5", {1, 0}, 5, false, {{"Far", {3, 0, 0}}, {"Near", {1.2f * c30, 1.2f * s30, 0}}}, "Far"},
        {"70 degrees off is never a candidate", {1, 0}, 20, false, {{"Off", {c70, s70, 0}}, {"Ahead", {10, 0, 0}}}, "Ahead"},
        {"nothing that way", {1, 0}, 20, false, {{"Off", {c70, s70, 0}}, {"Behind", {-1, 0, 0}}}, "Start"},
        {"equal angle: the smaller gap", {0, 1}, 20, false, {{"Two", {0, 2, 0}}, {"One", {0, 1, 0}}}, "One"},
        {"a diagonal counts as vertical", {0.8f, 0.8f}, 20, true, {{"Right", {1, 0, 0}}, {"Up", {0, 1.5f, 0}}}, "Up"},
        {"a free diagonal", {0.8f, 0.8f}, 20, false, {{"Right", {1, 0, 0}}, {"Up", {0, 1.5f, 0}}}, "Right"},
    };
    for (const ScoreCase& k : cases) {
        SCOPED_TRACE(k.name);
        NavWindow* w = MakeWindow("Win", 0);
        w->selectNextPriorDistanceMul = k.distanceMul;
        w->selectDirOnlyRightAngles = k.rightAngles;
        GameObject* start = Control(w, "Start", {0, 0, 0});
        for (const auto& [name, p] : k.candidates) Control(w, name, p);
        // No frame has run yet, so the window has not made its own first choice and the start is
        // set by hand.
        w->SelectObject(start);
        ASSERT_EQ(Selected(w), "Start");
        w->SelectNextObjectInDirection(k.dir);
        EXPECT_EQ(Selected(w), k.expected);
        // The old window must be gone before the next case builds another one with the same names.
        Object::Destroy(w->gameObject());
        RunFrames(1);
    }
}

// Goes through what can overrule the angle and gap choice: a fixed link, a callback, membership of
// a list, and the defaults for the first control. The steps share one window, so each starts from
// the selection the previous one left.
TEST_F(ControllerSelectionWindowTest, LinksCallbacksListsAndTheFirstControl) {
    NavWindow* w = MakeWindow("Win", 0);
    GameObject* start = Control(w, "Start", {0, 0, 0});
    Control(w, "Right", {1, 0, 0});
    GameObject* linked = Control(w, "Linked", {-3, 3, 0});
    // Without the link a step to the right would reach "Right", which lies straight ahead one unit
    // away.
    start->AddComponent<ControllerNextSelection>()->right = linked;
    w->SelectObject(start);
    w->SelectNextObjectInDirection({1, 0});
    EXPECT_EQ(Selected(w), "Linked");
    // The callback is asked with the direction, and the control it returns is selected. It is
    // taken out again below, so that the list steps go by position.
    w->SetCallbackNextControlFromDir([&](GameObject*, Vector2 d) { return d.y < 0 ? start : nullptr; });
    w->SelectNextObjectInDirection({0, -1});
    EXPECT_EQ(Selected(w), "Start");
    w->SetCallbackNextControlFromDir(nullptr);

    // Inside a list, a control outside it comes only when none of the list lies that way.
    auto* list = GameObject::Create("List", w->transform());
    list->AddComponent<MUI_Scroll>();
    GameObject* a = Control(w, "ListA", {0, -1, 0}, list->transform());
    Control(w, "ListB", {0, -4, 0}, list->transform());
    // "Outside" is only 0.5 below ListA while ListB is 3 below it, so distance alone would choose
    // "Outside".
    Control(w, "Outside", {0, -1.5f, 0});
    Control(w, "Below", {0, -6, 0});
    w->SelectObject(a);
    w->SelectNextObjectInDirection({0, -1});
    EXPECT_EQ(Selected(w), "ListB");  // farther, but in the list
    // From ListB at y = -4 no other row of the list lies further down, so controls outside it
    // count now, and "Below" at -6 is the one in that direction.
    w->SelectNextObjectInDirection({0, -1});
    EXPECT_EQ(Selected(w), "Below");

    w->SelectFurthermostControl();
    EXPECT_EQ(Selected(w), "Linked");
    w->SelectFirstControl(true);
    EXPECT_EQ(Selected(w), "Linked");  // the highest
    // A default goes before the highest control, and the one-time choice below goes before the
    // default for a single call.
    w->SetDefaultFirstSelected(a);
    w->SelectFirstControl(true);
    EXPECT_EQ(Selected(w), "ListA");
    w->OneTimeChangeDefaultFirstSelected(start);
    w->SelectFirstControl(true);
    EXPECT_EQ(Selected(w), "Start");
    w->SelectFirstControl(true);
    EXPECT_EQ(Selected(w), "ListA");  // the one-time choice is used up
    w->SelectObject(Panel("Elsewhere", {9, 9, 0}));  // not this window's: nothing
    EXPECT_EQ(Selected(w), "ListA");
}

TEST_F(ControllerSelectionWindowTest, ButtonsStepOncePerPressAndTheStickOncePerPush) {
    NavWindow* w = MakeWindow("Win", 0);
    // The controls stand one unit apart from top to bottom, so the number in the selected name
    // counts the steps taken.
    for (int i = 0; i < 6; ++i) Control(w, "C" + std::to_string(i), {0, -1.0f * i, 0});
    RunFrames(3);
    ASSERT_EQ(Selected(w), "C0");
    ScriptedInput::GamepadButtonState(pad, GamepadButton::DPadDown, true);
    RunFrames(10);  // held: one step
    EXPECT_EQ(Selected(w), "C1");
    ScriptedInput::GamepadButtonState(pad, GamepadButton::DPadDown, false);
    RunFrames(1);
    // A push to 0.8 gives one step however long it lasts. The stick has to come back below 0.2
    // before another push counts, so easing off to 0.5 and pushing again does nothing.
    Stick(0, -0.8f, 10);
    EXPECT_EQ(Selected(w), "C2");
    Stick(0, -0.5f, 3);  // not released yet
    Stick(0, -0.8f, 3);
    EXPECT_EQ(Selected(w), "C2");
    Stick(0, -0.1f, 2);  // released below 0.2
    Stick(0, -0.8f, 3);
    EXPECT_EQ(Selected(w), "C3");
    // Centres the stick, so the test does not end with a push still held.
    Stick(0, 0, 2);
}

// Left and right change the selected slider's value for as long as they are held, while up and
// down still move the selection.
TEST_F(ControllerSelectionWindowTest, ASelectedSliderTakesLeftAndRightOnUnscaledTime) {
    NavWindow* w = MakeWindow("Win", 0);
    GameObject* above = Control(w, "Above", {0, 2, 0});
    GameObject* sliderGo = Panel("Slider", {0, 0, 0}, 4, 0.3f, w->transform());
    auto* slider = sliderGo->AddComponent<MUI_Slider>();
    slider->SetCustomVal(0.2f);
    // This control lies to the right of the slider, so the selection would move to it if the
    // slider did not take the press.
    Control(w, "Right", {3, 0, 0});
    RunFrames(3);
    w->SelectObject(sliderGo);
    Time::SetTimeScale(0);  // paused: navigation goes on
    ScriptedInput::GamepadButtonState(pad, GamepadButton::DPadRight, true);
    RunFrames(60);
    ScriptedInput::GamepadButtonState(pad, GamepadButton::DPadRight, false);
    RunFrames(1);
    EXPECT_EQ(Selected(w), "Slider");
    // 60 frames are one second, and the slider moves 0.75 in that time: 0.2 becomes 0.95. The
    // tolerance is a little more than one frame's step of 0.0125.
    EXPECT_NEAR(slider->GetVal(), 0.2f + 0.75f, 0.02f);
    Press(GamepadButton::A);  // no click on a slider
    EXPECT_TRUE(Log().empty());
    Press(GamepadButton::DPadUp);
    EXPECT_EQ(Selected(w), "Above");
    (void)above;
    // The time scale is global, so the pause is lifted before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(ControllerSelectionWindowTest, HoldingDownAtTheEndOfAListScrollsItUntilReleased) {
    NavWindow* w = MakeWindow("Win", 0);
    auto* list = GameObject::Create("List", w->transform());
    auto* scroll = list->AddComponent<MUI_Scroll>();
    // These values give the list room to move. It holds only two rows, and the second one is the
    // end for the navigation.
    scroll->size = {0, 20};
    scroll->startOffset = {0, 10};
    Control(w, "Row0", {0, 1, 0}, list->transform());
    GameObject* last = Control(w, "Row1", {0, 0, 0}, list->transform());
    RunFrames(3);
    w->SelectObject(last);
    const float y0 = list->transform()->localPosition().y;
    ScriptedInput::GamepadButtonState(pad, GamepadButton::DPadDown, true);
    RunFrames(1);  // no control lies further down: the list takes the hold
    // The window remembers which list it is scrolling while the button is held, and lets go of it
    // after the release.
    EXPECT_EQ(w->scrollingScroller.get(), scroll);
    RunFrames(30);
    // The list moves 10 units a second, so 30 frames give 5 units. The frame that began the hold
    // adds no movement: a 31st step of 0.17 would be outside the tolerance.
    EXPECT_NEAR(list->transform()->localPosition().y - y0, 10 * 30 / 60.0f, 0.05f);
    ScriptedInput::GamepadButtonState(pad, GamepadButton::DPadDown, false);
    RunFrames(2);
    const float y1 = list->transform()->localPosition().y;
    // Ten more frames show that the list stays where the release left it and does not drift on.
    RunFrames(10);
    EXPECT_FLOAT_EQ(list->transform()->localPosition().y, y1);
    EXPECT_FALSE(w->scrollingScroller);
    EXPECT_EQ(Selected(w), "Row1");
}

// A row outside the clip area has its collider switched off, which would normally rule it out.
// Inside a clipped list it must stay selectable, since otherwise the gamepad could not go past the
// visible rows.
TEST_F(ControllerSelectionWindowTest, AClippedOutRowCanBeReachedAndIsScrolledIntoView) {
    // A 4 x 4 clip area from y = 2 down to -2 with rows 1 high every 1.2: row 3 shows in part, row 4 not.
    auto* root = GameObject::Create("List");
    root->transform()->SetPosition({0, 2, 0});
    auto* area = root->AddComponent<MUI_ClippedScroll>();
    auto* container = GameObject::Create("Container", root->transform());
    // With the list at y = 2, row i has its centre at 1.5 - 1.2 * i. Row 3 spans -1.6 to -2.6 and
    // crosses the lower clip edge at -2; row 4 spans -2.8 to -3.8 and lies wholly below it.
    for (int i = 0; i < 8; ++i) {
        GameObject* row = Panel("Row" + std::to_string(i), {0, -0.5f - 1.2f * i, 0}, 1, 1, container->transform());
        Quad(row, 3, 1);
        row->AddComponent<ControllerSelectable>();
    }
    GameObject* thumb = Panel("ThumbV", {2.2f, 0, 0}, 1, 1, root->transform());  // vertical range needs a bar
    thumb->transform()->SetLocalScale({0.2f, 4, 1});
    thumb->AddComponent<MUI_ClippedScroll_Bar>();
    area->container = container;
    area->scrollbarVert = thumb;
    area->scrollSize = {4, 4};
    area->Awake();  // creation again, now that the fields are set
    auto* w = root->AddComponent<NavWindow>();
    RunFrames(3);
    area->UpdateScroll();  // trims the colliders to the clip area
    GameObject* row4 = container->transform()->GetChild(4)->gameObject();
    ASSERT_FALSE(row4->GetComponent<BoxCollider>()->enabled());  // clipped out
    EXPECT_TRUE(NavWindow::IsSelectableObject(row4));
    w->SelectObject(container->transform()->GetChild(3)->gameObject());
    // A step from the partly visible row 3 selects row 4 and scrolls the container in the same
    // call.
    Press(GamepadButton::DPadDown);
    EXPECT_EQ(Selected(w), "Row4");
    // Its lower edge (y -3.8), and 0.3 beyond it, now lie inside the clip area.
    EXPECT_GE(container->transform()->localPosition().y, 2.1f - 1e-3f);
    RunFrames(1);
    EXPECT_TRUE(row4->GetComponent<BoxCollider>()->enabled());
}

// The selection lives only while the gamepad is the current input and the selected control is
// valid. The frame that marks it is a child of the selected control, and the optional glyph is a
// child of that frame.
TEST_F(ControllerSelectionWindowTest, SelectionFollowsTheInputDeviceAndValidity) {
    NavWindow* w = MakeWindow("Win", 0);
    GameObject* top = Control(w, "Top", {0, 1, 0});
    Control(w, "Low", {0, -1, 0});
    RunFrames(3);
    ASSERT_EQ(Selected(w), "Top");
    GameObject* frame = w->selectionFrame.get();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->transform()->parent(), top->transform());
    // The frame lies 0.1 in front of the control, so it is not drawn at the same depth.
    EXPECT_FLOAT_EQ(frame->transform()->localPosition().z, -0.1f);
    // The OK glyph at the frame's top left, on request.
    w->SetShowActionIconOnSelection(true);
    // Selecting the same control again makes the glyph appear without waiting for a frame.
    w->SelectObject(top);
    GameObject* glyph = w->selectionActionIcon.get();
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->transform()->parent(), frame->transform());
    EXPECT_LT(glyph->transform()->position().x, top->transform()->position().x);
    EXPECT_GT(glyph->transform()->position().y, top->transform()->position().y);
    top->SetActive(false);  // unselectable: the first control takes over in the same frame
    RunFrames(1);
    EXPECT_EQ(Selected(w), "Low");
    top->SetActive(true);
    // A tap on the screen hands the interface back to touch and mouse: no selection.
    MUI_Input::lastMUIClickTimeUnscaled = Time::unscaledTime() + 0.001f;
    RunFrames(1);
    EXPECT_FALSE(ControllerInput::HaveUIInputFromJoystick());
    EXPECT_EQ(Selected(w), "none");
    // The first press only brings the selection back. It lands on "Top", the highest control; had
    // it also moved a step down, "Low" would be selected.
    Press(GamepadButton::DPadDown);
    EXPECT_TRUE(ControllerInput::HaveUIInputFromJoystick());
    EXPECT_EQ(Selected(w), "Top");
}

// A yes/no question selects "Yes" as it opens, while a plain message leaves the choice to the
// window, which makes it within the next few frames.
TEST_F(ControllerSelectionWindowTest, AQuestionOpensWithYesSelected) {
    // Describes one button as a template node: a name, a position on the x axis and a
    // ControllerSelectable component.
    auto button = [](const char* name, float x) {
        return nlohmann::json{{"name", name}, {"position", {x, 0, 0}}, {"components", {{{"type", "ControllerSelectable"}}}}};
    };
    // The names in "buttons" are those of the child nodes, so the two lists have to agree.
    nlohmann::json node = {{"name", "Box"},
                           {"components", {{{"type", "MessageBox"}, {"buttons", {"OK", "Gold", "Yes", "No"}}},
                                           {{"type", "ControllerSelectionWindow"}}}},
                           {"children", {button("OK", 0), button("Gold", 0), button("Yes", 1), button("No", -1)}}};
    GameObject* box = TemplateLoader::Build(node, nullptr, "gamepad box");
    ASSERT_TRUE(box);
    auto* w = box->GetComponent<NavWindow>();
    MessageBox::ShowYesNo("tQuestion");
    // Checked before any frame has run, so the choice comes from ShowYesNo itself and not from the
    // window.
    EXPECT_EQ(Selected(w), "Yes");
    RunFrames(3);  // the window's own first choice does not override it
    EXPECT_EQ(Selected(w), "Yes");
    Press(GamepadButton::A);
    // The box is switched off, so the next message opens it afresh and the selection of "Yes" does
    // not carry over.
    box->SetActive(false);
    MessageBox::Show("tInfo");  // no question: nothing chosen for the player
    EXPECT_EQ(Selected(w), "none");
    RunFrames(3);
    EXPECT_EQ(Selected(w), "OK");
}

}  // namespace
