/*
 * Start takes the material and its current texture offset, so scrolling continues from there, and
 * Update adds speed times frame time.
 */
#include "core/motion/ScrollUV.h"

#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ScrollUV) { r.Field("speed", &ScrollUV::speed); }

void ScrollUV::Start() {
    auto* r = GetComponent<eng::Renderer>();
    mat = r ? r->material() : nullptr;
    if (mat) offset = mat->GetTextureOffset("_MainTex");
}

void ScrollUV::Update() {
    // Stays null without a renderer, which turns the component off.
    if (!mat) return;
    offset += speed * eng::Time::deltaTime();
    mat->SetTextureOffset("_MainTex", offset);
}
