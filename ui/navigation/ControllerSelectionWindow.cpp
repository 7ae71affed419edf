/*
 * Moves a selection through one window's controls with the gamepad and clicks the selected one.
 * Enabled windows list themselves in activeWindows, and the frontmost has the focus and handles
 * input. Update reads the direction, repairs a lost selection, then scrolls, moves a slider or
 * picks the next control; LateUpdate handles the click. SetSelection is the one place that changes
 * the selection, so the frame, glyph, custom look, text input and scrolling stay in step with it.
 */
#include "ui/navigation/ControllerSelectionWindow.h"

#include <algorithm>
#include <cmath>

#include "core/config/MUI_data.h"
#include "core/platform/Platform.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/actions/MUI_click_Actions.h"
#include "ui/controls/MUI_Checkbox.h"
#include "ui/controls/MUI_Slider.h"
#include "ui/controls/MUI_SliderVertical.h"
#include "ui/controls/MUI_click_Effect.h"
#include "ui/keyboard/MUI_ScreenKeyboard.h"
#include "ui/navigation/ControllerNextSelection.h"
#include "ui/navigation/ControllerSelectable.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/scroll/MUI_Scroll.h"
#include "ui/text/MUI_InputText.h"

using eng::Bounds;
using eng::GameObject;
using eng::Vector2;
using eng::Vector3;
using CI = ControllerInput;

ZEL_REGISTER(ControllerSelectionWindow) {
    r.Field("defaultFirstSelected", &ControllerSelectionWindow::defaultFirstSelected);
    r.Field("selectNextAngleMargin", &ControllerSelectionWindow::selectNextAngleMargin);
    r.Field("selectNextPriorDistanceMul", &ControllerSelectionWindow::selectNextPriorDistanceMul);
    r.Field("selectDirOnlyRightAngles", &ControllerSelectionWindow::selectDirOnlyRightAngles);
    r.Field("uiClickAction", &ControllerSelectionWindow::uiClickAction);
    r.Field("showActionIconOnSelection", &ControllerSelectionWindow::showActionIconOnSelection);
    r.Message("OnChangedContents", &ControllerSelectionWindow::OnChangedContents);
}

