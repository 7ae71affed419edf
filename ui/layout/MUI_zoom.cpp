/*
 * Start applies the starting scale and Update adds the zoom input; both clamp the result and hand
 * it to ScaleTo, which changes position and scale together.
 */
#include "ui/layout/MUI_zoom.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/input/MUI_Input.h"
#include "ui/scroll/MUI_Scroll.h"

using namespace eng;

ZEL_REGISTER(MUI_zoom) {
    r.Field("hideOnStart", &MUI_zoom::hideOnStart);
    r.Field("min", &MUI_zoom::min);
    r.Field("max", &MUI_zoom::max);
    r.Field("mid", &MUI_zoom::mid);
    r.Field("speed", &MUI_zoom::speed);
}

void MUI_zoom::Awake() {
    if (hideOnStart)
        if (auto* r = GetComponent<Renderer>()) r->SetEnabled(false);
    scroll = GetComponent<MUI_Scroll>();
}

void MUI_zoom::ScaleTo(float s2) {
    Transform* t = transform();
    const float s = t->localScale().x;
    if (s == 0) return;
    // Dividing by the old scale first keeps the parent's origin fixed: x = 2 at scale 1 becomes 3
    // at scale 1.5.
    t->SetLocalPosition(t->localPosition() / s * s2);
    t->SetLocalScale(Vector3(s2, s2, s2));
    if (MUI_Scroll* sc = scroll.get()) sc->UpdateZoom();
}

void MUI_zoom::Start() {
    if (mid == 1) return;
    // Raising max to at least min keeps std::clamp defined when the two are set the wrong way
    // round.
    ScaleTo(std::clamp(mid, min, std::max(min, max)));
}

void MUI_zoom::Update() {
    if (!MUI_Input::zoom) return;
    const float s = transform()->localScale().x;
    ScaleTo(std::clamp(s + MUI_Input::zoomVal * speed * 0.1f, min, std::max(min, max)));
}
