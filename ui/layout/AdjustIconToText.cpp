/*
 * Moves an icon beside the rendered bounds of a text; each request starts a routine that waits for
 * the end of the frame, so that the bounds are final, and then changes only x.
 */
#include "ui/layout/AdjustIconToText.h"

#include "core/config/MUI_data.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(AdjustIconToText) {
    r.Field("textObject", &AdjustIconToText::textObject);
    r.Field("toLeft", &AdjustIconToText::toLeft);
    r.Field("margin", &AdjustIconToText::margin);
    r.Message("AdjustToText", &AdjustIconToText::AdjustToText);
}

void AdjustIconToText::AdjustToText() { StartRoutine(Place()); }

Routine AdjustIconToText::Place() {
    co_await WaitForEndOfFrame();
    GameObject* text = textObject.get();
    if (!text && transform()->parent()) text = transform()->parent()->gameObject();
    auto* icon = GetComponent<Renderer>();
    auto* tr = text ? text->GetComponent<Renderer>() : nullptr;
    if (!icon || !tr) co_return;
    const Bounds tb = tr->bounds();
    Vector3 p = transform()->position();
    // Extents are half the width. On the right, a text edge at 2, an icon 0.5 wide and a scaled
    // margin of 0.1 give x = 2.6.
    if (toLeft) p.x = text->transform()->position().x - tb.extents.x - margin * MUI_data::scale;
    else p.x = tb.max().x + icon->bounds().size().x + margin * MUI_data::scale;
    transform()->SetPosition(p);
}
