// Small scene helpers the ad and promotion screens share: a missing object is skipped, and a changed
// text tells its line breaker and shadow.
#pragma once
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace adsui {

inline void Show(const eng::Handle<eng::GameObject>& h, bool on) {
    if (eng::GameObject* g = h.get()) g->SetActive(on);
}

inline void Show(const eng::Handle<eng::TextMesh>& h, bool on) {
    if (eng::TextMesh* t = h.get()) t->gameObject()->SetActive(on);
}

inline void Show(const eng::Handle<eng::Renderer>& h, bool on) {
    if (eng::Renderer* r = h.get()) r->gameObject()->SetActive(on);
}

inline void SetText(const eng::Handle<eng::TextMesh>& h, const std::string& text) {
    eng::TextMesh* t = h.get();
    if (!t) return;
    t->SetText(text);
    if (t->isActiveAndEnabled()) t->gameObject()->SendMessage("TextChanged");
}

}  // namespace adsui
