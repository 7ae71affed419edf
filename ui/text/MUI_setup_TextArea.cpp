/*
 * Scales the text down to fit W by H. Update counts delay down and calls Calculate at 0, so with
 * delay at 2 the fit comes on the third Update; a Calculate message does it at once.
 */
#include "ui/text/MUI_setup_TextArea.h"

#include <algorithm>

#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

ZEL_REGISTER(MUI_setup_TextArea) {
    r.Field("W", &MUI_setup_TextArea::W);
    r.Field("H", &MUI_setup_TextArea::H);
    r.Message("TextChanged", &MUI_setup_TextArea::TextChanged);
    r.Message("Calculate", &MUI_setup_TextArea::Calculate);
}

void MUI_setup_TextArea::Awake() {
    scaleOrg = transform()->localScale();
    haveScale_ = true;
}

void MUI_setup_TextArea::Update() {
    if (delay == 0) {
        Calculate();
        delay = -1;
    } else if (delay > 0) {
        --delay;
    }
}

Vector2 MUI_setup_TextArea::Scale() const { return MUI_ClippedScroll::Scale(gameObject(), false); }

void MUI_setup_TextArea::Calculate() {
    if (!haveScale_) {
        scaleOrg = transform()->localScale();
        haveScale_ = true;
    }
    // Bounds must be measured at the original scale, or an earlier shrink would count as the
    // text's own size.
    transform()->SetLocalScale(scaleOrg);
    auto* tm = GetComponent<TextMesh>();
    if (!tm) return;
    const Vector2 s = Scale();
    const Vector3 size = tm->bounds().size();
    // Stays at 1 for text that fits; 1.8 wide in 0.9 gives 0.5, 1.25 high in 1 gives 0.8, and the
    // smaller one wins.
    float f = 1;
    if (s.x * W < size.x && size.x > 0) f = s.x * W / size.x;
    if (s.y * H < size.y && size.y > 0) f = std::min(f, s.y * H / size.y);
    transform()->SetLocalScale(scaleOrg * f);
    MUI_ClippedScroll::ContentsChangedAround(gameObject());
}
