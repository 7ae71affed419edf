/*
 * Draws and refreshes a control's action glyph and turns that action into a Click message.
 * OnEnable starts a short countdown, after which Update refreshes the glyph; later refreshes
 * follow a switch to or from gamepad input. CreateActionIcon is static and also serves the
 * selection window's own glyph. Clicks share one time stamp with that window, so one press is not
 * answered twice.
 */
#include "ui/navigation/ControllerSelectable.h"

#include <algorithm>

#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "ui/input/MUI_Input.h"
#include "ui/navigation/ControllerSelectionWindow.h"

using eng::GameObject;
using eng::Vector3;
using L = ControllerSelectable::eIconLocation;

ZEL_REGISTER(ControllerSelectable) {
    r.Field("disableSelection", &ControllerSelectable::disableSelection);
    r.Field("action", &ControllerSelectable::action);
    r.Field("showActionIcon", &ControllerSelectable::showActionIcon);
    r.Field("iconLocation", &ControllerSelectable::iconLocation);
    r.Field("customSelection", &ControllerSelectable::customSelection);
    r.Field("excludeSubobjectsFromBounds", &ControllerSelectable::excludeSubobjectsFromBounds);
    r.Field("includeObjectsInVisibilityBounds", &ControllerSelectable::includeObjectsInVisibilityBounds);
    r.Field("disableSelectionIfColliderVisible", &ControllerSelectable::disableSelectionIfColliderVisible);
    r.Field("enabledIfRendererDisabled", &ControllerSelectable::enabledIfRendererDisabled);
}

namespace {

// One cached template for all glyphs, with the unscaled size of an instance, from which a reused
// glyph is scaled afresh.
struct GlyphTemplate {
    std::shared_ptr<eng::Template> tmpl;
    Vector3 scale = Vector3::one;
    bool loaded = false;
};

GlyphTemplate& UiGlyphTemplate() {
    static GlyphTemplate t;
    if (!t.loaded) {
        // Set before the load, so a template that fails to load is not tried again on later calls.
        t.loaded = true;
        t.tmpl = eng::Template::Load(ControllerSelectable::glyphTemplatePath);
    }
    return t;
}

/// The glyph's centre for a location, beside the box (bx, by) ± (ex, ey); (gx, gy) is the glyph's half size.
eng::Vector2 Place(L loc, float bx, float by, float ex, float ey, float gx, float gy, float f, float c) {
    // With f = 0.5 the glyph's centre lies one half size outside the box, so the two just touch;
    // with 0.2 they overlap. The corners use c instead, and c = 0 centres the glyph on the corner
    // itself.
    switch (loc) {
        case L::Top: return {bx, by + ey + 2 * gy * f};
        case L::Right: return {bx + ex + 2 * gx * f, by};
        case L::Left: return {bx - ex - 2 * gx * f, by};
        case L::Bottom: return {bx, by - ey - 2 * gy * f};
        case L::TopRight: return {bx + ex + 2 * gx * c, by + ey + 2 * gy * c};
        case L::BottomRight: return {bx + ex + 2 * gx * c, by - ey - 2 * gy * c};
        case L::BottomLeft: return {bx - ex - 2 * gx * c, by - ey - 2 * gy * c};
        case L::TopLeft:
        default: return {bx - ex - 2 * gx * c, by + ey + 2 * gy * c};
    }
}

/// Where a glyph goes instead when it would cross a view edge; unlisted locations stay.
L FlipAtEdge(L loc, int edge) {
    // The edge numbers are those CrossedEdge returns. A glyph centred above or below the box moves
    // to the far corner at a side edge, so Top at the left edge becomes TopRight.
    switch (edge) {
        case 0:  // left
            switch (loc) {
                case L::Top: case L::TopLeft: return L::TopRight;
                case L::Left: return L::Right;
                case L::Bottom: case L::BottomLeft: return L::BottomRight;
                default: return loc;
            }
        case 1:  // right
            switch (loc) {
                case L::Top: case L::TopRight: return L::TopLeft;
                case L::Right: return L::Left;
                case L::Bottom: case L::BottomRight: return L::BottomLeft;
                default: return loc;
            }
        case 2:  // bottom
            switch (loc) {
                case L::Right: case L::BottomRight: return L::TopRight;
                case L::Left: case L::BottomLeft: return L::TopLeft;
                case L::Bottom: return L::Top;
                default: return loc;
            }
        case 3:  // top
            switch (loc) {
                case L::Top: return L::Bottom;
                case L::Right: case L::TopRight: return L::BottomRight;
                case L::Left: case L::TopLeft: return L::BottomLeft;
                default: return loc;
            }
        default: return loc;
    }
}

/// The first view edge of the UI camera that the glyph's box crosses: 0 left, 1 right, 2 bottom, 3 top, -1 none.
int CrossedEdge(eng::Vector2 p, float gx, float gy) {
    const eng::Camera* cam = MUI_Input::pCamera.get();
    // Without a UI camera there is no view to test against, and the glyph keeps its place.
    if (!cam) return -1;
    const Vector3 cp = cam->transform()->position();
    const float h = 2 * cam->orthographicSize;
    const int sh = eng::RenderSystem::screenHeight();
    const float w = sh > 0 ? h * static_cast<float>(eng::RenderSystem::screenWidth()) / static_cast<float>(sh) : h;
    // The order decides when two edges are crossed: a TopLeft glyph past both left and top reports
    // left and moves to TopRight.
    if (p.x - gx < cp.x - w / 2) return 0;
    if (p.x + gx > cp.x + w / 2) return 1;
    if (p.y - gy < cp.y - h / 2) return 2;
    if (p.y + gy > cp.y + h / 2) return 3;
    return -1;
}

}  // namespace

