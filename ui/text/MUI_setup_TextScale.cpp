/*
 * Derives the local x scale from the local y scale and the ancestors' scales, not from the old x,
 * so repeated calls agree.
 */
#include "ui/text/MUI_setup_TextScale.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

ZEL_REGISTER(MUI_setup_TextScale) {}

void MUI_setup_TextScale::Calculate() {
    const float y = transform()->localScale().y;
    const Vector2 s = MUI_ClippedScroll::Scale(gameObject(), false);
    if (s.x == 0) return;
    // Under a parent scaled 2 by 1, y 0.2 gives x 0.1, and both come to 0.2 in the world.
    transform()->SetLocalScale({y * s.y / s.x, y, 1});
}

void MUI_setup_TextScale::CalculateAuto() {
    if (auto* tm = GetComponent<TextMesh>()) {
        tm->SetCharacterSize(1);
        tm->SetFontSize(30);
    }
    Vector3 l = transform()->localScale();
    l.y = 0.2f;
    transform()->SetLocalScale(l);
    Calculate();
}
