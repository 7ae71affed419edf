/*
 * Lines its object up vertically with a position tag, once per request: Update consumes the align
 * flag that TextChanged sets again.
 */
#include "ui/text/MUI_AlignToTextPos.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/text/MUI_setup_LineBreak.h"

using namespace eng;

ZEL_REGISTER(MUI_AlignToTextPos) {
    r.Field("lineBreak", &MUI_AlignToTextPos::lineBreak);
    r.Field("num", &MUI_AlignToTextPos::num);
    r.Field("extraOffset", &MUI_AlignToTextPos::extraOffset);
    r.Field("align", &MUI_AlignToTextPos::align);
    r.Message("TextChanged", &MUI_AlignToTextPos::TextChanged);
}

void MUI_AlignToTextPos::Update() {
    if (!align) return;
    // Cleared before the checks, so a request without a line break or renderer is dropped, not
    // retried.
    align = false;
    MUI_setup_LineBreak* lb = lineBreak.get();
    auto* own = GetComponent<Renderer>();
    if (!lb || !own) return;
    Vector3 p = transform()->position();
    // Text at y 5, tag 2, half height 0.5 and no extra offset give y 2.5.
    p.y = lb->transform()->position().y - lb->GetPosTagPosition(num) - own->bounds().extents.y -
          extraOffset * transform()->lossyScale().y;
    transform()->SetPosition(p);
}