// Fills in the text and font before measuring, because the placement depends on the glyph's size.
// A null result leaves `current` in existence, and the caller decides what becomes of it:
// UpdateActionIcon destroys it, the selection window hides it.
GameObject* ControllerSelectable::CreateActionIcon(GameObject* target, eAction a, eIconLocation location,
                                                   GameObject* current, bool keepOnScreen, float cornerOffset) {
    if (!target) return nullptr;
    std::shared_ptr<eng::Font> font;
    std::string text;
    if (!ControllerInput::GetActionControlText(a, font, text) || !font) return nullptr;
    GlyphTemplate& t = UiGlyphTemplate();
    GameObject* g = current;
    if (!g) {
        if (!t.tmpl) return nullptr;
        g = t.tmpl->Instantiate();
        if (!g) return nullptr;
        // Read from the fresh instance, before the UI scale is multiplied in; reading it from a
        // reused glyph would apply that scale twice.
        t.scale = g->transform()->localScale();
    }
    auto* tm = g->GetComponentInChildren<eng::TextMesh>(true);
    if (!tm) {
        eng::Log::Error("error - no TextMesh");
        return nullptr;
    }
    tm->SetText(text);
    tm->SetFont(font);
    if (auto* r = tm->GetComponent<eng::Renderer>()) r->SetSharedMaterial(font->material());

    const eng::Bounds b = ControllerSelectionWindow::GetBounds(target, false);
    g->SetActive(true);
    // Scaled and measured without a parent, so that the target's own scale does not enter into the
    // glyph's size.
    g->transform()->SetParent(nullptr);
    g->transform()->SetLocalScale(t.scale * MUI_data::scale);
    const eng::Bounds gb = tm->bounds();
    const float gx = gb.extents.x, gy = gb.extents.y;
    g->transform()->SetParent(target->transform(), true);

    if (location == L::Default) location = defIconLocation;
    const bool besideText = target->GetComponent<eng::TextMesh>() != nullptr;
    // Beside a text the glyph is kept clear of the letters: the side factor is 0.5 and the corner
    // factor at least 0.5.
    const float f = besideText ? 0.5f : 0.2f;
    const float c = besideText ? std::max(cornerOffset, 0.5f) : cornerOffset;
    eng::Vector2 p = Place(location, b.center.x, b.center.y, b.extents.x, b.extents.y, gx, gy, f, c);
    if (keepOnScreen) {
        // Corrected once; the new place is not tested against the edges again.
        const int edge = CrossedEdge(p, gx, gy);
        if (edge >= 0) {
            location = FlipAtEdge(location, edge);
            p = Place(location, b.center.x, b.center.y, b.extents.x, b.extents.y, gx, gy, f, c);
        }
    }
    // Smaller z is nearer the viewer, so the glyph lies in front of its target.
    g->transform()->SetPosition(Vector3(p.x, p.y, target->transform()->position().z - 0.2f));
    return g;
}

