/*
 * Mirrors an element by negating its anchor side and x positions, so a second call restores the
 * first layout.
 */
#include "ui/MUI_setup_Anchor.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

ZEL_REGISTER(MUI_setup_Anchor) {
    r.Field("hideOnStart", &MUI_setup_Anchor::hideOnStart);
    r.Field("anchorX", &MUI_setup_Anchor::anchorX);
}

void MUI_setup_Anchor::Awake() { localPos = transform()->localPosition(); }

void MUI_setup_Anchor::SwitchInterfaceSides() {
    anchorX = -anchorX;
    localPos.x = -localPos.x;
    auto mirror = [](eng::Transform* t) {
        eng::Vector3 p = t->localPosition();
        p.x = -p.x;
        t->SetLocalPosition(p);
    };
    eng::Transform* t = transform();
    mirror(t);
    // Deeper descendants are not touched: they move with their parents and keep their own local x.
    for (int i = 0; i < t->childCount(); ++i) mirror(t->GetChild(i));
}
