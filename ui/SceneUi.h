// Small scene helpers that screens share: a missing object is skipped, and a changed text tells its
// line breaker and shadow (an inactive object hears nothing, and catches up when it is shown).
#pragma once
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace sceneui {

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
    t->gameObject()->SendMessage("TextChanged");
}

}  // namespace sceneui
