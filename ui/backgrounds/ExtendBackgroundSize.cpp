/*
 * Measures the rendered boxes of the listed objects and stretches the background down when they
 * reach too low. Awake records the original size, Start requests a fit, and LateUpdate carries it
 * out after the frame's updates have moved the content.
 */
#include "ui/backgrounds/ExtendBackgroundSize.h"

#include <algorithm>

#include "core/config/MUI_data.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

using eng::Vector3;

ZEL_REGISTER(ExtendBackgroundSize) {
    r.Field("includeObjects", &ExtendBackgroundSize::includeObjects);
    r.Field("margin", &ExtendBackgroundSize::margin);
}

void ExtendBackgroundSize::Awake() {
    posOrg = transform()->localPosition();
    scaleOrg = transform()->localScale();
}

void ExtendBackgroundSize::Start() {
    started = true;
    calculate = true;
}

void ExtendBackgroundSize::LateUpdate() {
    if (calculate) CalculateSize();
}

void ExtendBackgroundSize::CalculateSize() {
    if (!started || !gameObject()->activeInHierarchy()) {
        calculate = true;
        return;
    }
    calculate = false;
    eng::Transform* t = transform();
    // Going back to the original size first keeps repeated fits from adding up.
    t->SetLocalPosition(posOrg);
    t->SetLocalScale(scaleOrg);
    const eng::Renderer* own = GetComponent<eng::Renderer>();
    const eng::Bounds b = own ? own->bounds() : eng::Bounds(t->position(), Vector3::zero);
    const float bottom = b.center.y - b.extents.y;
    // Inside out, so that the first object sets the box.
    eng::Bounds content(Vector3::zero, Vector3(-1000000, -1000000, -1000000));  // extents -500,000
    for (auto& h : includeObjects)
        if (eng::GameObject* go = h.get()) CalculateMaxBounds(go, content);
    // If nothing was measured, the inside-out box gives 0 + 500,000 here, so the background is not
    // lengthened.
    const float lowest = content.center.y - content.extents.y;
    if (lowest >= bottom + margin) return;
    const float scale = MUI_data::scale > 0 ? MUI_data::scale : 1;
    // With bottom -3, margin 0.2 and lowest -4, the gap is 1.2 world units; a UI scale of 2 makes
    // that 0.6 local units.
    const float d = (bottom + margin - lowest) / scale;
    Vector3 s = t->localScale();
    s.y += d;
    t->SetLocalScale(s);
    Vector3 p = t->localPosition();
    // Growth spreads both ways from the centre, so moving down by half of it holds the top edge
    // still.
    p.y -= d / 2;
    t->SetLocalPosition(p);
    gameObject()->SendMessage("Calculate");
}

void ExtendBackgroundSize::CalculateMaxBounds(eng::GameObject* go, eng::Bounds& bounds) const {
    if (const eng::Renderer* r = go->GetComponent<eng::Renderer>(); r && r->enabled()) {
        const eng::Bounds rb = r->bounds();
        bounds.SetMinMax(Vector3::Min(bounds.min(), rb.min()), Vector3::Max(bounds.max(), rb.max()));
    }
    for (eng::Transform* c : go->transform()->children()) {
        eng::GameObject* child = c->gameObject();
        // Skipping its own object keeps the background from measuring itself when it sits under a
        // listed parent.
        if (child == gameObject() || !child->activeSelf()) continue;
        CalculateMaxBounds(child, bounds);
    }
}