namespace {

// These statics are shared by all windows and would otherwise carry over from one test to the
// next.
[[maybe_unused]] const bool kWindowTestReset = eng::TestReset::Register(60, [] {
    ControllerSelectionWindow::activeWindows.clear();
    ControllerSelectionWindow::ignoreActionClickInThisFrame = 0;
    ControllerSelectable::lastActionClickTime = 0;
    ControllerSelectable::defIconLocation = ControllerSelectable::eIconLocation::TopLeft;
});

float UiScale() { return MUI_data::scale; }

/// Angle in degrees between the direction and u's x and y (0 for a vanishing u).
float AngleTo(Vector2 d, Vector3 u) {
    const float len = u.magnitude();
    if (len <= 0.00001f) return 0;
    const Vector2 w(u.x / len, u.y / len);
    const float dd = d.x * d.x + d.y * d.y, ww = w.x * w.x + w.y * w.y;
    // A u that points straight along z has no direction on the screen and counts as a perfect
    // match, 0 degrees.
    if (dd * ww < 1e-30f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float c = std::clamp((d.x * w.x + d.y * w.y) / std::sqrt(dd * ww), -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

bool Below(const GameObject* go, const eng::Component* area) {
    return area && go->transform()->IsChildOf(area->transform());
}

bool HasTextField(const GameObject* go) { return go->GetComponent<MUI_InputText>() != nullptr; }

}  // namespace

// ---- the control test and boxes ----

bool ControllerSelectionWindow::IsSelectableObject(GameObject* go) {
    // Looks at the object's own active flag, not its parents'. GetSelectableControls skips
    // inactive branches, and the neighbour links test activeInHierarchy themselves.
    if (!go || !go->activeSelf()) return false;
    const auto* sel = go->GetComponent<ControllerSelectable>();
    if (sel && (sel->disableSelection || sel->IsDisabledIfColliderVisible())) return false;
    if (const auto* r = go->GetComponent<eng::Renderer>(); r && !r->enabled() && !(sel && sel->enabledIfRendererDisabled))
        return false;
    if (const auto* col = go->GetComponent<eng::Collider>(); col && !col->enabled()) {
        // A row its clipped list has clipped out can still be reached; selecting it scrolls it in.
        const auto* clip = go->GetComponentInParent<MUI_ClippedScroll>(true);
        if (!clip || !clip->IsClippedOutChild(go)) return false;
    }
    const auto* effect = go->GetComponent<MUI_click_Effect>();
    if (effect && !effect->IsEnabled()) return false;
    // A ControllerSelectable is enough by itself; without one, the object needs one of the click
    // or input components listed here.
    return sel || effect || go->GetComponent<MUI_Checkbox>() || go->GetComponent<CloudSave_Checkbox>() ||
           HasTextField(go) || go->GetComponent<MUI_Slider>() || go->GetComponent<MUI_SliderVertical>() ||
           go->GetComponent<MUI_click_OpenUrl>();
}

Bounds ControllerSelectionWindow::GetBounds(GameObject* go, bool forEnsureVisible) {
    // The box starts as a point at the object's position, so a control without renderers still has
    // a place to navigate to, and the position itself always lies inside the box.
    Bounds box(go->transform()->position(), Vector3::zero);
    const auto* sel = go->GetComponent<ControllerSelectable>();
    const Vector3 textGrow(extendTextX * UiScale(), extendTextY * UiScale(), 0);
    for (const eng::Renderer* r : go->GetComponentsInChildren<eng::Renderer>()) {
        const GameObject* owner = r->gameObject();
        if (sel) {
            // The glyph is placed beside this box; counting it would push it further out at each
            // refresh.
            if (sel->iconSubobject.get() == owner) continue;
            const auto& ex = sel->excludeSubobjectsFromBounds;
            if (std::any_of(ex.begin(), ex.end(), [&](const auto& h) { return h.get() == owner; })) continue;
        }
        Bounds rb = r->bounds();
        if (owner->GetComponent<eng::TextMesh>()) rb.extents = rb.extents + textGrow;
        box.Encapsulate(rb);
    }
    if (forEnsureVisible && sel)
        for (const auto& h : sel->includeObjectsInVisibilityBounds)
            if (const GameObject* o = h.get())
                if (const auto* r = o->GetComponent<eng::Renderer>()) box.Encapsulate(r->bounds());
    // Flattened so that differences in depth do not affect the distances and angles of the
    // direction search.
    box.center.z = 0;
    return box;
}

// Returns the member list, refilled on each call, so a caller must not call this again while
// looping over the result. The window's own object is included if it qualifies.
const std::vector<eng::Handle<GameObject>>& ControllerSelectionWindow::GetSelectableControls() {
    selControls.clear();
    std::vector<GameObject*> stack{gameObject()};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Skips the whole branch, since the children are not pushed either.
        if (!go->activeSelf()) continue;
        if (IsSelectableObject(go)) selControls.emplace_back(go);
        const auto& ch = go->transform()->children();
        // Pushed in reverse because the stack hands out the last first: children A, B go in as B,
        // A and come out as A, B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return selControls;
}

// ---- focus ----

ControllerSelectionWindow* ControllerSelectionWindow::GetFocusWindow() {
    // The smallest z wins: a dialog at -5 takes the focus from a page at 0. At equal depth the
    // window listed first keeps it.
    ControllerSelectionWindow* best = nullptr;
    for (const auto& h : activeWindows) {
        ControllerSelectionWindow* w = h.get();
        if (w && (!best || w->transform()->position().z < best->transform()->position().z)) best = w;
    }
    return best;
}

// Stores the frame number rather than a flag, so the block lapses by itself in the next frame.
void ControllerSelectionWindow::IgnoreActionClickInThisFrame() { ignoreActionClickInThisFrame = eng::Time::frameCount(); }

// ---- choosing controls ----

GameObject* ControllerSelectionWindow::GetFirstSelectControl() {
    if (GameObject* once = oneTimeFirstSelected.get(); once && IsSelectableObject(once)) {
        // Used up only when it is really chosen; while it is not selectable it stays for a later
        // call.
        oneTimeFirstSelected = {};
        return once;
    }
    if (GameObject* def = defaultFirstSelected.get(); def && IsSelectableObject(def)) return def;
    GameObject* best = nullptr;
    for (const auto& h : GetSelectableControls()) {
        GameObject* c = h.get();
        // The highest control wins, and at equal height the first in scene order.
        if (c && (!best || c->transform()->position().y > best->transform()->position().y)) best = c;
    }
    return best;
}

GameObject* ControllerSelectionWindow::GetNextControlFromDir(Vector2 d) {
    GameObject* s = selected.get();
    if (!s) return nullptr;
    // Keeps the stronger axis: (0.8, 0.5) becomes (0.8, 0). Equal strengths count as vertical.
    if (selectDirOnlyRightAngles) d = std::fabs(d.x) > std::fabs(d.y) ? Vector2(d.x, 0) : Vector2(0, d.y);
    // The callback comes before the neighbour links and the search by position, and its answer is
    // taken without a selectability test.
    if (callbackNextControlFromDir)
        if (GameObject* go = callbackNextControlFromDir(s, d)) return go;
    for (const auto* link : s->GetComponents<ControllerNextSelection>()) {
        // Several link components on one control are tried in turn, so a later one serves when an
        // earlier one's neighbour is missing or not selectable.
        const auto& h = std::fabs(d.x) > std::fabs(d.y) ? (d.x > 0 ? link->right : link->left)
                                                        : (d.y > 0 ? link->top : link->bottom);
        if (GameObject* go = h.get(); go && go->activeInHierarchy() && IsSelectableObject(go)) return go;
    }
    const Bounds bs = GetBounds(s, false);
    const auto* scroll = s->GetComponentInParent<MUI_Scroll>();
    const auto* clip = s->GetComponentInParent<MUI_ClippedScroll>();
    GameObject* best = nullptr;
    float bestScore = 0;
    for (const auto& h : GetSelectableControls()) {
        GameObject* c = h.get();
        if (!c || c == s) continue;
        const Bounds bc = GetBounds(c, false);
        // Nearest points are used as well as centres, so that wide neighbours are found. Going up
        // from a box of ±1 at (0, 0) to one at (6, 3) that is 10 wide and 2 high, p1 is (1, 2), 27
        // degrees off, while the line from p2 to the other centre is 68 degrees off.
        const Vector3 p1 = bc.ClosestPoint(bs.center);
        const Vector3 p2 = bs.ClosestPoint(bc.center);
        const float a1 = AngleTo(d, p1 - bs.center);
        const float a2 = AngleTo(d, bc.center - p2);
        if (std::min(a1, a2) > static_cast<float>(selectNextAngleMargin)) continue;
        // The gap goes with whichever measure gave the smaller angle.
        const float angle = a1 < a2 ? a1 : a2;
        const float gap = a1 < a2 ? std::sqrt(bs.SqrDistance(p1)) : std::sqrt(bc.SqrDistance(p2));
        // Degrees and weighted distance add up, and the lowest sum wins. With a weight of 10, a
        // control straight ahead at gap 2 scores 20 and beats one 20 degrees off at gap 1, which
        // scores 30.
        float score = angle + gap * static_cast<float>(selectNextPriorDistanceMul);
        // Inside a list, what lies outside it comes only after everything in it.
        if (scroll && !Below(c, scroll)) score += 1000000;
        // The penalties add up, so with both kinds of list around the selection, a control outside
        // both ranks behind one outside a single list.
        if (clip && !Below(c, clip)) score += 1000000;
        if (!best || score < bestScore) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

void ControllerSelectionWindow::SelectObject(GameObject* go) {
    if (!haveJoystickUI) return;
    if (!go) {
        SetSelection(nullptr);
        return;
    }
    // Objects outside this window and unselectable ones are ignored, and the present selection
    // stays.
    if (IsSelectableObject(go) && (go == gameObject() || go->transform()->IsChildOf(transform()))) SetSelection(go);
}

void ControllerSelectionWindow::SelectFirstControl(bool force) {
    // With force, a valid selection is replaced too, or cleared if the window has no selectable
    // control.
    if (selected && !force) return;
    SetSelection(GetFirstSelectControl());
    // Set even when nothing was found, so that OnChangedContents can select a control that appears
    // later.
    afterSelectedFirstControl = true;
}

void ControllerSelectionWindow::SelectNextObjectInDirection(Vector2 dir) {
    GameObject* next = selected ? GetNextControlFromDir(dir) : GetFirstSelectControl();
    // With no control in that direction the selection stays where it is.
    if (next) SetSelection(next);
}

void ControllerSelectionWindow::SelectFurthermostControl() {
    GameObject* s = selected.get();
    if (!s) return;
    const Vector3 from = GetBounds(s, false).center;
    GameObject* best = nullptr;
    // Below any squared distance, so the first control is accepted even at distance 0; the
    // selected one is itself in the list and is sorted out after the loop.
    float bestD = -1;
    for (const auto& h : GetSelectableControls()) {
        GameObject* c = h.get();
        if (!c) continue;
        const Vector3 p = GetBounds(c, false).center;
        const float dd = (p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y);
        if (dd > bestD) {
            best = c;
            bestD = dd;
        }
    }
    if (best && best != s) SetSelection(best);
}

void ControllerSelectionWindow::OnChangedContents() {
    // Until the first selection has been made, changes are ignored, so contents still being set up
    // do not draw the selection early.
    if (!haveJoystickUI || !afterSelectedFirstControl) return;
    UpdateSelectedValid();
    if (!selected) SelectFirstControl(false);
}

void ControllerSelectionWindow::UpdateSelectedValid() {
    GameObject* s = selected.get();
    // The handle reads null both after a destruction and when nothing was selected; hasSelection_
    // tells the two apart.
    const bool lost = hasSelection_ && !s;  // the control was destroyed
    const GameObject* frame = selectionFrame.get();
    if ((s && !IsSelectableObject(s)) || lost || (!s && frame && frame->activeSelf())) SelectFirstControl(true);
}

// ---- selecting ----

void ControllerSelectionWindow::SetSelection(GameObject* go) {
    // Clearing works in any input mode, selecting only while the gamepad drives the interface.
    if (go && !haveJoystickUI) return;
    if (GameObject* old = selected.get()) {
        if (auto* sel = old->GetComponent<ControllerSelectable>())
            if (GameObject* c = sel->customSelection.get()) c->SetActive(false);
        // A field that belongs to the screen keyboard keeps its input when the selection moves on,
        // for instance to the keyboard's keys.
        if (auto* field = old->GetComponent<MUI_InputText>(); field && !old->GetComponentInParent<MUI_ScreenKeyboard>(true))
            field->SetKeyboardInputActive(false);
    }
    selected = {};
    // Reset together with the handle; otherwise UpdateSelectedValid would take a deliberate
    // clearing for a destroyed control and select again.
    hasSelection_ = false;
    // Switched off before the new control is measured, since a frame attached to that control is
    // among the renderers below it.
    if (GameObject* f = selectionFrame.get()) f->SetActive(false);
    if (GameObject* g = selectionActionIcon.get()) g->SetActive(false);
    if (!go) return;
    selected = go;
    hasSelection_ = true;
    // On desktops and in the editor, selecting a field starts its keyboard input at once; on
    // phones and consoles it does not.
    if (auto* field = go->GetComponent<MUI_InputText>(); field && ((!Platform::mobile() && !Platform::console()) || Platform::editor()))
        field->SetKeyboardInputActive(true);
    const Bounds b = GetBounds(go, false);
    auto* sel = go->GetComponent<ControllerSelectable>();
    GameObject* anchor = nullptr;
    if (GameObject* custom = sel ? sel->customSelection.get() : nullptr) {
        custom->SetActive(true);
        if (auto* r = custom->GetComponent<eng::Renderer>()) r->SetEnabled(true);
        // The glyph then sits beside the custom look. If there is neither a custom look nor a
        // frame, anchor stays null and no glyph is made.
        anchor = custom;
    } else {
        anchor = PlaceFrame(go, b);
    }
    if (showActionIconOnSelection && anchor) {
        using L = ControllerSelectable::eIconLocation;
        const L loc = sel && sel->iconLocation != L::Default ? sel->iconLocation : L::TopLeft;
        GameObject* g = ControllerSelectable::CreateActionIcon(anchor, uiClickAction, loc, selectionActionIcon.get(), true, 0.2f);
        if (g) selectionActionIcon = g;
        else if (GameObject* old = selectionActionIcon.get()) old->SetActive(false);
    }
    const float m = extendEnsureVisible * UiScale();
    const Vector3 margin(m, m, m);
    if (auto* scroll = go->GetComponentInParent<MUI_Scroll>()) {
        // Measured anew because this box also takes in the includeObjectsInVisibilityBounds, which
        // the frame leaves out.
        const Bounds v = GetBounds(go, true);
        // Opposite corners are brought in one after the other; one corner alone could leave the
        // rest of the control out of view.
        scroll->EnsureVisible(v.min() - margin);
        scroll->EnsureVisible(v.max() + margin);
    }
    if (auto* clip = go->GetComponentInParent<MUI_ClippedScroll>()) {
        const Bounds v = GetBounds(go, true);
        clip->EnsureVisible(v.min() - margin);
        clip->EnsureVisible(v.max() + margin);
    }
}

namespace {
// The frame sits in front of its control, but behind a slider's knob: the knob reaches to the edges of
// the control's box, where the frame's border lies, and must stay in sight while it is moved.
float FrameDepth(GameObject* go) {
    const eng::Transform* knob = nullptr;
    if (auto* s = go->GetComponent<MUI_Slider>()) knob = s->square.get();
    else if (auto* v = go->GetComponent<MUI_SliderVertical>()) knob = v->square.get();
    // Halfway between control and knob: a knob at -0.5 puts the frame at -0.25. The knob must be a
    // direct child, or its local z would not be measured from the control.
    if (knob && knob->parent() == go->transform() && knob->localPosition().z < 0) return knob->localPosition().z * 0.5f;
    return -0.1f;
}
}  // namespace

// Keeps one frame for the window and moves it from control to control. Returns null when the
// template cannot be instantiated.
GameObject* ControllerSelectionWindow::PlaceFrame(GameObject* go, const Bounds& b) {
    GameObject* frame = selectionFrame.get();
    // A frame inside a clipped list carries that list's clipping; one outside must not.
    if (frame && (frame->GetComponentInParent<MUI_ClippedScroll>(true) != nullptr) !=
                     (go->GetComponentInParent<MUI_ClippedScroll>(true) != nullptr)) {
        eng::Object::Destroy(frame);
        frame = nullptr;
    }
    if (!frame) {
        frame = eng::Template::Instantiate(selectionTemplatePath);
        if (!frame) return nullptr;
        frame->SetActive(false);
        selectionFrame = frame;
    }
    // Drawn by whichever camera draws the control.
    frame->SetLayer(go->layer());
    eng::Transform* ft = frame->transform();
    // Without a parent the local scale is the world scale, so the box's world size can be used
    // directly. Extents of 2 by 0.5 and a grow of 0.2 give 4.2 by 1.2.
    ft->SetParent(nullptr);
    const float grow = extendSelection * UiScale();
    ft->SetLocalScale(b.extents * 2.0f + Vector3(grow, grow, grow));
    frame->SetActive(true);
    if (auto* r = frame->GetComponent<eng::Renderer>()) r->SetEnabled(true);
    frame->SendMessage("Calculate");
    ft->SetParent(go->transform(), true);
    const Vector3 pos = go->transform()->position();
    const float dx = b.center.x - pos.x, dy = b.center.y - pos.y;
    const float z = FrameDepth(go);
    // A box centred within about 0.32 units of the control's position counts as centred on it, and
    // the frame snaps to the origin.
    if (dx * dx + dy * dy < 0.1f) {
        ft->SetLocalPosition(Vector3(0, 0, z));
    } else {
        const Vector3 local = go->transform()->InverseTransformPoint(b.center);
        ft->SetLocalPosition(Vector3(local.x, local.y, z));
    }
    // Comes last, when the frame has its final parent and place, so that the list takes the new
    // child into account.
    if (auto* clip = frame->GetComponentInParent<MUI_ClippedScroll>(true)) clip->ContentsChanged();
    return frame;
}

// ---- each frame ----

void ControllerSelectionWindow::ClearScrolling() {
    scrollingScroller = {};
    scrollingClippedScroll = {};
}

// One frame in order of precedence: input mode, lost selection, running scroll, slider, next
// control, new scroll. The stick is read before the focus test, and an unfocused window then drops
// what it read.
void ControllerSelectionWindow::Update() {
    Vector2 d;
    bool fromStick = false;
    if (CI::HaveAttachedJoystick()) {
        // Polled only so that the controller service registers gamepad use.
        (void)(CI::GetUIActionOK() || CI::GetUIActionCancel() || CI::GetUIActionContext1() || CI::GetUIActionContext2() ||
               CI::GetUIActionPrev() || CI::GetUIActionNext());
        const Vector2 v = CI::GetUISelectionVector();
        const float len = v.magnitude();
        // Direction buttons come before the stick, and the first one found wins, so two held
        // together do not make a diagonal.
        if (CI::GetUISelectionLeft()) d = Vector2(-1, 0);
        else if (CI::GetUISelectionRight()) d = Vector2(1, 0);
        else if (CI::GetUISelectionUp()) d = Vector2(0, 1);
        else if (CI::GetUISelectionDown()) d = Vector2(0, -1);
        if (d.x != 0 || d.y != 0) {
            // The stick also presses the direction buttons: its push has given its step.
            if (len >= axisReleasedMargin) selectionVectorPressed = true;
        } else {
            // One push gives one step. The stick must fall below the release margin before the
            // next push counts; between the two margins nothing changes, so a trembling stick does
            // not repeat the step.
            if (len >= axisPressedMargin && !selectionVectorPressed) {
                selectionVectorPressed = true;
                d = v;
                fromStick = true;
            } else if (len < axisReleasedMargin && selectionVectorPressed) {
                selectionVectorPressed = false;
            }
        }
    }
    const bool joy = CI::HaveUIInputFromJoystick();
    if (joy != haveJoystickUI) {
        haveJoystickUI = joy;
        if (joy) SelectFirstControl(false);
        else SetSelection(nullptr);
    }
    UpdateSelectedValid();
    if (!haveJoystickUI || !IsFocusWindow()) {
        selectionVectorPressed = false;
        ClearScrolling();
        return;
    }
    // A running scroll takes up the whole frame, including the one in which it ends, so letting go
    // does not also move the selection.
    if (StepScrolling()) return;

    if (auto* slider = selected ? selected->GetComponent<MUI_Slider>() : nullptr) {
        // Sideways steps are dropped on a slider, because left and right change its value; up and
        // down still leave it.
        if (std::fabs(d.x) > std::fabs(d.y)) d = Vector2();
        float s = 0;
        if (CI::GetUISelectionHoldLeft()) s = -1;
        else if (CI::GetUISelectionHoldRight()) s = 1;
        else if (const Vector2 v = CI::GetUISelectionVector(); std::fabs(v.x) > std::fabs(v.y) && v.x != 0) s = v.x;
        if (s != 0) slider->SetVal(slider->GetVal() + s * eng::Time::unscaledDeltaTime() * sliderSpeed);
    }
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    GameObject* next = selected ? GetNextControlFromDir(d) : GetFirstSelectControl();
    if (next) {
        SetSelection(next);
        return;
    }
    // Reached when no control lies in that direction; the push then scrolls the list, if it can
    // move that way.
    StartScrolling(d, fromStick);
}

// Returns true when it has used up the frame. Targets that have become inactive, or a clipped list
// that no longer clips anything, are dropped first.
bool ControllerSelectionWindow::StepScrolling() {
    if (MUI_Scroll* s = scrollingScroller.get(); s && !s->gameObject()->activeInHierarchy()) scrollingScroller = {};
    if (MUI_ClippedScroll* c = scrollingClippedScroll.get();
        c && (!c->gameObject()->activeInHierarchy() || !c->HaveClippedContents()))
        scrollingClippedScroll = {};
    MUI_Scroll* scroller = scrollingScroller.get();
    MUI_ClippedScroll* clip = scrollingClippedScroll.get();
    if (!scroller && !clip) return false;
    const bool horizontal = std::fabs(scrollingDir.x) > std::fabs(scrollingDir.y);
    float s = 0;
    // Reads the same kind of input that began the scroll, so a stick scroll does not depend on the
    // hold buttons.
    if (scrollingInputType) {
        const Vector2 v = CI::GetUISelectionVector();
        s = horizontal ? v.x : v.y;
    } else if (horizontal) {
        s = CI::GetUISelectionHoldLeft() ? -1.0f : CI::GetUISelectionHoldRight() ? 1.0f : 0.0f;
    } else {
        s = CI::GetUISelectionHoldUp() ? 1.0f : CI::GetUISelectionHoldDown() ? -1.0f : 0.0f;
    }
    const float dir = horizontal ? scrollingDir.x : scrollingDir.y;
    // Ends when the input is released or reversed: scrolling up has dir above 0, and a push down
    // gives a negative product.
    if (s == 0 || s * dir < 0) {
        ClearScrolling();
        return true;
    }
    // The offset runs against the push: s = 1 gives a negative delta. Unscaled time makes it
    // independent of the game's time scale.
    const float delta = -scrollerSpeed * s * eng::Time::unscaledDeltaTime();
    const float dx = horizontal ? delta : 0, dy = horizontal ? 0 : delta;
    if (scroller) scroller->ScrollOffset(dx, dy);
    else clip->ScrollOffset(dx, dy);
    return true;
}

// Only notes the target, axis and kind of input; the movement begins with StepScrolling in the
// next Update.
void ControllerSelectionWindow::StartScrolling(Vector2 d, bool fromStick) {
    MUI_Scroll* scroll = nullptr;
    MUI_ClippedScroll* clip = nullptr;
    if (GameObject* s = selected.get()) {
        scroll = s->GetComponentInParent<MUI_Scroll>();
        clip = s->GetComponentInParent<MUI_ClippedScroll>();
    } else {
        // With nothing selected there is no control to look up from, so a list below the window is
        // taken.
        scroll = gameObject()->GetComponentInChildren<MUI_Scroll>();
        clip = gameObject()->GetComponentInChildren<MUI_ClippedScroll>();
    }
    const bool horizontal = std::fabs(d.x) > std::fabs(d.y);
    // The plain scroll area has precedence; the clipped list is tried when the area is absent,
    // disabled or has no size along this axis.
    if (scroll && scroll->isActiveAndEnabled() && (horizontal ? scroll->size.x : scroll->size.y) > 0) {
        scrollingScroller = scroll;
    } else if (clip && clip->isActiveAndEnabled() && (horizontal ? clip->HaveClippedContentsX() : clip->HaveClippedContentsY())) {
        scrollingClippedScroll = clip;
    } else {
        return;
    }
    // StepScrolling takes both the axis and the expected sign from this vector.
    scrollingDir = horizontal ? Vector2(d.x, 0) : Vector2(0, d.y);
    scrollingInputType = fromStick;
}

// Runs after the Updates, so a control's own action handled by StepClick in this frame has already
// set lastActionClickTime and keeps the same press from clicking twice.
void ControllerSelectionWindow::LateUpdate() {
    if (ignoreActionClickInThisFrame == eng::Time::frameCount() || !haveJoystickUI || !IsFocusWindow()) return;
    GameObject* s = selected.get();
    if (!s) return;
    const float now = eng::Time::unscaledTime();
    if (now > ControllerSelectable::lastActionClickTime && CI::GetUIActionDown(uiClickAction) && !s->GetComponent<MUI_Slider>()) {
        ControllerSelectable::lastActionClickTime = now;
        // Text fields get a message of their own, so they can tell a gamepad press from an
        // ordinary click.
        s->SendMessage(HasTextField(s) ? "ControllerClick" : "Click");
    }
}

// ---- life ----

void ControllerSelectionWindow::OnEnable() {
    auto self = eng::Handle<ControllerSelectionWindow>(this);
    // Listed once, however often the window is enabled.
    if (std::find(activeWindows.begin(), activeWindows.end(), self) == activeWindows.end()) activeWindows.push_back(self);
    afterSelectedFirstControl = false;
    SetSelection(nullptr);
    // Taken over here so that the next Update sees no change of mode and leaves the first
    // selection to the routine.
    haveJoystickUI = CI::HaveUIInputFromJoystick();
    if (haveJoystickUI) StartRoutine(SelectFirstAfterTwoFrames());
}

eng::Routine ControllerSelectionWindow::SelectFirstAfterTwoFrames() {
    co_await eng::WaitFrames(2);
    // The input mode can change during the wait. Passing false keeps a selection the player has
    // made in the meantime.
    if (haveJoystickUI) SelectFirstControl(false);
}

void ControllerSelectionWindow::OnDisable() {
    SetSelection(nullptr);
    selectionVectorPressed = false;
    ClearScrolling();
    auto& w = activeWindows;
    // Also sweeps out handles whose windows no longer exist.
    w.erase(std::remove_if(w.begin(), w.end(), [this](const auto& h) { return !h || h.get() == this; }), w.end());
}

// The list is static and outlives the window, so the entry is removed here as well.
void ControllerSelectionWindow::OnDestroy() {
    auto& w = activeWindows;
    w.erase(std::remove_if(w.begin(), w.end(), [this](const auto& h) { return !h || h.get() == this; }), w.end());
}