int ControllerSelectable::AddActionIconCreated(std::function<void(GameObject*)> fn) {
    // Ids count up and are not reused, so removing with an old id cannot drop a newer handler.
    iconCreated_.emplace_back(nextHandlerId_, std::move(fn));
    return nextHandlerId_++;
}

void ControllerSelectable::RemoveActionIconCreated(int id) {
    iconCreated_.erase(std::remove_if(iconCreated_.begin(), iconCreated_.end(), [id](auto& e) { return e.first == id; }),
                       iconCreated_.end());
}

bool ControllerSelectable::IsDisabledIfColliderVisible() const {
    for (const auto& h : disableSelectionIfColliderVisible) {
        GameObject* go = h.get();
        // Destroyed and inactive blockers do not block.
        if (!go || !go->activeInHierarchy()) continue;
        const auto* col = go->GetComponentInChildren<eng::Collider>();
        if (col && col->enabled()) return true;
    }
    return false;
}

// Remembers the input mode it drew for, which Update compares with the present one. Before Start
// has found a window it does nothing. When no glyph is wanted or none can be made, an existing one
// is destroyed.
void ControllerSelectable::UpdateActionIcon() {
    if (!parentWindow) return;
    haveJoystickUI = ControllerInput::HaveUIInputFromJoystick();
    if (showActionIcon && action != eAction::none && haveJoystickUI) {
        if (GameObject* g = CreateActionIcon(gameObject(), action, iconLocation, iconSubobject.get(), true, 0)) {
            iconSubobject = g;
            auto handlers = iconCreated_;  // a handler may remove itself
            // Handlers run on refreshes of an existing glyph as well as on its creation, so they
            // must bear being called again with the same object.
            for (auto& [id, fn] : handlers) fn(g);
            return;
        }
    }
    DestroyActionIcon();
}

void ControllerSelectable::DestroyActionIcon() {
    if (GameObject* g = iconSubobject.get()) eng::Object::Destroy(g);
    iconSubobject = {};
}

void ControllerSelectable::StepClick() {
    if (action == eAction::none || IsDisabledIfColliderVisible()) return;
    const float now = eng::Time::unscaledTime();
    // The time must be later than the last click's, so a second control bound to the same action
    // gets nothing at the same time stamp.
    if (now > lastActionClickTime && ControllerInput::GetUIActionDown(action)) {
        lastActionClickTime = now;
        gameObject()->SendMessage("Click");
    }
}

void ControllerSelectable::Awake() {
    if (GameObject* c = customSelection.get()) c->SetActive(false);
}

void ControllerSelectable::Start() {
    parentWindow = gameObject()->GetComponentInParent<ControllerSelectionWindow>(true);
    if (!parentWindow) eng::Log::Error("no parent window");
}

void ControllerSelectable::OnEnable() {
    // The refresh is left to Update because it needs the window that Start looks up. It comes at
    // the first Update, or at the fifth when the controller service has only just been created
    // here.
    if (ControllerInput::IsCreated()) {
        delayedUpdateIcon = 1;
    } else {
        ControllerInput::ForceCreate();
        delayedUpdateIcon = 5;
    }
}

void ControllerSelectable::Update() {
    // A change of input mode is not looked at during the countdown; the refresh at its end reads
    // the current mode anyway.
    if (delayedUpdateIcon > 0) {
        if (--delayedUpdateIcon == 0) UpdateActionIcon();
    } else if (parentWindow && ControllerInput::HaveUIInputFromJoystick() != haveJoystickUI) {
        UpdateActionIcon();
    }
    // Controls in windows behind the focused one do not react to their actions.
    if (ControllerSelectionWindow* w = parentWindow.get(); w && w->IsFocusWindow()) StepClick();
}
