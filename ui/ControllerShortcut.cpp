/*
 * Refreshes are mostly deferred: enabling a hint or a joystick change sets a frame counter, Update
 * counts it down and UpdateText then rewrites the hint. The hint appears either as plain text on
 * its own text mesh or as a glyph in a child object made on first need, one replacing the other.
 * The joystick poll lives in static fields shared by all hints, so whichever polls first informs
 * the rest. The outcome is kept in rendererEnabled, which the UpdateVisibleItem methods apply to
 * neighbouring items.
 */
#include "ui/ControllerShortcut.h"

#include "core/config/MUI_data.h"
#include "core/interface/SwitchInterfaceSides.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "flight/PlaneSteering.h"

using eng::Time;

ZEL_REGISTER(ControllerShortcut) {
    r.Field("action", &ControllerShortcut::action);
    r.Field("forSwitchedSide", &ControllerShortcut::forSwitchedSide);
}

namespace {

struct GlyphTemplate {
    std::shared_ptr<eng::Template> tmpl;
    eng::Vector3 scale = eng::Vector3::one;
    bool loaded = false;
};

// One template serves all hints. The flag is set before loading, so a failed load is not tried
// again.
GlyphTemplate& MissionGlyphTemplate() {
    static GlyphTemplate t;
    if (!t.loaded) {
        t.loaded = true;
        t.tmpl = eng::Template::Load(ControllerShortcut::glyphTemplatePath);
    }
    return t;
}

bool FlightAllowsHints() {
    const PlaneSteering* s = PlaneSteering::instance.get();
    return s && s->CanShowControlsHelpers();
}

}  // namespace

void ControllerShortcut::Awake() {
    tm = GetComponent<eng::TextMesh>();
    eng::TextMesh* t = tm.get();
    if (!t) return;
    r = GetComponent<eng::Renderer>();
    t->SetText("");
    if (eng::Renderer* rr = r.get()) rr->SetEnabled(false);
    rendererEnabled = false;
    // Zero means no poll has been set up: the first hint to wake takes the starting joystick state
    // and puts the first poll a second away.
    if (lastCheckAttachedJoystickTime == 0) {
        lastCheckAttachedJoystickTime = Time::unscaledTime() + 1;
        lastHaveJoystick = ControllerInput::HaveAttachedJoystick();
    }
}

void ControllerShortcut::OnEnable() { delayedUpdate = 1; }

// The timer is shared, so destroying one hint makes the next Awake take a new starting state, and
// hints still alive poll at their next Update.
void ControllerShortcut::OnDestroy() { lastCheckAttachedJoystickTime = 0; }

void ControllerShortcut::Update() {
    if (!tm) return;
    // A count of 1 refreshes in the next Update, 5 in the fifth. The flight permission is compared
    // only while no refresh is pending.
    if (delayedUpdate > 0) {
        if (--delayedUpdate == 0) UpdateText();
    } else if (PlaneSteering::instance && FlightAllowsHints() != canShowControlsHelpers) {
        UpdateText();
    }
    const float now = Time::unscaledTime();
    if (lastCheckAttachedJoystickTime < now) {
        lastCheckAttachedJoystickTime = now + 0.5f;
        if (const bool pad = ControllerInput::HaveAttachedJoystick(); pad != lastHaveJoystick) {
            lastHaveJoystick = pad;
            // Names the next frame because other hints may already have run their Update in this
            // one. Noticed in frame 100, it is seen by all in 101 and they refresh in 102.
            lastHaveJoystickChangedFrame = Time::frameCount() + 1;
        }
    }
    // Every hint refreshes two frames after one of them noticed a gamepad come or go.
    if (lastHaveJoystickChangedFrame == Time::frameCount()) delayedUpdate = 1;
}

void ControllerShortcut::UpdateText() {
    eng::TextMesh* t = tm.get();
    if (!t) return;
    // Stored before any early return; otherwise Update would see a difference and refresh every
    // frame.
    canShowControlsHelpers = FlightAllowsHints();
    if (!MUI_data::Get(eCheck::showControlsHelpers) || !canShowControlsHelpers) {
        Hide();
        return;
    }
    // Input is not there yet: create it, leave the hint as it is and try again in five frames.
    if (!ControllerInput::IsCreated()) {
        ControllerInput::ForceCreate();
        delayedUpdate = 5;
        return;
    }
    std::shared_ptr<eng::Font> font;
    std::string text;
    if (!ControllerInput::GetActionControlText(action, font, text)) {
        Hide();
        return;
    }
    const bool on = SwitchInterfaceSides::IsCheckSwitchSides() == forSwitchedSide;
    // A font means the action has a glyph; without one the text is shown as it is.
    if (font) {
        ShowGlyph(font, text, on);
        return;
    }
    t->SetText(text);
    SetEnabled(r.get(), on);
    ShowGlyphObject(false);
}

void ControllerShortcut::ShowGlyph(const std::shared_ptr<eng::Font>& font, const std::string& text, bool on) {
    eng::TextMesh* t = tm.get();
    t->SetText("");
    if (eng::Renderer* rr = r.get()) rr->SetEnabled(false);
    if (!glyphSubobject) {
        GlyphTemplate& g = MissionGlyphTemplate();
        eng::GameObject* go = g.tmpl ? g.tmpl->Instantiate() : nullptr;
        if (!go) return;
        // Read from the new instance before the interface scale is applied to it.
        g.scale = go->transform()->localScale();
        go->SetActive(true);
        go->transform()->SetLocalScale(g.scale * MUI_data::scale);
        go->transform()->SetParent(transform(), true);
        go->transform()->SetLocalPosition(eng::Vector3::zero);
        glyphSubobject = go;
        gameObject()->SendMessage("ChangedContents");
    } else {
        ShowGlyphObject(true);
    }
    eng::GameObject* go = glyphSubobject.get();
    auto* gt = go->GetComponentInChildren<eng::TextMesh>(true);
    if (!gt) return;
    // Anchor and alignment come from the hint's own text, so the glyph sits the way that text
    // would.
    gt->SetAnchor(t->anchor());
    gt->SetAlignment(t->alignment());
    gt->SetText(text);
    gt->SetFont(font);
    auto* gr = gt->GetComponent<eng::Renderer>();
    if (gr) gr->SetSharedMaterial(font->material());
    SetEnabled(gr, on);
}

void ControllerShortcut::ShowGlyphObject(bool on) {
    eng::GameObject* go = glyphSubobject.get();
    // Stops when the state already matches, so the message goes out only on a real change.
    if (!go || go->activeSelf() == on) return;
    go->SetActive(on);
    gameObject()->SendMessage("ChangedContents");
}

void ControllerShortcut::Hide() {
    if (eng::TextMesh* t = tm.get()) t->SetText("");
    SetEnabled(r.get(), false);
    ShowGlyphObject(false);
}

void ControllerShortcut::SetEnabled(eng::Renderer* renderer, bool on) {
    // Recorded even without a renderer, since UpdateVisibleItem relies on it.
    rendererEnabled = on;
    if (renderer) renderer->SetEnabled(on);
}

// Only ever switches the item off; switching it on again is left to other code.
void ControllerShortcut::UpdateVisibleItem(eng::Renderer* renderer) const {
    if (!rendererEnabled && renderer) renderer->SetEnabled(false);
}

void ControllerShortcut::UpdateVisibleItem(eng::Collider* collider) const {
    if (!rendererEnabled && collider) collider->SetEnabled(false);
}
